#include "DrawingLayer.h"

#include "Contrast.h"
#include "Twips.h"

#include <QEvent>
#include <QPaintDevice>
#include <QPaintEvent>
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

namespace {

// The pixels a line can touch, with room for its width and antialiasing.
QRect pixelBounds(const QLine& twips)
{
    const QRectF exact =
        QRectF(QPointF(twips.x1(), twips.y1()) / kTwipsPerPixel, QPointF(twips.x2(), twips.y2()) / kTwipsPerPixel)
            .normalized();
    return exact.toAlignedRect().adjusted(-2, -2, 2, 2);
}

} // namespace

void DrawingLayer::invalidate(const DrawnLine& line)
{
    pending_ |= pixelBounds(line.twips);
    update(pending_);
}

// A recalculation erases the picture and draws it again, often with the same
// lines in the same order. The erased lines are kept until the event loop
// comes back, so that a line drawn again in its place repaints nothing.
void DrawingLayer::clear()
{
    settle();
    erased_ = std::move(lines_);
    lines_.clear();
    if (!settleQueued_) {
        settleQueued_ = true;
        QMetaObject::invokeMethod(this, &DrawingLayer::settle, Qt::QueuedConnection);
    }
}

void DrawingLayer::line(int x1, int y1, int x2, int y2)
{
    const qsizetype index = lines_.size();
    lines_.append({QLine(x1, y1, x2, y2), style_});
    if (index < erased_.size() && erased_[index] == lines_.constLast())
        return;
    invalidate(lines_.constLast());
    if (index < erased_.size())
        invalidate(erased_[index]);
}

void DrawingLayer::settle()
{
    settleQueued_ = false;
    for (qsizetype i = lines_.size(); i < erased_.size(); ++i)
        invalidate(erased_[i]);
    erased_.clear();
}

bool DrawingLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void DrawingLayer::paintEvent(QPaintEvent* event)
{
    pending_ = QRect();
    QList<DrawnLine> exposed;
    for (const DrawnLine& l : lines_)
        if (event->region().intersects(pixelBounds(l.twips)))
            exposed.append(l);
    QPainter painter(this);
    paint(painter, exposed, ink());
}

// Black wherever it stands out, so a light window draws exactly as it always
// has. On a dark background the lines take the window's text colour, made
// strong enough that a slanted line, whose ink antialiasing shares between
// two pixels, still stands out by 3:1.
QColor DrawingLayer::ink() const
{
    const QWidget* client = parentWidget();
    const QPalette& palette = client->palette();
    const QColor background = palette.color(client->backgroundRole());
    if (contrast(Qt::black, background) >= 3.0)
        return Qt::black;
    return readable(palette.color(client->foregroundRole()), background, 7.0);
}

namespace {

// Places a coordinate so that a line one pixel wide covers whole device
// pixels: horizontal and vertical lines stay sharp at every scale.
double snap(double pixels, double devicePixelRatio)
{
    const double width = std::max(1.0, std::round(devicePixelRatio));
    return (std::round(pixels * devicePixelRatio - width / 2) + width / 2) / devicePixelRatio;
}

} // namespace

void DrawingLayer::paint(QPainter& painter, const QList<DrawnLine>& lines, const QColor& ink)
{
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const DrawnLine& l : lines) {
        QPen pen(ink, std::max(1.0, std::round(ratio)) / ratio,
                 l.style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap);
        if (l.style == LineStyle::Solid)
            pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        const QPointF a(snap(l.twips.x1() / kTwipsPerPixel, ratio), snap(l.twips.y1() / kTwipsPerPixel, ratio));
        const QPointF b(snap(l.twips.x2() / kTwipsPerPixel, ratio), snap(l.twips.y2() / kTwipsPerPixel, ratio));
        if (a == b)
            painter.drawPoint(a);
        else
            painter.drawLine(a, b);
    }
    painter.restore();
}

} // namespace platform
