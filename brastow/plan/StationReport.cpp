/*
 * Assembles the station report in reading order: inputs, profile, stations. Field and table texts
 * arrive ready made; only the profile is drawn from numbers.
 */
#include "StationReport.h"

#include "StationProfile.h"

#include <QPainter>
#include <QRectF>

namespace brastow::plan {

platform::report::Report stationReport(const platform::report::Report::Fields& inputs, const MastOutlines& outlines,
                                       const std::vector<double>& stations, const QStringList& header,
                                       const QList<QStringList>& rows)
{
    platform::report::Report report(QStringLiteral("Station Table"));
    report.addHeading(QStringLiteral("Inputs"));
    report.addFields(inputs);
    report.addHeading(QStringLiteral("Profile"));
    // The lambda holds its own copies of the outlines and stations, so it can still paint after
    // this function has returned.
    report.addDrawing(60, [outlines, stations](QPainter& painter, const QRectF& area) {
        paintStationProfile(painter, area, outlines, stations, printedProfileColors());
    });
    report.addHeading(QStringLiteral("Stations"));
    report.addTable(header, rows);
    return report;
}

} // namespace brastow::plan
