#include "SailGeometry.h"

#include <cmath>
#include <numbers>

namespace mastplan::sails {

namespace {

// Twice the signed area: positive when the corners go counter-clockwise.
double twiceSignedArea(const std::vector<SailPoint>& p)
{
    double sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const SailPoint& a = p[i];
        const SailPoint& b = p[(i + 1) % p.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

SailCorners triangular(const SailSides& s)
{
    const double cosine = (s.luff * s.luff + s.foot * s.foot - s.leech * s.leech) / (2 * s.luff * s.foot);
    // At ±1 the three sides lie on one line: a sail of no area.
    if (!(std::abs(cosine) < 1))
        return {{}, SailFault::FootAndLeechDoNotMeet};
    const double sine = std::sqrt(1 - cosine * cosine);
    return {{{0, 0}, {s.foot * sine, s.foot * cosine}, {0, s.luff}}, SailFault::None};
}

SailCorners fourSided(const SailSides& s)
{
    const double angle = s.angle * std::numbers::pi / 180;
    const SailPoint throat{0, s.luff};
    const SailPoint clew{s.foot * std::sin(angle), s.foot * std::cos(angle)};
    // The meetings of the head's circle about the throat and the leech's
    // about the clew: along the line between the centres, then across it.
    const double dx = clew.x - throat.x, dy = clew.y - throat.y;
    const double d = std::hypot(dx, dy);
    const double along = (s.head * s.head - s.leech * s.leech + d * d) / (2 * d);
    const double across2 = s.head * s.head - along * along;
    if (!(d > 0) || !(across2 >= 0))
        return {{}, SailFault::HeadAndLeechDoNotMeet};
    const double across = std::sqrt(across2);
    const SailPoint foot{throat.x + along * dx / d, throat.y + along * dy / d};
    const SailPoint one{foot.x - across * dy / d, foot.y + across * dx / d};
    const SailPoint other{foot.x + across * dy / d, foot.y - across * dx / d};
    const SailPoint peak = one.y >= other.y ? one : other;
    // A peak at or forward of the mast would bend the outline inward.
    if (!(peak.x > 0))
        return {{}, SailFault::PeakForwardOfLuff};
    return {{{0, 0}, clew, peak, throat}, SailFault::None};
}

} // namespace

double polygonArea(const std::vector<SailPoint>& corners) { return std::abs(twiceSignedArea(corners)) / 2; }

SailPoint polygonCentroid(const std::vector<SailPoint>& p)
{
    if (p.empty())
        return {};
    const double twice = twiceSignedArea(p);
    if (twice == 0)
        return p.front();
    double cx = 0, cy = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const SailPoint& a = p[i];
        const SailPoint& b = p[(i + 1) % p.size()];
        const double cross = a.x * b.y - b.x * a.y;
        cx += (a.x + b.x) * cross;
        cy += (a.y + b.y) * cross;
    }
    return {cx / (3 * twice), cy / (3 * twice)};
}

SailCorners sailCorners(const SailSides& sides)
{
    return sides.shape == SailShape::Triangular ? triangular(sides) : fourSided(sides);
}

SailArea sailArea(const std::vector<SailPoint>& corners) { return {polygonArea(corners), polygonCentroid(corners)}; }

} // namespace mastplan::sails
