#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace platform {

// One remembered input as it is kept: a text (a number in the fewest digits
// that read back as the same, "true" or "false", a list's entry), or a table
// of texts (a taper, one row a station).
using StoredValue = std::variant<QString, QList<QStringList>>;
// A window's inputs by key, and every window's by group.
using StoredGroup = QMap<QString, StoredValue>;
using StoredGroups = QMap<QString, StoredGroup>;

// What any remembered input may be, whatever control it feeds.
inline constexpr qsizetype kMaxTextLength = 1024;
inline constexpr int kMaxStoredRows = 10000;
inline constexpr int kMaxStoredCells = 16;
inline constexpr int kMaxGroups = 64;
inline constexpr int kMaxKeysPerGroup = 256;

// What the control an input feeds takes; a stored value outside it is not
// used and the control keeps its own value.
struct InputBound {
    enum class Kind {
        Text,   // any text up to kMaxTextLength
        Choice, // one of `choices`
        Whole,  // a whole number from `min` to `max`
        Number, // a finite decimal number from `min` to `max`
        Truth,  // "true" or "false"
        Rows,   // at most `maxRows` rows of at most `columns` texts each
    };
    Kind kind = Kind::Text;
    double min = 0;
    double max = 0;
    QStringList choices;
    int maxRows = 0;
    int columns = 0;

    static InputBound text() { return {}; }
    static InputBound choice(QStringList choices) { return {Kind::Choice, 0, 0, std::move(choices), 0, 0}; }
    static InputBound whole(int min, int max) { return {Kind::Whole, double(min), double(max), {}, 0, 0}; }
    static InputBound number(double min, double max) { return {Kind::Number, min, max, {}, 0, 0}; }
    static InputBound truth() { return {Kind::Truth, 0, 0, {}, 0, 0}; }
    static InputBound rows(int maxRows, int columns) { return {Kind::Rows, 0, 0, {}, maxRows, columns}; }

    // Whether `value` is one the control takes.
    bool accepts(const StoredValue& value) const;
};

// Whether `value` is within what any remembered input may be.
bool withinStoredLimits(const StoredValue& value);

// A text read as a decimal number (the C locale's, as the programs write
// them); nothing for any other text or a number that is not finite.
std::optional<double> storedNumber(const QString& text);
// A number as it is kept: the fewest digits that read back as the same.
QString storedNumberText(double value);

} // namespace platform
