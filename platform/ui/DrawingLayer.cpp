#include "DrawingLayer.h"

#include "Twips.h"

#include <QEvent>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

DrawingLayer::DrawingLayer(QWidget* client) : QWidget(client)
{
    setObjectName(QStringLiteral("drawingLayer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(client->rect());
    lower();
    client->installEventFilter(this);
}

void DrawingLayer::clear()
{
    lines_.clear();
    update();
}

void DrawingLayer::line(int x1, int y1, int x2, int y2)
{
    lines_.append({QLine(x1, y1, x2, y2), style_});
    update();
}

bool DrawingLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void DrawingLayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter, lines_);
}

namespace {

// Places a coordinate so that a line one pixel wide covers whole device
// pixels: horizontal and vertical lines stay sharp at every scale.
double Snap(double pixels, double devicePixelRatio)
{
    const double width = std::max(1.0, std::round(devicePixelRatio));
    return (std::round(pixels * devicePixelRatio - width / 2) + width / 2) / devicePixelRatio;
}

} // namespace

void DrawingLayer::Paint(QPainter& painter, const QList<DrawnLine>& lines)
{
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const DrawnLine& l : lines) {
        QPen pen(Qt::black, std::max(1.0, std::round(ratio)) / ratio, l.style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap);
        if (l.style == LineStyle::Solid)
            pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        const QPointF a(Snap(l.twips.x1() / kTwipsPerPixel, ratio), Snap(l.twips.y1() / kTwipsPerPixel, ratio));
        const QPointF b(Snap(l.twips.x2() / kTwipsPerPixel, ratio), Snap(l.twips.y2() / kTwipsPerPixel, ratio));
        if (a == b)
            painter.drawPoint(a);
        else
            painter.drawLine(a, b);
    }
    painter.restore();
}

} // namespace platform
