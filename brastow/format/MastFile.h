#pragma once

#include "platform/files/ItemFile.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace brastow {

// A mast file holds the ten input settings of the mast window, one decimal
// integer a line, each line ending in CR LF, in this order: mast length,
// masthead taper start, foot taper start (inches), sail area (square feet),
// units, rig, jib stay (check states), wall thickness, wood, yacht type (list
// positions). Lengths and area are in imperial units whatever the display.
inline constexpr int MastFileLineCount = 10;

enum MastFileLine {
    LineMastLength,
    LineTaper,
    LineFootTaper,
    LineSailArea,
    LineUnits,
    LineRig,
    LineJibHead,
    LineWallThickness,
    LineWoodType,
    LineYachtType,
};

using MastSettings = std::array<std::int16_t, MastFileLineCount>;

// The exact bytes of a mast file: digits alone, a minus sign where negative.
QByteArray mastFileBytes(const MastSettings& settings);

// The ten items last read from a mast file: the first nine as read (numbers
// or truth words, converted only when applied), the last as a 16-bit integer.
struct MastFileRecord {
    std::array<platform::FileItem, MastFileLineCount - 1> items;
    std::int16_t yachtType = 0;
    platform::FileItem yachtTypeItem; // as read, for messages
};

// How reading a mast file ended: `record` holds its items when `status` is
// Read; `reason` says why a failure the user is told of happened.
struct MastFileRead {
    platform::ItemFileRead::Status status = platform::ItemFileRead::Status::Malformed;
    QString reason;
    MastFileRecord record;
    // When the file reached its tenth item but that is not a 16-bit integer.
    platform::FileItem refusedYachtType;
    bool isRead() const { return status == platform::ItemFileRead::Status::Read; }
};

// Reads the first ten items of the file at `path`; what follows them is never
// read. Fails when the path is not a regular file (a folder, a device or a
// pipe could block the read or never end), when the file cannot be opened or
// read, when it is too large to be a design, when it ends before the tenth
// item, or when that item is not a 16-bit integer. The file is closed again
// on every path.
MastFileRead readMastFile(const QString& path);

// A mast file's items as readItemFile or readItemBytes read them.
MastFileRead mastFileOf(const platform::ItemFileRead& read);

} // namespace brastow
