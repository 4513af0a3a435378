#pragma once

#include "SectionCalculation.h"
#include "SectionControls.h"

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
    int Value(Bar bar) const override;
    bool Selected(Option option) const override;
    int MetricsValue() const override { return inputs_.metric ? 1 : 0; }
    CircleFrame Frame(Circle circle) const override;
    void SetInnerCircleTop(float top) override { inner_.top = top; }
    void SetInnerCircleLeft(float left) override { inner_.left = left; }
    void SetInnerCircleHeight(float height) override { inner_.height = height; }
    void SetInnerCircleWidth(float width) override { inner_.width = width; }
    void SetText(Box, const QString&) override {}
    void ClearLines() override {}
    void DrawDiagram() override {}

    DesignInputs inputs_;
    CircleFrame inner_{};
    SectionCalculation calc_{*this};
};

} // namespace korvane::schedule
