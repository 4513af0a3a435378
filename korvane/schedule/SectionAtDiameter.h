#pragma once

#include "korvane/calc/SectionCalculation.h"
#include "korvane/calc/SectionControls.h"
#include "korvane/calc/SectionSize.h"

#include <array>
#include <cstdint>

namespace korvane::schedule {

// The design choices of the sections window that a schedule follows: the
// number of sections, the wall fraction as the calculation stores it, the
// wall percentage setting, which option buttons are selected (a loaded file
// may leave none) and the unit of the texts.
struct DesignInputs {
    std::int16_t sections = 8;
    float wallFraction = 0.2f;
    int wallPercent = 20;
    std::array<bool, 4> selected{false, false, true, false}; // in the order of AllOptions
    bool metric = false;

    bool isSelected(Option option) const { return selected[static_cast<std::size_t>(option)]; }
    std::optional<Option> construction() const
    {
        return selectedConstruction([this](Option option) { return isSelected(option); });
    }
};

// The inputs the sections window's calculation uses now.
DesignInputs inputsOf(const SectionCalculation& calculation, const SectionControls& controls);

// The sections window's own section at any diameter (inches; its radius
// stored in single precision, as the window stores it): the same pure
// function and single-precision stores, so a diameter the window can show
// gives exactly the window's numbers.
SectionSize sectionAt(const DesignInputs& inputs, double diameter);

} // namespace korvane::schedule
