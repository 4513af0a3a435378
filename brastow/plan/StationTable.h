#pragma once

#include "plan/outline/MastOutline.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace brastow {
class MastCalculation;
struct MastFigures;
struct MastInputs;
} // namespace brastow

namespace brastow::plan {

// The station table works on the shared outline of a mast.
using mastplan::diameterAt;
using mastplan::MastOutlines;
using mastplan::MastShape;
using mastplan::stationHeights;
using mastplan::StationMode;
using mastplan::StationRule;
using mastplan::TaperedDiameters;

// The outlines of one snapshot of the mast window: its nine diameters and
// its wall factor over its L, T and F. No control is read.
MastOutlines outlinesOf(const MastInputs& inputs, const MastFigures& figures);
// The outlines of the calculation's last recalculation.
MastOutlines outlinesOf(const MastCalculation& calculation);

// One line of the station table, inches.
struct StationRow {
    double height = 0;
    double solidUnstayed = 0;
    double solidStayed = 0;
    double hollowStayed = 0;
    double bore = 0;
    double wall = 0;

    friend bool operator==(const StationRow&, const StationRow&) = default;
};

std::vector<StationRow> stationRows(const MastOutlines& outlines, const StationRule& rule);

// The table's column headers and a row's texts, in imperial (heights and
// diameters in inches) or metric units (heights in centimetres, diameters in
// millimetres).
QStringList stationHeaderTexts(bool metric);
QStringList stationRowTexts(const StationRow& row, bool metric);

} // namespace brastow::plan
