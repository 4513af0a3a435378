/*
 * Builds the printed report of the spars: inputs, the table, the outlines, a station table for
 * each sized spar, and the rules with their caution. One scale, chosen for the longest spar,
 * serves all the outlines, so they can be compared with each other. Without sized spars the scale
 * line and the outlines are left out.
 */
#include "SparReport.h"

#include "SparOutline.h"
#include "SparTexts.h"

#include <QPainter>
#include <QRectF>

#include <algorithm>

namespace brastow::spars {

namespace {

// Characters of a rule's line on paper.
constexpr qsizetype RuleLineLength = 80;

} // namespace

platform::report::Report sparReport(const SparReportContent& content)
{
    platform::report::Report report(QStringLiteral("Spars"));
    double longest = 0;
    // The last station's position is taken as the spar's length, so each sized spar must have at
    // least one station.
    for (const SparReportContent::Sized& spar : content.sized)
        longest = std::max(longest, spar.result.stations.back().position);
    const int scale = outlineScale(longest, OutlineWidthMm);

    platform::report::Report::Fields inputs = content.inputs;
    if (!content.sized.empty())
        inputs.append({QStringLiteral("Outlines drawn at"), QStringLiteral("1:%1 (print at 100 %)").arg(scale)});
    report.addHeading(QStringLiteral("Inputs"));
    report.addFields(inputs);
    report.addHeading(QStringLiteral("Spars"));
    report.addTable(content.header, content.rows);
    if (!content.sized.empty()) {
        report.addHeading(QStringLiteral("Outlines"));
        for (const SparReportContent::Sized& spar : content.sized) {
            // The height and the painting must use the same scale. The lambda holds its own copy
            // of the spar, so painting does not depend on `content` still existing.
            report.addDrawing(outlineHeightMm(spar.result, scale),
                              [spar, scale](QPainter& painter, const QRectF& area) {
                                  paintSparOutline(painter, area, spar.result, scale, spar.name);
                              });
        }
    }
    for (const SparReportContent::Sized& spar : content.sized) {
        report.addHeading(spar.name);
        report.addTable(stationHeaderTexts(content.metric), stationRowTexts(spar.result, content.metric));
    }
    report.addHeading(QStringLiteral("Rules"));
    // Fields do not wrap: a long rule goes on over lines of its own, short
    // enough for the page beside the longest label.
    platform::report::Report::Fields rules;
    for (const auto& [label, text] : ruleSources()) {
        const QStringList lines = wrapWords(text, RuleLineLength);
        // The label stands beside the first line only; the lines that continue it get an empty
        // one.
        for (qsizetype i = 0; i < lines.size(); ++i)
            rules.append({i == 0 ? label : QString(), lines[i]});
    }
    rules.append({QString(), cautionLine()});
    report.addFields(rules);
    return report;
}

} // namespace brastow::spars
