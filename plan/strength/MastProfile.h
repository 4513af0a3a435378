#pragma once

#include <vector>

namespace mastplan {

// A cross-section of the mast: inches, square inches, in^4 and in^3. The
// second moment is the same about every axis through the centre for each of
// the shapes below.
struct Section {
    double area = 0;
    double secondMoment = 0;
    double sectionModulus = 0;
};

// A solid round of diameter D.
Section solidRound(double D);
// A round of diameter D with a concentric round bore; a bore of 0 or less is
// solid, one of D or more leaves nothing.
Section roundBore(double D, double bore);
// A regular polygon's constants: sin(pi / n) and sin(2 pi / n).
struct PolygonShape {
    int sides = 0;
    double sinHalfSide = 0;
    double sinCentre = 0;
    static PolygonShape of(int sides);
};

// A round of diameter D whose bore is a regular polygon of `sides` sides with
// its corners on the circle of radius r (the glue joints of a stave-built
// mast). r of 0 or less is solid.
Section polygonBore(double D, double r, int sides);
Section polygonBore(double D, double r, const PolygonShape& polygon);

// A point of the outer outline: height above the mast's foot and the outer
// diameter there, inches.
struct ProfilePoint {
    double height = 0;
    double diameter = 0;
};

// How the wall of a polygon bore follows the outer diameter.
enum class PolygonWall {
    ConstantThickness, // r = max(0, (D/2 - thickness) / cos(pi / sides))
    ConstantFraction,  // r = D/2 - 2 (D/2) wallFraction
};

// The bore along the mast.
struct Bore {
    enum class Kind { None, Round, Polygon };
    Kind kind = Kind::None;
    double roundFraction = 0; // Round: the bore's diameter over the outer diameter
    PolygonShape shape;       // Polygon: the staves' number and its sines
    PolygonWall wall = PolygonWall::ConstantThickness;
    double thickness = 0; // Polygon, ConstantThickness: inches
    // Polygon, ConstantThickness: the cosine that turns the thickness into
    // the corner radius, of pi / sides or of the angle given.
    double thicknessCosine = 1;
    double wallFraction = 0; // Polygon, ConstantFraction: wall over outer diameter

    static Bore none() { return {}; }
    static Bore round(double fraction);
    // `halfAngle` 0 takes pi / sides; a program whose staves are sized with a
    // rounded pi passes its own angle so that the bore is the one it weighs.
    static Bore polygon(int sides, PolygonWall wall, double thicknessOrFraction, double halfAngle = 0);
};

// One mast along its length: the outer diameter linear between points of
// ascending height from the foot (0) to the masthead (the last point), and
// its bore. Heights below the first point take its diameter, heights above
// the last the last one's.
struct MastProfile {
    std::vector<ProfilePoint> points;
    Bore bore;

    double length() const { return points.empty() ? 0 : points.back().height; }
    // At least two points with a masthead above the foot.
    bool usable() const;
    double diameterAt(double z) const;
    // The bore's radius at the corners of a polygon, or half the round
    // bore's diameter; 0 where the mast is solid.
    double boreRadiusAt(double z) const;
    // The wall between the outside and the bore (at the joints for a
    // polygon): D/2 - bore radius, or D/2 where solid.
    double wallAt(double z) const;
    Section sectionAt(double z) const;
    // sectionAt(z).secondMoment alone, for the solvers' many evaluations.
    double secondMomentAt(double z) const;

private:
    double boreRadiusFor(double D) const;
};

} // namespace mastplan
