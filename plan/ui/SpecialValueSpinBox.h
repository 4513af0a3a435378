#pragma once

#include <QDoubleSpinBox>

namespace mastplan {

// A spin box whose special value text ("not set", "estimate") gives way to
// the first key typed, however the box got the focus (Tab, the window
// opening, a click anywhere in the words): a digit typed into "not set"
// starts the number instead of being refused after the words. The text is
// selected when the box takes the focus other than by a click.
class SpecialValueSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    bool showsSpecialValue() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace mastplan
