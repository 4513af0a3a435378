/*
 * Works out one stave section in six steps that hand the arithmetic to the free functions of
 * SectionSize and keep each result in the calculation's own fields. Because later steps read those
 * fields rather than arguments, running one alone uses whatever the last run left there. The
 * chosen construction is looked up afresh by each step that depends on it.
 */
#include "SectionCalculation.h"

#include "CutOutAngle.h"
#include "SectionSize.h"

#include "platform/numbers/Rounding.h"

namespace korvane {

using platform::single;

// Each procedure stores one step of sectionSize on the stores before it.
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

std::optional<Option> SectionCalculation::construction() const
{
    return selectedConstruction([this](Option option) { return selected(option); });
}

void SectionCalculation::CalcMainAngle() { HalfAngle = halfSectionAngle(SectionCount); }

void SectionCalculation::CalculateWallThickness()
{
    // The fraction is of the diameter, not the radius: radius 1 and fraction 0.2 give a wall of
    // 0.4 and an inner radius of 0.6.
    WallThickness = wallThicknessOf(MastRadius, WallFraction);
    InnerRadius = single(double(MastRadius) - WallThickness);
    ResetDiagramInnerCircle(WallFraction);
}

void SectionCalculation::CalculateSectionThickness()
{
    SectionThickness = sectionThicknessOf(MastRadius, InnerRadius, HalfAngle);
}

void SectionCalculation::CalculateSectionWidth()
{
    SectionWidth = sectionWidthOf(MastRadius, InnerRadius, HalfAngle, construction());
}

void SectionCalculation::CalcInnerCut()
{
    InnerCut = innerCutOf(SectionThickness, WallThickness, HalfAngle, construction());
}

void SectionCalculation::CalcOuterUncut()
{
    OuterUncut = outerUncutOf(SectionThickness, MastRadius, InnerRadius, HalfAngle, construction());
}

} // namespace korvane
