#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

// A value the calculations call "single" is stored as a 32-bit float: every
// store rounds to the nearest float.
inline float single(double x) { return static_cast<float>(x); }

// Nearest integer with halves going to the even neighbour (16.5 -> 16,
// 17.5 -> 18). The result stays a double so that callers can check the range
// before narrowing it.
inline double roundHalfToEven(double x)
{
    // Independent of the floating-point rounding mode: std::round sends
    // halves away from zero, and an exact half is sent to the even neighbour.
    const double away = std::round(x);
    if (std::fabs(x - std::trunc(x)) != 0.5)
        return away;
    return 2.0 * std::round(x / 2.0);
}

// roundHalfToEven narrowed to a 32-bit integer; for values known to be in range.
inline std::int32_t nearestInt(double x) { return static_cast<std::int32_t>(roundHalfToEven(x)); }

// True when x rounds (halves to even) to a whole number inside the 16-bit
// signed range; *out receives it.
inline bool parseInt16(double x, std::int16_t* out)
{
    if (!std::isfinite(x))
        return false;
    const double r = roundHalfToEven(x);
    if (r < -32768.0 || r > 32767.0)
        return false;
    *out = static_cast<std::int16_t>(r);
    return true;
}

} // namespace platform
