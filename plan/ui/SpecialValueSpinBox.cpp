/*
 * Selects the box's whole text at the moments when typing should replace it: on focus gained
 * without the mouse, and on a printable key while the special words show.
 */
#include "SpecialValueSpinBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace mastplan {

// Without a special text, the minimum is an ordinary number.
bool SpecialValueSpinBox::showsSpecialValue() const { return !specialValueText().isEmpty() && value() == minimum(); }

void SpecialValueSpinBox::focusInEvent(QFocusEvent* event)
{
    QDoubleSpinBox::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void SpecialValueSpinBox::keyPressEvent(QKeyEvent* event)
{
    // Typed text replaces the words; editing keys (arrows, Enter) keep them.
    if (showsSpecialValue() && !event->text().isEmpty() && event->text().at(0).isPrint()
        && lineEdit()->text() == specialValueText())
        selectAll();
    QDoubleSpinBox::keyPressEvent(event);
}

} // namespace mastplan
