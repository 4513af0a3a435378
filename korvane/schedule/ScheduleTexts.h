#pragma once

#include "StaveSchedule.h"
#include "TaperStations.h"

#include <QString>
#include <QStringList>

namespace korvane::schedule {

// The schedule's column headers and a row's texts. Lengths are shown as the
// sections window shows them ("0.000", millimetres with its unit factor),
// heights with one decimal in inches or none in millimetres, the wall
// percentage with one decimal.
QStringList scheduleHeaderTexts();
// The same header naming the units of its lengths, as a CSV file carries it:
// "Height (in)" or "Height (mm)", "Wall %" and "Note" as they are.
QStringList scheduleCsvHeaderTexts(bool metric);
// What each column of the schedule is, for its header's tool tip.
QStringList scheduleHeaderToolTips();
QStringList scheduleRowTexts(const StaveRow& row, bool metric);

// The note of a row: "solid" where the bore has closed, "wall over 25 %"
// where the wall is thicker than that.
QString rowNote(const StaveRow& row);

// A length in the schedule's units: "0.000" inches or millimetres.
QString lengthText(double inches, bool metric);
// A height: "0.0" inches or "0" millimetres.
QString heightText(double inches, bool metric);

// A value of the taper table as its cell shows it, in the unit it is held
// in (the cell keeps the value as typed): heights "0.0", diameters "0.000"
// in inches or "0.0" in millimetres.
QString taperCellText(double value, TaperColumn column, bool metric);

// The saw's cut-out angle for the design, as the section template writes
// it, "45.000 deg" ("22.5 deg" for a plain joint): the same at every station,
// as it depends only on the number of sections and the construction.
QString sawAngleText(const DesignInputs& design);

// The factor from inches to the unit shown: 1 or the sections window's
// millimetre factor.
double unitFactor(bool metric);

} // namespace korvane::schedule
