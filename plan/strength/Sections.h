#pragma once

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

} // namespace mastplan
