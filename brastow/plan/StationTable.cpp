/*
 * Turns a mast calculation's last figures into the rows and texts of a station table. The outlines
 * are gathered first, the rows are worked out from them at the heights the station rule gives, and
 * the texts are made from the rows. Everything stays in inches until stationRowTexts, the one
 * place where values are converted.
 */
#include "StationTable.h"

#include "brastow/calc/MastCalculation.h"

#include "platform/numbers/NumberText.h"

namespace brastow::plan {

MastOutlines outlinesOf(const MastInputs& inputs, const MastFigures& figures)
{
    // The braces fill by position, so the order masthead, body, foot must follow the declaration
    // of TaperedDiameters.
    const auto tapered = [](const MastDiameters& d) { return TaperedDiameters{d.masthead, d.body, d.foot}; };
    MastOutlines outlines;
    outlines.shape = {inputs.length, inputs.taperStart, inputs.footTaperStart};
    outlines.solidUnstayed = tapered(figures.solidUnstayed);
    outlines.solidStayed = tapered(figures.solidStayed);
    outlines.hollowStayed = tapered(figures.hollowStayed);
    outlines.wallFactor = inputs.wallFactor;
    return outlines;
}

MastOutlines outlinesOf(const MastCalculation& c) { return outlinesOf(c.inputs(), c.figures()); }

std::vector<StationRow> stationRows(const MastOutlines& outlines, const StationRule& rule)
{
    std::vector<StationRow> rows;
    for (double z : stationHeights(outlines.shape, rule)) {
        StationRow row;
        row.height = z;
        row.solidUnstayed = diameterAt(outlines.shape, outlines.solidUnstayed, z);
        row.solidStayed = diameterAt(outlines.shape, outlines.solidStayed, z);
        row.hollowStayed = diameterAt(outlines.shape, outlines.hollowStayed, z);
        // Bore and wall both follow from the outer diameter at this height: 6 in with a bore
        // fraction of 0.6 gives a bore of 3.6 and a wall of 1.2 on each side.
        row.bore = row.hollowStayed * mastplan::boreFraction(outlines.wallFactor);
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

// The cells must keep the order of stationHeaderTexts. A height of 100 in reads 254.0 in metric, a
// diameter of 4.5 in reads 114.3.
QStringList stationRowTexts(const StationRow& row, bool metric)
{
    const auto diameter = [metric](double inches) {
        return metric ? platform::formatNumber(inches * 25.4, u"0.0") : platform::formatNumber(inches, u"0.000");
    };
    return {platform::formatNumber(metric ? row.height * 2.54 : row.height, u"0.0"),
            diameter(row.solidUnstayed),
            diameter(row.solidStayed),
            diameter(row.hollowStayed),
            diameter(row.bore),
            diameter(row.wall)};
}

} // namespace brastow::plan
