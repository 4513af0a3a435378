#pragma once

#include "SailPlan.h"

#include "plan/strength/BeamSolvers.h"

#include <QString>

#include <optional>

namespace mastplan::sails {

// The sail plan's mainsail as the strength check's luff load: from its tack
// to its throat (a triangular sail's head) the load at each height is
// proportional to the sail's horizontal chord there, as under an even
// pressure; the area above the throat, carried by the gaff, acts at the
// throat, and any below the tack at the tack. Heights above the mast's
// foot; the load has no force yet. Nothing without a mainsail that can be
// worked out, and `missing` says why.
struct MainsailLoad {
    std::optional<LuffLoad> load;
    QString missing;
};
MainsailLoad mainsailLuffLoad(const SailRows& rows);

// The width of a convex polygon at height `y`; 0 outside it.
double chordAt(const std::vector<SailPoint>& corners, double y);
// The area of the part of a polygon above (or below) height `y`.
double areaBeyond(const std::vector<SailPoint>& corners, double y, bool above);

} // namespace mastplan::sails
