#pragma once

#include "InputValue.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QObject;

namespace platform {

// Whether the plan windows' inputs are remembered between runs. The programs
// turn it on at start; until then (in tests, and in tools that build windows)
// nothing is read from or written to the user's settings, and nothing is kept.
void rememberInputsBetweenRuns(bool remember);
bool remembersInputs();

// The remembered inputs of one plan window, as the user last left them: a
// group (named after the window) of the program's store (InputStore.h: read
// once, without blocking and bounded, written a moment after a change and at
// quit through a safe save). Cheap to copy; every copy is the same group.
//
// What is read is only a suggestion: each reader takes the bound of the
// control the value feeds, a value outside it reads as nothing, and the
// window keeps its own value. A window restores its inputs through the
// controls' own setters, so that each restored value counts as typed, in the
// unit it was kept in; a length is kept as typed, with its unit beside it
// ("kerf" and "kerfMetric"), never converted.
//
// The whole set at once, for plan files and the like:
//   values()      every kept input of the window, each in the unit typed;
//   setValues()   replaces them (each checked against the bound its window
//                 reads it with, returning the keys left out) and has the
//                 window set its controls from them, as at start;
//   whenReplaced() is how a window hears of that.
// An input never changed and never restored is not in the set: the window
// shows its own start value for it.
class InputSettings {
public:
    explicit InputSettings(QString group) : group_(std::move(group)) {}

    const QString& group() const { return group_; }

    // Keeps a value. A number is kept in the fewest digits that read back as
    // the same one; a truth as "true" or "false".
    void setValue(const QString& key, const QVariant& value) const;
    void setText(const QString& key, const QString& text) const;
    void setNumber(const QString& key, double value) const;
    void setTruth(const QString& key, bool value) const;
    void remove(const QString& key) const;

    // The kept value within the bound of its control, or nothing when none is
    // kept, it is outside the bound, or inputs are not remembered.
    std::optional<QString> text(const QString& key) const;
    // One of `choices` (a list's entries).
    std::optional<QString> choice(const QString& key, const QStringList& choices) const;
    // A whole number from `min` to `max`.
    std::optional<int> whole(const QString& key, int min, int max) const;
    // A finite number from `min` to `max` (any finite one without them).
    std::optional<double> number(const QString& key, double min, double max) const;
    std::optional<double> number(const QString& key) const;
    std::optional<bool> truth(const QString& key) const;
    // Raw: the kept value as a QVariant holding its text, for callers that
    // check it themselves.
    std::optional<QVariant> value(const QString& key) const;

    // A table of texts, such as a taper typed row by row: at most `maxRows`
    // rows of at most `columns` texts each; a larger table reads as nothing.
    void setRows(const QString& key, const QList<QStringList>& rows) const;
    std::optional<QList<QStringList>> rows(const QString& key, int maxRows, int columns) const;

    // The window's kept inputs as one set.
    StoredGroup values() const;
    // Replaces them; the keys returned were left out (outside their bound).
    QStringList setValues(const StoredGroup& values) const;
    // Runs `restore` (in `context`'s thread, while it lives) after
    // setValues() on this group.
    QMetaObject::Connection whenReplaced(QObject* context, std::function<void()> restore) const;

private:
    std::optional<QString> bounded(const QString& key, const InputBound& bound) const;

    QString group_;
};

} // namespace platform
