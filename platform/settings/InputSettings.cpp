/*
 * Reads and writes one group of the user's INI settings, and touches nothing while the shared flag
 * `remembering` is off. Each access opens its own QSettings, whose destructor writes out changes,
 * so no open file is held between calls. The typed readers all go through text(), which goes
 * through value(), so the flag is tested there for all of them; the row methods test it
 * themselves.
 */
#include "InputSettings.h"

#include <QCoreApplication>
#include <QSettings>

#include <QLocale>

#include <cmath>
#include <memory>

namespace platform {
namespace {

bool remembering = false;

std::unique_ptr<QSettings> userSettings(const QString& group)
{
    auto settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("mastcalc"),
                                                QCoreApplication::applicationName());
    settings->beginGroup(group);
    return settings;
}

} // namespace

void rememberInputsBetweenRuns(bool remember) { remembering = remember; }
bool remembersInputs() { return remembering; }

void InputSettings::setValue(const QString& key, const QVariant& value) const
{
    if (!remembering)
        return;
    userSettings(group_)->setValue(key, value);
}

void InputSettings::remove(const QString& key) const
{
    if (!remembering)
        return;
    userSettings(group_)->remove(key);
}

std::optional<QVariant> InputSettings::value(const QString& key) const
{
    if (!remembering)
        return std::nullopt;
    const QVariant stored = userSettings(group_)->value(key);
    if (!stored.isValid())
        return std::nullopt;
    return stored;
}

std::optional<QString> InputSettings::text(const QString& key) const
{
    const std::optional<QVariant> stored = value(key);
    if (!stored || !stored->canConvert<QString>())
        return std::nullopt;
    return stored->toString();
}

std::optional<int> InputSettings::whole(const QString& key, int min, int max) const
{
    const std::optional<QString> stored = text(key);
    bool ok = false;
    // `ok` stays false when nothing is stored, so a missing value fails the same test as bad text.
    // With a range of 1 to 10, "12" parses but is refused, and "3.5" does not parse.
    const int n = stored ? stored->toInt(&ok) : 0;
    if (!ok || n < min || n > max)
        return std::nullopt;
    return n;
}

std::optional<double> InputSettings::number(const QString& key) const
{
    const std::optional<QString> stored = text(key);
    bool ok = false;
    // The C locale matches setNumber(), so the user's decimal sign plays no part. "inf" and "nan"
    // parse successfully, hence the finiteness test below.
    const double x = stored ? QLocale::c().toDouble(*stored, &ok) : 0;
    if (!ok || !std::isfinite(x))
        return std::nullopt;
    return x;
}

std::optional<bool> InputSettings::truth(const QString& key) const
{
    const std::optional<QString> stored = text(key);
    if (stored == QLatin1String("true"))
        return true;
    if (stored == QLatin1String("false"))
        return false;
    return std::nullopt;
}

void InputSettings::setNumber(const QString& key, double value) const
{
    setValue(key, QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest));
}

void InputSettings::setRows(const QString& key, const QList<QStringList>& rows) const
{
    if (!remembering)
        return;
    const std::unique_ptr<QSettings> settings = userSettings(group_);
    // Going from three rows to one would otherwise leave the old entries 2 and 3 in the file.
    settings->remove(key);
    // Passing the size writes it even for an empty table, which rows() then returns as an empty
    // list, not as nothing.
    settings->beginWriteArray(key, int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        settings->setArrayIndex(i);
        settings->setValue(QStringLiteral("cells"), rows[i]);
    }
    settings->endArray();
}

std::optional<QList<QStringList>> InputSettings::rows(const QString& key) const
{
    if (!remembering)
        return std::nullopt;
    const std::unique_ptr<QSettings> settings = userSettings(group_);
    // beginReadArray() gives 0 both for a missing table and for an empty one; this tells them
    // apart. Only direct child groups are listed, so a key with a slash is not found.
    if (!settings->childGroups().contains(key))
        return std::nullopt;
    QList<QStringList> rows;
    const int count = settings->beginReadArray(key);
    for (int i = 0; i < count; ++i) {
        settings->setArrayIndex(i);
        rows.append(settings->value(QStringLiteral("cells")).toStringList());
    }
    settings->endArray();
    return rows;
}

} // namespace platform
