#pragma once

#include <QString>

#include <vector>

namespace mastplan::sails {

// A point of a sail, inches: x aft of the luff, y up from the tack.
struct SailPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const SailPoint&, const SailPoint&) = default;
};

// The area of a simple polygon by the shoelace formula, positive whichever
// way round its corners go.
double polygonArea(const std::vector<SailPoint>& corners);
// The centroid of a simple polygon's area (not of its corners); the first
// corner for a polygon of no area.
SailPoint polygonCentroid(const std::vector<SailPoint>& corners);

enum class SailShape { Triangular, FourSided };

// A sail's sides as its maker gives them, inches, and for a four-sided sail
// the angle between luff and foot, degrees.
struct SailSides {
    SailShape shape = SailShape::Triangular;
    double luff = 0;
    double foot = 0;
    double leech = 0;
    double head = 0;  // four-sided only
    double angle = 0; // four-sided only
};

// Why the sides make no sail; None when they do.
enum class SailFault { None, FootAndLeechDoNotMeet, HeadAndLeechDoNotMeet, PeakForwardOfLuff };

// The sail's corners from its sides, counter-clockwise from the tack: tack
// (0, 0), clew, then the head (triangular) or the peak and throat
// (four-sided), the luff lying along the mast. A triangle's clew follows from
// its three sides (law of cosines); a four-sided sail's clew lies at the foot
// and angle from the luff, and its peak where the head's circle about the
// throat meets the leech's about the clew, the higher of the two meetings.
// Lengths must be positive and the angle between 0 and 180 degrees.
struct SailCorners {
    std::vector<SailPoint> corners; // empty with a fault
    SailFault fault = SailFault::None;
};
SailCorners sailCorners(const SailSides& sides);

// A sail's area (square inches) and the centroid of that area, its centre of
// effort, in the sail's own axes.
struct SailArea {
    double area = 0;
    SailPoint centre;
};
SailArea sailArea(const std::vector<SailPoint>& corners);

} // namespace mastplan::sails
