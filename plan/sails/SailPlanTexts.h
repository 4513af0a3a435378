#pragma once

#include "SailPlan.h"

#include <QString>
#include <QStringList>

namespace mastplan::sails {

// The sail table's header in `unit`: "Luff (in)", "Area (sq ft)", ...
QStringList sailHeaderTexts(LengthUnit unit);

// A typed cell of the table as shown in `unit`: a list's item, a number at
// one decimal, a text that is no number as it was typed, nothing for a
// column the sail's shape has not.
QString shownCellText(const SailRow& row, SailColumn column, LengthUnit unit);
// The same cell as an editor opens on it: the text as typed when it was
// typed in `unit`, else its full value in `unit`.
QString editCellText(const SailRow& row, SailColumn column, LengthUnit unit);

// Area (2 decimals), CE height and CE aft (1 decimal) in `unit`'s lengths
// and area; "–" each for a row that is no sail.
QStringList resultTexts(const SailResult& result, LengthUnit unit);
// The whole plan's area and combined centre, as the labels under the table
// show them; "–" each while a row is no sail or the plan is empty.
struct TotalTexts {
    QString area;
    QString ceHeight;
    QString ceAft;
};
TotalTexts totalTexts(const SailPlanResult& plan, LengthUnit unit);

QString areaUnitName(LengthUnit unit); // "sq ft", "m²"
QString areaText(double squareInches, LengthUnit unit);
QString lengthText(double inches, LengthUnit unit);

// What the plan leaves out, under the table and in the report.
QString outsideNote();
QString windowTitle(); // "Sail Plan"

} // namespace mastplan::sails
