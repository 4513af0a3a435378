/*
 * Works out a sail plan from the typed rows of its table, and converts those rows to and from the
 * texts kept between runs. Each row's cells are read as inches and checked, the sail geometry
 * turns them into corners and an area, and the tack height lifts the result to its place on the
 * mast. Faults travel as sentences, an empty one meaning that the work may go on. The number cells
 * of a row follow the order of SailColumn from Luff onwards, so loops here turn an index into a
 * column by adding it to Luff.
 */
#include "SailPlan.h"

#include "platform/numbers/MastBounds.h"
#include "platform/numbers/NumberText.h"

#include <QLocale>

#include <algorithm>

namespace mastplan::sails {

namespace {

// Longer than any number a cell is meant to hold, and short enough that a
// kept text of any size costs nothing to read.
constexpr qsizetype LongestCellText = 64;

// The column as a fault names it.
QString sideName(SailColumn column)
{
    switch (column) {
    case SailColumn::Luff: return QStringLiteral("luff");
    case SailColumn::Foot: return QStringLiteral("foot");
    case SailColumn::Leech: return QStringLiteral("leech");
    case SailColumn::Head: return QStringLiteral("head");
    case SailColumn::Angle: return QStringLiteral("angle");
    case SailColumn::TackHeight: return QStringLiteral("tack height");
    default: return {};
    }
}

// Why a typed number cannot be used; empty when it can.
QString numberFault(const TypedCell& cell, SailColumn column, int rowNumber)
{
    const QString side = sideName(column);
    if (cell.text.trimmed().isEmpty())
        return QStringLiteral("Enter the %1 of row %2.").arg(side).arg(rowNumber);
    // Read in inches whatever unit was typed, so the limit below compares like with like.
    const std::optional<double> value = cellValue(cell, column);
    if (!value)
        return QStringLiteral("The %1 of row %2 is not a number.").arg(side).arg(rowNumber);
    // The angle returns here because the length checks that follow do not apply to it. Both ends
    // are refused: 180 is a fault, 179.5 is not.
    if (column == SailColumn::Angle)
        return *value > 0 && *value < 180
            ? QString()
            : QStringLiteral("The angle of row %1 must lie between 0° and 180°.").arg(rowNumber);
    if (column == SailColumn::TackHeight && *value < 0)
        return QStringLiteral("The tack height of row %1 must not be negative.").arg(rowNumber);
    // A tack height of 0 is allowed, a side of 0 is not.
    if (column != SailColumn::TackHeight && !(*value > 0))
        return QStringLiteral("The %1 of row %2 must be more than 0.").arg(side).arg(rowNumber);
    if (!platform::withinLimit(*value, platform::MaxMastLengthInches))
        return QStringLiteral("The %1 of row %2 is longer than any mast.").arg(side).arg(rowNumber);
    return {};
}

QString geometryFault(SailFault fault, int rowNumber)
{
    switch (fault) {
    case SailFault::FootAndLeechDoNotMeet:
        return QStringLiteral("The foot and leech of row %1 do not meet.").arg(rowNumber);
    case SailFault::HeadAndLeechDoNotMeet:
        return QStringLiteral("The head and leech of row %1 do not meet.").arg(rowNumber);
    case SailFault::PeakForwardOfLuff:
        return QStringLiteral("The peak of row %1 lies at or forward of the luff: the sail would be concave.")
            .arg(rowNumber);
    case SailFault::None: break;
    }
    return {};
}

// Stops at the row's first fault, leaving `area` unset; callers test `area` to tell whether the
// sail was worked out.
SailResult workOutRow(const SailRow& row, int rowNumber)
{
    SailResult result;
    // Starts at zero, so a triangular sail passes 0 for head and angle. Whatever is typed in those
    // two cells is neither read nor reported.
    std::array<double, NumberColumns> v{};
    for (int i = 0; i < NumberColumns; ++i) {
        const auto column = SailColumn(int(SailColumn::Luff) + i);
        if (!appliesTo(column, row.shape))
            continue;
        result.fault = numberFault(row.numbers[std::size_t(i)], column, rowNumber);
        if (!result.fault.isEmpty())
            return result;
        // The value is there to dereference because numberFault gives an empty text only after
        // reading the same cell.
        v[std::size_t(i)] = *cellValue(row.numbers[std::size_t(i)], column);
    }
    auto at = [&v](SailColumn c) { return v[std::size_t(numberIndex(c))]; };
    const SailSides sides{row.shape,
                          at(SailColumn::Luff),
                          at(SailColumn::Foot),
                          at(SailColumn::Leech),
                          at(SailColumn::Head),
                          at(SailColumn::Angle)};
    const SailCorners corners = sailCorners(sides);
    result.fault = geometryFault(corners.fault, rowNumber);
    if (!result.fault.isEmpty())
        return result;
    const double tack = at(SailColumn::TackHeight);
    SailArea area = sailArea(corners.corners);
    // The geometry puts the tack at height 0. Lifting changes heights only: a centre 40 above the
    // tack, with the tack at 30, ends at 70, and the area stays the same.
    area.centre.y += tack;
    result.area = area;
    for (const SailPoint& p : corners.corners)
        result.corners.push_back({p.x, p.y + tack});
    return result;
}

} // namespace

// Writes the fewest digits that read back as the same double, with a decimal point and no exponent
// whatever the user's locale.
QString fullValueText(double value) { return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest); }

double perInch(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Centimetre: return 2.54;
    case LengthUnit::Millimetre: return 25.4;
    case LengthUnit::Inch: break;
    }
    return 1;
}

QString unitName(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Centimetre: return QStringLiteral("cm");
    case LengthUnit::Millimetre: return QStringLiteral("mm");
    case LengthUnit::Inch: break;
    }
    return QStringLiteral("in");
}

// Needs the exact text unitName gives, unlike the kind and shape names, which may differ in case
// and outer spaces.
std::optional<LengthUnit> unitNamed(const QString& name)
{
    for (LengthUnit unit : {LengthUnit::Inch, LengthUnit::Centimetre, LengthUnit::Millimetre}) {
        if (name == unitName(unit))
            return unit;
    }
    return std::nullopt;
}

bool isLength(SailColumn column)
{
    // The angle is taken out because it is a number cell like the lengths but has no unit to
    // convert.
    return column >= SailColumn::Luff && column <= SailColumn::TackHeight && column != SailColumn::Angle;
}

bool appliesTo(SailColumn column, SailShape shape)
{
    return shape == SailShape::FourSided || (column != SailColumn::Head && column != SailColumn::Angle);
}

QString kindText(SailKind kind)
{
    return kind == SailKind::Mainsail ? QStringLiteral("Mainsail") : QStringLiteral("Topsail");
}

QString shapeText(SailShape shape)
{
    return shape == SailShape::Triangular ? QStringLiteral("Triangular") : QStringLiteral("Four-sided");
}

std::optional<SailKind> kindNamed(const QString& text)
{
    for (SailKind kind : {SailKind::Mainsail, SailKind::Topsail}) {
        if (text.trimmed().compare(kindText(kind), Qt::CaseInsensitive) == 0)
            return kind;
    }
    return std::nullopt;
}

std::optional<SailShape> shapeNamed(const QString& text)
{
    for (SailShape shape : {SailShape::Triangular, SailShape::FourSided}) {
        if (text.trimmed().compare(shapeText(shape), Qt::CaseInsensitive) == 0)
            return shape;
    }
    return std::nullopt;
}

std::optional<double> cellValue(const TypedCell& cell, SailColumn column)
{
    return cellValueIn(cell, column, LengthUnit::Inch);
}

std::optional<double> cellValueIn(const TypedCell& cell, SailColumn column, LengthUnit unit)
{
    // A value already in the wanted unit comes back untouched, free of rounding. Otherwise 250 mm
    // asked for in centimetres is 250 * (2.54 / 25.4) = 25.
    const std::optional<double> value = platform::plainDecimal(cell.text);
    if (!value || !isLength(column) || cell.unit == unit)
        return value;
    // One factor between the two units, so that centimetres and millimetres
    // convert without a detour through inches.
    return *value * (perInch(unit) / perInch(cell.unit));
}

// A kept row has a single unit for all its lengths, while its cells may each have their own. Cells
// that agree keep their unit; a mixed row, or one with no lengths, is written in `shown`. With
// `shown` as centimetres, a luff of 300 cm keeps its text and a foot of 2000 mm becomes 200 cm.
QList<QStringList> keptRows(const SailRows& rows, LengthUnit shown)
{
    QList<QStringList> kept;
    for (const SailRow& row : rows) {
        std::optional<LengthUnit> unit;
        bool mixed = false;
        for (int i = 0; i < NumberColumns; ++i) {
            const TypedCell& cell = row.numbers[std::size_t(i)];
            if (!isLength(SailColumn(int(SailColumn::Luff) + i)) || cell.text.trimmed().isEmpty())
                continue;
            // Comparing with the previous filled cell is enough, as `mixed` stays true once two
            // neighbours differ.
            mixed = mixed || (unit && *unit != cell.unit);
            unit = cell.unit;
        }
        const LengthUnit written = mixed || !unit ? shown : *unit;
        QStringList texts{kindText(row.kind), shapeText(row.shape)};
        for (int i = 0; i < NumberColumns; ++i) {
            const auto column = SailColumn(int(SailColumn::Luff) + i);
            const TypedCell& cell = row.numbers[std::size_t(i)];
            const std::optional<double> value = cellValueIn(cell, column, written);
            // Only a readable length in another unit is rewritten. Everything else keeps its typed
            // text, even one that is no number, so an unfinished row survives being kept.
            texts << (isLength(column) && cell.unit != written && value ? fullValueText(*value) : cell.text);
        }
        // The unit goes last, at index InputColumns, where rowsFromKept looks for it.
        texts << unitName(written);
        kept << texts;
    }
    return kept;
}

SailRows rowsFromKept(const QList<QStringList>& kept)
{
    SailRows rows;
    for (const QStringList& texts : kept) {
        // Counts the rows taken, so skipped ones do not use up the limit.
        if (int(rows.size()) == MaxSails)
            break;
        // Must come before the cells are indexed below.
        if (texts.size() != InputColumns + 1)
            continue;
        const std::optional<SailKind> kind = kindNamed(texts[0]);
        const std::optional<SailShape> shape = shapeNamed(texts[1]);
        const std::optional<LengthUnit> unit = unitNamed(texts[InputColumns]);
        // An unknown name drops the whole row. Of several mainsails the first is taken and later
        // ones are dropped, as mainsailOf sees the rows accepted so far.
        if (!kind || !shape || !unit || (*kind == SailKind::Mainsail && mainsailOf(rows)))
            continue;
        SailRow row{*kind, *shape, {}};
        for (int i = 0; i < NumberColumns; ++i)
            row.numbers[std::size_t(i)] = {texts[int(SailColumn::Luff) + i].left(LongestCellText), *unit};
        rows.push_back(row);
    }
    return rows;
}

SailPlanResult workOut(const SailRows& rows)
{
    SailPlanResult plan;
    double area = 0, momentX = 0, momentY = 0;
    // One failed row, or no rows at all, leaves the plan without a total, so a partial sum is
    // never shown as the whole.
    bool whole = !rows.empty();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SailResult sail = workOutRow(rows[r], int(r) + 1);
        if (sail.area) {
            area += sail.area->area;
            // The common centre is weighted by area: 300 square inches centred at x = 10 and 100
            // at x = 30 give (3000 + 3000) / 400 = 15.
            momentX += sail.area->area * sail.area->centre.x;
            momentY += sail.area->area * sail.area->centre.y;
        } else {
            whole = false;
            plan.faults << sail.fault;
        }
        // A failed sail is added too, which keeps `sails` in step with `rows`; mainsailLuffLoad
        // finds its sail by the row's index.
        plan.sails.push_back(std::move(sail));
    }
    if (whole && area > 0)
        plan.total = SailArea{area, {momentX / area, momentY / area}};
    return plan;
}

// The pointer leads into `rows` itself, so it lasts only while they are unchanged, and its
// distance from rows.data() is the row's index.
const SailRow* mainsailOf(const SailRows& rows)
{
    const auto found =
        std::find_if(rows.begin(), rows.end(), [](const SailRow& r) { return r.kind == SailKind::Mainsail; });
    return found == rows.end() ? nullptr : &*found;
}

} // namespace mastplan::sails
