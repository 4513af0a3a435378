#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace brastow {
class MastCalculation;
class MastControls;
}

namespace brastow::plan {

// The mast's shape along its length, as the weight and centre of gravity use
// it: a linear foot taper from the foot (0) to `footTaperStart`, a cylinder up
// to `taperStart`, and a linear masthead taper up to `length`. Inches.
struct MastShape {
    double length = 0;
    double taperStart = 0;
    double footTaperStart = 0;
};

// One mast's three diameters, inches: at the masthead, before the tapers, and
// at the foot.
struct TaperedDiameters {
    double masthead = 0;
    double body = 0;
    double foot = 0;
};

// The three masts of one design, with the bore rule of the hollow mast: its
// bore is the outer diameter times (1 - wallFactor).
struct MastOutlines {
    MastShape shape;
    TaperedDiameters solidUnstayed;
    TaperedDiameters solidStayed;
    TaperedDiameters hollowStayed;
    double wallFactor = 0;
};

// The outlines of the design the calculation holds now: its nine stored
// diameters and its wall factor, over the bars' current L, T and F.
MastOutlines outlinesOf(const MastCalculation& calculation, const MastControls& controls);

enum class StationMode { EqualDivisions, FixedInterval };

struct StationRule {
    StationMode mode = StationMode::EqualDivisions;
    int divisions = 10;   // for EqualDivisions, 1 or more
    double interval = 12; // for FixedInterval, inches, above 0
};

// Heights of the stations above the foot, inches, ascending: the stations of
// the rule, then F when it is above 0 and T when it is below L; heights
// closer than 1e-9 L are one station.
std::vector<double> stationHeights(const MastShape& shape, const StationRule& rule);

// The diameter of one mast at height z above the foot.
double diameterAt(const MastShape& shape, const TaperedDiameters& mast, double z);

// One line of the station table, inches.
struct StationRow {
    double height = 0;
    double solidUnstayed = 0;
    double solidStayed = 0;
    double hollowStayed = 0;
    double bore = 0;
    double wall = 0;
};

std::vector<StationRow> stationRows(const MastOutlines& outlines, const StationRule& rule);

// The table's column headers and a row's texts, in imperial (heights and
// diameters in inches) or metric units (heights in centimetres, diameters in
// millimetres).
QStringList stationHeaderTexts(bool metric);
QStringList stationRowTexts(const StationRow& row, bool metric);

} // namespace brastow::plan
