#include "StationProfile.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <array>

namespace brastow::plan {

ProfileColors printedProfileColors()
{
    return {Qt::black, QColor(230, 230, 230), QColor(90, 90, 90), QColor(140, 140, 140), Qt::black};
}

namespace {

// The heights where an outline bends: foot, foot taper start, masthead taper
// start, masthead.
std::array<double, 4> bendHeights(const MastShape& shape)
{
    return {0.0, shape.footTaperStart, shape.taperStart, shape.length};
}

// The closed outline of a mast of diameters `scale` times those of `mast`,
// centred on `axisY`.
QPolygonF outline(const MastShape& shape, const TaperedDiameters& mast, double scale, double x0, double xPerInch,
                  double axisY, double yPerInch)
{
    QPolygonF upper, lower;
    for (double z : bendHeights(shape)) {
        const double half = scale * diameterAt(shape, mast, z) / 2 * yPerInch;
        upper << QPointF(x0 + z * xPerInch, axisY - half);
        lower.prepend(QPointF(x0 + z * xPerInch, axisY + half));
    }
    return upper + lower;
}

// The edges of a closed outline. Only the slanted ones (the tapers) are
// smoothed: the straight ones lie along the pixels, and smoothing them would
// cost a live window most of its drawing time for nothing one sees.
void drawEdges(QPainter& painter, const QPolygonF& polygon, double px)
{
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF from = polygon[i];
        const QPointF to = polygon[(i + 1) % polygon.size()];
        if (from == to)
            continue;
        const bool slanted = std::abs(from.x() - to.x()) > 0.5 * px && std::abs(from.y() - to.y()) > 0.5 * px;
        painter.setRenderHint(QPainter::Antialiasing, slanted);
        painter.drawLine(from, to);
    }
}

} // namespace

void paintStationProfile(QPainter& painter, const QRectF& area, const MastOutlines& outlines,
                         const std::vector<double>& stations, const ProfileColors& colors)
{
    const MastShape& shape = outlines.shape;
    if (!(shape.length > 0) || area.isEmpty())
        return;
    // One screen pixel in the device's units, for pens and gaps.
    const double px = painter.device() ? painter.device()->logicalDpiY() / 96.0 : 1.0;
    const QFontMetricsF metrics(painter.font(), painter.device());

    struct Drawn {
        const char* name;
        const TaperedDiameters& mast;
        bool hollow;
    };
    const std::array<Drawn, 3> masts{{{"Solid unstayed", outlines.solidUnstayed, false},
                                      {"Solid stayed", outlines.solidStayed, false},
                                      {"Hollow stayed", outlines.hollowStayed, true}}};

    double nameWidth = 0;
    for (const Drawn& m : masts)
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(QString::fromLatin1(m.name)));
    const double x0 = area.left() + nameWidth + 8 * px;
    const double x1 = area.right() - 4 * px;
    const double axisHeight = metrics.height() + 8 * px;
    const double bandHeight = (area.height() - axisHeight) / 3;
    if (x1 <= x0 || bandHeight <= 2 * px)
        return;
    const double xPerInch = (x1 - x0) / shape.length;

    double widest = 0;
    for (const Drawn& m : masts) {
        for (double z : bendHeights(shape))
            widest = std::max(widest, diameterAt(shape, m.mast, z));
    }
    const double yPerInch = widest > 0 ? (bandHeight - 6 * px) / widest : 0;

    painter.save();
    // On a screen the lines are one pixel wide and drawn by the fast
    // cosmetic path; on paper they get their width in the device's units.
    const bool screen = px < 1.5;
    auto pen = [screen, px](const QColor& color, double width, Qt::PenStyle style = Qt::SolidLine) {
        QPen p(color, screen ? 1 : width * px, style);
        p.setCosmetic(screen);
        return p;
    };
    const QPen outlinePen = pen(colors.outline, 1.2);
    const QPen stationPen = pen(colors.stations, 1);
    const QPen borePen = pen(colors.bore, 0.8);

    for (std::size_t i = 0; i < masts.size(); ++i) {
        const Drawn& m = masts[i];
        const double axisY = area.top() + bandHeight * (double(i) + 0.5);
        painter.setPen(colors.text);
        painter.drawText(QRectF(area.left(), axisY - bandHeight / 2, nameWidth, bandHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(m.name));

        // The fill plain, its edge smoothed.
        const QPolygonF outer = outline(shape, m.mast, 1.0, x0, xPerInch, axisY, yPerInch);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.fill);
        painter.drawPolygon(outer);
        painter.setBrush(Qt::NoBrush);

        painter.setPen(stationPen);
        for (double z : stations) {
            const double x = x0 + z * xPerInch;
            const double half = diameterAt(shape, m.mast, z) / 2 * yPerInch;
            painter.drawLine(QPointF(x, axisY - half), QPointF(x, axisY + half));
        }

        if (m.hollow) {
            painter.setPen(borePen);
            drawEdges(
                painter,
                outline(shape, m.mast, mastplan::boreFraction(outlines.wallFactor), x0, xPerInch, axisY, yPerInch), px);
        }
        painter.setPen(outlinePen);
        drawEdges(painter, outer, px);
    }

    // The axis: a tick at every station, longer ones at the foot and the
    // masthead, which are named below it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double axisY = area.top() + 3 * bandHeight + 2 * px;
    painter.setPen(QPen(colors.outline, 0));
    painter.drawLine(QPointF(x0, axisY), QPointF(x1, axisY));
    for (double z : stations) {
        const double x = x0 + z * xPerInch;
        painter.drawLine(QPointF(x, axisY), QPointF(x, axisY + 4 * px));
    }
    painter.drawLine(QPointF(x0, axisY - 4 * px), QPointF(x0, axisY + 6 * px));
    painter.drawLine(QPointF(x1, axisY - 4 * px), QPointF(x1, axisY + 6 * px));
    painter.setPen(colors.text);
    const QRectF labels(x0, axisY + 6 * px, x1 - x0, metrics.height());
    painter.drawText(labels, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Foot"));
    painter.drawText(labels, Qt::AlignRight | Qt::AlignTop, QStringLiteral("Masthead"));
    painter.restore();
}

} // namespace brastow::plan
