#pragma once

#include "SailPlanDrawing.h"
#include "SailPlanTexts.h"

#include "platform/report/Report.h"

namespace mastplan::sails {

// What the sail plan's report shows, as the window shows it.
struct SailPlanPage {
    LengthUnit unit = LengthUnit::Inch;
    SailDrawing drawing;
    QStringList header;
    QList<QStringList> rows;
    TotalTexts totals;
    QStringList faults;
};

// The drawing at its stated scale, the sails' table, the totals and what is
// outside the plan.
platform::report::Report sailPlanReport(const SailPlanPage& page);

} // namespace mastplan::sails
