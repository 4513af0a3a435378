/*
 * Turns the stored results into the texts of the result boxes, reading the state the calculation
 * has left and changing none of it but the unit factor.
 */
#include "SectionCalculation.h"

#include "CutOutAngle.h"

#include "platform/numbers/NumberText.h"
#include "platform/numbers/Rounding.h"

namespace korvane {

using platform::formatNumber;
using platform::single;

void SectionCalculation::chkMetrics_Click()
{
    // Greyed (2) counts as checked, so only 0 selects inches. The stored lengths stay in inches
    // and are scaled only for display.
    UnitFactor = controls_.metricsValue() == 0 ? 1.0f : MetricUnitFactor;
    DisplayDimensions();
}

// Lengths held in single precision are shown from their single-precision
// product with the unit factor, the others from the double product.
void SectionCalculation::DisplayDimensions()
{
    const double unit = UnitFactor;
    // A radius of 2.5 shows as 5.000, or with metric units as 127.000.
    controls_.setText(Box::txtMastDiameter, formatNumber(single(unit * (2.0 * MastRadius)), u"0.000"));
    controls_.setText(Box::txtPercentage, QString::number(controls_.value(Bar::hsbWallThickness)));
    controls_.setText(Box::txtSections, QString::number(SectionCount));
    controls_.setText(Box::txtWallThickness, formatNumber(single(unit * WallThickness), u"0.000"));
    controls_.setText(Box::txtSectionWidth, formatNumber(unit * SectionWidth, u"0.000"));
    controls_.setText(Box::txtSectionThickness, formatNumber(unit * SectionThickness, u"0.000"));
    controls_.setText(Box::txtInnerCut, formatNumber(unit * InnerCut, u"0.000"));
    controls_.setText(Box::txtOuterUncut, formatNumber(single(static_cast<double>(OuterUncut) * unit), u"0.000"));
    // A ratio of lengths, so the unit factor does not apply.
    controls_.setText(Box::txtGlueSurface, formatNumber(GlueSurface, u"0.000"));
    controls_.setText(Box::txtAngle, cutOutAngleText(HalfAngle, selected(Option::optNoInsert)));
}

} // namespace korvane
