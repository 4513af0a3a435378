#pragma once

#include "SectionAtDiameter.h"

#include "korvane/calc/StaveSection.h"

#include "plan/outline/MastOutline.h"

#include <vector>

namespace korvane::schedule {

// A station of the taper: height above the foot and outer diameter, inches.
using Station = mastplan::Station;

// How the staves change along the taper. With a constant stave thickness all
// staves are planed to the thickness of the largest section and only their
// width tapers, so the wall grows toward the top; with a constant wall
// fraction every station is sized as its own section.
enum class ThicknessRule { ConstantThickness, ConstantWallFraction };

// The staves at one station, inches.
struct StaveRow : StaveSection {
    double height = 0;
    double diameter = 0;
    double widthTaper = 0; // width at the largest diameter less this width
    double wall = 0;
    double wallPercent = 0; // 100 wall / diameter
    bool solid = false;     // the bore has closed here

    friend bool operator==(const StaveRow&, const StaveRow&) = default;
};

// Wall percentages above this are noted on the row.
inline constexpr double WallNoteAbovePercent = 25.0;

// One row per station, in height order. The row at the largest diameter is
// the sections window's own section at that diameter under either rule.
std::vector<StaveRow> staveRows(std::vector<Station> stations, const DesignInputs& inputs, ThicknessRule rule);

// The inner radius that the rule gives at outer radius R, with the section
// thickness T0 of the largest diameter for a constant stave thickness; 0
// where the bore has closed.
double innerRadiusAt(double R, ThicknessRule rule, const DesignInputs& inputs, double T0);

} // namespace korvane::schedule
