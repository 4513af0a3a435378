#include "SectionCalculation.h"

#include "platform/numbers/Rounding.h"

namespace korvane {
namespace {

// The bar holds the diameter in eighths of an inch, which is the radius in
// sixteenths.
float radiusOfSetting(int value) { return platform::single(static_cast<double>(static_cast<float>(value)) / 16.0); }

float fractionOfSetting(int value) { return platform::single(static_cast<double>(static_cast<float>(value)) / 100.0); }

} // namespace

void SectionCalculation::Form_Load()
{
    UnitFactor = 1.0f;
    CalcDiagramCenter();
    SectionCount = static_cast<std::int16_t>(controls_.value(Bar::hsbSections));
    MastRadius = radiusOfSetting(controls_.value(Bar::hsbMastDiameter));
    WallFraction = fractionOfSetting(controls_.value(Bar::hsbWallThickness));
    DoCalcSequence();
}

void SectionCalculation::hsbMastDiameter_Change()
{
    MastRadius = radiusOfSetting(controls_.value(Bar::hsbMastDiameter));
    DoCalcSequence();
}

void SectionCalculation::hsbWallThickness_Change()
{
    WallFraction = fractionOfSetting(controls_.value(Bar::hsbWallThickness));
    DoCalcSequence();
}

void SectionCalculation::hsbSections_Change()
{
    SectionCount = static_cast<std::int16_t>(controls_.value(Bar::hsbSections));
    DoCalcSequence();
}

// An option button also notifies when it is cleared by the selection of
// another; only the newly selected one recalculates.
void SectionCalculation::optNoInsert_Click()
{
    if (selected(Option::optNoInsert))
        DoCalcSequence();
}

void SectionCalculation::OptMinInsert_Click()
{
    if (selected(Option::OptMinInsert))
        DoCalcSequence();
}

void SectionCalculation::optSymmetricalLayout_Click()
{
    if (selected(Option::optSymmetricalLayout))
        DoCalcSequence();
}

void SectionCalculation::OptAsymmetricalLayout_Click()
{
    if (selected(Option::OptAsymmetricalLayout))
        DoCalcSequence();
}

void SectionCalculation::DoCalcSequence()
{
    DoMastSectionCalcs();
    DoDiagramCalcs();
    CalcGlueSurface();
    DisplayDimensions();
    controls_.DrawDiagram();
}

} // namespace korvane
