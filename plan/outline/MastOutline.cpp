/*
 * Places measuring stations along a mast and interpolates its outer diameter at them. stationsOf
 * takes the heights from stationHeights and passes each to diameterAt; nothing is kept between
 * calls.
 */
#include "MastOutline.h"

#include "platform/numbers/MastBounds.h"

#include <algorithm>

namespace mastplan {

std::vector<double> stationHeights(const MastShape& shape, const StationRule& rule)
{
    const double L = shape.length;
    std::vector<double> heights;
    // Written as negated comparisons so that a length that is not a number also ends here.
    if (!(L > 0) || !(L <= platform::MaxMastLengthInches))
        return {0.0};
    if (rule.mode == StationMode::EqualDivisions) {
        const int n = std::clamp(rule.divisions, 1, MaxDivisions);
        for (int k = 0; k <= n; ++k)
            heights.push_back(k * L / n);
    } else {
        // An interval that is not above 0 would never reach the masthead, and
        // a tiny one would not reach it in any time.
        const double step = rule.interval > 0 ? std::clamp(rule.interval, L / MaxRuleStations, L) : L;
        for (int k = 0; k * step < L; ++k)
            heights.push_back(k * step);
        // The loop stops short of L, so the masthead is added by itself: L = 100 with step 30
        // gives 0, 30, 60, 90, 100.
        heights.push_back(L);
    }
    if (shape.footTaperStart > 0 && shape.footTaperStart < L)
        heights.push_back(shape.footTaperStart);
    if (shape.taperStart > 0 && shape.taperStart < L)
        heights.push_back(shape.taperStart);
    std::sort(heights.begin(), heights.end());
    const double tolerance = 1e-9 * L;
    std::vector<double> stations;
    for (double z : heights) {
        // Of two heights closer than the tolerance the lower one stays.
        if (stations.empty() || z - stations.back() >= tolerance)
            stations.push_back(z);
    }
    return stations;
}

double diameterAt(const MastShape& shape, const TaperedDiameters& mast, double z)
{
    const double L = shape.length, T = shape.taperStart, F = shape.footTaperStart;
    // With F = 0 no height from the foot up enters this branch, so nothing is divided by zero.
    if (z < F)
        return mast.foot + (mast.body - mast.foot) * z / F;
    if (z <= T)
        return mast.body;
    // When T equals L, heights up to L have already returned the body diameter, which keeps L - T
    // from being a zero divisor.
    return mast.body + (mast.masthead - mast.body) * (z - T) / (L - T);
}

std::vector<Station> stationsOf(const MastShape& shape, const TaperedDiameters& mast, const StationRule& rule)
{
    std::vector<Station> stations;
    for (double z : stationHeights(shape, rule))
        stations.push_back({z, diameterAt(shape, mast, z)});
    return stations;
}

} // namespace mastplan
