#pragma once

#include "SparRules.h"

#include <optional>
#include <vector>

namespace brastow::spars {

// One spar to size, lengths in inches.
struct SparSpec {
    SparKind kind = SparKind::Gaff;
    double length = 0; // a bowsprit's outboard of the stem
    RuleEnd end = RuleEnd::Light;
    Construction construction = Construction::Solid;
    double wall = 0; // a hollow spar's wall; unused for a solid one

    friend bool operator==(const SparSpec&, const SparSpec&) = default;
};

// A station along the spar, inches: the rule's published points and every
// tenth of the length.
struct SparStation {
    double fraction = 0;         // of the length from the inner end
    double position = 0;         // from the inner end
    double solid = 0;            // the rule's solid diameter there
    double outer = 0;            // the spar's diameter there: the solid one, or the hollow equivalent
    double bore = 0;             // outer - 2 wall for a hollow spar, 0 for a solid one
    const char* point = nullptr; // the published point's name, none at a tenth between them

    friend bool operator==(const SparStation&, const SparStation&) = default;
};

// The spar's stations with the solid diameters of its rule, in order from
// the inner end; the outer diameter is the solid one and there is no bore.
std::vector<SparStation> solidStations(const SparSpec& spar);

// The largest solid diameter of the rule, inches: its factor times the length.
double largestSolidDiameter(const SparSpec& spar);

// The outer diameter of a hollow spar with a wall `wall` that is as stiff
// (D^4 - (D - 2w)^4 = Ds^4) or as strong ((D^4 - (D - 2w)^4) / D = Ds^3) as
// the solid spar of diameter `solid`; `solid` itself for Solid. Needs
// 0 < 2 wall < solid, and a wall not too thin beside the diameter for the
// difference of fourth powers to tell (checkSparRow keeps it to
// MinSparWall and more).
double hollowDiameter(double solid, double wall, Construction construction);

// The first station (its index) where a wall of `wall` is half the solid
// diameter or more; none when the wall is thinner than that everywhere.
std::optional<std::size_t> firstTooThinStation(const std::vector<SparStation>& stations, double wall);

// A solid or hollow spar's volume (cubic inches) and the position of its
// centre of gravity from the inner end (inches), from the frusta between its
// stations: the outer diameter, and for a hollow spar the bore, linear
// between them.
struct SparMass {
    double volume = 0;
    double centre = 0;
};
SparMass massOf(const std::vector<SparStation>& stations);

// Everything the window shows of one spar. Lengths in inches, weight in
// pounds.
struct SparResult {
    std::vector<SparStation> stations;
    double largest = 0; // the largest outer diameter
    double weight = 0;
    double centre = 0; // centre of gravity from the inner end
};

// The spar sized, made hollow and weighed in wood of `density` pounds per
// cubic inch; nothing when its length is not above 0 or a hollow spar's wall
// is not above 0 or is half the solid diameter or more at some station.
std::optional<SparResult> sizeSpar(const SparSpec& spar, double density);

} // namespace brastow::spars
