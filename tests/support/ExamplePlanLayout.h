#pragma once

#include "plan/file/PlanLayout.h"

// A plan file's layout with one input of every kind in two windows, for the
// plan file's tests and its fuzz target. Header only, so that a target on
// the format library alone needs nothing else.
namespace testsupport {

inline mastplan::PlanLayout examplePlanLayout(const QString& program)
{
    using mastplan::PlanInputRule;
    return {program,
            3,
            {{QStringLiteral("StationTable"),
              {PlanInputRule::choice(QStringLiteral("mode"), {QStringLiteral("Equal"), QStringLiteral("Fixed")}),
               PlanInputRule::whole(QStringLiteral("divisions"), 1, 100),
               PlanInputRule::number(QStringLiteral("intervalInches"), 0.25, 1000),
               PlanInputRule::truth(QStringLiteral("metric"))}},
             {QStringLiteral("Taper"),
              {PlanInputRule::rows(QStringLiteral("taper"), 2, 4), PlanInputRule::text(QStringLiteral("source")),
               PlanInputRule::number(QStringLiteral("sourceHeight"), 0, 1e6).optionalKey()}}}};
}

} // namespace testsupport
