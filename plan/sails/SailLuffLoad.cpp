#include "SailLuffLoad.h"

#include <algorithm>

namespace mastplan::sails {

double chordAt(const std::vector<SailPoint>& p, double y)
{
    double low = 0, high = 0;
    bool met = false;
    const auto meet = [&](double x) {
        low = met ? std::min(low, x) : x;
        high = met ? std::max(high, x) : x;
        met = true;
    };
    for (std::size_t i = 0; i < p.size(); ++i) {
        const SailPoint& a = p[i];
        const SailPoint& b = p[(i + 1) % p.size()];
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y))
            continue;
        if (a.y == b.y) {
            meet(a.x);
            meet(b.x);
        } else {
            meet(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
        }
    }
    return met ? high - low : 0;
}

double areaBeyond(const std::vector<SailPoint>& p, double y, bool above)
{
    // The polygon cut by the line at y, the side kept (Sutherland-Hodgman).
    const auto inside = [&](const SailPoint& q) { return above ? q.y >= y : q.y <= y; };
    std::vector<SailPoint> kept;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const SailPoint& a = p[i];
        const SailPoint& b = p[(i + 1) % p.size()];
        if (inside(a))
            kept.push_back(a);
        if (inside(a) != inside(b) && a.y != b.y)
            kept.push_back({a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x), y});
    }
    return kept.size() >= 3 ? polygonArea(kept) : 0;
}

MainsailLoad mainsailLuffLoad(const SailRows& rows)
{
    const SailRow* mainsail = mainsailOf(rows);
    if (!mainsail)
        return {std::nullopt, QStringLiteral("The sail plan has no mainsail.")};
    const SailPlanResult plan = workOut(rows);
    const SailResult& sail = plan.sails[std::size_t(mainsail - rows.data())];
    if (!sail.area)
        return {std::nullopt, QStringLiteral("The sail plan's mainsail cannot be worked out: %1").arg(sail.fault)};
    const std::vector<SailPoint>& corners = sail.corners;
    // The tack is the first corner, the throat (or head) the last.
    const double tack = corners.front().y, throat = corners.back().y;
    // The chord runs straight between the corners' heights.
    std::vector<double> heights{tack, throat};
    for (const SailPoint& c : corners) {
        if (c.y > tack && c.y < throat)
            heights.push_back(c.y);
    }
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    std::vector<double> chords;
    for (double h : heights)
        chords.push_back(chordAt(corners, h));
    // Scaled to the widest chord, so that a sail whose foot is square to the
    // luff gives the very triangle of a jib-headed sail.
    const double widest = *std::max_element(chords.begin(), chords.end());
    if (!(widest > 0))
        return {std::nullopt, QStringLiteral("The sail plan's mainsail has no width along its luff.")};
    std::vector<LoadPoint> points;
    for (std::size_t i = 0; i < heights.size(); ++i)
        points.push_back({heights[i], chords[i] / widest});
    const EndLoads ends{areaBeyond(corners, tack, false) / widest, areaBeyond(corners, throat, true) / widest};
    return {LuffLoad(std::move(points), 0, ends), QString()};
}

} // namespace mastplan::sails
