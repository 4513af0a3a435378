// What the calculation reads from and writes to the window's controls.
#include "HollowMastsWindow.h"

#include "platform/ui/TextBox.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/CircleShape.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScrollBar.h"

#include <QLineEdit>

namespace korvane {

int HollowMastsWindow::value(Bar b) const { return bar(b)->value(); }

bool HollowMastsWindow::selected(Option o) const { return option(o)->isChecked(); }

// Passes on the check box's number, not a bool as selected() does.
int HollowMastsWindow::metricsValue() const { return chkMetrics_->value(); }

CircleFrame HollowMastsWindow::frame(Circle c) const
{
    // The braces fill CircleFrame by position, so the order left, top, width, height has to stay
    // as it is.
    const platform::TwipsFrame f = circle(c)->frame();
    return {f.left, f.top, f.width, f.height};
}

// Each of these setters changes one measure of shpInnerCircle, so moving and resizing it takes all
// four calls.
void HollowMastsWindow::setInnerCircleTop(float top) { circle(Circle::shpInnerCircle)->setTop(top); }
void HollowMastsWindow::setInnerCircleLeft(float left) { circle(Circle::shpInnerCircle)->setLeft(left); }
void HollowMastsWindow::setInnerCircleHeight(float height) { circle(Circle::shpInnerCircle)->setFrameHeight(height); }
void HollowMastsWindow::setInnerCircleWidth(float width) { circle(Circle::shpInnerCircle)->setFrameWidth(width); }

// The enumerator's number is the index into boxes_, so the array has to follow the order of Box.
void HollowMastsWindow::setText(Box b, const QString& text) { platform::showText(boxes_[static_cast<int>(b)], text); }

} // namespace korvane
