#include "SectionCalculation.h"

#include "NumberText.h"
#include "Rounding.h"

namespace korvane {

using platform::FormatNumber;
using platform::Single;

void SectionCalculation::chkMetrics_Click()
{
    UnitFactor = controls_.MetricsValue() == 0 ? 1.0f : MetricUnitFactor;
    DisplayDimensions();
}

// Lengths held in single precision are shown from their single-precision
// product with the unit factor, the others from the double product.
void SectionCalculation::DisplayDimensions()
{
    const double unit = UnitFactor;
    controls_.SetText(Box::txtMastDiameter, FormatNumber(Single(unit * (2.0 * MastRadius)), u"0.000"));
    controls_.SetText(Box::txtPercentage, QString::number(controls_.Value(Bar::hsbWallThickness)));
    controls_.SetText(Box::txtSections, QString::number(SectionCount));
    controls_.SetText(Box::txtWallThickness, FormatNumber(Single(unit * WallThickness), u"0.000"));
    controls_.SetText(Box::txtSectionWidth, FormatNumber(unit * SectionWidth, u"0.000"));
    controls_.SetText(Box::txtSectionThickness, FormatNumber(unit * SectionThickness, u"0.000"));
    controls_.SetText(Box::txtInnerCut, FormatNumber(unit * InnerCut, u"0.000"));
    controls_.SetText(Box::txtOuterUncut, FormatNumber(Single(static_cast<double>(OuterUncut) * unit), u"0.000"));
    controls_.SetText(Box::txtGlueSurface, FormatNumber(GlueSurface, u"0.000"));
    // A plain joint shows the half angle at one decimal, every cut-out the
    // full section angle at three.
    if (Selected(Option::optNoInsert))
        controls_.SetText(Box::txtAngle, FormatNumber(HalfAngle * 180.0 / Pi, u"0.0"));
    else
        controls_.SetText(Box::txtAngle, FormatNumber(HalfAngle * 360.0 / Pi, u"0.000"));
}

} // namespace korvane
