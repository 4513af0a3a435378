/*
 * Turns a mast's outline and bore into area, second moment and section modulus at a given height.
 * The path runs from a height to the interpolated outer diameter, from that diameter to the bore's
 * radius, and from both to the solid, round-bored or polygon-bored formula. The lookups rely on
 * points in ascending height, which usable() tests but the lookups themselves do not. A bore that
 * leaves no material gives an all-zero section, so callers must test for zero before dividing.
 */
#include "MastProfile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mastplan {

namespace {

constexpr double Pi = std::numbers::pi;

Section withModulus(double D, double area, double secondMoment)
{
    return {area, secondMoment, D > 0 ? 2 * secondMoment / D : 0};
}

} // namespace

Section solidRound(double D)
{
    if (!(D > 0))
        return {};
    return withModulus(D, Pi * D * D / 4, Pi * D * D * D * D / 64);
}

Section roundBore(double D, double bore)
{
    if (!(D > 0))
        return {};
    if (!(bore > 0))
        return solidRound(D);
    if (bore >= D)
        return {};
    const double d2 = bore * bore;
    return withModulus(D, Pi * (D * D - d2) / 4, Pi * (D * D * D * D - d2 * d2) / 64);
}

PolygonShape PolygonShape::of(int sides)
{
    if (sides < 3)
        return {sides, 0, 0};
    // The sines depend only on the number of sides, so keeping them spares the solvers' repeated
    // section calls from recomputing them.
    return {sides, std::sin(Pi / sides), std::sin(2 * Pi / sides)};
}

Section polygonBore(double D, double r, int sides) { return polygonBore(D, r, PolygonShape::of(sides)); }

Section polygonBore(double D, double r, const PolygonShape& polygon)
{
    if (!(D > 0))
        return {};
    if (!(r > 0) || polygon.sides < 3)
        return solidRound(D);
    const double n = polygon.sides;
    const double a = 2 * r * polygon.sinHalfSide; // the polygon's side
    const double boreArea = n / 2 * r * r * polygon.sinCentre;
    // Check with a square, n = 4 and r = 1: the area is 2, a² is 2, and 2 × (6 − 2) / 24 = 1/3,
    // the same as side⁴ / 12.
    const double boreMoment = boreArea * (6 * r * r - a * a) / 24; // a regular polygon's polar moment / 2
    const Section outside = solidRound(D);
    if (boreArea >= outside.area)
        return {};
    return withModulus(D, outside.area - boreArea, outside.secondMoment - boreMoment);
}

Bore Bore::round(double fraction)
{
    Bore bore;
    bore.kind = Kind::Round;
    bore.roundFraction = fraction;
    return bore;
}

Bore Bore::polygon(int sides, PolygonWall wall, double thicknessOrFraction, double halfAngle)
{
    Bore bore;
    bore.kind = Kind::Polygon;
    bore.shape = PolygonShape::of(sides);
    bore.wall = wall;
    if (wall == PolygonWall::ConstantThickness) {
        bore.thickness = thicknessOrFraction;
        // At least 3 sides are assumed here so that 0 sides cannot divide by zero; boreRadiusFor
        // treats such a bore as solid anyway.
        bore.thicknessCosine = std::cos(halfAngle > 0 ? halfAngle : std::numbers::pi / std::max(sides, 3));
    } else {
        bore.wallFraction = thicknessOrFraction;
    }
    return bore;
}

bool MastProfile::usable() const
{
    if (points.size() < 2 || !(points.back().height > points.front().height))
        return false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!std::isfinite(points[i].height) || !(points[i].diameter > 0) || !std::isfinite(points[i].diameter))
            return false;
        // Equal heights pass, so the outline may step in diameter; diameterAt then gives the first
        // point's diameter at the step itself.
        if (i > 0 && points[i].height < points[i - 1].height)
            return false;
    }
    return true;
}

double MastProfile::diameterAt(double z) const
{
    if (points.empty())
        return 0;
    if (z <= points.front().height)
        return points.front().diameter;
    // The first point at or above z; heights are ascending.
    const auto above =
        std::lower_bound(points.begin(), points.end(), z, [](const ProfilePoint& p, double h) { return p.height < h; });
    if (above == points.end())
        return points.back().diameter;
    const ProfilePoint& p1 = *above;
    const ProfilePoint& p0 = *(above - 1);
    if (p1.height == z)
        return p1.diameter;
    // Here p0 lies strictly below z and p1 strictly above, so the divisor is above 0 even when the
    // outline has steps.
    return p0.diameter + (p1.diameter - p0.diameter) * (z - p0.height) / (p1.height - p0.height);
}

double MastProfile::boreRadiusAt(double z) const { return boreRadiusFor(diameterAt(z)); }

double MastProfile::boreRadiusFor(double D) const
{
    const double R = D / 2;
    switch (bore.kind) {
    case Bore::Kind::None: return 0;
    case Bore::Kind::Round: return std::clamp(D * bore.roundFraction / 2, 0.0, R);
    case Bore::Kind::Polygon:
        if (bore.shape.sides < 3)
            return 0;
        // With D = 8, thickness 1 and 8 sides the corner radius is 3 / 0.924 = 3.25. A thickness
        // beyond D/2 clamps to 0, a solid mast.
        if (bore.wall == PolygonWall::ConstantThickness)
            return std::clamp((R - bore.thickness) / bore.thicknessCosine, 0.0, R);
        return std::clamp(R - 2.0 * R * bore.wallFraction, 0.0, R);
    }
    return 0;
}

double MastProfile::wallAt(double z) const
{
    const double D = diameterAt(z);
    return D / 2 - boreRadiusFor(D);
}

Section MastProfile::sectionAt(double z) const
{
    const double D = diameterAt(z);
    switch (bore.kind) {
    case Bore::Kind::None: return solidRound(D);
    case Bore::Kind::Round: return roundBore(D, 2 * boreRadiusFor(D));
    case Bore::Kind::Polygon: return polygonBore(D, boreRadiusFor(D), bore.shape);
    }
    return {};
}

double MastProfile::secondMomentAt(double z) const { return sectionAt(z).secondMoment; }

} // namespace mastplan
