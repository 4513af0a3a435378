#pragma once

#include <QRadioButton>

namespace platform {

// An option button; all option buttons with the same parent form one group.
// Selecting one (by the user, or by setChecked(true)) clears the others of its
// group and then emits selected(). Unlike Qt's auto-exclusive radio buttons,
// setChecked(false) clears a selected button, so the program can leave every
// button of a group cleared; the user can only select, never clear.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);

signals:
    // The button became selected; its siblings are already cleared.
    void selected();

protected:
    void nextCheckState() override;

private:
    void onToggled(bool checked);
};

} // namespace platform
