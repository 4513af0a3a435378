/*
 * Reads and writes one group of remembered inputs, with every call going to the single shared
 * InputStore under this object's group name. Single values are stored as text, whatever their
 * type, and tables as rows of cells. Typed reads state what they accept as an InputBound, and get
 * nothing when remembering is off, the key is absent or the stored value falls outside that bound,
 * so a caller can keep its own default.
 */
#include "InputSettings.h"

#include "InputStore.h"

#include <QObject>

#include <limits>

namespace platform {

void rememberInputsBetweenRuns(bool remember) { InputStore::instance().setRemembering(remember); }
bool remembersInputs() { return InputStore::instance().remembering(); }

// Picks the stored form by the variant's type: a bool becomes "true" or "false", a double or float
// goes through storedNumberText, and the rest, whole numbers included, is stored as QVariant's own
// text.
void InputSettings::setValue(const QString& key, const QVariant& value) const
{
    if (value.typeId() == QMetaType::Bool)
        setTruth(key, value.toBool());
    else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        setNumber(key, value.toDouble());
    else
        setText(key, value.toString());
}

void InputSettings::setText(const QString& key, const QString& text) const
{
    InputStore::instance().setValue(group_, key, text);
}

void InputSettings::setNumber(const QString& key, double value) const { setText(key, storedNumberText(value)); }

void InputSettings::setTruth(const QString& key, bool value) const
{
    setText(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void InputSettings::remove(const QString& key) const { InputStore::instance().remove(group_, key); }

std::optional<QString> InputSettings::bounded(const QString& key, const InputBound& bound) const
{
    InputStore& store = InputStore::instance();
    if (!store.remembering())
        return std::nullopt;
    // Noted before the lookup, so the store learns the bound even when the key has no value yet.
    store.noteBound(group_, key, bound);
    const StoredValue* stored = store.value(group_, key);
    if (!stored || !bound.accepts(*stored))
        return std::nullopt;
    // std::get throws on a table, so the text bounds must refuse one in accepts().
    return std::get<QString>(*stored);
}

std::optional<QString> InputSettings::text(const QString& key) const { return bounded(key, InputBound::text()); }

std::optional<QString> InputSettings::choice(const QString& key, const QStringList& choices) const
{
    return bounded(key, InputBound::choice(choices));
}

std::optional<int> InputSettings::whole(const QString& key, int min, int max) const
{
    const std::optional<QString> stored = bounded(key, InputBound::whole(min, max));
    // toInt() gives 0 for text it can't read; only the bound check keeps that from passing as a
    // stored 0.
    return stored ? std::optional<int>(stored->toInt()) : std::nullopt;
}

std::optional<double> InputSettings::number(const QString& key, double min, double max) const
{
    const std::optional<QString> stored = bounded(key, InputBound::number(min, max));
    return stored ? storedNumber(*stored) : std::nullopt;
}

std::optional<double> InputSettings::number(const QString& key) const
{
    // The lower limit is -max, since numeric_limits<double>::min() is the smallest positive normal
    // value, not the most negative.
    constexpr double largest = std::numeric_limits<double>::max();
    return number(key, -largest, largest);
}

std::optional<bool> InputSettings::truth(const QString& key) const
{
    const std::optional<QString> stored = bounded(key, InputBound::truth());
    // Any text but "true" would read as false here, so the bound has to turn other words away
    // first.
    return stored ? std::optional<bool>(*stored == QLatin1String("true")) : std::nullopt;
}

std::optional<QVariant> InputSettings::value(const QString& key) const
{
    const std::optional<QString> stored = text(key);
    return stored ? std::optional<QVariant>(*stored) : std::nullopt;
}

void InputSettings::setRows(const QString& key, const QList<QStringList>& rows) const
{
    InputStore::instance().setValue(group_, key, rows);
}

std::optional<QList<QStringList>> InputSettings::rows(const QString& key, int maxRows, int columns) const
{
    InputStore& store = InputStore::instance();
    if (!store.remembering())
        return std::nullopt;
    const InputBound bound = InputBound::rows(maxRows, columns);
    store.noteBound(group_, key, bound);
    const StoredValue* stored = store.value(group_, key);
    if (!stored || !bound.accepts(*stored))
        return std::nullopt;
    return std::get<QList<QStringList>>(*stored);
}

StoredGroup InputSettings::values() const { return InputStore::instance().group(group_); }

QStringList InputSettings::setValues(const StoredGroup& values) const
{
    return InputStore::instance().replaceGroup(group_, values);
}

QMetaObject::Connection InputSettings::whenReplaced(QObject* context, std::function<void()> restore) const
{
    // The lambda holds its own copy of the group name, so this object may go before the connection
    // does; the connection ends with `context`.
    return QObject::connect(&InputStore::instance(), &InputStore::groupReplaced, context,
                            [group = group_, restore = std::move(restore)](const QString& replaced) {
                                // The signal comes for whichever group was replaced, so other
                                // groups' names are passed over.
                                if (replaced == group)
                                    restore();
                            });
}

} // namespace platform
