/*
 * Each function here ties a control to a stored value in two steps: a restore that runs at once
 * and after every replacement of the set, then a change signal that writes back. The connection is
 * made after the first restore, so that restore stores nothing, while a later one that changes the
 * control passes through the write as well.
 */
#include "RememberedInputs.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

namespace platform {

namespace {

QStringList entriesOf(const QComboBox* box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries.append(box->itemText(i));
    return entries;
}

// Sets the control now and again whenever the window's set is replaced.
template <class Restore>
void restoreNowAndOnReplace(QObject* control, const InputSettings& settings, Restore restore)
{
    restore();
    settings.whenReplaced(control, restore);
}

} // namespace

void rememberChoice(QComboBox* box, const InputSettings& settings, const QString& key)
{
    restoreNowAndOnReplace(box, settings, [box, settings, key] {
        // The entries are read at each restore, so items added since then count. With duplicate
        // texts, findText selects the first.
        if (const std::optional<QString> text = settings.choice(key, entriesOf(box)))
            box->setCurrentIndex(box->findText(*text));
    });
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box, settings, key] {
        // An emptied list reports index -1; storing its blank text would overwrite the remembered
        // choice.
        if (box->currentIndex() >= 0)
            settings.setText(key, box->currentText());
    });
}

void rememberValue(QSpinBox* box, const InputSettings& settings, const QString& key)
{
    restoreNowAndOnReplace(box, settings, [box, settings, key] {
        if (const std::optional<int> value = settings.whole(key, box->minimum(), box->maximum()))
            box->setValue(*value);
    });
    QObject::connect(box, &QSpinBox::valueChanged, box,
                     [settings, key](int value) { settings.setText(key, QString::number(value)); });
}

void rememberValue(QDoubleSpinBox* box, const InputSettings& settings, const QString& key)
{
    restoreNowAndOnReplace(box, settings, [box, settings, key] {
        // setValue rounds to the box's decimals: with two, a replaced set's 1.239 shows as 1.24.
        if (const std::optional<double> value = settings.number(key, box->minimum(), box->maximum()))
            box->setValue(*value);
    });
    QObject::connect(box, &QDoubleSpinBox::valueChanged, box,
                     [settings, key](double value) { settings.setNumber(key, value); });
}

} // namespace platform
