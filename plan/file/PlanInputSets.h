#pragma once

#include "PlanLayout.h"

#include <QMap>
#include <QString>
#include <QVariantMap>

namespace mastplan {

// The plan windows' remembered input sets (platform/settings) as a plan file
// holds them. A set's keys are those its window reads, each bounded as the
// window reads it; every key may be left out, as an input never changed is
// not kept and its window shows its own start value. A value is a number,
// a truth, a text or a table as its bound says, in the unit it was typed in.

// The rules of `group`'s inputs, from the bounds its window, made in this
// run, has read them with.
PlanInputGroup rememberedGroup(const QString& group);
// The inputs `group` keeps now, each as its rule takes it; a kept value its
// rule does not take is left out.
QVariantMap rememberedValues(const PlanInputGroup& group);
// Replaces what `group` keeps with `values` (taken by its rules), and has
// its window set its controls from them.
void replaceRemembered(const PlanInputGroup& group, const QVariantMap& values);

// Every group whose window was made in this run, with its rules.
QList<PlanInputGroup> rememberedGroups();
// Each of `groups`' kept inputs, and their replacement by a plan's.
QMap<QString, QVariantMap> rememberedInputs(const QList<PlanInputGroup>& groups);
void replaceRememberedInputs(const QList<PlanInputGroup>& groups, const QMap<QString, QVariantMap>& inputs);

} // namespace mastplan
