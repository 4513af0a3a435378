/*
 * Turns the schedule's numbers into the texts that its table, CSV and report show. Headers, tool
 * tips and row texts are parallel lists matched by position alone, so a column added, moved or
 * removed in one must change in the others too. Lengths come in as inches and are multiplied by
 * unitFactor on the way out, except in taperCellText, whose value is already in the unit shown.
 */
#include "ScheduleTexts.h"

#include "korvane/calc/CutOutAngle.h"
#include "platform/numbers/NumberText.h"
#include "platform/numbers/Rounding.h"

namespace korvane::schedule {

using platform::formatNumber;
using platform::single;

double unitFactor(bool metric) { return metric ? double(MetricUnitFactor) : 1.0; }

QStringList scheduleHeaderTexts()
{
    // The CSV export also relies on this order: it writes a left-out row's height and diameter to
    // the first two columns and its reason to the last.
    return {QStringLiteral("Height"),          QStringLiteral("Diameter"),
            QStringLiteral("Stave width"),     QStringLiteral("Width taper"),
            QStringLiteral("Stave thickness"), QStringLiteral("Inner cut"),
            QStringLiteral("Outer uncut"),     QStringLiteral("Wall"),
            QStringLiteral("Wall %"),          QStringLiteral("Note")};
}

QStringList scheduleHeaderToolTips()
{
    return {QStringLiteral("Height of the station above the foot of the mast"),
            QStringLiteral("Outer diameter of the mast at the station"),
            QStringLiteral("Width of each stave at the station"),
            QStringLiteral("Width taken off the unslotted edge of the stave, against the widest station"),
            QStringLiteral("Thickness of each stave"),
            QStringLiteral("Inner cut: the depth of the cut on the stave's inner face"),
            QStringLiteral("Outer uncut: what stays of the outer face after the cut"),
            QStringLiteral("Wall thickness of the mast at the station"),
            QStringLiteral("Wall thickness as a percentage of the diameter"),
            QStringLiteral("What to watch at the station, such as a closed bore")};
}

QStringList scheduleCsvHeaderTexts(bool metric)
{
    QStringList header = scheduleHeaderTexts();
    // With ten headers the loop below reaches columns 0 to 7. It finds the two without a unit by
    // their place at the end, so a new length column has to go before "Wall %".
    const QString unit = metric ? QStringLiteral(" (mm)") : QStringLiteral(" (in)");
    // Every column but the wall's percentage and the note is a length.
    for (qsizetype column = 0; column + 2 < header.size(); ++column)
        header[column] += unit;
    return header;
}

QString lengthText(double inches, bool metric) { return formatNumber(unitFactor(metric) * inches, u"0.000"); }

QString heightText(double inches, bool metric)
{
    return metric ? formatNumber(unitFactor(true) * inches, u"0") : formatNumber(inches, u"0.0");
}

// No unit factor is applied, because the cell keeps the number as typed: 76.2 in a millimetre
// diameter cell reads "76.2". Heights take one decimal in either unit, unlike heightText, which
// drops it in millimetres.
QString taperCellText(double value, TaperColumn column, bool metric)
{
    if (column == TaperColumn::Height)
        return formatNumber(value, u"0.0");
    return formatNumber(value, metric ? u"0.0" : u"0.000");
}

QString sawAngleText(const DesignInputs& design)
{
    return sectionCutOutAngleText(design.sections, design.isSelected(Option::optNoInsert));
}

QString rowNote(const StaveRow& row)
{
    // Solid is tested first because such a row passes the other test too: its wall equals the
    // radius, which is 50 % of the diameter.
    if (row.solid)
        return QStringLiteral("solid");
    // The unrounded percentage is compared, so exactly 25 gets no note while 25.04 gets one
    // although its column reads "25.0".
    if (row.wallPercent > WallNoteAbovePercent)
        return QStringLiteral("wall over 25 %");
    return QString();
}

// The columns that the sections window shows from single-precision stores
// (diameter, wall, outer uncut) are formatted from the single product, as
// there, so a row at a diameter the window can show reads exactly as it does.
QStringList scheduleRowTexts(const StaveRow& row, bool metric)
{
    const double unit = unitFactor(metric);
    auto singleText = [&](double inches) { return formatNumber(platform::single(unit * inches), u"0.000"); };
    return {heightText(row.height, metric),
            singleText(row.diameter),
            lengthText(row.width, metric),
            lengthText(row.widthTaper, metric),
            lengthText(row.thickness, metric),
            lengthText(row.innerCut, metric),
            singleText(row.outerUncut),
            singleText(row.wall),
            formatNumber(row.wallPercent, u"0.0"),
            rowNote(row)};
}

} // namespace korvane::schedule
