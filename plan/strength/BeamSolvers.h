#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace mastplan {

// The sail's load along the luff: its intensity (any unit, it is scaled to
// the resultant) at heights from the tack up to the head, linear between
// them; nothing outside them. A triangle falling from the tack to the head is
// a jib-headed sail, a constant intensity a gaff sail; a sail plan may give
// any table of intensity by height.
struct LoadPoint {
    double height = 0;
    double intensity = 0;
};

// Loads concentrated at the luff's ends, in the units of the intensity's
// integral: a gaff sail's area above the throat, which the gaff carries to
// the throat, and cloth below the tack, which the boom carries to it.
struct EndLoads {
    double atTack = 0;
    double atHead = 0;
};

// A distributed luff load whose resultant `force` acts at the centre of
// effort. Points of equal height only (tack and head together) are a point
// load there.
class LuffLoad {
public:
    LuffLoad() = default;
    // `points` in ascending height, intensities not below 0.
    LuffLoad(std::vector<LoadPoint> points, double force, EndLoads ends = {});
    // Falling from the tack to nothing at the head: the centre of effort a
    // third of the luff above the tack.
    static LuffLoad triangular(double tack, double head, double force);
    // Even from the tack to the head: the centre of effort at mid-luff.
    static LuffLoad uniform(double tack, double head, double force);

    double tack() const { return points_.empty() ? 0 : points_.front().height; }
    double head() const { return points_.empty() ? 0 : points_.back().height; }
    double force() const { return force_; }
    void setForce(double force) { force_ = force; }
    const std::vector<LoadPoint>& points() const { return points_; }
    const EndLoads& ends() const { return ends_; }

    double centreOfEffort() const { return centre_; }
    // The bending moment at height z from the load above it.
    double momentAt(double z) const;

private:
    std::vector<LoadPoint> points_;
    EndLoads ends_;
    double force_ = 0;
    double total_ = 0; // the integral of the intensity, 0 for a point load
    double centre_ = 0;
};

// A function of the height along the mast: the bending stiffness E I(z).
using Stiffness = std::function<double(double z)>;

// The deflection at `at` of a cantilever held rigidly at `fixed`, by
// integrating y'' = M / (E I) twice: y(at) = integral from fixed to at of
// (at - s) M(s) / EI(s) ds; `at` may lie above the head, where the mast runs
// straight. The integrand is smooth between `breaks` (the tack, the head,
// where the taper changes), so each stretch between them takes
// Gauss-Legendre quadrature.
double cantileverDeflection(const LuffLoad& load, const Stiffness& stiffness, double fixed, double at,
                            std::initializer_list<double> breaks);
double cantileverDeflection(const LuffLoad& load, const Stiffness& stiffness, double fixed, double at,
                            const std::vector<double>& breaks);

// The smallest axial load P of a pinned column from `from` to `to` with
// E I(x) y'' + P y = 0, y = 0 at both ends: central differences on
// `segments` segments (made even) and on half as many, each solved by
// inverse iteration with the Rayleigh quotient (the fine grid starting from
// the coarse shape), and the two extrapolated as the h^2 error falls: 400
// segments give Euler's load to 1e-9 and a mast's taper, with its kinks
// between nodes, well within 0.001 %.
// nullopt where the stiffness is not above 0 everywhere or the column has
// no length.
std::optional<double> pinnedColumnCriticalLoad(const Stiffness& stiffness, double from, double to, int segments = 400);

} // namespace mastplan
