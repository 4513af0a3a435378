#include "OptionButton.h"

namespace platform {

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    setAutoExclusive(false);
    // Connected first, so the group is consistent before anyone else hears of it.
    connect(this, &QAbstractButton::toggled, this, &OptionButton::onToggled);
}

void OptionButton::nextCheckState()
{
    if (!isChecked())
        setChecked(true);
}

void OptionButton::onToggled(bool checked)
{
    if (!checked)
        return;
    if (QWidget* group = parentWidget()) {
        for (OptionButton* sibling : group->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
            if (sibling != this)
                sibling->setChecked(false);
    }
    emit selected();
}

} // namespace platform
