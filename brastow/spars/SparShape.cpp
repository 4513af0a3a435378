#include "SparShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brastow::spars {

namespace {

// Positions closer than this (as fractions of the length) are one station:
// the published 0.5 is the fifth tenth.
constexpr double SameFraction = 1e-9;

double pow4(double x) { return x * x * x * x; }

// The section's resistance that the hollow spar has to match: its second
// moment for stiffness, its section modulus for strength (both without
// their common factor pi / 64, pi / 32).
double sectionMeasure(double outer, double wall, Construction construction)
{
    const double moment = pow4(outer) - pow4(outer - 2 * wall);
    return construction == Construction::SameStrength ? moment / outer : moment;
}

// The rule's diameter at `at` as a share of the largest: a published
// point's own, and between two of them its part of the line from one to
// the other.
double shareAt(const SparRule& rule, double at)
{
    const auto after =
        std::find_if(rule.points.begin(), rule.points.end(), [at](const TaperPoint& p) { return p.at > at; });
    if (after == rule.points.begin())
        return after->fraction;
    const TaperPoint& a = after[-1];
    if (after == rule.points.end() || at == a.at)
        return a.fraction;
    const TaperPoint& b = *after;
    return a.fraction + (b.fraction - a.fraction) * (at - a.at) / (b.at - a.at);
}

} // namespace

double largestSolidDiameter(const SparSpec& spar) { return ruleOf(spar.kind).factor(spar.end) * spar.length; }

std::vector<SparStation> solidStations(const SparSpec& spar)
{
    const SparRule& rule = ruleOf(spar.kind);
    std::vector<SparStation> stations;
    for (const TaperPoint& p : rule.points)
        stations.push_back({p.at, 0, 0, 0, 0, p.name});
    for (int tenth = 1; tenth < 10; ++tenth) {
        const double at = tenth / 10.0;
        if (std::none_of(stations.begin(), stations.end(),
                         [at](const SparStation& s) { return std::abs(s.fraction - at) < SameFraction; }))
            stations.push_back({at, 0, 0, 0, 0, nullptr});
    }
    std::sort(stations.begin(), stations.end(),
              [](const SparStation& a, const SparStation& b) { return a.fraction < b.fraction; });
    const double largest = largestSolidDiameter(spar);
    for (SparStation& s : stations) {
        s.position = s.fraction * spar.length;
        s.solid = shareAt(rule, s.fraction) * largest;
        s.outer = s.solid;
    }
    return stations;
}

double hollowDiameter(double solid, double wall, Construction construction)
{
    if (construction == Construction::Solid)
        return solid;
    const double wanted = construction == Construction::SameStrength ? solid * solid * solid : pow4(solid);
    // The measure rises with the outer diameter from 2 wall, where it is
    // (2 wall)^4 or (2 wall)^3, below the solid spar's: the one root lies
    // between 2 wall and a diameter whose measure is above it. Halving the
    // interval to the last bit gives the same root on every machine.
    double low = 2 * wall;
    double high = std::max(solid, 2 * wall) * 2;
    for (int i = 0; i < 64 && sectionMeasure(high, wall, construction) < wanted; ++i)
        high *= 2;
    for (int i = 0; i < 200; ++i) {
        const double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high)
            break;
        (sectionMeasure(middle, wall, construction) < wanted ? low : high) = middle;
    }
    return high;
}

std::optional<std::size_t> firstTooThinStation(const std::vector<SparStation>& stations, double wall)
{
    for (std::size_t i = 0; i < stations.size(); ++i) {
        if (2 * wall >= stations[i].solid)
            return i;
    }
    return std::nullopt;
}

SparMass massOf(const std::vector<SparStation>& stations)
{
    // A frustum of length h between diameters a and b: volume
    // pi h (a^2 + ab + b^2) / 12, its centre h (a^2 + 2ab + 3b^2) /
    // (4 (a^2 + ab + b^2)) from the end of diameter a. A bore is a frustum
    // taken away.
    double volume = 0, moment = 0;
    auto add = [&volume, &moment](double from, double h, double a, double b, double sign) {
        const double sum = a * a + a * b + b * b;
        if (!(sum > 0) || !(h > 0))
            return;
        const double v = std::numbers::pi * h * sum / 12;
        volume += sign * v;
        moment += sign * v * (from + h * (a * a + 2 * a * b + 3 * b * b) / (4 * sum));
    };
    for (std::size_t i = 1; i < stations.size(); ++i) {
        const SparStation& s0 = stations[i - 1];
        const SparStation& s1 = stations[i];
        const double h = s1.position - s0.position;
        add(s0.position, h, s0.outer, s1.outer, 1);
        add(s0.position, h, s0.bore, s1.bore, -1);
    }
    return {volume, volume > 0 ? moment / volume : 0};
}

std::optional<SparResult> sizeSpar(const SparSpec& spar, double density)
{
    const bool hollow = spar.construction != Construction::Solid;
    if (!(spar.length > 0) || !std::isfinite(spar.length) || (hollow && !(spar.wall > 0)))
        return std::nullopt;
    SparResult result;
    result.stations = solidStations(spar);
    if (hollow) {
        if (firstTooThinStation(result.stations, spar.wall))
            return std::nullopt;
        for (SparStation& s : result.stations) {
            s.outer = hollowDiameter(s.solid, spar.wall, spar.construction);
            s.bore = s.outer - 2 * spar.wall;
        }
    }
    for (const SparStation& s : result.stations)
        result.largest = std::max(result.largest, s.outer);
    const SparMass mass = massOf(result.stations);
    result.weight = mass.volume * density;
    result.centre = mass.centre;
    return result;
}

} // namespace brastow::spars
