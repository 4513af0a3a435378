/*
 * Puts the stored value into the control first and connects the change signal afterwards, so
 * restoring a value does not write it back to the settings. The control is also the connection's
 * context, so storing ends when it is destroyed.
 */
#include "RememberedInputs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSpinBox>

namespace platform {

void rememberChoice(QComboBox* box, const InputSettings& settings, const QString& key)
{
    if (const std::optional<QString> text = settings.text(key)) {
        if (const int index = box->findText(*text); index >= 0)
            box->setCurrentIndex(index);
    }
    // A list without a selection, as after clearing it, has index -1 and stores nothing, so the
    // remembered text survives.
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box, settings, key] {
        if (box->currentIndex() >= 0)
            settings.setValue(key, box->currentText());
    });
}

void rememberValue(QSpinBox* box, const InputSettings& settings, const QString& key)
{
    if (const std::optional<int> value = settings.whole(key, box->minimum(), box->maximum()))
        box->setValue(*value);
    QObject::connect(box, &QSpinBox::valueChanged, box, [settings, key](int value) { settings.setValue(key, value); });
}

void rememberChecked(QAbstractButton* button, const InputSettings& settings, const QString& key)
{
    if (const std::optional<bool> checked = settings.truth(key))
        button->setChecked(*checked);
    QObject::connect(button, &QAbstractButton::toggled, button, [settings, key](bool checked) { settings.setValue(key, checked); });
}

} // namespace platform
