/*
 * Connects the sections window to the schedule: inputsOf takes a copy of its current choices, and
 * sectionAt sizes a section from that copy at whatever diameter is asked for. Later changes in the
 * window do not reach a copy already taken.
 */
#include "SectionAtDiameter.h"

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

SectionSize sectionAt(const DesignInputs& inputs, double diameter)
{
    return sectionSize(inputs.sections, platform::single(diameter / 2.0), inputs.wallFraction, inputs.construction());
}

} // namespace korvane::schedule
