#pragma once

#include <array>
#include <cstdint>

namespace mastplan {

// The woods both programs offer, in the order of their wood lists: what the
// mast programs weigh a mast with and what the strength check takes of it.
// A new species is one more row here; every list, weight and check follows.
struct Wood {
    // As the wood lists show it (two of brastow's names end in a blank).
    const char* name;
    // Pounds per cubic foot, as brastow's list stores it.
    std::int32_t poundsPerCubicFoot;
    // Clear wood at 12 % moisture content, megapascals, the means of small
    // clear specimens: Wood Handbook (FPL-GTR-190), Table 5-3a.
    double modulusOfRupture;
    double modulusOfElasticity;
    double compressionParallel; // maximum crushing strength parallel to the grain
};

// Douglas-fir (coast), white spruce, black spruce and Sitka spruce.
inline constexpr std::array<Wood, 4> Woods{{
    {"Douglas Fir", 34, 85.0, 13400, 49.9},
    {"Eastern White Spruce", 26, 65.0, 9600, 35.7},
    {"Eastern Black Spruce ", 30, 74.0, 11100, 41.1},
    {"Sitka Spruce ", 27, 70.0, 10800, 38.7},
}};

// The spread of clear wood's properties between specimens: the average
// coefficients of variation of the Wood Handbook's Table 5-6, the same for
// every species.
inline constexpr double RuptureVariation = 0.16;
inline constexpr double ElasticityVariation = 0.22;
inline constexpr double CompressionVariation = 0.18;

} // namespace mastplan
