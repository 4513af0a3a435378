#pragma once

#include "korvane/calc/SectionCalculation.h"
#include "korvane/calc/SectionControls.h"
#include "korvane/calc/SectionDesign.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace testsupport {

// The sections window's controls on plain values, at their design values.
// It records what the calculation writes, in order, and counts the lines the
// window's drawing would hold. Once a calculation is attached, the setters
// below behave as the window's controls: a bar or the check box refuses a
// value outside its range and runs its handler only when its value changes;
// selecting an option button clears the others and runs its Click handler;
// clearing one runs nothing.
class SectionControlsDouble : public korvane::SectionControls {
public:
    enum class Call {
        SetInnerCircleTop,
        SetInnerCircleLeft,
        SetInnerCircleHeight,
        SetInnerCircleWidth,
        SetText,
        ClearLines,
        DrawDiagram
    };
    struct Record {
        Call call;
        korvane::Box box; // for setText
        friend bool operator==(const Record&, const Record&) = default;
    };

    void attach(korvane::SectionCalculation& calculation) { calculation_ = &calculation; }

    // The user's (or a file's) changes. False, with nothing changed, for a
    // value the window's control refuses.
    bool setBar(korvane::Bar bar, int value);
    bool setMetrics(int value);
    // Any value, even one the window's bar would refuse, to see what the
    // calculation does with controls that do not keep to their ranges.
    void forceBar(korvane::Bar bar, int value);
    void setOption(korvane::Option option, bool selected);
    // Runs an option button's Click handler, as the window does when it is chosen.
    void click(korvane::Option option);

    int value(korvane::Bar bar) const override { return bars[index(bar)]; }
    bool selected(korvane::Option option) const override { return options[index(option)]; }
    int metricsValue() const override { return metrics; }
    korvane::CircleFrame frame(korvane::Circle circle) const override
    {
        return circle == korvane::Circle::shpOuterCircle ? outer : inner;
    }
    void setInnerCircleTop(float top) override;
    void setInnerCircleLeft(float left) override;
    void setInnerCircleHeight(float height) override;
    void setInnerCircleWidth(float width) override;
    void setText(korvane::Box box, const QString& text) override;
    void ClearLines() override;
    void DrawDiagram() override;

    QString text(korvane::Box box) const { return texts[index(box)]; }
    int count(Call call) const;
    // Lines the window's drawing holds: eight a section, nine with No Insert.
    int lineCount() const { return lineCount_; }

    std::array<int, 3> bars{korvane::design::MastDiameterBar.value, korvane::design::WallThicknessBar.value,
                            korvane::design::SectionsBar.value};
    std::array<bool, 4> options{false, false, true, false};
    int metrics = korvane::design::StartMetricsValue;
    korvane::CircleFrame outer = korvane::design::OuterCircle;
    korvane::CircleFrame inner = korvane::design::InnerCircle;
    std::array<QString, 10> texts{};
    // Every write and drawing call, unless switched off for long runs.
    bool recordCalls = true;
    std::vector<Record> calls;
    // Run inside ClearLines and DrawDiagram, to look at the state then.
    std::function<void()> onClearLines;
    std::function<void()> onDrawDiagram;

private:
    template <class E>
    static std::size_t index(E e)
    {
        return static_cast<std::size_t>(e);
    }
    void record(Call call, korvane::Box box = korvane::Box::txtMastDiameter);
    void runBarHandler(korvane::Bar bar);

    korvane::SectionCalculation* calculation_ = nullptr;
    int lineCount_ = 0;
};

// The controls with a calculation of their own attached: the sections window
// without widgets. Form_Load is left to the user.
struct SectionWindowDouble : SectionControlsDouble {
    SectionWindowDouble() { attach(calculation); }
    SectionWindowDouble(const SectionWindowDouble&) = delete;
    SectionWindowDouble& operator=(const SectionWindowDouble&) = delete;

    korvane::SectionCalculation calculation{*this};
};

} // namespace testsupport
