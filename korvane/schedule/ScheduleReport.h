#pragma once

#include "CuttingList.h"
#include "StaveSchedule.h"
#include "WeightAsBuilt.h"

#include "platform/report/Report.h"

#include <optional>
#include <vector>

namespace korvane::schedule {

// The imported design's hollow stayed mast as the mast program weighs it.
struct DesignWeight {
    double pounds = 0;
    double centre = 0; // inches above the foot
    QString wood;      // the design's wood, empty when it names none
};

// The design's weight with its unit and its wood, "8.43 lb, Sitka Spruce":
// it stays the design's whatever wood the schedule weighs its own mast in.
QString designWeightText(const DesignWeight& design, bool metric);

// Everything the stave schedule's report shows, as the window has it.
struct ScheduleReportInputs {
    DesignInputs design;
    QString staves; // the thickness rule as chosen, "Constant stave thickness"
    std::vector<StaveRow> rows;
    platform::report::Report::Fields cuttingInputs; // the cutting list's inputs as their boxes show them
    CuttingList cutting;
    QString wood;
    MastWeight weight;
    std::optional<DesignWeight> designWeight;
};

// The design's lines of the report: the sections window's choices, the
// thickness rule as chosen and the units.
platform::report::Report::Fields designFields(const DesignInputs& design, const QString& staves);

// The report that the stave schedule's Export PDF writes and Print prints:
// the design, the taper, the schedule, the cutting list with its inputs and
// the weight as built, in the design's units.
platform::report::Report scheduleReport(const ScheduleReportInputs& inputs);

// The weight's captions in the unit shown.
QString weightCaption(bool metric);
QString centreCaption(bool metric);

} // namespace korvane::schedule
