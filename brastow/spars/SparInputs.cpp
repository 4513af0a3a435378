/*
 * Keeps the spar table's rows as typed, stores and restores them as plain texts, and turns a row
 * into a spec that can be calculated. Restoring checks only the form of a row; whether its
 * contents make a spar is decided in checkSparRow. That check converts the typed numbers to
 * inches, collects the faults cell by cell, and hands out a spec only when there are none.
 */
#include "SparInputs.h"

#include "SparTexts.h"

#include "platform/numbers/MastBounds.h"
#include "platform/numbers/NumberText.h"

#include <algorithm>

namespace brastow::spars {

namespace {

QString unitName(bool metric, bool millimetres)
{
    return metric ? (millimetres ? QStringLiteral("mm") : QStringLiteral("cm")) : QStringLiteral("in");
}

// The unit must match exactly one of the two names for this kind of value: "cm" is refused for a
// wall and "mm" for a length.
std::optional<TypedValue> typedFrom(const QString& text, const QString& unit, bool millimetres)
{
    if (unit == unitName(false, millimetres))
        return TypedValue{text, false};
    if (unit == unitName(true, millimetres))
        return TypedValue{text, true};
    return std::nullopt;
}

// Why a typed number cannot be the length or wall `name`: `empty` for a
// blank cell, else that it is not a number or not above 0; empty when it
// can be.
QString positiveFault(const TypedValue& typed, const std::optional<double>& inches, const QString& empty,
                      const char* name)
{
    // Blank is tested first so that the caller's own wording wins over "not a number". An empty
    // answer promises that `inches` holds a value above 0, which checkSparRow relies on when it
    // dereferences it.
    if (typed.text.trimmed().isEmpty())
        return empty;
    if (!inches)
        return QStringLiteral("the %1 is not a number").arg(QLatin1String(name));
    // Written as a negation so that a NaN would be refused too.
    if (!(*inches > 0))
        return QStringLiteral("the %1 must be above 0").arg(QLatin1String(name));
    return {};
}

} // namespace

SparRowInput newSparRow()
{
    return {kindText(SparKind::Gaff), {}, ruleEndText(RuleEnd::Light), constructionText(Construction::Solid), {}};
}

QList<QStringList> rememberedRows(const SparInputs& inputs)
{
    QList<QStringList> rows;
    // The text goes out as typed beside its unit, not as converted inches, so reading it back
    // gives the same TypedValue without rounding. The order of the seven texts is the one
    // sparInputsFrom indexes.
    for (const SparRowInput& row : inputs)
        rows.append({row.kind, row.length.text, unitName(row.length.metric, false), row.rule, row.construction,
                     row.wall.text, unitName(row.wall.metric, true)});
    return rows;
}

SparInputs sparInputsFrom(const QList<QStringList>& rows)
{
    SparInputs inputs;
    for (const QStringList& row : rows) {
        // The limit counts accepted rows, so a malformed row that is skipped does not use up a
        // place.
        if (int(inputs.size()) == MaxSparRows)
            break;
        // The size is tested before the cells are indexed below.
        if (row.size() != 7
            || std::any_of(row.begin(), row.end(), [](const QString& t) { return t.size() > MaxSparCellText; }))
            continue;
        const std::optional<TypedValue> length = typedFrom(row[1], row[2], false);
        const std::optional<TypedValue> wall = typedFrom(row[5], row[6], true);
        if (length && wall)
            inputs.push_back({row[0], *length, row[3], row[4], *wall});
    }
    return inputs;
}

std::optional<double> typedInches(const TypedValue& value, bool millimetres)
{
    const std::optional<double> number = platform::plainDecimal(value.text);
    if (!number)
        return std::nullopt;
    // A length of 254 cm becomes 100 in, a wall of 12.7 mm becomes 0.5 in.
    return value.metric ? *number / (millimetres ? 25.4 : 2.54) : *number;
}

bool ruleApplies(const SparRowInput& row)
{
    const std::optional<SparKind> kind = kindOf(row.kind);
    // An unknown kind answers false, so checkSparRow reports the kind alone and not the rule as
    // well. wallApplies treats an unknown construction the same way.
    return kind && ruleOf(*kind).hasRange();
}

bool wallApplies(const SparRowInput& row)
{
    const std::optional<Construction> construction = constructionOf(row.construction);
    return construction && *construction != Construction::Solid;
}

SparRowCheck checkSparRow(const SparRowInput& row, bool metric)
{
    SparRowCheck check;
    auto fault = [&check](SparColumn column, const QString& reason) { check.faults.push_back({column, reason}); };

    const std::optional<SparKind> kind = kindOf(row.kind);
    if (!kind)
        fault(SparColumn::Kind, QStringLiteral("the kind is not one of the list"));

    // The length is dereferenced in the second branch only, after positiveFault has found nothing
    // wrong with it.
    const std::optional<double> length = typedInches(row.length, false);
    if (const QString why = positiveFault(row.length, length, QStringLiteral("the length is empty"), "length");
        !why.isEmpty())
        fault(SparColumn::Length, why);
    else if (!platform::withinLimit(*length, MaxSparLength))
        fault(SparColumn::Length, QStringLiteral("the length is above %1").arg(limitText(MaxSparLength, metric)));

    const std::optional<RuleEnd> end = ruleEndOf(row.rule);
    if (ruleApplies(row) && !end)
        fault(SparColumn::Rule, QStringLiteral("the rule is neither Light nor Heavy"));

    const std::optional<Construction> construction = constructionOf(row.construction);
    if (!construction)
        fault(SparColumn::Construction, QStringLiteral("the construction is not one of the list"));

    const std::optional<double> wall = typedInches(row.wall, true);
    if (wallApplies(row)) {
        // The small tolerance lets the minimum typed in metric pass: 0.254 mm divided by 25.4 may
        // land a hair under 0.01 in.
        if (const QString why = positiveFault(row.wall, wall, QStringLiteral("a hollow spar needs its wall"), "wall");
            !why.isEmpty())
            fault(SparColumn::Wall, why);
        else if (*wall < MinSparWall * (1 - 1e-7))
            fault(SparColumn::Wall, QStringLiteral("the wall is below %1").arg(wallLimitText(MinSparWall, metric)));
    }
    // Everything dereferenced below has a value once this is passed, because a missing one has
    // left a fault. The station check also needs a complete spec, so it cannot join the checks
    // above.
    if (!check.faults.empty())
        return check;

    // Cells that do not apply are replaced by fixed values, Light and a wall of 0, so text left
    // over in them cannot affect the result.
    const SparSpec spec{*kind, *length, ruleApplies(row) ? *end : RuleEnd::Light, *construction,
                        wallApplies(row) ? *wall : 0};
    if (wallApplies(row)) {
        const std::vector<SparStation> stations = solidStations(spec);
        // The wall is compared with the solid spar's stations. The index counts from 0 and the
        // message from 1, so index 2 is reported as station 3.
        if (const std::optional<std::size_t> at = firstTooThinStation(stations, spec.wall)) {
            fault(SparColumn::Wall,
                  QStringLiteral("the wall is half the solid diameter or more at station %1 (%2)")
                      .arg(*at + 1)
                      .arg(stationNameText(stations[*at], metric)));
            return check;
        }
    }
    check.spec = spec;
    return check;
}

} // namespace brastow::spars
