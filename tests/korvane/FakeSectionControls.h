/*
 * Keeps the window's values in plain arrays and structs that a test can set directly, and answers
 * the calculation's reads from them. Writes go back into the same state and, while recording is
 * on, are also appended to one ordered list. Setting a value directly runs no handler, so the test
 * must call the calculation itself afterwards. Clearing and drawing change no stored value; they
 * are recorded and then run an optional hook.
 */
#pragma once

#include "SectionControls.h"
#include "SectionDesign.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace korvane::test {

// Plain stand-in for the sections window: holds the control values and
// records what the calculation writes, in order.
struct FakeSectionControls final : SectionControls {
    enum class Call { SetInnerCircleTop, SetInnerCircleLeft, SetInnerCircleHeight, SetInnerCircleWidth, SetText, ClearLines, DrawDiagram };
    struct Record {
        Call call;
        Box box; // for SetText
        friend bool operator==(const Record&, const Record&) = default;
    };

    // Indexed by the enumerator's number, so the order here must match that of Bar. The same holds
    // for options and texts with their own enums.
    std::array<int, 3> bars{design::MastDiameterBar.value, design::WallThicknessBar.value, design::SectionsBar.value};
    std::array<bool, 4> options{false, false, true, false};
    int metrics = design::StartMetricsValue;
    CircleFrame outer = design::OuterCircle;
    CircleFrame inner = design::InnerCircle;
    std::array<QString, 10> texts{};
    // Every write and drawing call, unless switched off for long sweeps.
    bool recordCalls = true;
    std::vector<Record> calls;
    // Run inside ClearLines and DrawDiagram, to look at the state then.
    std::function<void()> onClearLines;
    // Empty by default, and tested before each call because calling an empty std::function throws.
    std::function<void()> onDrawDiagram;

    int Value(Bar bar) const override { return bars[static_cast<int>(bar)]; }
    bool Selected(Option option) const override { return options[static_cast<int>(option)]; }
    int MetricsValue() const override { return metrics; }
    CircleFrame Frame(Circle circle) const override { return circle == Circle::shpOuterCircle ? outer : inner; }

    // The field changes even with recording off. Each setter moves one field only, so a frame read
    // between two setters mixes old and new values.
    void SetInnerCircleTop(float top) override { inner.top = top; record(Call::SetInnerCircleTop); }
    void SetInnerCircleLeft(float left) override { inner.left = left; record(Call::SetInnerCircleLeft); }
    void SetInnerCircleHeight(float height) override { inner.height = height; record(Call::SetInnerCircleHeight); }
    void SetInnerCircleWidth(float width) override { inner.width = width; record(Call::SetInnerCircleWidth); }
    void SetText(Box box, const QString& text) override
    {
        texts[static_cast<int>(box)] = text;
        record(Call::SetText, box);
    }
    void ClearLines() override
    {
        // Recorded before the hook runs, so a hook that looks at calls finds this call as the last
        // entry.
        record(Call::ClearLines);
        if (onClearLines)
            onClearLines();
    }
    void DrawDiagram() override
    {
        record(Call::DrawDiagram);
        if (onDrawDiagram)
            onDrawDiagram();
    }

    QString text(Box box) const { return texts[static_cast<int>(box)]; }
    // Sees recorded calls only, so the result stays 0 for a run made with recordCalls off.
    int count(Call call) const
    {
        int n = 0;
        for (const Record& r : calls)
            n += r.call == call;
        return n;
    }

private:
    // Calls other than SetText all store the default box, so two records of the same such call
    // compare equal.
    void record(Call call, Box box = Box::txtMastDiameter)
    {
        if (recordCalls)
            calls.push_back({call, box});
    }
};

} // namespace korvane::test
