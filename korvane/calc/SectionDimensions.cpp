#include "SectionCalculation.h"

#include "platform/numbers/Rounding.h"

#include <cmath>

namespace korvane {

using platform::single;

// Thickness needs the inner radius, and width and cuts need the thickness.
void SectionCalculation::DoMastSectionCalcs()
{
    CalcMainAngle();
    CalculateWallThickness();
    CalculateSectionThickness();
    CalculateSectionWidth();
    CalcInnerCut();
    CalcOuterUncut();
}

void SectionCalculation::CalcMainAngle()
{
    HalfAngle = Pi / SectionCount;
}

void SectionCalculation::CalculateWallThickness()
{
    const double R = MastRadius;
    WallThickness = single(static_cast<double>(WallFraction) * single(2.0 * R));
    InnerRadius = single(R - WallThickness);
    ResetDiagramInnerCircle(WallFraction);
}

// From the plane tangent to the outer circle to the chord of the inner circle
// over one section.
void SectionCalculation::CalculateSectionThickness()
{
    const double R = MastRadius;
    const double r = InnerRadius;
    SectionThickness = single(R - single(r * std::cos(HalfAngle)));
}

void SectionCalculation::CalculateSectionWidth()
{
    const double R = MastRadius;
    const double r = InnerRadius;
    const double h = HalfAngle;
    if (selected(Option::optSymmetricalLayout) || selected(Option::optNoInsert)) {
        // Side of the polygon circumscribed about the outer circle.
        SectionWidth = std::tan(h) * (2.0 * R);
    } else if (selected(Option::OptMinInsert)) {
        // Chord of the outer circle over one section.
        SectionWidth = std::sin(h) * (2.0 * R);
    } else {
        // The inner chord plus the run of the next stave's square end across
        // this one: its thickness b = R - r cos h, turned by the section angle.
        const double a = r * std::cos(h);
        const double b = R - a;
        SectionWidth = 2.0 * r * std::sin(h) + single(std::sin(2.0 * h) * b);
    }
}

void SectionCalculation::CalcInnerCut()
{
    if (selected(Option::OptAsymmetricalLayout))
        InnerCut = 0;
    else if (selected(Option::OptMinInsert))
        InnerCut = std::sin(HalfAngle) * WallThickness;
    else
        InnerCut = SectionThickness * std::tan(HalfAngle);
}

void SectionCalculation::CalcOuterUncut()
{
    const double h = HalfAngle;
    if (selected(Option::OptAsymmetricalLayout)) {
        // What the rebate, T cos 2h deep, leaves of the stave's end.
        OuterUncut = single(SectionThickness - std::cos(2.0 * h) * SectionThickness);
    } else if (selected(Option::OptMinInsert)) {
        // From the stored radii, not from the wall thickness.
        const double R = MastRadius;
        const double r = InnerRadius;
        OuterUncut = single(SectionThickness - std::cos(h) * single(R - r));
    } else {
        OuterUncut = 0;
    }
}

} // namespace korvane
