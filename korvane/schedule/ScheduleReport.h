#pragma once

#include "CuttingList.h"
#include "StaveSchedule.h"
#include "TaperStations.h"
#include "WeightAsBuilt.h"

#include "platform/report/Report.h"

#include <functional>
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
// A row of the taper table that no schedule row stands for, as the table
// shows it, and why it is left out (every reason of its cells).
struct LeftOutRow {
    int row = 0; // 1-based, as the status line counts
    QString height;
    QString diameter;
    QString reason;
};

// The rows `check` leaves out; `shown` gives a cell's text as the table shows
// it, by 0-based row and column.
std::vector<LeftOutRow> leftOutRows(const TaperCheck& check, const std::function<QString(int row, int column)>& shown);

// The schedule as comma-separated text, the rows the taper leaves out after
// it, each with its height and diameter as typed and why in its note.
QByteArray scheduleCsv(const std::vector<StaveRow>& rows, const std::vector<LeftOutRow>& leftOut, bool metric);

struct ScheduleReportInputs {
    DesignInputs design;
    QString staves; // the thickness rule as chosen, "Constant stave thickness"
    std::vector<StaveRow> rows;
    platform::report::Report::Fields cuttingInputs; // the cutting list's inputs as their boxes show them
    CuttingList cutting;
    QString wood;
    MastWeight weight;
    std::optional<DesignWeight> designWeight;
    std::vector<LeftOutRow> leftOut;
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
