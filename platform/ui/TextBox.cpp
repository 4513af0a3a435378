#include "TextBox.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Relative luminance of a colour, as accessibility guidelines define it.
double luminance(const QColor& c)
{
    auto linear = [](double s) { return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `text` moved toward black (or white, on a dark background) by the least
// amount that makes it stand out from `background` by `ratio`, so it still
// reads as the style's disabled colour, only darker.
QColor readable(const QColor& text, const QColor& background, double ratio)
{
    const QColor end = luminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    constexpr int steps = 64;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QColor c = QColor::fromRgbF(text.redF() + (end.redF() - text.redF()) * t,
                                          text.greenF() + (end.greenF() - text.greenF()) * t,
                                          text.blueF() + (end.blueF() - text.blueF()) * t);
        if (contrast(c, background) >= ratio)
            return c;
    }
    return end;
}

} // namespace

void showText(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return;
    box->setText(text);
    box->setCursorPosition(0);
}

void keepDisabledTextReadable(QLineEdit* box)
{
    QPalette palette = box->palette();
    const QColor background = palette.color(QPalette::Disabled, QPalette::Base);
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     readable(palette.color(QPalette::Disabled, QPalette::Text), background, 7.0));
    box->setPalette(palette);
}

void showWholeTextAsToolTip(QLineEdit* box)
{
    box->setToolTip(box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, &QWidget::setToolTip);
}

} // namespace platform
