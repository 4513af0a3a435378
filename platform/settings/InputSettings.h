#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace platform {

// Whether the plan windows' inputs are remembered between runs. The programs
// turn it on at start; until then (in tests, and in tools that build windows)
// nothing is read from or written to the user's settings.
void rememberInputsBetweenRuns(bool remember);
bool remembersInputs();

// The remembered inputs of one window, as the user last left them: a group
// of the program's per-user settings (QSettings, INI format, organisation
// "mastcalc", application the program's name). Each change is written at once,
// so a program that ends in any way keeps what was typed. What is read is only
// a suggestion: a value that does not fit its control reads as nothing, and the
// window keeps its own start value.
class InputSettings {
public:
    explicit InputSettings(QString group) : group_(std::move(group)) {}

    void setValue(const QString& key, const QVariant& value) const;
    // A number, written in the fewest digits that read back as the same one.
    void setNumber(const QString& key, double value) const;
    void remove(const QString& key) const;

    // The stored value, or nothing when none is stored (or inputs are not
    // remembered).
    std::optional<QVariant> value(const QString& key) const;
    std::optional<QString> text(const QString& key) const;
    // A whole number from `min` to `max`; nothing for any other value.
    std::optional<int> whole(const QString& key, int min, int max) const;
    // A finite number; nothing for any other value.
    std::optional<double> number(const QString& key) const;
    std::optional<bool> truth(const QString& key) const;

    // A table of texts, such as a taper typed row by row.
    void setRows(const QString& key, const QList<QStringList>& rows) const;
    std::optional<QList<QStringList>> rows(const QString& key) const;

private:
    QString group_;
};

} // namespace platform
