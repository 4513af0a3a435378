/*
 * Turns a worked-out sail plan into plain geometry in inches and paints it with QPainter, also as
 * an SVG picture. drawingOf gathers the corners and centres, and paintSailPlan does the painting
 * at whatever scale it is given. paintSailPlanFitted derives that scale from the area, while
 * sailPlanSvg takes it from printScaleRatio and sizes its page to match. They share one extent and
 * one margin, so what was measured to fit is what gets painted.
 */
#include "SailPlanDrawing.h"

#include "platform/report/Report.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace mastplan::sails {

namespace {

constexpr double MmPerInch = 25.4;
// Room around the rig, millimetres: the marks' words stand there.
constexpr double MarginMm = 6;

// The rig's extent, inches: from the mast's foot to the highest point, and
// aft to the sails' furthest point.
QSizeF extentOf(const SailDrawing& d)
{
    // Starting from the mast's length, a plan without sails still has a height, but its width
    // stays 0, which callers must allow for before dividing.
    double width = 0, height = d.mastLength;
    for (const auto& sail : d.sails) {
        for (const SailPoint& p : sail) {
            width = std::max(width, p.x);
            height = std::max(height, p.y);
        }
    }
    return {width, height};
}

// Painter y grows downwards, so heights are taken off the area's bottom. With a margin of 6 and 2
// units to the inch, (10, 50) in an area 200 high from 0 lands at (26, 94).
QPointF at(const QRectF& area, double margin, double perInch, const SailPoint& p)
{
    return {area.left() + margin + p.x * perInch, area.bottom() - margin - p.y * perInch};
}

} // namespace

SailDrawing drawingOf(const SailPlanResult& plan, double mastLength)
{
    SailDrawing d;
    d.mastLength = mastLength;
    for (const SailResult& sail : plan.sails) {
        // Skipping the whole row keeps sails and centres in step: the same index is the same sail
        // in both.
        if (!sail.area)
            continue;
        d.sails.push_back(sail.corners);
        d.centres.push_back(sail.area->centre);
    }
    if (plan.total)
        d.combined = plan.total->centre;
    return d;
}

DrawingColors printedColors() { return {Qt::black, QColor(205, 222, 240), QColor(90, 90, 90)}; }

void paintSailPlan(QPainter& painter, const QRectF& area, const SailDrawing& d, DrawingScale scale,
                   const DrawingColors& colors)
{
    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double mm = scale.perMm, perInch = scale.perInch;
    const double margin = MarginMm * mm;
    const double top = std::max(extentOf(d).height(), 0.0);

    // The mast up the luffs.
    QPen mast(colors.mast, 0.6 * mm);
    mast.setCapStyle(Qt::FlatCap);
    painter.setPen(mast);
    painter.drawLine(at(area, margin, perInch, {0, 0}), at(area, margin, perInch, {0, top}));

    QPen outline(colors.ink, 0);
    painter.setPen(outline);
    painter.setBrush(colors.fill);
    for (const auto& sail : d.sails) {
        QPolygonF polygon;
        for (const SailPoint& p : sail)
            polygon << at(area, margin, perInch, p);
        painter.drawPolygon(polygon);
    }
    // Each sail's centre a small ring with a cross; the plan's a larger
    // ring, quartered and half filled, as sail plans mark it.
    painter.setBrush(Qt::NoBrush);
    const double small = 1.2 * mm;
    for (const SailPoint& c : d.centres) {
        const QPointF p = at(area, margin, perInch, c);
        painter.drawEllipse(p, small, small);
        painter.drawLine(p - QPointF(small, 0), p + QPointF(small, 0));
        painter.drawLine(p - QPointF(0, small), p + QPointF(0, small));
    }
    if (d.combined) {
        const QPointF p = at(area, margin, perInch, *d.combined);
        const double r = 2.2 * mm;
        const QRectF ring(p - QPointF(r, r), QSizeF(2 * r, 2 * r));
        // Qt counts pie angles in sixteenths of a degree, counterclockwise from three o'clock, so
        // the upper right and lower left quarters are filled. The brush is cleared before the
        // ring, which would otherwise fill whole.
        painter.setBrush(colors.ink);
        painter.drawPie(ring, 0, 90 * 16);
        painter.drawPie(ring, 180 * 16, 90 * 16);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ring);
        painter.setPen(colors.ink);
        QFont font = painter.font();
        // Qt needs a pixel size above 0, and at a small scale 3 * mm can round to 0.
        font.setPixelSize(std::max(1, int(std::lround(3 * mm))));
        painter.setFont(font);
        painter.drawText(QRectF(p.x() + r + mm, p.y() - 4 * mm, 20 * mm, 8 * mm), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("CE"));
    }
    painter.restore();
}

void paintSailPlanFitted(QPainter& painter, const QRectF& area, const SailDrawing& d, double mm,
                         const DrawingColors& colors)
{
    const QSizeF extent = extentOf(d);
    const double room = 2 * MarginMm * mm;
    // A width of words beside the combined centre's mark.
    const double width = area.width() - room - 12 * mm, height = area.height() - room;
    // The tighter direction decides: room of 76 by 188 units for a rig of 152 by 188 inches gives
    // min(0.5, 1) = 0.5. Without sails the height alone counts.
    double perInch = 0;
    if (extent.width() > 0 && extent.height() > 0)
        perInch = std::min(width / extent.width(), height / extent.height());
    else if (extent.height() > 0)
        perInch = height / extent.height();
    // An area smaller than its margins would give a negative scale and turn the rig over; 0
    // shrinks it to a point.
    paintSailPlan(painter, area, d, {std::max(perInch, 0.0), mm}, colors);
}

double printScaleRatio(const SailDrawing& d, const QSizeF& paperMm, LengthUnit unit)
{
    const QSizeF extent = extentOf(d);
    const double width = paperMm.width() - 2 * MarginMm - 12, height = paperMm.height() - 2 * MarginMm;
    auto fits = [&](double ratio) {
        return extent.width() * MmPerInch / ratio <= width && extent.height() * MmPerInch / ratio <= height;
    };
    // Inches: 1:12 (an inch to the foot), 1:16, 1:24, 1:32, 1:48 ... ;
    // metric: 1:10, 1:20, 1:25, 1:50, 1:100 ...
    const std::vector<double> steps =
        unit == LengthUnit::Inch ? std::vector<double>{12, 16} : std::vector<double>{10, 20, 25, 50};
    const double grow = unit == LengthUnit::Inch ? 2 : 10;
    // The ratios must rise throughout, since the first that fits is returned. A bare 480 inch mast
    // is 12192 mm; on paper 150 mm high, with 138 mm of room, it needs at least 1:88.3, so 1:96 in
    // inches or 1:100 in metric.
    for (double base = 1; base < 1e9; base *= grow) {
        for (double step : steps) {
            if (fits(step * base))
                return step * base;
        }
    }
    // Reached when no ratio fits, as on paper smaller than its margins.
    return 1e9;
}

QString scaleText(double ratio) { return QStringLiteral("1:%1").arg(ratio, 0, 'f', 0); }

QByteArray sailPlanSvg(const SailDrawing& d, LengthUnit unit)
{
    // A page of paper's text width, as tall as the rig needs.
    const double ratio = printScaleRatio(d, {PrintedDrawingWidthMm, 250}, unit);
    const QSizeF extent = extentOf(d);
    // Rounded up so that the page is not smaller than the drawing: 202.5 mm becomes 203.
    const QSizeF mm(std::ceil(extent.width() * MmPerInch / ratio + 2 * MarginMm + 12),
                    std::ceil(extent.height() * MmPerInch / ratio + 2 * MarginMm));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // Ten SVG pixels to the millimetre, the view box in millimetres.
    generator.setResolution(254);
    generator.setSize(QSize(qRound(mm.width() * 10), qRound(mm.height() * 10)));
    generator.setViewBox(QRectF(QPointF(0, 0), mm));
    generator.setTitle(QStringLiteral("Sail Plan"));
    generator.setDescription(QStringLiteral("Sail plan at a scale of %1").arg(scaleText(ratio)));
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    // Its words are in the reports' face, not in the windows' bold captions.
    painter.setFont(platform::report::reportFont(9));
    paintSailPlan(painter, QRectF(QPointF(0, 0), mm), d, {MmPerInch / ratio, 1}, printedColors());
    // Ending the painter makes the generator write the document out, so bytes is complete only
    // after this.
    painter.end();
    return bytes;
}

} // namespace mastplan::sails
