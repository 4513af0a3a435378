/*
 * Works out area, second moment and section modulus for solid, round-bored and polygon-bored
 * rounds. Bored shapes are the solid round minus the hole, and degenerate input yields either the
 * solid round or an all-zero Section.
 */
#include "Sections.h"

#include <cmath>
#include <numbers>

namespace mastplan {

namespace {

constexpr double Pi = std::numbers::pi;

Section withModulus(double D, double area, double secondMoment)
{
    // The modulus is the second moment over the outer radius D / 2, where bending stress is
    // largest.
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
    const double a = 2 * r * polygon.sinHalfSide;                  // the polygon's side
    const double boreArea = n / 2 * r * r * polygon.sinCentre;
    // Check with a square, r = 1: a² = 2 and the area is 2, so 2 * (6 - 2) / 24 = 1/3, which
    // equals side⁴ / 12.
    const double boreMoment = boreArea * (6 * r * r - a * a) / 24; // a regular polygon's polar moment / 2
    const Section outside = solidRound(D);
    // A bore as large as the round leaves no material, so callers must expect a zero modulus.
    if (boreArea >= outside.area)
        return {};
    return withModulus(D, outside.area - boreArea, outside.secondMoment - boreMoment);
}

} // namespace mastplan
