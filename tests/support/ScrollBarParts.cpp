/*
 * Rebuilds a scroll bar's style option from its current state and asks its style where a part
 * lies.
 */
#include "tests/support/ScrollBarParts.h"

#include <QStyleOptionSlider>

namespace testsupport {

QRect partOf(QScrollBar* bar, QStyle::SubControl part)
{
    // Filled by hand because the bar's own initStyleOption is protected. Range, page step and
    // position decide the thumb's length and place.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

QPoint pointOn(QScrollBar* bar, QStyle::SubControl part) { return partOf(bar, part).center(); }

} // namespace testsupport
