#pragma once

#include "MastCalculation.h"
#include "MastControls.h"
#include "SectionCalculation.h"
#include "SectionControls.h"

#include <QString>

#include <array>

// The calculations on plain values instead of widgets: what one input
// change costs without any control, text box or drawing.
namespace bench {

// The sections window's controls as plain values at their design values;
// the texts are kept, the drawing is left out.
struct PlainSectionControls final : korvane::SectionControls {
    PlainSectionControls();

    int Value(korvane::Bar bar) const override { return bars[static_cast<std::size_t>(bar)]; }
    bool Selected(korvane::Option option) const override { return options[static_cast<std::size_t>(option)]; }
    int MetricsValue() const override { return metrics; }
    korvane::CircleFrame Frame(korvane::Circle circle) const override
    {
        return circle == korvane::Circle::shpOuterCircle ? outer : inner;
    }
    void SetInnerCircleTop(float top) override { inner.top = top; }
    void SetInnerCircleLeft(float left) override { inner.left = left; }
    void SetInnerCircleHeight(float height) override { inner.height = height; }
    void SetInnerCircleWidth(float width) override { inner.width = width; }
    void SetText(korvane::Box box, const QString& text) override { texts[static_cast<std::size_t>(box)] = text; }
    void ClearLines() override {}
    void DrawDiagram() override {}

    std::array<int, 3> bars{};
    std::array<bool, 4> options{};
    int metrics = 0;
    korvane::CircleFrame outer;
    korvane::CircleFrame inner;
    std::array<QString, 10> texts;
};

// The mast window's controls as plain values at their design values. A
// value or selection that changes runs its handler, as the window's do.
struct PlainMastControls final : brastow::MastControls {
    PlainMastControls();

    std::int16_t Value(brastow::Bar bar) const override { return bars[static_cast<std::size_t>(bar)]; }
    std::int16_t Value(brastow::Check check) const override { return checks[static_cast<std::size_t>(check)]; }
    std::int16_t ListIndex(brastow::List list) const override { return lists[static_cast<std::size_t>(list)]; }
    std::int32_t ItemData(brastow::List list) const override;
    void SetText(brastow::Box box, const QString& text) override { texts[static_cast<std::size_t>(box)] = text; }
    void SetValue(brastow::Bar bar, std::int16_t value) override;
    void SetTopEnd(brastow::Bar, std::int16_t) override {}
    void SetListIndex(brastow::List list, std::int16_t index) override;

    std::array<std::int16_t, 4> bars{};
    std::array<std::int16_t, 3> checks{};
    std::array<std::int16_t, 3> lists{};
    std::array<QString, brastow::BoxCount> texts;
    brastow::MastCalculation calculation{*this};
};

} // namespace bench
