#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>

namespace platform {

// A value the calculations call "single" is stored as a 32-bit float: every
// store rounds to the nearest float.
inline float Single(double x) { return static_cast<float>(x); }

// Nearest integer with halves going to the even neighbour (16.5 -> 16,
// 17.5 -> 18). The result stays a double so that callers can check the range
// before narrowing it.
inline double RoundHalfEven(double x)
{
    // nearbyint honours the current rounding mode, which is round-to-nearest
    // (ties to even) unless someone changed it; do not rely on that.
    const int mode = std::fegetround();
    if (mode != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x);
    if (mode != FE_TONEAREST)
        std::fesetround(mode);
    return r;
}

// RoundHalfEven narrowed to a 32-bit integer; for values known to be in range.
inline std::int32_t NearestInt(double x) { return static_cast<std::int32_t>(RoundHalfEven(x)); }

// True when x rounds (halves to even) to a whole number inside the 16-bit
// signed range; *out receives it.
inline bool ToInt16(double x, std::int16_t* out)
{
    if (!std::isfinite(x))
        return false;
    const double r = RoundHalfEven(x);
    if (r < -32768.0 || r > 32767.0)
        return false;
    *out = static_cast<std::int16_t>(r);
    return true;
}

} // namespace platform
