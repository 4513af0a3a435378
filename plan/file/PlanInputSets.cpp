/*
 * Turns the plan windows' remembered inputs into typed plan values and back. The bounds held by
 * InputStore become rules, and those rules then steer both directions: reading parses each kept
 * value by its rule and drops what does not fit, writing renders plan values as stored text again.
 * Both directions need groups built by rememberedGroup, since reading looks up the store's bound
 * for every rule's key.
 */
#include "PlanInputSets.h"

#include "platform/settings/InputSettings.h"
#include "platform/settings/InputStore.h"

namespace mastplan {
namespace {

using Kind = PlanInputRule::Kind;
using Bound = platform::InputBound;

PlanInputRule ruleOf(const QString& key, const Bound& bound)
{
    PlanInputRule rule;
    switch (bound.kind) {
    case Bound::Kind::Text: rule = PlanInputRule::text(key); break;
    case Bound::Kind::Choice: rule = PlanInputRule::choice(key, bound.choices); break;
    case Bound::Kind::Whole: rule = PlanInputRule::whole(key, int(bound.min), int(bound.max)); break;
    case Bound::Kind::Number: rule = PlanInputRule::number(key, bound.min, bound.max); break;
    case Bound::Kind::Truth: rule = PlanInputRule::truth(key); break;
    case Bound::Kind::Rows: rule = PlanInputRule::rows(key, bound.columns, bound.maxRows); break;
    }
    return rule.optionalKey();
}

// A kept value as its rule gives it to the plan, or nothing when it does
// not fit the rule.
QVariant planValueOf(const platform::StoredValue& stored, const PlanInputRule& rule)
{
    // A kept value is either a table or a text. A table under any other rule gives nothing, and a
    // text under a Rows rule falls out of the switch below to the same end.
    if (const auto* rows = std::get_if<QList<QStringList>>(&stored))
        return rule.kind == Kind::Rows ? QVariant::fromValue(*rows) : QVariant();
    const QString& text = std::get<QString>(stored);
    switch (rule.kind) {
    case Kind::Whole: {
        bool ok = false;
        // A text such as "12.5" fails here and is left out, not rounded.
        const int n = text.toInt(&ok);
        return ok ? QVariant(n) : QVariant();
    }
    case Kind::Number: {
        const std::optional<double> x = platform::storedNumber(text);
        return x ? QVariant(*x) : QVariant();
    }
    case Kind::Truth:
        // Only these exact spellings count, the ones storedValueOf writes; "True" or "1" gives
        // nothing.
        if (text == QLatin1String("true") || text == QLatin1String("false"))
            return text == QLatin1String("true");
        return {};
    case Kind::Choice:
    case Kind::Text: return text;
    case Kind::Rows: break;
    }
    return {};
}

// The inverse of planValueOf, without its checks: a QVariant that cannot convert would quietly
// become 0, false or empty, so the values must already have been taken by the rules.
platform::StoredValue storedValueOf(const QVariant& value, const PlanInputRule& rule)
{
    switch (rule.kind) {
    case Kind::Whole: return QString::number(value.toInt());
    case Kind::Number: return platform::storedNumberText(value.toDouble());
    case Kind::Truth: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Choice:
    case Kind::Text: return value.toString();
    case Kind::Rows: break;
    }
    return value.value<QList<QStringList>>();
}

} // namespace

PlanInputGroup rememberedGroup(const QString& group)
{
    PlanInputGroup rules{group, {}};
    const QMap<QString, Bound> bounds = platform::InputStore::instance().boundsOf(group);
    for (auto it = bounds.begin(); it != bounds.end(); ++it)
        rules.rules.append(ruleOf(it.key(), it.value()));
    return rules;
}

QVariantMap rememberedValues(const PlanInputGroup& group)
{
    const platform::StoredGroup kept = platform::InputSettings(group.name).values();
    QVariantMap values;
    for (const PlanInputRule& rule : group.rules) {
        const auto found = kept.find(rule.key);
        // The bound judges the kept value before it is parsed, which is why planValueOf compares
        // no ranges or choices itself.
        if (found == kept.end() || !platform::InputStore::instance().boundOf(group.name, rule.key)->accepts(*found))
            continue;
        // An empty text is still a valid QVariant, so it is kept; only a failed conversion is
        // dropped.
        if (const QVariant value = planValueOf(*found, rule); value.isValid())
            values.insert(rule.key, value);
    }
    return values;
}

void replaceRemembered(const PlanInputGroup& group, const QVariantMap& values)
{
    // Walking the rules, not the values, passes over keys the group has no rule for. A key missing
    // from the values stays absent here instead of being stored blank.
    platform::StoredGroup stored;
    for (const PlanInputRule& rule : group.rules)
        if (values.contains(rule.key))
            stored.insert(rule.key, storedValueOf(values[rule.key], rule));
    platform::InputSettings(group.name).setValues(stored);
}

QList<PlanInputGroup> rememberedGroups()
{
    QList<PlanInputGroup> groups;
    for (const QString& name : platform::InputStore::instance().groupsRead())
        groups.append(rememberedGroup(name));
    return groups;
}

QMap<QString, QVariantMap> rememberedInputs(const QList<PlanInputGroup>& groups)
{
    // A group that keeps nothing still gets an entry, an empty set.
    QMap<QString, QVariantMap> inputs;
    for (const PlanInputGroup& group : groups)
        inputs.insert(group.name, rememberedValues(group));
    return inputs;
}

void replaceRememberedInputs(const QList<PlanInputGroup>& groups, const QMap<QString, QVariantMap>& inputs)
{
    // A group the plan does not mention is left as it is, while one with an empty set has its kept
    // inputs replaced by none.
    for (const PlanInputGroup& group : groups)
        if (inputs.contains(group.name))
            replaceRemembered(group, inputs[group.name]);
}

} // namespace mastplan
