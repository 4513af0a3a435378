/*
 * Draws an ellipse outline in a frame given in twips. Each setter changes one field and calls
 * place(), which fits the widget's whole-pixel rectangle around the frame. paintEvent() works the
 * exact frame out again from frame_, so rounding never builds up.
 */
#include "CircleShape.h"

#include <QPainter>

#include <cmath>

namespace platform {

CircleShape::CircleShape(const TwipsFrame& frame, const QColor& border, QWidget* parent)
        : QWidget(parent),
          frame_(frame),
          border_(border)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    place();
}

void CircleShape::setLeft(float left)
{
    frame_.left = left;
    place();
}
void CircleShape::setTop(float top)
{
    frame_.top = top;
    place();
}
void CircleShape::setFrameWidth(float width)
{
    frame_.width = width;
    place();
}
void CircleShape::setFrameHeight(float height)
{
    frame_.height = height;
    place();
}

void CircleShape::place()
{
    // The widget covers the frame's pixels; the exact frame is painted inside.
    const QRectF exact = twipsToPixelsF(frame_);
    // Edges at 10.4 and 20.2 give 10 and 21, a width of 11.
    const int left = int(std::floor(exact.left()));
    const int top = int(std::floor(exact.top()));
    const QRect covering(left, top, int(std::ceil(exact.right())) - left, int(std::ceil(exact.bottom())) - top);
    setGeometry(covering);
    // A shift within the same pixels leaves the geometry unchanged, so the repaint is asked for
    // here.
    update();
}

void CircleShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border_, 1.0));
    painter.setBrush(Qt::NoBrush);
    const QRectF exact = twipsToPixelsF(frame_).translated(-pos());
    // Half the pen's width inward keeps the line inside the frame.
    painter.drawEllipse(exact.adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace platform
