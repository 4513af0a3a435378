#include "PlanPlacement.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace platform {

namespace {

// Room left between two windows' frames.
constexpr int Gap = 8;
// How far a plan window that finds no free room stands from the others, so
// that each title bar shows.
constexpr int CascadeStep = 32;

// The largest rectangles of `screen` that touch none of `taken` (each kept
// `Gap` away from).
QList<QRect> freeRects(const QRect& screen, const QList<QRect>& taken)
{
    QList<QRect> free{screen};
    for (const QRect& window : taken) {
        const QRect kept = window.adjusted(-Gap, -Gap, Gap, Gap);
        QList<QRect> split;
        for (const QRect& f : free) {
            if (!f.intersects(kept)) {
                split << f;
                continue;
            }
            if (kept.left() > f.left())
                split << QRect(QPoint(f.left(), f.top()), QPoint(kept.left() - 1, f.bottom()));
            if (kept.right() < f.right())
                split << QRect(QPoint(kept.right() + 1, f.top()), QPoint(f.right(), f.bottom()));
            if (kept.top() > f.top())
                split << QRect(QPoint(f.left(), f.top()), QPoint(f.right(), kept.top() - 1));
            if (kept.bottom() < f.bottom())
                split << QRect(QPoint(f.left(), kept.bottom() + 1), QPoint(f.right(), f.bottom()));
        }
        free.clear();
        // Only the largest: none inside another, and each once.
        for (qsizetype i = 0; i < split.size(); ++i) {
            bool inAnother = false;
            for (qsizetype j = 0; j < split.size() && !inAnother; ++j)
                inAnother = j != i && split[j].contains(split[i]) && (split[j] != split[i] || j < i);
            if (!inAnother)
                free << split[i];
        }
    }
    return free;
}

int area(const QRect& r) { return r.isEmpty() ? 0 : r.width() * r.height(); }

// The best place of at least `least` (and at most `wanted`) inside one of
// `free`: the whole wanted size first, then a place beside the main window,
// then the larger, then the one covering less of the main window; none
// covering more than `mostOfMain` of the main window's area.
std::optional<QRect> bestPlace(const QList<QRect>& free, const QRect& main, const QSize& wanted, const QSize& least,
                               int mostOfMain)
{
    std::optional<QRect> best;
    std::tuple<bool, bool, int, int> bestScore;
    for (const QRect& f : free) {
        if (f.width() < least.width() || f.height() < least.height())
            continue;
        const QSize size = wanted.boundedTo(f.size());
        const bool right = f.left() > main.right(), left = f.right() < main.left();
        int x = 0;
        if (right)
            x = f.left();
        else if (left)
            x = f.right() + 1 - size.width();
        else // over the main window: on the side of it with more room
            x = f.right() - main.right() >= main.left() - f.left() ? f.right() + 1 - size.width() : f.left();
        const int y = std::clamp(main.top(), f.top(), f.bottom() + 1 - size.height());
        const QRect place(QPoint(x, y), size);
        if (area(place & main) > mostOfMain)
            continue;
        const std::tuple score(size == wanted, right || left, area(place), -area(place & main));
        if (!best || score > bestScore) {
            best = place;
            bestScore = score;
        }
    }
    return best;
}

// A step below and right of one of the plan windows shown, cut to the screen but not below `least`, and a step from
// each window it covers; the largest such place.
std::optional<QRect> cascaded(const PlanRoom& room, const QSize& size, const QSize& least)
{
    const QRect& screen = room.screen;
    QList<QPoint> corners;
    for (const QRect& other : room.others)
        corners << other.topLeft() + QPoint(CascadeStep, CascadeStep);
    std::optional<QRect> best;
    for (const QPoint& corner : corners) {
        const QRect place(corner,
                          size.boundedTo(QSize(screen.right() + 1 - corner.x(), screen.bottom() + 1 - corner.y())));
        if (place.width() < least.width() || place.height() < least.height())
            continue;
        const bool stepped = std::all_of(room.others.begin(), room.others.end(), [&](const QRect& other) {
            return !other.intersects(place)
                || (place.left() - other.left() >= CascadeStep && place.top() - other.top() >= CascadeStep);
        });
        if (stepped && (!best || area(place) > area(*best)))
            best = place;
    }
    return best;
}

} // namespace

QRect placePlanWindow(const PlanRoom& room, const QSize& wanted, const QSize& least)
{
    const QRect& screen = room.screen;
    const QSize size = wanted.expandedTo(least).boundedTo(screen.size());
    const QSize half(size.width() / 2, size.height() / 2);
    const QSize whole = least.expandedTo(half).boundedTo(size);
    const int mainArea = area(room.main);
    if (const auto free =
            bestPlace(freeRects(screen, room.others + QList<QRect>{room.main}), room.main, size, whole, 0))
        return *free;
    const QList<QRect> besideOthers = freeRects(screen, room.others);
    if (const auto overMain = bestPlace(besideOthers, room.main, size, whole, mainArea / 2))
        return *overMain;
    // Stepped, it may scroll its controls, but never shrinks below half its
    // size unless they take less.
    if (const auto stepped = cascaded(room, size, least.boundedTo(half)))
        return *stepped;
    if (const auto overMain = bestPlace(besideOthers, room.main, size, whole, mainArea))
        return *overMain;
    // Nowhere a step from all it covers: on the screen at least.
    return keptOnScreen(QRect(room.main.topLeft(), size), screen);
}

QRect keptOnScreen(const QRect& frame, const QRect& screen)
{
    const QSize size = frame.size().boundedTo(screen.size());
    return QRect(QPoint(std::clamp(frame.left(), screen.left(), screen.right() + 1 - size.width()),
                        std::clamp(frame.top(), screen.top(), screen.bottom() + 1 - size.height())),
                 size);
}

} // namespace platform
