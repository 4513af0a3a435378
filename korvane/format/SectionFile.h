#pragma once

#include "platform/files/ItemFile.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace korvane {

// The inputs of the sections window as a section file holds them, in file
// order: the three bar positions, the metric check box, then the option
// buttons No Insert, Symmetrical Layout, Asymmetrical Layout, Min. Insert.
struct SectionFileValues {
    int mastDiameter = 0;  // eighths of an inch
    int wallThickness = 0; // percent of the diameter
    int sections = 0;
    int metrics = 0; // 0 inches, 1 millimetres (2 greyed)
    bool noInsert = false;
    bool symmetricalLayout = false;
    bool asymmetricalLayout = false;
    bool minInsert = false;
    friend bool operator==(const SectionFileValues&, const SectionFileValues&) = default;
};

inline constexpr int SectionFileItems = 8;

// Eight lines, each ended by CR LF: four decimal integers, then "#TRUE#" or
// "#FALSE#" for each option button.
QByteArray sectionFileBytes(const SectionFileValues& values);

// The eight values last read from a section file. Items 1 to 7 are held as
// read and converted only when applied; item 8 (Min. Insert) was read
// straight into a 16-bit integer.
struct SectionFileRecord {
    std::array<platform::FileItem, SectionFileItems - 1> items{};
    std::int16_t minInsert = 0;
};

// How reading a section file ended: `record` holds its items when
// `status` is Read; `reason` says why a failure the user is told of happened.
struct SectionFileRead {
    platform::ItemFileRead::Status status = platform::ItemFileRead::Status::Malformed;
    QString reason;
    SectionFileRecord record;
    // Malformed: the eighth item when the file reached it (`line` 0 when not).
    platform::FileItem refusedLast;
    bool isRead() const { return status == platform::ItemFileRead::Status::Read; }
};

// Reads the first eight items of `path`, never more. Fails when the file
// cannot be opened or read, is not a regular file, is too large to be a
// design, ends before the eighth item, or its eighth item is not a 16-bit
// integer or a truth word. The file is closed again on every path.
SectionFileRead readSectionFile(const QString& path);

// A section file's items as readItemFile or readItemBytes read them.
SectionFileRead sectionFileOf(const platform::ItemFileRead& read);

} // namespace korvane
