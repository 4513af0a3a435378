/*
 * Draws a spar to scale on paper and works out the scale and the room the drawing needs. A caller
 * picks the scale with outlineScale, reserves the height from outlineHeightMm and paints with that
 * same scale. The height and the painting share the label and gap constants, so a change to one
 * layout must be made in both.
 */
#include "SparOutline.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>

namespace brastow::spars {

namespace {

constexpr double MillimetresPerInch = 25.4;
// Room for the label line and between the label and the outline, mm.
constexpr double LabelMm = 5;
constexpr double GapMm = 1.5;

// The outline of diameters `diameter(station)` about `axisY`, closed.
template <class Diameter>
QPolygonF outlineOf(const SparResult& spar, double x0, double axisY, double perInch, Diameter diameter)
{
    // The lower edge is prepended so that it runs back from the last station to the first, and the
    // two halves join into one closed outline that does not cross itself.
    QPolygonF upper, lower;
    for (const SparStation& s : spar.stations) {
        const double x = x0 + s.position * perInch;
        const double half = diameter(s) / 2 * perInch;
        upper << QPointF(x, axisY - half);
        lower.prepend(QPointF(x, axisY + half));
    }
    return upper + lower;
}

} // namespace

int outlineScale(double longest, double widthMm)
{
    // A spar of 240 in is 6096 mm; on 170 mm of paper 1:25 covers only 4250 mm, so 1:50 is chosen,
    // which covers 8500 mm.
    const double mm = longest * MillimetresPerInch;
    // 1, 2, 5, then 10, 20, 25, 50 and on, each decade alike.
    for (int decade = 1; decade <= 100000; decade *= 10) {
        for (int tenths : {10, 20, 25, 50}) {
            const int n = tenths * decade / 10;
            // The first test drops 2.5, which integer division would turn into 2: for 25 tenths in
            // the first decade n * 10 is 20, not 25.
            if (n * 10 == tenths * decade && mm <= widthMm * n)
                return n;
        }
    }
    // Reached when even 1:500000 is too large; this scale is returned without a test of the fit.
    return 1000000;
}

double outlineHeightMm(const SparResult& spar, int scale)
{
    return LabelMm + GapMm + spar.largest * MillimetresPerInch / scale + GapMm;
}

void paintSparOutline(QPainter& painter, const QRectF& area, const SparResult& spar, int scale, const QString& label)
{
    // The call to front() below needs at least one station, and the scale is a divisor.
    if (spar.stations.empty() || area.isEmpty() || scale <= 0)
        return;
    const double mm = painter.device() ? painter.device()->logicalDpiX() / MillimetresPerInch : 1;
    // Device units for one inch of spar: at 1:10 an inch takes 2.54 mm of paper.
    const double perInch = MillimetresPerInch / scale * mm;
    painter.save();
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), LabelMm * mm), Qt::AlignLeft | Qt::AlignVCenter,
                     label);
    // Half the largest diameter below the gap, so the widest station just reaches the gap under
    // the label.
    const double axisY = area.top() + (LabelMm + GapMm) * mm + spar.largest / 2 * perInch;
    const double x0 = area.left();

    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPolygonF outer = outlineOf(spar, x0, axisY, perInch, [](const SparStation& s) { return s.outer; });
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 230, 230));
    painter.drawPolygon(outer);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(140, 140, 140), 0.15 * mm));
    for (const SparStation& s : spar.stations) {
        const double x = x0 + s.position * perInch;
        painter.drawLine(QPointF(x, axisY - s.outer / 2 * perInch), QPointF(x, axisY + s.outer / 2 * perInch));
    }
    // The first station alone decides whether a bore is drawn.
    if (spar.stations.front().bore > 0) {
        painter.setPen(QPen(QColor(90, 90, 90), 0.15 * mm, Qt::DashLine));
        painter.drawPolygon(outlineOf(spar, x0, axisY, perInch, [](const SparStation& s) { return s.bore; }));
    }
    painter.setPen(QPen(Qt::black, 0.25 * mm));
    // The edge is drawn last, over the ends of the station lines.
    painter.drawPolygon(outer);
    painter.restore();
}

} // namespace brastow::spars
