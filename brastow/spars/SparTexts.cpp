/*
 * Turns spar inputs and results into the text of table cells, editors and messages, in inches and
 * pounds or in metric units. Values are held in inches and pounds and converted only as text is
 * made, so switching units never alters a stored figure. Typed cells go through typedInches first,
 * while computed results are formatted directly. Headers and rows are built separately and must
 * keep the same column order.
 */
#include "SparTexts.h"

#include "platform/numbers/NumberText.h"

namespace brastow::spars {

namespace {

constexpr double CentimetresPerInch = 2.54;
constexpr double MillimetresPerInch = 25.4;
constexpr double KilogramsPerPound = 0.45359237;

QString lengthNumber(double inches, bool metric)
{
    return platform::fixedText(metric ? inches * CentimetresPerInch : inches, 1);
}

// Text that gives no length is returned untouched, so the user still sees the entry as typed. A
// length of 168 in shows in metric as 168 * 2.54 = 426.72, rounded to 426.7.
QString shownText(const TypedValue& value, bool metric, bool millimetres, int inchDecimals, int metricDecimals)
{
    const std::optional<double> inches = typedInches(value, millimetres);
    if (!inches)
        return value.text;
    const double perInch = metric ? (millimetres ? MillimetresPerInch : CentimetresPerInch) : 1;
    return platform::fixedText(*inches * perInch, metric ? metricDecimals : inchDecimals);
}

// Text already in the shown units is returned as it is, so opening an editor does not round it. A
// converted value keeps more digits than the cell: 168 in opens as 426.72, whereas the cell's
// 426.7 would read back as about 167.99 in.
QString editText(const TypedValue& value, bool metric, bool millimetres)
{
    const std::optional<double> inches = typedInches(value, millimetres);
    if (value.metric == metric || !inches)
        return value.text;
    const double perInch = metric ? (millimetres ? MillimetresPerInch : CentimetresPerInch) : 1;
    return platform::DecimalText(*inches * perInch, 7);
}

} // namespace

// The last three columns take the texts of sparResultTexts in its order: diameter, weight, centre.
QStringList sparHeaderTexts(bool metric)
{
    const QString length = metric ? QStringLiteral(" (cm)") : QStringLiteral(" (in)");
    return {QStringLiteral("Kind"),
            QStringLiteral("Length") + length,
            QStringLiteral("Rule"),
            QStringLiteral("Construction"),
            metric ? QStringLiteral("Wall (mm)") : QStringLiteral("Wall (in)"),
            QStringLiteral("Largest diameter") + length,
            metric ? QStringLiteral("Weight (kg)") : QStringLiteral("Weight (lb)"),
            QStringLiteral("CG from inner end") + length};
}

// The false flag picks centimetres for the metric length; walls pass true for millimetres.
QString lengthCellText(const TypedValue& length, bool metric) { return shownText(length, metric, false, 1, 1); }
QString wallCellText(const TypedValue& wall, bool metric) { return shownText(wall, metric, true, 3, 1); }
QString lengthEditText(const TypedValue& length, bool metric) { return editText(length, metric, false); }
QString wallEditText(const TypedValue& wall, bool metric) { return editText(wall, metric, true); }

QString diameterText(double inches, bool metric)
{
    return metric ? platform::fixedText(inches * CentimetresPerInch, 2) + QStringLiteral(" cm")
                  : platform::fixedText(inches, 3) + QStringLiteral(" in");
}

// A row without a result still gets three texts, so the column count holds. A largest diameter of
// 3.36 in reads 3.360, or 8.53 in metric.
QStringList sparResultTexts(const std::optional<SparResult>& result, bool metric)
{
    if (!result)
        return {NoResult.toString(), NoResult.toString(), NoResult.toString()};
    return {platform::fixedText(metric ? result->largest * CentimetresPerInch : result->largest, metric ? 2 : 3),
            platform::fixedText(metric ? result->weight * KilogramsPerPound : result->weight, 2),
            lengthNumber(result->centre, metric)};
}

QStringList stationHeaderTexts(bool metric)
{
    const QString unit = metric ? QStringLiteral(" (cm)") : QStringLiteral(" (in)");
    return {QStringLiteral("Point"), QStringLiteral("Fraction"), QStringLiteral("Position") + unit,
            QStringLiteral("Diameter") + unit, QStringLiteral("Bore") + unit};
}

QList<QStringList> stationRowTexts(const SparResult& result, bool metric)
{
    const auto diameter = [metric](double inches) {
        return platform::fixedText(metric ? inches * CentimetresPerInch : inches, metric ? 2 : 3);
    };
    QList<QStringList> rows;
    // Cells follow the order of stationHeaderTexts. A solid spar's bore is 0 and leaves its cell
    // empty instead of showing a zero diameter.
    for (const SparStation& s : result.stations)
        rows.append({s.point ? QString::fromUtf8(s.point) : QString(), platform::fixedText(s.fraction, 3),
                     lengthNumber(s.position, metric), diameter(s.outer), s.bore > 0 ? diameter(s.bore) : QString()});
    return rows;
}

QString limitText(double inches, bool metric)
{
    return metric ? platform::DecimalText(inches * CentimetresPerInch, 7) + QStringLiteral(" cm")
                  : platform::DecimalText(inches, 7) + QStringLiteral(" in");
}

// Uses significant digits where the wall cell uses fixed decimals: 0.01 in is 0.254 mm, which one
// decimal would turn into 0.3.
QString wallLimitText(double inches, bool metric)
{
    return metric ? platform::DecimalText(inches * MillimetresPerInch, 7) + QStringLiteral(" mm")
                  : platform::DecimalText(inches, 7) + QStringLiteral(" in");
}

// Quotes the solid diameter, not the outer one, because firstTooThinStation compares twice the
// wall with the solid diameter.
QString stationNameText(const SparStation& station, bool metric)
{
    const QString where = station.point ? QString::fromUtf8(station.point)
                                        : platform::fixedText(station.fraction, 3) + QStringLiteral(" of the length");
    return where + QStringLiteral(", solid ") + diameterText(station.solid, metric);
}

} // namespace brastow::spars
