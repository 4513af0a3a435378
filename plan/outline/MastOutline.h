#pragma once

#include <vector>

namespace mastplan {

// A mast's shape along its length: a linear foot taper from the foot (0) to
// `footTaperStart`, a cylinder up to `taperStart`, and a linear masthead taper
// up to `length`. Inches.
struct MastShape {
    double length = 0;
    double taperStart = 0;
    double footTaperStart = 0;
};

// One mast's three diameters, inches: at the masthead, before the tapers, and
// at the foot.
struct TaperedDiameters {
    double masthead = 0;
    double body = 0;
    double foot = 0;
};

// The hollow mast's bore over its outer diameter, of its wall factor.
inline double boreFraction(double wallFactor) { return 1 - wallFactor; }

// The three masts of one design, with the bore rule of the hollow mast: its
// bore is the outer diameter times boreFraction(wallFactor).
struct MastOutlines {
    MastShape shape;
    TaperedDiameters solidUnstayed;
    TaperedDiameters solidStayed;
    TaperedDiameters hollowStayed;
    double wallFactor = 0;
};

// A station along a mast: its height above the foot and its outer diameter,
// inches.
struct Station {
    double height = 0;
    double diameter = 0;
    friend bool operator==(const Station&, const Station&) = default;
};

enum class StationMode { EqualDivisions, FixedInterval };

inline constexpr int MaxDivisions = 100;
// No rule gives more stations than this along the mast.
inline constexpr int MaxRuleStations = 10000;

struct StationRule {
    StationMode mode = StationMode::EqualDivisions;
    int divisions = 10;   // for EqualDivisions, 1 to MaxDivisions
    double interval = 12; // for FixedInterval, inches, above 0
};

// Heights of the stations above the foot, inches, ascending: the stations of
// the rule, then F when it is above 0 and T when it is below L; heights
// closer than 1e-9 L are one station. Divisions are taken within 1 to
// MaxDivisions, an interval within L / MaxRuleStations to L (one that is not a
// number or not above 0 as L). A shape whose length is not above 0 or beyond
// platform::MaxMastLengthInches has the foot as its only station.
std::vector<double> stationHeights(const MastShape& shape, const StationRule& rule);

// The diameter of one mast at height z above the foot.
double diameterAt(const MastShape& shape, const TaperedDiameters& mast, double z);

// One mast's stations under the rule.
std::vector<Station> stationsOf(const MastShape& shape, const TaperedDiameters& mast, const StationRule& rule);

} // namespace mastplan
