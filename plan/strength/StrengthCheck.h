#pragma once

#include "BeamSolvers.h"
#include "MastProfile.h"
#include "StrengthInputs.h"
#include "WoodStrength.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace mastplan {

// Which mast it is, for the window to name its results by.
enum class MastKind { SolidUnstayed, SolidStayed, HollowStayed, StaveBuilt };

// One mast that the window checks.
struct CheckedMast {
    MastKind kind = MastKind::SolidUnstayed;
    QString name;        // the buckling table's Mast column: "Solid stayed", "Stave-built"
    QString warningName; // in warnings, after "The ": "solid stayed mast"
    MastProfile profile;
    // Where the masthead taper starts, a station of a bending table at
    // tenths of the length.
    std::optional<double> mastheadTaperStart;
    // Checked in bending as a cantilever from the partners, as a column
    // between its staying points, or (both) as the inputs' mast type says.
    // A stayed mast has a crushing safety factor; every mast a weight share.
    bool unstayed = false;
    bool stayed = false;
    std::optional<double> weight; // pounds
};

// Where the bending table has its stations: at the partners and each tenth
// of the length above them, with the masthead taper's start between them;
// or at the partners and every station of the mast's profile above them.
enum class BendingStations { Tenths, ProfileStations };

// The masts of one program's design.
struct MastSet {
    BendingStations stations = BendingStations::Tenths;
    std::vector<CheckedMast> masts;
    // Why the design cannot be checked at all ("Enter a taper of at least
    // two stations in the stave schedule."); empty when it can.
    QString unavailable;
    // Wood of the design, nullopt when none is chosen.
    std::optional<WoodStrength> wood;
};

// The length of the set's masts (the heights' upper end), inches; 0 without
// a mast.
double lengthOf(const MastSet& set);

// A station of the bending table, inches, pounds and psi.
struct BendingStation {
    double height = 0;
    double diameter = 0;
    double wall = 0;
    double secondMoment = 0;
    std::optional<double> moment30; // inch-pounds
    std::optional<double> stress30;
    std::optional<double> sf30; // nullopt also where the moment is 0
    std::optional<double> sfMax;

    friend bool operator==(const BendingStation&, const BendingStation&) = default;
};

// One panel of a stayed mast as a pinned column.
struct PanelCheck {
    int mast = 0; // position in MastSet::masts
    double from = 0;
    double to = 0;
    std::optional<double> criticalLoad; // pounds-force
    std::optional<double> safetyFactor;
};

struct MastResult {
    std::optional<double> crushingFactor; // stayed masts
    std::optional<double> weightShare;    // percent of the displacement
};

// A line of the warnings; a bending warning of a solid mast also gives the
// diameter at the partners (inches) that reaches its target.
struct StrengthWarning {
    QString text;
    std::optional<double> reachingDiameter;
    double target = 0;
};

// Everything the window shows, as numbers; nullopt is "–". Moments in
// inch-pounds, forces in pounds-force, stresses in psi, lengths in inches.
struct StrengthResult {
    std::optional<double> rm30, rmMax;
    std::optional<double> partnersDiameter;
    std::optional<double> stress30, stressMax;
    std::optional<double> sf30, sfMax;
    std::optional<double> deflectionCE, deflectionHead;
    std::optional<double> compression;          // the shrouds' share
    std::optional<double> compressionWithStays; // the whole load on the mast
    // The windward shrouds' design load and each wire's share of it, while
    // the chainplate offset is set.
    std::optional<double> shroudDesignLoad;
    std::vector<ShroudLoad> rigLoads;
    std::vector<BendingStation> bending;
    std::vector<PanelCheck> panels; // per stayed mast in set order, from the bottom up
    std::vector<MastResult> masts;  // per mast of the set
    std::vector<StrengthWarning> warnings;
    int unstayedMast = -1;                                // the mast checked in bending, -1 for none
    StrengthBasis basis = StrengthBasis::FifthPercentile; // of the wood's values used
};

// Targets of the check.
inline constexpr double TargetSF30 = 2.5;
inline constexpr double TargetSFMax = 1.8;
inline constexpr double TargetPanelSF = 2.0;
inline constexpr double TargetCrushingSF = 2.0;
inline constexpr double GuidelineWeightSharePercent = 3.0;
// The forestay and backstay add about 85 % to the shrouds' compression
// (Brion Toss, The Complete Rigger's Apprentice, p. 167).
inline constexpr double StaysFactor = 1.85;

// The sail's load of the shape chosen from the tack to the head, with no
// force yet.
LuffLoad luffLoadOf(LuffShape shape, double tack, double head);
// The load the inputs choose: the sail plan's while it has one, else the
// shape's (triangular for a sail plan without a load) between `tack` and
// `head`.
LuffLoad luffLoadOf(const StrengthInputs& inputs, double tack, double head);

StrengthResult checkStrength(const MastSet& set, const StrengthInputs& inputs);

} // namespace mastplan
