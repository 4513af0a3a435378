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
