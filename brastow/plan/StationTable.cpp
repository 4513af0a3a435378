#include "StationTable.h"

#include "brastow/calc/MastCalculation.h"
#include "brastow/calc/MastControls.h"

#include "platform/numbers/NumberText.h"

#include <algorithm>
#include <cmath>

namespace brastow::plan {

MastOutlines outlinesOf(const MastCalculation& c, const MastControls& controls)
{
    MastOutlines outlines;
    outlines.shape = {double(controls.value(Bar::vsbMastLength)), double(controls.value(Bar::vsbTaper)),
                      double(controls.value(Bar::vsbFootTaper))};
    outlines.solidUnstayed = {c.MinDia, c.MaxDia, c.FootDia};
    outlines.solidStayed = {c.SMinDia, c.SMaxDia, c.SFootDia};
    outlines.hollowStayed = {c.HMinDia, c.HMaxDia, c.HFootDia};
    outlines.wallFactor = c.WallFactor;
    return outlines;
}

std::vector<double> stationHeights(const MastShape& shape, const StationRule& rule)
{
    const double L = shape.length;
    std::vector<double> heights;
    if (!(L > 0))
        return {0.0};
    if (rule.mode == StationMode::EqualDivisions) {
        const int n = std::max(1, rule.divisions);
        for (int k = 0; k <= n; ++k)
            heights.push_back(k * L / n);
    } else {
        // An interval that is not above 0 would never reach the masthead.
        const double step = rule.interval > 0 ? rule.interval : L;
        for (int k = 0; k * step < L; ++k)
            heights.push_back(k * step);
        heights.push_back(L);
    }
    if (shape.footTaperStart > 0)
        heights.push_back(shape.footTaperStart);
    if (shape.taperStart < L)
        heights.push_back(shape.taperStart);
    std::sort(heights.begin(), heights.end());
    const double tolerance = 1e-9 * L;
    std::vector<double> stations;
    for (double z : heights) {
        if (stations.empty() || z - stations.back() >= tolerance)
            stations.push_back(z);
    }
    return stations;
}

double diameterAt(const MastShape& shape, const TaperedDiameters& mast, double z)
{
    const double L = shape.length, T = shape.taperStart, F = shape.footTaperStart;
    if (z < F)
        return mast.foot + (mast.body - mast.foot) * z / F;
    if (z <= T)
        return mast.body;
    return mast.body + (mast.masthead - mast.body) * (z - T) / (L - T);
}

std::vector<StationRow> stationRows(const MastOutlines& outlines, const StationRule& rule)
{
    std::vector<StationRow> rows;
    for (double z : stationHeights(outlines.shape, rule)) {
        StationRow row;
        row.height = z;
        row.solidUnstayed = diameterAt(outlines.shape, outlines.solidUnstayed, z);
        row.solidStayed = diameterAt(outlines.shape, outlines.solidStayed, z);
        row.hollowStayed = diameterAt(outlines.shape, outlines.hollowStayed, z);
        row.bore = row.hollowStayed * (1 - outlines.wallFactor);
        row.wall = (row.hollowStayed - row.bore) / 2;
        rows.push_back(row);
    }
    return rows;
}

QStringList stationHeaderTexts(bool metric)
{
    const QString length = metric ? QStringLiteral(" (mm)") : QStringLiteral(" (in)");
    return {metric ? QStringLiteral("Height (cm)") : QStringLiteral("Height (in)"),
            QStringLiteral("Solid unstayed") + length,
            QStringLiteral("Solid stayed") + length,
            QStringLiteral("Hollow stayed") + length,
            QStringLiteral("Bore") + length,
            QStringLiteral("Wall") + length};
}

QStringList stationRowTexts(const StationRow& row, bool metric)
{
    const auto diameter = [metric](double inches) {
        return metric ? platform::formatNumber(inches * 25.4, u"0.0") : platform::formatNumber(inches, u"0.000");
    };
    return {platform::formatNumber(metric ? row.height * 2.54 : row.height, u"0.0"),
            diameter(row.solidUnstayed), diameter(row.solidStayed), diameter(row.hollowStayed),
            diameter(row.bore), diameter(row.wall)};
}

} // namespace brastow::plan
