#pragma once

#include "korvane/calc/SectionCalculation.h"
#include "korvane/calc/SectionControls.h"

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
};

// The inputs the sections window's calculation uses now.
DesignInputs inputsOf(const SectionCalculation& calculation, const SectionControls& controls);

// The sections window's own section calculation, run on plain values at any
// diameter: the same procedures and single-precision stores, so a diameter
// the window can show gives exactly the window's numbers.
class SectionAtDiameter final : private SectionControls {
public:
    SectionAtDiameter();
    SectionAtDiameter(const SectionAtDiameter&) = delete;
    SectionAtDiameter& operator=(const SectionAtDiameter&) = delete;

    // Runs the section dimensions for `diameter` inches (stored as the
    // window stores its radius, in single precision) and returns the state.
    const SectionCalculation& compute(const DesignInputs& inputs, double diameter);

private:
    int value(Bar bar) const override;
    bool selected(Option option) const override;
    int metricsValue() const override { return inputs_.metric ? 1 : 0; }
    CircleFrame frame(Circle circle) const override;
    void setInnerCircleTop(float top) override { inner_.top = top; }
    void setInnerCircleLeft(float left) override { inner_.left = left; }
    void setInnerCircleHeight(float height) override { inner_.height = height; }
    void setInnerCircleWidth(float width) override { inner_.width = width; }
    void setText(Box, const QString&) override {}
    void ClearLines() override {}
    void DrawDiagram() override {}

    DesignInputs inputs_;
    CircleFrame inner_{};
    SectionCalculation calc_{*this};
};

} // namespace korvane::schedule
