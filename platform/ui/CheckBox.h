#pragma once

#include <QCheckBox>

namespace platform {

// A check box holding 0 (clear), 1 (checked) or 2 (greyed). The user toggles
// between clear and checked (a click on a greyed box checks it); only the
// program can grey it. stateChanged is emitted on every change of the value,
// also when the program sets it, and never when it stays the same.
// A box lower than the style's indicator draws the indicator shrunk to its
// height, so that the whole indicator shows inside the box.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr);

    int value() const;
    // Refuses anything but 0, 1 and 2.
    bool trySetValue(int value);

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
