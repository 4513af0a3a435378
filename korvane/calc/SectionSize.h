#pragma once

#include "SectionControls.h"
#include "StaveSection.h"

#include <optional>

namespace korvane {

// A section as the sections window sizes it, with the values it keeps on
// the way: the half angle, radian, and the wall thickness, inch.
struct SectionSize : StaveSection {
    double halfAngle = 0;
    float wallThickness = 0;
};

// The sections window's section dimensions, from the number of sections,
// the outer radius and the wall fraction as the window stores them and the
// construction (none: as a loaded file can leave the options, which takes
// the asymmetrical layout's width, the plain inner cut and no outer uncut).
// Every single-precision store of the window is kept.
SectionSize sectionSize(int sections, float radius, float wallFraction, std::optional<Option> construction);

// Its steps, each on the stores before it.
float wallThicknessOf(float radius, float wallFraction);
double sectionThicknessOf(double R, double r, double h);
double sectionWidthOf(double R, double r, double h, std::optional<Option> construction);
double innerCutOf(double T, double t, double h, std::optional<Option> construction);
float outerUncutOf(double T, double R, double r, double h, std::optional<Option> construction);

} // namespace korvane
