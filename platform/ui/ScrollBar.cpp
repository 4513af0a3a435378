#include "ScrollBar.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace platform {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    setTracking(false);
    // Like the windows' other inputs, a scroll bar is a tab stop.
    setFocusPolicy(Qt::StrongFocus);
    // Every step, from an arrow, the trough, a key or the context menu, comes
    // through here before the value is set.
    connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::aimAction);
    setEnds(minimum(), maximum());
}

void ScrollBar::setEnds(int min, int max)
{
    min_ = min;
    max_ = max;
    // Qt keeps minimum <= maximum and puts the minimum at the top or left;
    // a bar whose first end holds the larger value is drawn the other way.
    // Qt's inverted controls only decide the wheel here: turned away from the
    // user it moves the thumb toward the top or left end.
    setInvertedAppearance(runsBackwards());
    setInvertedControls(!runsBackwards());
    setRange(std::min(min, max), std::max(min, max));
}

void ScrollBar::setMin(int min) { setEnds(min, max_); }

void ScrollBar::setSteps(int small, int large)
{
    setSingleStep(small);
    setPageStep(large);
}

bool ScrollBar::accepts(int value) const { return value >= minimum() && value <= maximum(); }

bool ScrollBar::trySetValue(int value)
{
    if (!accepts(value))
        return false;
    setValue(value);
    return true;
}

// Qt names the steps by the arrow or trough part they come from: a "Sub"
// action from the top or left side, an "Add" action from the other, and
// ToMinimum/ToMaximum for the top/left and bottom/right ends. Qt computes
// them as smaller and larger values; on a bar drawn with its larger value at
// the top they must go the other way, so the thumb moves toward the part the
// user pressed.
void ScrollBar::aimAction(int action)
{
    if (!runsBackwards())
        return;
    const int from = value();
    switch (action) {
    case SliderSingleStepSub: setSliderPosition(std::min(from + singleStep(), maximum())); break;
    case SliderSingleStepAdd: setSliderPosition(std::max(from - singleStep(), minimum())); break;
    case SliderPageStepSub: setSliderPosition(std::min(from + pageStep(), maximum())); break;
    case SliderPageStepAdd: setSliderPosition(std::max(from - pageStep(), minimum())); break;
    case SliderToMinimum: setSliderPosition(maximum()); break;
    case SliderToMaximum: setSliderPosition(minimum()); break;
    default: break;
    }
}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    // Keys name the same parts as the mouse: Up, Left, Page Up and Home the
    // top or left side, their opposites the other; aimAction gives the values.
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: action = SliderSingleStepSub; break;
    case Qt::Key_Down:
    case Qt::Key_Right: action = SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = SliderPageStepSub; break;
    case Qt::Key_PageDown: action = SliderPageStepAdd; break;
    case Qt::Key_Home: action = SliderToMinimum; break;
    case Qt::Key_End: action = SliderToMaximum; break;
    default: QScrollBar::keyPressEvent(event); return;
    }
    triggerAction(action);
    event->accept();
}

void ScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    // The style draws no focus on a scroll bar; a frame in the highlight
    // colour inside the bar's own edges shows it without covering a neighbour.
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace platform
