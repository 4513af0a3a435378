#pragma once

#include "SparInputs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace brastow::spars {

// What a result cell shows for a row that cannot be sized.
inline constexpr QStringView NoResult = u"\u2013";

// The spar table's column headers, with their units: lengths and the centre
// of gravity in inches or centimetres, the wall in inches or millimetres,
// the diameter in inches or centimetres, the weight in pounds or kilograms.
QStringList sparHeaderTexts(bool metric);

// What a length or wall cell shows in the units shown: a number in its
// column's decimals (a length 1, a wall 3 in inches and 1 in millimetres),
// converted when it was typed in the other unit; any other text as typed.
QString lengthCellText(const TypedValue& length, bool metric);
QString wallCellText(const TypedValue& wall, bool metric);
// What the cell's editor opens on: the text as typed in the units shown,
// else its value converted, to seven significant digits.
QString lengthEditText(const TypedValue& length, bool metric);
QString wallEditText(const TypedValue& wall, bool metric);

// The three result cells of a row: the largest diameter (3 decimals in
// inches, 2 in centimetres), the weight (2 decimals) and the centre of
// gravity from the inner end (1 decimal); each NoResult without a result.
QStringList sparResultTexts(const std::optional<SparResult>& result, bool metric);

// The station table of one spar: the published point's name (empty at a
// tenth between them), the fraction of the length, the position from the
// inner end and the outer diameter, with the bore of a hollow spar.
QStringList stationHeaderTexts(bool metric);
QList<QStringList> stationRowTexts(const SparResult& result, bool metric);

// A limit as a reason names it: "1200 in", "3048 cm"; a wall's "0.01 in",
// "0.254 mm".
QString limitText(double inches, bool metric);
QString wallLimitText(double inches, bool metric);
// A station as a reason names it: "tip, solid 2.520 in", or where a tenth
// stands: "0.300 of the length, solid 3.226 in".
QString stationNameText(const SparStation& station, bool metric);
// A diameter in the units shown, with them: "3.360 in", "8.53 cm".
QString diameterText(double inches, bool metric);

} // namespace brastow::spars
