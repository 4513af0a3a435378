// What the calculation reads from and writes to the window's controls.
#include "HollowMastsWindow.h"

#include "TextBox.h"

#include "CheckBox.h"
#include "CircleShape.h"
#include "OptionButton.h"
#include "ScrollBar.h"

#include <QLineEdit>

namespace korvane {

int HollowMastsWindow::Value(Bar b) const { return bar(b)->value(); }

bool HollowMastsWindow::Selected(Option o) const { return option(o)->isChecked(); }

int HollowMastsWindow::MetricsValue() const { return chkMetrics_->value(); }

CircleFrame HollowMastsWindow::Frame(Circle c) const
{
    const platform::TwipsFrame f = circle(c)->frame();
    return {f.left, f.top, f.width, f.height};
}

void HollowMastsWindow::SetInnerCircleTop(float top) { circle(Circle::shpInnerCircle)->setTop(top); }
void HollowMastsWindow::SetInnerCircleLeft(float left) { circle(Circle::shpInnerCircle)->setLeft(left); }
void HollowMastsWindow::SetInnerCircleHeight(float height) { circle(Circle::shpInnerCircle)->setFrameHeight(height); }
void HollowMastsWindow::SetInnerCircleWidth(float width) { circle(Circle::shpInnerCircle)->setFrameWidth(width); }

void HollowMastsWindow::SetText(Box b, const QString& text) { platform::ShowText(boxes_[static_cast<int>(b)], text); }

} // namespace korvane
