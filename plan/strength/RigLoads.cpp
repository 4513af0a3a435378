/*
 * Turns the righting moment at 30 degrees into a design load for the shrouds and splits it among
 * the wires of the chosen layout. shroudDesignLoad comes first, and its result, once there is one,
 * goes to shroudLoads.
 */
#include "RigLoads.h"

#include <cmath>

namespace mastplan {

namespace {

// The same 1.5 × RM30 the shrouds' compression of the mast takes.
constexpr double DesignFactor = 1.5;

} // namespace

QStringList shroudLayoutItems()
{
    return {QStringLiteral("Cap shrouds and single lowers"), QStringLiteral("Cap shrouds and double lowers"),
            QStringLiteral("Single shrouds")};
}

QString shroudLayoutToolTip()
{
    return QStringLiteral("How the shrouds on each side are laid out, and so the share of the design load each wire "
                          "takes.");
}

QString wireSafetyToolTip() { return QStringLiteral("How many times its load each wire's breaking strength must be."); }

std::optional<double> shroudDesignLoad(double rm30, double chainplate)
{
    // Written as negations so that NaN is refused along with zero and negative values.
    if (!(rm30 > 0) || !(chainplate > 0))
        return std::nullopt;
    // A moment of 120000 over an offset of 24 gives 1.5 × 5000 = 7500.
    const double load = DesignFactor * rm30 / chainplate;
    return std::isfinite(load) ? std::optional<double>(load) : std::nullopt;
}

std::vector<ShroudLoad> shroudLoads(double designLoad, ShroudLayout layout, double safety)
{
    std::vector<std::pair<QString, double>> shares;
    switch (layout) {
    case ShroudLayout::CapAndSingleLowers:
        shares = {{QStringLiteral("Cap shroud"), 0.45}, {QStringLiteral("Lower shroud"), 0.55}};
        break;
    case ShroudLayout::CapAndDoubleLowers:
        shares = {{QStringLiteral("Cap shroud"), 0.45}, {QStringLiteral("Each lower shroud"), 0.325}};
        break;
    case ShroudLayout::SingleShrouds: shares = {{QStringLiteral("Shroud"), 1.0}}; break;
    }
    std::vector<ShroudLoad> loads;
    for (const auto& [shroud, share] : shares) {
        // For a design load of 7500 and safety 2.5, the cap shroud carries 3375 and needs a
        // strength of 8437.5.
        const double load = designLoad * share;
        loads.push_back({shroud, share, load, load * safety});
    }
    return loads;
}

} // namespace mastplan
