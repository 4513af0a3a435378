#include "TextBox.h"

#include <QLineEdit>

namespace platform {

void ShowText(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return;
    box->setText(text);
    box->setCursorPosition(0);
}

} // namespace platform
