/*
 * Runs the section calculation without a window by posing as its controls. calc_ is built on this
 * object and calls back into the overrides, which answer from inputs_ and inner_; the text and
 * drawing calls do nothing. That tie to this object is why it cannot be copied.
 */
#include "SectionAtDiameter.h"

#include "korvane/calc/SectionDesign.h"

#include "platform/numbers/Rounding.h"

namespace korvane::schedule {

DesignInputs inputsOf(const SectionCalculation& calculation, const SectionControls& controls)
{
    DesignInputs inputs;
    inputs.sections = calculation.SectionCount;
    inputs.wallFraction = calculation.WallFraction;
    inputs.wallPercent = controls.value(Bar::hsbWallThickness);
    for (std::size_t i = 0; i < AllOptions.size(); ++i)
        inputs.selected[i] = controls.selected(AllOptions[i]);
    inputs.metric = calculation.UnitFactor != 1.0f;
    return inputs;
}

SectionAtDiameter::SectionAtDiameter()
{
    inner_ = design::InnerCircle;
    calc_.UnitFactor = 1.0f;
}

const SectionCalculation& SectionAtDiameter::compute(const DesignInputs& inputs, double diameter)
{
    // Stored before the calculation runs, because value() and selected() answer from it. The
    // returned reference is to calc_, so the next compute overwrites what the caller sees.
    inputs_ = inputs;
    calc_.SectionCount = inputs.sections;
    calc_.MastRadius = platform::single(diameter / 2.0);
    calc_.WallFraction = inputs.wallFraction;
    calc_.UnitFactor = inputs.metric ? MetricUnitFactor : 1.0f;
    calc_.DoMastSectionCalcs();
    return calc_;
}

int SectionAtDiameter::value(Bar bar) const
{
    switch (bar) {
    // Eighths of an inch of diameter, cut to a whole number: a radius of 2.5 gives 40.
    case Bar::hsbMastDiameter: return static_cast<int>(calc_.MastRadius * 16.0f);
    case Bar::hsbWallThickness: return inputs_.wallPercent;
    case Bar::hsbSections: return inputs_.sections;
    }
    return 0;
}

bool SectionAtDiameter::selected(Option option) const { return inputs_.isSelected(option); }

CircleFrame SectionAtDiameter::frame(Circle circle) const
{
    return circle == Circle::shpOuterCircle ? design::OuterCircle : inner_;
}

} // namespace korvane::schedule
