#pragma once

// The largest values a real mast can have. A typed value beyond them is
// refused like any value that cannot be used, so that no calculation is
// ever asked for a figure it cannot hold: the counts, weights and centres
// of gravity worked out from values inside them are finite and fit an int.
namespace platform {

// Heights above the foot and lengths along the mast, inches (25,400 cm).
inline constexpr double MaxMastLengthInches = 10000.0;

// Outer diameters, inches.
inline constexpr double MaxMastDiameterInches = 100.0;

// The largest length or diameter a typed value may have once it has been
// converted from the unit it was typed in: a value read back through a
// single-precision unit factor lies a few parts in 10^8 beyond the limit
// that was typed, and is the limit itself.
constexpr bool withinLimit(double inches, double limit) { return inches <= limit * (1 + 1e-7); }

} // namespace platform
