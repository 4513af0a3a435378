#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace mastplan {

// The sail's load on an unstayed mast: a triangular luff load from the tack
// (widest) to the head (nothing), whose resultant `force` acts at the centre
// of effort, a third of the luff above the tack.
struct LuffLoad {
    double tack = 0;
    double head = 0;
    double force = 0;

    double centreOfEffort() const { return tack + (head - tack) / 3; }
    // The bending moment at height z from the load above it.
    double momentAt(double z) const;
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
std::optional<double> pinnedColumnCriticalLoad(const Stiffness& stiffness, double from, double to,
                                               int segments = 400);

} // namespace mastplan
