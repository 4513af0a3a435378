/*
 * Turns a plan into JSON bytes and reads such bytes back against a layout that says which keys,
 * kinds and ranges a program accepts. Reading goes from readPlanFile through the size and syntax
 * checks of readPlanBytes to takePlan, which leaves the design items to takeDesign and the window
 * inputs to takeInputs. These steps return nothing on success or a Refusal with a key path and a
 * reason, and the first refusal ends the reading. planRefusalMessage words the outcome for the
 * user. Two further functions convert design items to and from the lines of a design file.
 */
#include "PlanFile.h"

#include "JsonKeyAt.h"

#include "platform/files/ItemFile.h"
#include "platform/files/RegularFile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <optional>

namespace mastplan {
namespace {

using Kind = PlanInputRule::Kind;

QJsonValue jsonOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int: return value.toInt();
    case QMetaType::Double: return value.toDouble();
    case QMetaType::QString: return value.toString();
    default: break;
    }
    QJsonArray rows;
    for (const QStringList& row : value.value<QList<QStringList>>())
        rows.append(QJsonArray::fromStringList(row));
    return rows;
}

// What a value of the wrong kind is, for the reason given.
QString kindOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("true or false");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a text");
    case QJsonValue::Array: return QStringLiteral("a list");
    case QJsonValue::Object: return QStringLiteral("a set of keys");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

// Seventeen significant digits tell any two doubles apart, so a number just past a limit is not
// shown as the limit itself. Whole values stay short, 2 as "2", while 0.1 shows as
// "0.10000000000000001".
QString shown(double x) { return QString::number(x, 'g', 17); }

// A refusal: the key's path and why.
struct Refusal {
    QString key;
    QString reason;
};

bool hasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// Length counts UTF-16 units, and a text of exactly maxLength passes. The refusal leaves the text
// itself out, so neither an overlong text nor its control characters reach the message.
std::optional<Refusal> badText(const QString& key, const QString& text, int maxLength)
{
    if (text.size() > maxLength)
        return Refusal{key, QStringLiteral("is longer than %1 characters").arg(maxLength)};
    if (hasControlCharacter(text))
        return Refusal{key, QStringLiteral("holds a control character")};
    return std::nullopt;
}

// Returns an optional, though it is always filled, so that callers can pass the refusal straight
// on.
std::optional<Refusal> notA(const QString& key, const QJsonValue& value, const char* wanted)
{
    return Refusal{key, QStringLiteral("is %1, not %2").arg(kindOf(value), QLatin1String(wanted))};
}

// The value of one input, or why its rule refuses it.
std::optional<Refusal> takeValue(const QString& key, const QJsonValue& value, const PlanInputRule& rule,
                                 QVariant* taken)
{
    // *taken is written only after every check has passed, so a refused value leaves it as it was.
    // No kind is converted into another: the text "5" is refused for a number and 1 for a truth
    // value.
    switch (rule.kind) {
    case Kind::Whole:
    case Kind::Number: {
        const bool whole = rule.kind == Kind::Whole;
        if (!value.isDouble())
            return notA(key, value, whole ? "a whole number" : "a number");
        const double x = value.toDouble();
        // Comes before the range test because NaN compares false with both limits and would pass
        // it.
        if (!std::isfinite(x))
            return Refusal{key, QStringLiteral("is not a finite number")};
        // JSON has one number type, so 3.0 is taken as 3 while 3.5 is refused.
        if (whole && std::floor(x) != x)
            return Refusal{key, QStringLiteral("is %1, not a whole number").arg(shown(x))};
        // Both limits belong to the range. The test also guards the conversion below: int(x) is
        // undefined for a double beyond the range of int, so a Whole rule needs limits that fit an
        // int.
        if (x < rule.minimum || x > rule.maximum)
            return Refusal{
                key, QStringLiteral("is %1, outside %2 to %3").arg(shown(x), shown(rule.minimum), shown(rule.maximum))};
        *taken = whole ? QVariant(int(x)) : QVariant(x);
        return std::nullopt;
    }
    case Kind::Truth:
        if (!value.isBool())
            return notA(key, value, "true or false");
        *taken = value.toBool();
        return std::nullopt;
    case Kind::Choice:
        if (!value.isString())
            return notA(key, value, "a text");
        if (!rule.choices.contains(value.toString())) {
            QStringList quoted;
            for (const QString& choice : rule.choices)
                quoted << QLatin1Char('"') + choice + QLatin1Char('"');
            // The refused text goes into a message, so it is cut first and replaced by "?" if what
            // is left holds a control character. The two-argument arg fills both places in one
            // pass, which keeps a "%2" inside the text from being replaced.
            const QString text = value.toString().left(MaxPlanTextLength);
            return Refusal{
                key,
                QStringLiteral("is \"%1\", not one of %2")
                    .arg(hasControlCharacter(text) ? QStringLiteral("?") : text, quoted.join(QStringLiteral(", ")))};
        }
        *taken = value.toString();
        return std::nullopt;
    case Kind::Text:
        if (!value.isString())
            return notA(key, value, "a text");
        if (auto bad = badText(key, value.toString(), MaxPlanTextLength))
            return bad;
        *taken = value.toString();
        return std::nullopt;
    // maxRows and columns are upper bounds: an empty table, an empty row and rows of unequal
    // length pass, and no cell is filled in. A bad first cell in the third row is reported under
    // the input's key followed by [2][0].
    case Kind::Rows: {
        if (!value.isArray())
            return notA(key, value, "a list of rows");
        const QJsonArray rows = value.toArray();
        if (rows.size() > rule.maxRows)
            return Refusal{key, QStringLiteral("has %1 rows, more than %2").arg(rows.size()).arg(rule.maxRows)};
        QList<QStringList> table;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QString rowKey = QStringLiteral("%1[%2]").arg(key).arg(r);
            if (!rows[r].isArray())
                return notA(rowKey, rows[r], "a row of texts");
            const QJsonArray cells = rows[r].toArray();
            if (cells.size() > rule.columns)
                return Refusal{rowKey,
                               QStringLiteral("has %1 cells, more than %2").arg(cells.size()).arg(rule.columns)};
            QStringList row;
            for (qsizetype c = 0; c < cells.size(); ++c) {
                const QString cellKey = QStringLiteral("%1[%2]").arg(rowKey).arg(c);
                if (!cells[c].isString())
                    return notA(cellKey, cells[c], "a text");
                if (auto bad = badText(cellKey, cells[c].toString(), MaxPlanTextLength))
                    return bad;
                row << cells[c].toString();
            }
            table << row;
        }
        *taken = QVariant::fromValue(table);
        return std::nullopt;
    }
    }
    return Refusal{key, QStringLiteral("cannot be read")};
}

// A key the object holds beyond `known`, if any.
std::optional<QString> unknownKey(const QJsonObject& object, const QStringList& known)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.contains(it.key()))
            return it.key();
    return std::nullopt;
}

QString shownKey(const QString& key)
{
    return hasControlCharacter(key) ? QStringLiteral("?") : key.left(MaxPlanTextLength);
}

// Groups and their rules are checked in the layout's order, not the file's. A group joins inputs
// once all its rules have passed; groups before a refused one may already be there, and
// readPlanBytes then drops the plan they went into.
std::optional<Refusal> takeInputs(const QJsonValue& value, const PlanLayout& layout, QMap<QString, QVariantMap>* inputs)
{
    const QString inputsKey = QStringLiteral("inputs");
    if (!value.isObject())
        return notA(inputsKey, value, "a set of keys");
    const QJsonObject groups = value.toObject();
    QStringList groupNames;
    for (const PlanInputGroup& group : layout.groups)
        groupNames << group.name;
    // With onlyTheseInputs set, extra groups, and extra keys further down, are passed over and
    // never reach the result; otherwise the first one found refuses the plan.
    if (const auto extra = unknownKey(groups, groupNames); extra && !layout.onlyTheseInputs)
        return Refusal{inputsKey + QLatin1Char('.') + shownKey(*extra),
                       QStringLiteral("is not a plan window of %1").arg(layout.program)};
    for (const PlanInputGroup& group : layout.groups) {
        const QString groupKey = inputsKey + QLatin1Char('.') + group.name;
        if (!groups.contains(group.name))
            return Refusal{groupKey, QStringLiteral("is missing")};
        if (!groups[group.name].isObject())
            return notA(groupKey, groups[group.name], "a set of keys");
        const QJsonObject set = groups[group.name].toObject();
        QStringList keys;
        for (const PlanInputRule& rule : group.rules)
            keys << rule.key;
        if (const auto extra = unknownKey(set, keys); extra && !layout.onlyTheseInputs)
            return Refusal{groupKey + QLatin1Char('.') + shownKey(*extra),
                           QStringLiteral("is not an input of this window")};
        QVariantMap taken;
        for (const PlanInputRule& rule : group.rules) {
            const QString key = groupKey + QLatin1Char('.') + rule.key;
            if (!set.contains(rule.key)) {
                // An optional key that is absent gets no entry at all, so code that uses the plan
                // has to test for it rather than expect a default value.
                if (rule.optional)
                    continue;
                return Refusal{key, QStringLiteral("is missing")};
            }
            QVariant one;
            if (auto bad = takeValue(key, set[rule.key], rule, &one))
                return bad;
            taken.insert(rule.key, one);
        }
        inputs->insert(group.name, taken);
    }
    return std::nullopt;
}

// A design item must read back from the design file as the same item: no
// longer than an item is kept, and of the printable characters a design file
// holds, without the comma and the quote that end or quote an item there.
std::optional<Refusal> badDesignItem(const QString& key, const QString& item)
{
    if (item.size() > platform::kMaxItemLength)
        return Refusal{key, QStringLiteral("is longer than %1 characters").arg(platform::kMaxItemLength)};
    const bool plain = std::all_of(item.begin(), item.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char(',') && c != QLatin1Char('"');
    });
    if (!plain)
        return Refusal{key, QStringLiteral("holds a comma, a quote or a character no design file holds")};
    return std::nullopt;
}

std::optional<Refusal> takeDesign(const QJsonValue& value, int count, QStringList* design)
{
    const QString designKey = QStringLiteral("design");
    if (!value.isArray())
        return notA(designKey, value, "a list of the design's items");
    const QJsonArray items = value.toArray();
    // Items are known by position alone, so a list that is too short or too long is refused before
    // any item is read.
    if (items.size() != count)
        return Refusal{designKey, QStringLiteral("has %1 items, not %2").arg(items.size()).arg(count)};
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString key = QStringLiteral("design[%1]").arg(i);
        if (!items[i].isString())
            return notA(key, items[i], "a text");
        if (auto bad = badDesignItem(key, items[i].toString()))
            return bad;
        *design << items[i].toString();
    }
    return std::nullopt;
}

// The order of the checks decides which reason the user sees. Format comes first, so that some
// other JSON file is called no plan file. Version comes before the search for unknown keys, so
// that a newer plan with added keys is reported as newer instead of as holding a strange key.
std::optional<Refusal> takePlan(const QJsonObject& root, const PlanLayout& layout, Plan* plan)
{
    const QStringList topKeys{QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("program"),
                              QStringLiteral("design"), QStringLiteral("inputs")};
    const QJsonValue format = root[QStringLiteral("format")];
    if (format.isUndefined())
        return Refusal{QStringLiteral("format"), QStringLiteral("is missing: this is not a plan file")};
    if (format.toString() != PlanFileFormat)
        return Refusal{QStringLiteral("format"), QStringLiteral("is not \"mastplan\": this is not a plan file")};
    const QJsonValue version = root[QStringLiteral("version")];
    if (version.isUndefined())
        return Refusal{QStringLiteral("version"), QStringLiteral("is missing")};
    if (!version.isDouble() || std::floor(version.toDouble()) != version.toDouble() || version.toDouble() < 1)
        return Refusal{QStringLiteral("version"), QStringLiteral("is not a version number")};
    if (version.toDouble() > PlanFileVersion)
        return Refusal{QStringLiteral("version"),
                       QStringLiteral("is %1: the plan was written by a newer program, and this one reads version %2")
                           .arg(shown(version.toDouble()))
                           .arg(PlanFileVersion)};
    const QJsonValue program = root[QStringLiteral("program")];
    if (program.isUndefined())
        return Refusal{QStringLiteral("program"), QStringLiteral("is missing")};
    if (program.toString() != layout.program) {
        const QString other = program.isString() ? shownKey(program.toString()) : kindOf(program);
        return Refusal{QStringLiteral("program"),
                       QStringLiteral("is \"%1\": this is not a %2 plan").arg(other, layout.program)};
    }
    if (const auto extra = unknownKey(root, topKeys))
        return Refusal{shownKey(*extra), QStringLiteral("is not a key of a plan file")};
    if (!root.contains(QStringLiteral("design")))
        return Refusal{QStringLiteral("design"), QStringLiteral("is missing")};
    if (auto bad = takeDesign(root[QStringLiteral("design")], layout.designItems, &plan->design))
        return bad;
    if (!root.contains(QStringLiteral("inputs")))
        return Refusal{QStringLiteral("inputs"), QStringLiteral("is missing")};
    if (auto bad = takeInputs(root[QStringLiteral("inputs")], layout, &plan->inputs))
        return bad;
    plan->program = layout.program;
    return std::nullopt;
}

PlanFileRead failed(PlanFileRead::Status status, QString key, QString reason)
{
    // Starts from a fresh result, so nothing a half-finished takePlan stored can reach the caller.
    PlanFileRead read;
    read.status = status;
    read.key = std::move(key);
    read.reason = std::move(reason);
    return read;
}

// Where in the text an offset is, for a reader who opens it in an editor.
QString lineAndColumn(const QByteArray& bytes, qsizetype offset)
{
    const QByteArray before = bytes.left(offset);
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    return QStringLiteral("line %1, column %2").arg(before.count('\n') + 1).arg(offset - lineStart + 1);
}

} // namespace

// QJsonObject keeps its keys sorted, so the order of the inserts leaves no trace in the file.
// Values are written without a look at any layout; the rules apply when the file is read.
QByteArray planFileBytes(const Plan& plan)
{
    QJsonObject inputs;
    for (auto group = plan.inputs.begin(); group != plan.inputs.end(); ++group) {
        QJsonObject set;
        for (auto it = group->begin(); it != group->end(); ++it)
            set.insert(it.key(), jsonOf(it.value()));
        inputs.insert(group.key(), set);
    }
    QJsonObject root;
    root.insert(QStringLiteral("format"), PlanFileFormat);
    root.insert(QStringLiteral("version"), PlanFileVersion);
    root.insert(QStringLiteral("program"), plan.program);
    root.insert(QStringLiteral("design"), QJsonArray::fromStringList(plan.design));
    root.insert(QStringLiteral("inputs"), inputs);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// beyondLimit is for a caller that read only part of a file: bytes can then be within the size and
// still not be the whole plan. Size is tested before parsing, so an oversized text is never
// parsed.
PlanFileRead readPlanBytes(const QByteArray& bytes, const PlanLayout& layout, bool beyondLimit)
{
    if (beyondLimit || bytes.size() > MaxPlanFileSize)
        return failed(PlanFileRead::Status::TooLarge, {},
                      QStringLiteral("is larger than 1 MiB, more than any plan file holds"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return failed(
            PlanFileRead::Status::Refused, jsonKeyAt(bytes, error.offset),
            QStringLiteral("cannot be read: %1 at %2").arg(error.errorString(), lineAndColumn(bytes, error.offset)));
    if (!document.isObject())
        return failed(PlanFileRead::Status::Refused, {},
                      QStringLiteral("is not a set of keys: this is not a plan file"));
    PlanFileRead read;
    if (const auto refusal = takePlan(document.object(), layout, &read.plan))
        return failed(PlanFileRead::Status::Refused, refusal->key, refusal->reason);
    read.status = PlanFileRead::Status::Read;
    return read;
}

PlanFileRead readPlanFile(const QString& path, const PlanLayout& layout)
{
    const platform::RegularFileRead file = platform::readRegularFile(path, MaxPlanFileSize);
    switch (file.status) {
    case platform::RegularFileRead::Status::Unreadable:
        return failed(PlanFileRead::Status::Unreadable, {}, file.reason);
    case platform::RegularFileRead::Status::NotRegularFile:
        return failed(PlanFileRead::Status::NotRegularFile, {}, file.reason);
    case platform::RegularFileRead::Status::Read: break;
    }
    return readPlanBytes(file.bytes, layout, file.beyondLimit);
}

// Reasons written in this file are sentence ends such as "is missing", so a subject and a full
// stop are added here: the key, or "The file" when no key is known. The reasons for a file that
// could not be read come from readRegularFile and are used as they are.
QString planRefusalMessage(const QString& path, const PlanFileRead& read)
{
    const QString head = QStringLiteral("Cannot open the plan file \"%1\".\n").arg(QDir::toNativeSeparators(path));
    const QString nothing = QStringLiteral("\nNothing was changed.");
    switch (read.status) {
    case PlanFileRead::Status::Unreadable:
    case PlanFileRead::Status::NotRegularFile: return head + read.reason + nothing;
    case PlanFileRead::Status::TooLarge:
        return head + QStringLiteral("The file ") + read.reason + QLatin1Char('.') + nothing;
    case PlanFileRead::Status::Read:
    case PlanFileRead::Status::Refused: break;
    }
    const QString what =
        read.key.isEmpty() ? QStringLiteral("The file") : QStringLiteral("The key \"%1\"").arg(read.key);
    return head + what + QLatin1Char(' ') + read.reason + QLatin1Char('.') + nothing;
}

// Every item gets its line end, the last one too: "12" and "a" become "12\r\na\r\n".
QByteArray designFileBytes(const QStringList& items)
{
    QByteArray bytes;
    for (const QString& item : items)
        bytes += item.toUtf8() + "\r\n";
    return bytes;
}

// Splitting "12\r\na\r\n" at the line feeds leaves an empty piece after the last one; a count of 2
// stops the loop before it becomes an item. Too few lines give a list shorter than count, so a
// caller that needs them all has to check its size.
QStringList designItemsOf(const QByteArray& designFile, int count)
{
    QStringList items;
    for (const QByteArray& line : designFile.split('\n')) {
        if (items.size() == count)
            break;
        items << QString::fromUtf8(line.endsWith('\r') ? line.chopped(1) : line);
    }
    return items;
}

} // namespace mastplan
