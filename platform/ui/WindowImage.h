#pragma once

#include <QImage>
#include <QRectF>

class QPainter;
class QWidget;

namespace platform {

// The image of a window's client area: every visible control and the
// drawing layer, as the screen shows them.
QImage windowImage(QWidget* client, qreal devicePixelRatio = 1.0);

// Paints the client area into `target` (in the painter's coordinates),
// scaled to fit with its aspect ratio kept; used for printed pages.
void paintWindow(QPainter& painter, QWidget* client, const QRectF& target);

} // namespace platform
