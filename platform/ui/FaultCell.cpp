#include "FaultCell.h"

#include "Contrast.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

namespace platform {
namespace {

QColor faultBackground(const QColor& base)
{
    if (!isDark(base))
        return QColor(255, 205, 205);
    // A pale red would glare on a dark base and take its light text's
    // contrast away; the base is tinted instead.
    const QColor red(200, 40, 40);
    auto mix = [](int a, int b) { return (a * 65 + b * 35) / 100; };
    return QColor(mix(base.red(), red.red()), mix(base.green(), red.green()), mix(base.blue(), red.blue()));
}

} // namespace

QVariant faultCellData(int role)
{
    if (role != Qt::BackgroundRole && role != Qt::ForegroundRole)
        return {};
    const QPalette palette = QGuiApplication::palette();
    const QColor background = faultBackground(palette.color(QPalette::Base));
    if (role == Qt::BackgroundRole)
        return QBrush(background);
    const QColor text = palette.color(QPalette::Text);
    const QColor shown = readable(text, background, 4.5);
    return shown == text ? QVariant() : QVariant(QBrush(shown));
}

} // namespace platform
