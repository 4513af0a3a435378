/*
 * Turns the plan's typed cells and results into the texts shown in the table, the labels and the
 * report. Values stay in inches until they are formatted here, so changing the unit changes only
 * the texts. Table cells are rounded for reading, while editors get the full value, so that
 * opening one does not lose digits.
 */
#include "SailPlanTexts.h"

#include "platform/numbers/NumberText.h"

namespace mastplan::sails {

namespace {

const QString NoValue = QStringLiteral("\u2013");

constexpr double SquareInchesPerSquareFoot = 144;
constexpr double SquareMetresPerSquareInch = 0.0254 * 0.0254;

} // namespace

// The order must stay that of SailColumn, whose values are the column positions.
QStringList sailHeaderTexts(LengthUnit unit)
{
    const QString u = unitName(unit);
    return {QStringLiteral("Sail"),
            QStringLiteral("Shape"),
            QStringLiteral("Luff (%1)").arg(u),
            QStringLiteral("Foot (%1)").arg(u),
            QStringLiteral("Leech (%1)").arg(u),
            QStringLiteral("Head (%1)").arg(u),
            QStringLiteral("Angle (°)"),
            QStringLiteral("Tack height (%1)").arg(u),
            QStringLiteral("Area (%1)").arg(areaUnitName(unit)),
            QStringLiteral("CE height (%1)").arg(u),
            QStringLiteral("CE aft (%1)").arg(u)};
}

// The column must be a typed one: Area would give index 6, past the six numbers held.
QString shownCellText(const SailRow& row, SailColumn column, LengthUnit unit)
{
    if (column == SailColumn::Sail)
        return kindText(row.kind);
    if (column == SailColumn::Shape)
        return shapeText(row.shape);
    // A number may still be held for a column the shape does not use; it is hidden here, not
    // erased.
    if (!appliesTo(column, row.shape))
        return {};
    const TypedCell& cell = row.numbers[std::size_t(numberIndex(column))];
    const std::optional<double> value = cellValueIn(cell, column, unit);
    return value ? platform::fixedText(*value, 1) : cell.text;
}

// With 10.25 typed in inches and the table in centimetres, the cell shows 26.0 but the editor
// opens on about 26.035. Back in inches it opens on the typed 10.25.
QString editCellText(const SailRow& row, SailColumn column, LengthUnit unit)
{
    if (column < SailColumn::Luff || !appliesTo(column, row.shape))
        return shownCellText(row, column, unit);
    const TypedCell& cell = row.numbers[std::size_t(numberIndex(column))];
    // An angle is the same in every length unit, so its typed text is kept whatever the cell's
    // unit.
    if (!isLength(column) || cell.unit == unit)
        return cell.text;
    const std::optional<double> value = cellValueIn(cell, column, unit);
    return value ? fullValueText(*value) : cell.text;
}

QString areaUnitName(LengthUnit unit)
{
    return unit == LengthUnit::Inch ? QStringLiteral("sq ft") : QStringLiteral("m²");
}

// Both metric units share square metres: 1440 square inches is 10 sq ft, or about 0.93 m².
QString areaText(double squareInches, LengthUnit unit)
{
    return platform::fixedText(unit == LengthUnit::Inch ? squareInches / SquareInchesPerSquareFoot
                                                        : squareInches * SquareMetresPerSquareInch,
                               2);
}

QString lengthText(double inches, LengthUnit unit) { return platform::fixedText(inches * perInch(unit), 1); }

QStringList resultTexts(const SailResult& result, LengthUnit unit)
{
    // Three texts in either case, in the order of the last three columns: area, then the centre's
    // y, then its x.
    if (!result.area)
        return {NoValue, NoValue, NoValue};
    return {areaText(result.area->area, unit), lengthText(result.area->centre.y, unit),
            lengthText(result.area->centre.x, unit)};
}

// Unlike the table's cells, whose header names the unit, these carry it themselves.
TotalTexts totalTexts(const SailPlanResult& plan, LengthUnit unit)
{
    if (!plan.total)
        return {NoValue, NoValue, NoValue};
    const QString u = QLatin1Char(' ') + unitName(unit);
    return {areaText(plan.total->area, unit) + QLatin1Char(' ') + areaUnitName(unit),
            lengthText(plan.total->centre.y, unit) + u, lengthText(plan.total->centre.x, unit) + u};
}

QString outsideNote()
{
    return QStringLiteral("The sails set on this mast's luff only: headsails, whose luff lies on a stay, and the sails "
                          "of a second mast are outside this plan.");
}

QString windowTitle() { return QStringLiteral("Sail Plan"); }

} // namespace mastplan::sails
