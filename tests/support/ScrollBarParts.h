#pragma once

// Where the style draws the parts of a scroll bar, so that a test clicks an
// arrow, the thumb or the track where a user would.

#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QStyle>

namespace testsupport {

// The rectangle of `part` (an arrow, the thumb or the track on one side of
// it) as the bar's style lays it out now.
QRect partOf(QScrollBar* bar, QStyle::SubControl part);

// Where a click on `part` lands: the centre of its rectangle.
QPoint pointOn(QScrollBar* bar, QStyle::SubControl part);

} // namespace testsupport
