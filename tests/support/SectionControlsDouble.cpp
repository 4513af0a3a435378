/*
 * Holds the section window's control values and plays both sides of the exchange with the
 * calculation. Setters for bars, metrics and options pass a new value to changeValue together with
 * the handler to run on the attached calculation. The calculation's output comes back as circle
 * positions, box texts and diagram calls, which are stored and recorded in order. Without a
 * calculation the values are still kept and the handlers do nothing.
 */
#include "SectionControlsDouble.h"

#include "ValueChange.h"

namespace testsupport {

using korvane::Bar;
using korvane::Option;
namespace design = korvane::design;

namespace {

const design::ScrollBarDesign& designOf(Bar bar)
{
    switch (bar) {
    case Bar::hsbMastDiameter: return design::MastDiameterBar;
    case Bar::hsbWallThickness: return design::WallThicknessBar;
    case Bar::hsbSections: return design::SectionsBar;
    }
    return design::SectionsBar;
}

} // namespace

bool SectionControlsDouble::setBar(Bar bar, int value)
{
    const design::ScrollBarDesign& d = designOf(bar);
    // Both ends are allowed; a refused value leaves the bar untouched and runs no handler.
    if (value < d.min || value > d.max)
        return false;
    changeValue(bars[index(bar)], value, [&] { runBarHandler(bar); });
    return true;
}

void SectionControlsDouble::forceBar(Bar bar, int value)
{
    // Skips the range test of setBar, so a test can place a value beyond the design's ends.
    changeValue(bars[index(bar)], value, [&] { runBarHandler(bar); });
}

bool SectionControlsDouble::setMetrics(int value)
{
    if (value < 0 || value > 2)
        return false;
    changeValue(metrics, value, [&] {
        if (calculation_)
            calculation_->chkMetrics_Click();
    });
    return true;
}

void SectionControlsDouble::setOption(Option option, bool selected)
{
    // Clearing a button runs no handler and selects no other, so the group may end up with none
    // chosen.
    if (!selected) {
        options[index(option)] = false;
        return;
    }
    // The buttons are a group: choosing one clears the others.
    changeValue(options[index(option)], true, [&] {
        // The whole group is settled before click, so the handler finds just this option selected.
        for (Option other : korvane::AllOptions)
            options[index(other)] = other == option;
        click(option);
    });
}

void SectionControlsDouble::click(Option option)
{
    if (!calculation_)
        return;
    switch (option) {
    case Option::optNoInsert: return calculation_->optNoInsert_Click();
    case Option::OptMinInsert: return calculation_->OptMinInsert_Click();
    case Option::optSymmetricalLayout: return calculation_->optSymmetricalLayout_Click();
    case Option::OptAsymmetricalLayout: return calculation_->OptAsymmetricalLayout_Click();
    }
}

void SectionControlsDouble::runBarHandler(Bar bar)
{
    if (!calculation_)
        return;
    switch (bar) {
    case Bar::hsbMastDiameter: return calculation_->hsbMastDiameter_Change();
    case Bar::hsbWallThickness: return calculation_->hsbWallThickness_Change();
    case Bar::hsbSections: return calculation_->hsbSections_Change();
    }
}

void SectionControlsDouble::setInnerCircleTop(float top)
{
    inner.top = top;
    record(Call::SetInnerCircleTop);
}

void SectionControlsDouble::setInnerCircleLeft(float left)
{
    inner.left = left;
    record(Call::SetInnerCircleLeft);
}

void SectionControlsDouble::setInnerCircleHeight(float height)
{
    inner.height = height;
    record(Call::SetInnerCircleHeight);
}

void SectionControlsDouble::setInnerCircleWidth(float width)
{
    inner.width = width;
    record(Call::SetInnerCircleWidth);
}

void SectionControlsDouble::setText(korvane::Box box, const QString& text)
{
    texts[index(box)] = text;
    // The box goes into the record as well, so a test can tell which text was written when.
    record(Call::SetText, box);
}

void SectionControlsDouble::ClearLines()
{
    lineCount_ = 0;
    // Recorded before the callback, so a callback that looks at the calls finds this one there;
    // DrawDiagram does the same.
    record(Call::ClearLines);
    if (onClearLines)
        onClearLines();
}

void SectionControlsDouble::DrawDiagram()
{
    // Counts lines without drawing: 12 sections add 108 with optNoInsert selected and 96
    // otherwise. Repeated drawings add up until ClearLines sets the count to 0.
    if (calculation_)
        lineCount_ += (selected(Option::optNoInsert) ? 9 : 8) * calculation_->SectionCount;
    record(Call::DrawDiagram);
    if (onDrawDiagram)
        onDrawDiagram();
}

int SectionControlsDouble::count(Call call) const
{
    int n = 0;
    for (const Record& r : calls)
        n += r.call == call;
    // The comparison adds 1 or 0. Calls made while recordCalls was off are not in the list and so
    // not counted.
    return n;
}

void SectionControlsDouble::record(Call call, korvane::Box box)
{
    if (recordCalls)
        calls.push_back({call, box});
}

} // namespace testsupport
