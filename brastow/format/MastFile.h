#pragma once

#include "ItemFile.h"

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
    LineMastLength, LineTaper, LineFootTaper, LineSailArea,
    LineUnits, LineRig, LineJibHead,
    LineWallThickness, LineWoodType, LineYachtType,
};

using MastSettings = std::array<std::int16_t, MastFileLineCount>;

// The exact bytes of a mast file: digits alone, a minus sign where negative.
QByteArray MastFileBytes(const MastSettings& settings);

// The ten items last read from a mast file: the first nine as read (numbers
// or truth words, converted only when applied), the last as a 16-bit integer.
struct MastFileRecord {
    std::array<platform::FileItem, MastFileLineCount - 1> items;
    std::int16_t yachtType = 0;
};

// Reads the first ten items of the file at `path`; what follows them is never
// read. Fails when the path is not a regular file (a folder, a device or a
// pipe could block the read or never end), when the file cannot be opened,
// when it ends before the tenth item, or when that item is not a 16-bit
// integer. The file is closed again on every path.
std::optional<MastFileRecord> ReadMastFile(const QString& path);

} // namespace brastow
