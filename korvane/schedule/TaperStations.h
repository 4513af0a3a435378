#pragma once

#include "platform/numbers/NumberText.h"

#include "StaveSchedule.h"

#include "platform/numbers/MastBounds.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace korvane::schedule {

// Largest outer diameter a station may have, inches.
inline constexpr double MaxStationDiameter = 36.0;
// Smallest outer diameter a station may have, inches: far below any mast,
// and far enough above 0 that the section's single-precision stores hold it.
inline constexpr double MinStationDiameter = 0.001;
// Largest height above the foot a station may have, inches.
inline constexpr double MaxStationHeight = platform::MaxMastLengthInches;

enum class TaperColumn { Height = 0, Diameter = 1 };

// A cell of the taper table that cannot be used, and why.
struct CellFault {
    int row = 0; // 0-based row of the table
    TaperColumn column = TaperColumn::Height;
    QString reason;
};

struct TaperCheck {
    std::vector<Station> stations; // the valid stations, inches, in table order
    std::vector<CellFault> faults;
    QString status; // empty when every station is valid
};

// Reads the taper table's cells, each row a height and a diameter typed in
// inches or millimetres. A row is left out when a cell is not a number, the
// height is negative or already taken by an earlier row, or the diameter is
// not above 0 or above MaxStationDiameter. With fewer than two valid
// stations there is no taper and `stations` is empty.
TaperCheck checkTaper(const std::vector<std::pair<QString, QString>>& cells, bool metric);

// A cell's text for a value in inches: up to seven significant digits in the
// unit shown, so what the table shows reads back as the same station.
QString stationCellText(double inches, bool metric);

using platform::plainDecimal;

// A cell's text read as a number of inches; false when it is not a plain
// decimal number.
bool readStationCell(const QString& text, bool metric, double* inches);

} // namespace korvane::schedule
