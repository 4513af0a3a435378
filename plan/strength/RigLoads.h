#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace mastplan {

// How the shrouds on each side are laid out.
enum class ShroudLayout { CapAndSingleLowers, CapAndDoubleLowers, SingleShrouds };
QStringList shroudLayoutItems(); // in the order of ShroudLayout
QString shroudLayoutToolTip();

// The breaking strength each wire needs over its load.
QString wireSafetyToolTip();
inline constexpr double DefaultWireSafety = 2.5;
inline constexpr double MinWireSafety = 1.5;
inline constexpr double MaxWireSafety = 4.0;

// One wire of the windward side: its share of the design load, its load
// and the breaking strength it needs, pounds-force.
struct ShroudLoad {
    QString shroud; // "Cap shroud", "Each lower shroud", ...
    double share = 0;
    double load = 0;
    double required = 0;
    friend bool operator==(const ShroudLoad&, const ShroudLoad&) = default;
};

// The design load of the windward shrouds, pounds-force: 1.5 × RM30 over the
// chainplate offset (inch-pounds over inches); nothing while either is not
// set.
std::optional<double> shroudDesignLoad(double rm30, double chainplate);

// Each wire's share of the design load. With double lowers the cap takes
// 45 % and each lower 32.5 %: the shares add up to 110 %, each wire sized
// for its own worst case (Brion Toss, The Complete Rigger's Apprentice,
// Fig. 5-25); single lowers take 55 %, single shrouds the whole load.
std::vector<ShroudLoad> shroudLoads(double designLoad, ShroudLayout layout, double safety);

} // namespace mastplan
