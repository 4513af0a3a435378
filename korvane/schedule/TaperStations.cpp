/*
 * Turns the text typed in the taper table into stations in inches, and inches back into cell text.
 * checkTaper passes both cells of each row through readStationCell, which divides by unitFactor
 * where stationCellText multiplies by it, so the two directions agree. Rows without a fault become
 * stations, the others leave marked cells, and the status is put together once all rows are read.
 */
#include "TaperStations.h"

#include "ScheduleTexts.h"

#include "platform/numbers/NumberText.h"

#include <cmath>

namespace korvane::schedule {

namespace {

// A limit as a message names it: "36 in", "914.4 mm", "254000 mm". The
// millimetres are exact multiples of 25.4, not of the single-precision factor.
QString limitText(double inches, bool metric)
{
    return metric ? platform::DecimalText(inches * 25.4, 7) + QStringLiteral(" mm")
                  : platform::DecimalText(inches, 7) + QStringLiteral(" in");
}

} // namespace

QString stationCellText(double inches, bool metric) { return platform::DecimalText(inches * unitFactor(metric), 7); }

bool readStationCell(const QString& text, bool metric, double* inches)
{
    const std::optional<double> value = plainDecimal(text);
    // On failure `inches` keeps what the caller put there; checkTaper looks at the result before
    // the value.
    if (!value)
        return false;
    *inches = *value / unitFactor(metric);
    return true;
}

TaperCheck checkTaper(const std::vector<std::pair<QString, QString>>& cells, bool metric)
{
    TaperCheck check;
    auto fault = [&](int row, TaperColumn column, const QString& reason) {
        check.faults.push_back({row, column, reason});
    };
    for (int row = 0; row < static_cast<int>(cells.size()); ++row) {
        double height = 0, diameter = 0;
        const bool heightRead = readStationCell(cells[row].first, metric, &height);
        const bool diameterRead = readStationCell(cells[row].second, metric, &diameter);
        // The row is kept only if this count has not grown by its end, so one bad cell drops both
        // values.
        const int faultsBefore = static_cast<int>(check.faults.size());
        if (!heightRead)
            fault(row, TaperColumn::Height, QStringLiteral("the height is not a number"));
        else if (height < 0)
            fault(row, TaperColumn::Height, QStringLiteral("the height is negative"));
        else if (!platform::withinLimit(height, MaxStationHeight))
            fault(row, TaperColumn::Height,
                  QStringLiteral("the height is above %1").arg(limitText(MaxStationHeight, metric)));
        else {
            bool same = false;
            // Only kept stations are compared, so a refused row reserves no height: after 0, and
            // 120 with a bad diameter, a second 120 is accepted. The rising test below uses the
            // last kept height, so after 0 and 240 both 120 and 180 are marked.
            for (const Station& earlier : check.stations) {
                if (earlier.height == height) {
                    fault(row, TaperColumn::Height, QStringLiteral("another station has the same height"));
                    same = true;
                    break;
                }
            }
            // A height out of order is marked, not moved: the table stays as typed.
            if (!same && !check.stations.empty() && height < check.stations.back().height)
                fault(row, TaperColumn::Height, QStringLiteral("heights must rise from the foot"));
        }
        // One chain, so a cell gets at most one fault. The 1e-7 slack keeps a diameter typed at
        // the lower limit from failing when the unit conversion rounds it slightly down.
        if (!diameterRead)
            fault(row, TaperColumn::Diameter, QStringLiteral("the diameter is not a number"));
        else if (!(diameter > 0))
            fault(row, TaperColumn::Diameter, QStringLiteral("the diameter must be above 0"));
        else if (diameter < MinStationDiameter * (1 - 1e-7))
            fault(row, TaperColumn::Diameter,
                  QStringLiteral("the diameter is below %1").arg(limitText(MinStationDiameter, metric)));
        else if (!platform::withinLimit(diameter, MaxStationDiameter))
            fault(row, TaperColumn::Diameter,
                  QStringLiteral("the diameter is above %1").arg(limitText(MaxStationDiameter, metric)));
        if (static_cast<int>(check.faults.size()) == faultsBefore)
            check.stations.push_back({height, diameter});
    }

    if (!check.faults.empty()) {
        // Faults were added row by row, height before diameter, so the first is the topmost; its
        // 0-based row 2 is shown as "Row 3".
        const CellFault& first = check.faults.front();
        check.status = QStringLiteral("Row %1: %2.").arg(first.row + 1).arg(first.reason);
        if (check.faults.size() > 1)
            check.status += QStringLiteral(" (%1 cells marked)").arg(check.faults.size());
    }
    // A single good row has no faults and still ends here; any faults stay listed when the
    // stations are cleared.
    if (check.stations.size() < 2) {
        check.stations.clear();
        const QString needed = QStringLiteral("At least two valid stations are needed.");
        check.status = check.status.isEmpty() ? needed : check.status + QLatin1Char(' ') + needed;
    }
    return check;
}

} // namespace korvane::schedule
