#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace mastplan {

// What one input of a plan window may hold in a plan file: the values its
// control can take.
struct PlanInputRule {
    enum class Kind {
        Whole,  // a whole number from `minimum` to `maximum`
        Number, // a finite number from `minimum` to `maximum`
        Truth,  // true or false
        Choice, // one of `choices`, by its text
        Text,   // a text of at most MaxPlanTextLength characters
        Rows,   // a table of texts: at most `maxRows` rows of at most `columns` cells
    };
    QString key;
    Kind kind = Kind::Number;
    double minimum = 0;
    double maximum = 0;
    QStringList choices;
    int columns = 0;
    int maxRows = 0;
    // A key a set may leave out (a station height for the main design's section).
    bool optional = false;

    static PlanInputRule whole(QString key, int minimum, int maximum)
    {
        return {std::move(key), Kind::Whole, double(minimum), double(maximum), {}, 0, 0, false};
    }
    static PlanInputRule number(QString key, double minimum, double maximum)
    {
        return {std::move(key), Kind::Number, minimum, maximum, {}, 0, 0, false};
    }
    static PlanInputRule truth(QString key) { return {std::move(key), Kind::Truth, 0, 0, {}, 0, 0, false}; }
    static PlanInputRule choice(QString key, QStringList choices)
    {
        return {std::move(key), Kind::Choice, 0, 0, std::move(choices), 0, 0, false};
    }
    static PlanInputRule text(QString key) { return {std::move(key), Kind::Text, 0, 0, {}, 0, 0, false}; }
    static PlanInputRule rows(QString key, int columns, int maxRows)
    {
        return {std::move(key), Kind::Rows, 0, 0, {}, columns, maxRows, false};
    }
    PlanInputRule optionalKey() const
    {
        PlanInputRule rule = *this;
        rule.optional = true;
        return rule;
    }
};

// A text input, or a cell of a table, is never longer than this.
inline constexpr int MaxPlanTextLength = 256;

// One plan window's inputs: the group they are kept under and their rules.
struct PlanInputGroup {
    QString name;
    QList<PlanInputRule> rules;
};

// What one program's plan files hold: the program's name, the number of
// items of its design file, and every plan window's inputs.
struct PlanLayout {
    QString program;
    int designItems = 0;
    QList<PlanInputGroup> groups;
    // Takes only `groups` and their keys, passing over any other a plan holds:
    // another program reading what it can use of a plan.
    bool onlyTheseInputs = false;
};

} // namespace mastplan
