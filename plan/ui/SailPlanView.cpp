#include "SailPlanView.h"

#include <QPainter>

namespace mastplan {

SailPlanView::SailPlanView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sailPlanView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // paintEvent covers every pixel, so nothing is painted beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SailPlanView::setDrawing(const sails::SailDrawing& drawing)
{
    if (drawing == drawing_)
        return;
    drawing_ = drawing;
    update();
}

void SailPlanView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& p = palette();
    painter.fillRect(rect(), p.color(QPalette::Base));
    // A light tint of the highlight, mixed here so the cloth is opaque.
    const QColor base = p.color(QPalette::Base), tint = p.color(QPalette::Highlight);
    auto mix = [](int a, int b) { return (a * 75 + b * 25) / 100; };
    const QColor cloth(mix(base.red(), tint.red()), mix(base.green(), tint.green()), mix(base.blue(), tint.blue()));
    sails::paintSailPlanFitted(painter, QRectF(rect()), drawing_, logicalDpiY() / 25.4,
                               {p.color(QPalette::Text), cloth, p.color(QPalette::Mid)});
}

} // namespace mastplan
