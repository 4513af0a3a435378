#include "BeamSolvers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace mastplan {

namespace {

// Gauss-Legendre nodes on [-1, 1] and their weights, 8 points: exact for
// polynomials up to degree 15.
constexpr std::array<double, 4> GaussNodes{0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                           0.9602898564975363};
constexpr std::array<double, 4> GaussWeights{0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                             0.1012285362903763};
// Pieces of every smooth stretch: the stiffness falls as the fourth power of
// the diameter, so a few pieces keep the quadrature far inside 0.05 %.
constexpr int PiecesPerStretch = 4;
// A grid finer than this buys no accuracy in double precision.
constexpr int MaxSegments = 1'000'000;

template <class F>
double gaussLegendre(double a, double b, const F& f)
{
    const double half = (b - a) / 2, mid = (a + b) / 2;
    double sum = 0;
    for (std::size_t k = 0; k < GaussNodes.size(); ++k)
        sum += GaussWeights[k] * (f(mid - half * GaussNodes[k]) + f(mid + half * GaussNodes[k]));
    return sum * half;
}

} // namespace

namespace {

// Simpson's rule, exact for the cubics below: a linear intensity times a
// linear or quadratic lever.
template <class F>
double simpson(double a, double b, const F& f)
{
    return (b - a) / 6 * (f(a) + 4 * f((a + b) / 2) + f(b));
}

double intensityOn(const LoadPoint& p0, const LoadPoint& p1, double s)
{
    return p0.intensity + (p1.intensity - p0.intensity) * (s - p0.height) / (p1.height - p0.height);
}

} // namespace

LuffLoad::LuffLoad(std::vector<LoadPoint> points, double force, EndLoads ends)
        : points_(std::move(points)),
          ends_(ends),
          force_(force)
{
    double first = 0;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const LoadPoint &p0 = points_[i], &p1 = points_[i + 1];
        if (!(p1.height > p0.height))
            continue;
        total_ += (p1.height - p0.height) * (p0.intensity + p1.intensity) / 2;
        first += simpson(p0.height, p1.height, [&](double s) { return intensityOn(p0, p1, s) * s; });
    }
    if (!(total_ > 0))
        total_ = 0;
    if (ends_.atTack > 0) {
        total_ += ends_.atTack;
        first += ends_.atTack * tack();
    }
    if (ends_.atHead > 0) {
        total_ += ends_.atHead;
        first += ends_.atHead * head();
    }
    centre_ = total_ > 0 ? first / total_ : tack();
}

LuffLoad LuffLoad::triangular(double tack, double head, double force)
{
    return LuffLoad({{tack, 1}, {head, 0}}, force);
}

LuffLoad LuffLoad::uniform(double tack, double head, double force) { return LuffLoad({{tack, 1}, {head, 1}}, force); }

double LuffLoad::momentAt(double z) const
{
    if (z >= head())
        return 0;
    if (z <= tack() || total_ == 0)
        return force_ * (centre_ - z);
    // The load above z about z.
    double moment = 0;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const LoadPoint &p0 = points_[i], &p1 = points_[i + 1];
        if (!(p1.height > p0.height) || p1.height <= z)
            continue;
        const double from = std::max(p0.height, z);
        moment += simpson(from, p1.height, [&](double s) { return intensityOn(p0, p1, s) * (s - z); });
    }
    if (ends_.atHead > 0)
        moment += ends_.atHead * (head() - z);
    return force_ * moment / total_;
}

double cantileverDeflection(const LuffLoad& load, const Stiffness& stiffness, double fixed, double at,
                            std::initializer_list<double> breaks)
{
    return cantileverDeflection(load, stiffness, fixed, at, std::vector<double>(breaks));
}

double cantileverDeflection(const LuffLoad& load, const Stiffness& stiffness, double fixed, double at,
                            const std::vector<double>& breaks)
{
    if (!(at > fixed))
        return 0;
    std::vector<double> ends{fixed, at};
    for (double b : breaks)
        if (b > fixed && b < at)
            ends.push_back(b);
    std::sort(ends.begin(), ends.end());
    // Above the head the moment is 0 and the mast runs straight.
    const auto integrand = [&](double s) {
        const double m = load.momentAt(s);
        return m == 0 ? 0.0 : (at - s) * m / stiffness(s);
    };
    double deflection = 0;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const double a = ends[i], b = ends[i + 1];
        if (a >= load.head())
            break;
        const double step = (b - a) / PiecesPerStretch;
        for (int k = 0; k < PiecesPerStretch; ++k)
            deflection += gaussLegendre(a + k * step, k + 1 == PiecesPerStretch ? b : a + (k + 1) * step, integrand);
    }
    return deflection;
}

namespace {

// The smallest P of K y = P W y on one grid: K the second difference
// (-1, 2, -1) / h^2, w = h^2 W the diagonal of h^2 / EI at the interior
// nodes. Inverse iteration from `y`, which ends as the buckled shape; the
// Rayleigh quotient P = y'Wy / y'Wz of each step is the estimate.
std::optional<double> smallestLoad(const std::vector<double>& w, const std::vector<double>& pivotInverse,
                                   std::vector<double>& y)
{
    const std::size_t m = w.size();
    std::vector<double> z(m);
    double load = 0;
    for (int iteration = 0; iteration < 100; ++iteration) {
        // z = (h^2 K)^-1 (h^2 W) y: forward elimination, then back
        // substitution.
        double g = 0;
        for (std::size_t i = 0; i < m; ++i) {
            g = w[i] * y[i] + (i > 0 ? g * pivotInverse[i - 1] : 0.0);
            z[i] = g;
        }
        double next = 0;
        for (std::size_t i = m; i-- > 0;) {
            next = (z[i] + next) * pivotInverse[i];
            z[i] = next;
        }
        double yWy = 0, yWz = 0, zWz = 0;
        for (std::size_t i = 0; i < m; ++i) {
            yWy += w[i] * y[i] * y[i];
            yWz += w[i] * y[i] * z[i];
            zWz += w[i] * z[i] * z[i];
        }
        if (!(yWz > 0) || !(zWz > 0))
            return std::nullopt;
        const double estimate = yWy / yWz;
        const double scale = 1 / std::sqrt(zWz);
        for (std::size_t i = 0; i < m; ++i)
            y[i] = z[i] * scale;
        const bool settled = std::fabs(estimate - load) <= 1e-9 * estimate;
        load = estimate;
        if (settled)
            break;
    }
    if (!std::isfinite(load) || !(load > 0))
        return std::nullopt;
    return load;
}

} // namespace

std::optional<double> pinnedColumnCriticalLoad(const Stiffness& stiffness, double from, double to, int segments)
{
    const double length = to - from;
    if (!(length > 0) || !std::isfinite(length))
        return std::nullopt;
    // An even number of fine segments, so that every coarse node is a fine one.
    const int bounded = std::clamp(segments, 4, MaxSegments);
    const std::size_t fine = std::size_t(bounded + bounded % 2);
    const std::size_t coarse = fine / 2;
    const double h = length / double(fine);
    std::vector<double> w(fine - 1), pivotInverse(fine - 1);
    for (std::size_t i = 0; i + 1 < fine; ++i) {
        // The pivots of the elimination of (-1, 2, -1) are (i + 2) / (i + 1).
        pivotInverse[i] = double(i + 1) / double(i + 2);
        const double ei = stiffness(from + double(i + 1) * h);
        if (!(ei > 0) || !std::isfinite(ei))
            return std::nullopt;
        w[i] = h * h / ei;
    }

    // The coarse grid takes every other node, from the half sine.
    std::vector<double> wCoarse(coarse - 1), yCoarse(coarse - 1);
    const double step = std::numbers::pi / double(coarse);
    const double twiceCos = 2 * std::cos(step);
    double before = 0, sine = std::sin(step);
    for (std::size_t j = 0; j + 1 < coarse; ++j) {
        wCoarse[j] = 4 * w[2 * j + 1];
        yCoarse[j] = sine;
        const double after = twiceCos * sine - before;
        before = sine;
        sine = after;
    }
    const std::optional<double> coarseLoad = smallestLoad(wCoarse, pivotInverse, yCoarse);
    if (!coarseLoad)
        return std::nullopt;

    // The fine grid starts from the coarse shape, so a few steps settle it.
    std::vector<double> y(fine - 1);
    for (std::size_t i = 0; i + 1 < fine; ++i) {
        const std::size_t node = i + 1; // fine node, 0 and `fine` are the ends
        const auto coarseAt = [&](std::size_t c) { return c == 0 || c == coarse ? 0.0 : yCoarse[c - 1]; };
        y[i] = node % 2 == 0 ? coarseAt(node / 2) : (coarseAt(node / 2) + coarseAt(node / 2 + 1)) / 2;
    }
    const std::optional<double> fineLoad = smallestLoad(w, pivotInverse, y);
    if (!fineLoad)
        return std::nullopt;
    // The error of central differences falls as h^2.
    const double extrapolated = *fineLoad + (*fineLoad - *coarseLoad) / 3;
    if (!std::isfinite(extrapolated) || !(extrapolated > 0))
        return std::nullopt;
    return extrapolated;
}

} // namespace mastplan
