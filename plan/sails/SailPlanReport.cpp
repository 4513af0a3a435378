/*
 * Lays the sail plan out as a report from texts already prepared in the page, and works out only
 * the drawing's scale, so that the ratio printed as text is the one painted.
 */
#include "SailPlanReport.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRectF>

namespace mastplan::sails {

platform::report::Report sailPlanReport(const SailPlanPage& page)
{
    platform::report::Report report(windowTitle());
    const double ratio = printScaleRatio(page.drawing, {PrintedDrawingWidthMm, PrintedDrawingHeightMm}, page.unit);
    report.addHeading(QStringLiteral("Drawing"));
    report.addFields({{QStringLiteral("Scale"), scaleText(ratio)}});
    // Drawing and ratio are captured by value, so painting does not depend on the page still
    // existing. At 254 dots to the inch, perMm is 10.
    report.addDrawing(PrintedDrawingHeightMm, [drawing = page.drawing, ratio](QPainter& painter, const QRectF& area) {
        const double perMm = painter.device()->logicalDpiY() / 25.4;
        paintSailPlan(painter, area, drawing, {25.4 / ratio * perMm, perMm}, printedColors());
    });
    report.addHeading(QStringLiteral("Sails"));
    report.addTable(page.header, page.rows);
    report.addFields({{QStringLiteral("Total area"), page.totals.area},
                      {QStringLiteral("Combined CE height"), page.totals.ceHeight},
                      {QStringLiteral("Combined CE aft of the luff"), page.totals.ceAft}});
    // The outside note comes last, so this list has an entry even without faults.
    platform::report::Report::Fields notes;
    for (const QString& fault : page.faults)
        notes.append({QString(), fault});
    notes.append({QString(), outsideNote()});
    report.addFields(notes);
    return report;
}

} // namespace mastplan::sails
