#include "TextBox.h"

#include "Contrast.h"

#include <QLineEdit>
#include <QPalette>

namespace platform {

void showText(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return;
    box->setText(text);
    box->setCursorPosition(0);
}

namespace {

// The boxes of a window share one palette, so the colour is worked out once
// for all of them rather than once per box as the window is built.
QColor readableDisabledText(const QColor& text, const QColor& background)
{
    static QColor lastText, lastBackground, lastReadable;
    if (!lastReadable.isValid() || text != lastText || background != lastBackground) {
        lastText = text;
        lastBackground = background;
        lastReadable = readable(text, background, 7.0);
    }
    return lastReadable;
}

} // namespace

void keepDisabledTextReadable(QLineEdit* box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     readableDisabledText(palette.color(QPalette::Disabled, QPalette::Text),
                                          palette.color(QPalette::Disabled, QPalette::Base)));
    box->setPalette(palette);
}

void showWholeTextAsToolTip(QLineEdit* box)
{
    box->setToolTip(box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, &QWidget::setToolTip);
}

} // namespace platform
