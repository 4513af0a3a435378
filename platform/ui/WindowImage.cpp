/*
 * Renders a widget and its children through QWidget::render, into a new image or onto a caller's
 * painter.
 */
#include "WindowImage.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace platform {

QImage windowImage(QWidget* client, qreal devicePixelRatio)
{
    // The image is allocated in physical pixels: 300 by 200 at ratio 2 gives 600 by 400.
    QImage image(client->size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(client->palette().window().color());
    QPainter painter(&image);
    client->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

void paintWindow(QPainter& painter, QWidget* client, const QRectF& target)
{
    const QSizeF size = client->size();
    // The smaller ratio fits both ways: 400 by 300 into 800 by 450 scales by min(2, 1.5) = 1.5.
    const double scale = std::min(target.width() / size.width(), target.height() / size.height());
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    client->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
}

} // namespace platform
