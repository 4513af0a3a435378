#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace platform {

// What a plan window is placed among, all as frames (title bar and border
// included): the screen's available room, the main window that owns it and
// the plan windows already shown.
struct PlanRoom {
    QRect screen;
    QRect main;
    QList<QRect> others;
};

// Where a plan window goes, as a frame wholly inside the screen. `wanted` is
// the size it opens at when there is room, `least` the smallest its controls
// take whole. In this order:
//   - in free room, touching neither the main window nor another plan window:
//     beside the main window (right of it first) rather than above or below,
//     narrowed or shortened as far as `least` allows (and never below half of
//     `wanted`);
//   - else over at most half of the main window, but not over another plan
//     window;
//   - else a step below and right of a plan window shown, and of each it
//     covers, so each title bar shows, cut to the screen; the frame may then
//     be smaller than `least`, and the window scrolls its controls;
//   - else over the main window, as little of it as it can.
// As high as the main window where it fits.
QRect placePlanWindow(const PlanRoom& room, const QSize& wanted, const QSize& least);

// `frame` moved (and cut, when it is larger) to lie wholly on `screen`.
QRect keptOnScreen(const QRect& frame, const QRect& screen);

} // namespace platform
