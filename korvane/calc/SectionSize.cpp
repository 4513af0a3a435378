#include "SectionSize.h"

#include "CutOutAngle.h"

#include "platform/numbers/Rounding.h"

#include <cmath>

namespace korvane {

using platform::single;

float wallThicknessOf(float radius, float wallFraction)
{
    return single(static_cast<double>(wallFraction) * single(2.0 * radius));
}

// From the plane tangent to the outer circle to the chord of the inner circle
// over one section.
double sectionThicknessOf(double R, double r, double h) { return single(R - single(r * std::cos(h))); }

double sectionWidthOf(double R, double r, double h, std::optional<Option> construction)
{
    if (construction == Option::optSymmetricalLayout || construction == Option::optNoInsert) {
        // Side of the polygon circumscribed about the outer circle.
        return std::tan(h) * (2.0 * R);
    }
    if (construction == Option::OptMinInsert) {
        // Chord of the outer circle over one section.
        return std::sin(h) * (2.0 * R);
    }
    // The inner chord plus the run of the next stave's square end across
    // this one: its thickness b = R - r cos h, turned by the section angle.
    const double a = r * std::cos(h);
    const double b = R - a;
    return 2.0 * r * std::sin(h) + single(std::sin(2.0 * h) * b);
}

double innerCutOf(double T, double t, double h, std::optional<Option> construction)
{
    if (construction == Option::OptAsymmetricalLayout)
        return 0;
    if (construction == Option::OptMinInsert)
        return std::sin(h) * t;
    return T * std::tan(h);
}

float outerUncutOf(double T, double R, double r, double h, std::optional<Option> construction)
{
    if (construction == Option::OptAsymmetricalLayout) {
        // What the rebate, T cos 2h deep, leaves of the stave's end.
        return single(T - std::cos(2.0 * h) * T);
    }
    if (construction == Option::OptMinInsert) {
        // From the stored radii, not from the wall thickness.
        return single(T - std::cos(h) * single(R - r));
    }
    return 0;
}

SectionSize sectionSize(int sections, float radius, float wallFraction, std::optional<Option> construction)
{
    SectionSize s;
    s.halfAngle = halfSectionAngle(sections);
    s.outerRadius = radius;
    s.wallThickness = wallThicknessOf(radius, wallFraction);
    const float innerRadius = single(double(radius) - s.wallThickness);
    s.innerRadius = innerRadius;
    s.thickness = sectionThicknessOf(radius, innerRadius, s.halfAngle);
    s.width = sectionWidthOf(radius, innerRadius, s.halfAngle, construction);
    s.innerCut = innerCutOf(s.thickness, s.wallThickness, s.halfAngle, construction);
    s.outerUncut = outerUncutOf(s.thickness, radius, innerRadius, s.halfAngle, construction);
    return s;
}

} // namespace korvane
