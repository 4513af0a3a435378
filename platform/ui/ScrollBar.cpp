#include "ScrollBar.h"

#include <algorithm>

namespace platform {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    setTracking(false);
    // Like the windows' other inputs, a scroll bar is a tab stop.
    setFocusPolicy(Qt::StrongFocus);
    setEnds(minimum(), maximum());
}

void ScrollBar::setEnds(int min, int max)
{
    min_ = min;
    max_ = max;
    // Qt keeps minimum <= maximum and puts the minimum at the top or left;
    // a bar whose first end holds the larger value runs the other way.
    const bool reversed = min > max;
    setInvertedAppearance(reversed);
    setInvertedControls(orientation() == Qt::Vertical ? !reversed : reversed);
    setRange(std::min(min, max), std::max(min, max));
}

void ScrollBar::setMin(int min) { setEnds(min, max_); }
void ScrollBar::setMax(int max) { setEnds(min_, max); }

void ScrollBar::setSteps(int small, int large)
{
    setSingleStep(small);
    setPageStep(large);
}

bool ScrollBar::accepts(int value) const
{
    return value >= minimum() && value <= maximum();
}

bool ScrollBar::trySetValue(int value)
{
    if (!accepts(value))
        return false;
    setValue(value);
    return true;
}

} // namespace platform
