/*
 * Lays a finished stave schedule out as a report in headed blocks or as comma-separated text; the
 * rows, cutting list and weights arrive already worked out. leftOutRows first condenses the taper
 * check's faults to one record per table row, and both outputs then carry those records beside the
 * schedule. Values are held in inches and pounds and turn into text in the unit asked for, which
 * the report takes from its design and the CSV from its argument.
 */
#include "ScheduleReport.h"

#include "ScheduleTexts.h"

namespace korvane::schedule {

// The unit is added here because weightText gives the figure alone. A design without a wood ends
// at the unit, as in "8.43 lb", with no comma left hanging.
QString designWeightText(const DesignWeight& design, bool metric)
{
    QString text = weightText(design.pounds, metric) + (metric ? QStringLiteral(" kg") : QStringLiteral(" lb"));
    if (!design.wood.isEmpty())
        text += QStringLiteral(", ") + design.wood;
    return text;
}

namespace {

// An empty result is an ordinary state, since a loaded file may leave every option button off, so
// it gets a text of its own.
QString constructionName(const DesignInputs& inputs)
{
    const std::optional<Option> construction =
        selectedConstruction([&](Option option) { return inputs.isSelected(option); });
    return construction ? QString::fromLatin1(captionOf(*construction)) : QStringLiteral("none selected");
}

} // namespace

QString weightCaption(bool metric) { return metric ? QStringLiteral("Weight (kg)") : QStringLiteral("Weight (lb)"); }

QString centreCaption(bool metric)
{
    return metric ? QStringLiteral("Centre of gravity above the foot (mm)")
                  : QStringLiteral("Centre of gravity above the foot (in)");
}

// The thickness rule comes in as text because DesignInputs does not hold it. The wall line shows
// the percentage setting, not the stored fraction that the section sizes are worked out from.
platform::report::Report::Fields designFields(const DesignInputs& design, const QString& staves)
{
    return {
        {QStringLiteral("Number of sections"), QString::number(design.sections)},
        {QStringLiteral("Construction"), constructionName(design)},
        {QStringLiteral("Minimum wall thickness"), QStringLiteral("%1 % of the diameter").arg(design.wallPercent)},
        {QStringLiteral("Staves"), staves},
        {QStringLiteral("Units"), design.metric ? QStringLiteral("millimetres") : QStringLiteral("inches")},
    };
}

// Faults are merged only with the record added last, so the check must list the faults of a row
// next to each other. Faults on 0-based rows 2, 2 and 5 give two records, rows 3 and 6, the first
// with both reasons joined by "; ".
std::vector<LeftOutRow> leftOutRows(const TaperCheck& check, const std::function<QString(int row, int column)>& shown)
{
    std::vector<LeftOutRow> rows;
    for (const CellFault& fault : check.faults) {
        if (rows.empty() || rows.back().row != fault.row + 1) {
            rows.push_back({fault.row + 1, shown(fault.row, 0), shown(fault.row, 1), fault.reason});
            continue;
        }
        rows.back().reason += QStringLiteral("; ") + fault.reason;
    }
    return rows;
}

namespace {

// The reason is filled in last, so a per cent sign followed by a digit inside it is not taken for
// a place marker.
QString leftOutNote(const LeftOutRow& row)
{
    return QStringLiteral("left out, row %1: %2").arg(row.row).arg(row.reason);
}

} // namespace

QByteArray scheduleCsv(const std::vector<StaveRow>& rows, const std::vector<LeftOutRow>& leftOut, bool metric)
{
    const QStringList header = scheduleCsvHeaderTexts(metric);
    QList<QStringList> lines;
    for (const StaveRow& row : rows)
        lines << scheduleRowTexts(row, metric);
    for (const LeftOutRow& row : leftOut) {
        // Starting from a blank line as wide as the header keeps the columns aligned and puts the
        // note in the last one, under "Note". Height and diameter go in as the table shows them,
        // without conversion.
        QStringList line(header.size(), QString());
        line[0] = row.height;
        line[1] = row.diameter;
        line.back() = leftOutNote(row);
        lines << line;
    }
    return platform::report::csvBytes(header, lines);
}

// The table headers name no units, so a reader depends on the "Units" line of the design block,
// which comes first.
platform::report::Report scheduleReport(const ScheduleReportInputs& in)
{
    const bool metric = in.design.metric;
    platform::report::Report report(QStringLiteral("Stave Schedule"));
    report.addHeading(QStringLiteral("Design"));
    platform::report::Report::Fields design = designFields(in.design, in.staves);
    // The saw is set once for the whole mast, so the angle goes with the design.
    design.append({QStringLiteral("Saw cut-out angle"), sawAngleText(in.design)});
    report.addFields(design);

    report.addHeading(QStringLiteral("Taper"));
    QList<QStringList> taper;
    for (const StaveRow& row : in.rows)
        taper << QStringList{heightText(row.height, metric), lengthText(row.diameter, metric)};
    report.addTable({QStringLiteral("Height"), QStringLiteral("Diameter")}, taper);
    // The heading and its table appear only when some row was left out, so a complete taper gives
    // no empty block.
    if (!in.leftOut.empty()) {
        // Never dropped silently: each row the schedule has no station for.
        report.addHeading(QStringLiteral("Taper rows left out"));
        QList<QStringList> left;
        for (const LeftOutRow& row : in.leftOut)
            left << QStringList{QString::number(row.row), row.height, row.diameter, row.reason};
        report.addTable(
            {QStringLiteral("Row"), QStringLiteral("Height"), QStringLiteral("Diameter"), QStringLiteral("Reason")},
            left);
    }

    report.addHeading(QStringLiteral("Schedule"));
    QList<QStringList> rows;
    for (const StaveRow& row : in.rows)
        rows << scheduleRowTexts(row, metric);
    report.addTable(scheduleHeaderTexts(), rows);

    report.addHeading(QStringLiteral("Cutting list"));
    // The allowances the list was worked out with, then the list: one block,
    // so that it stays on one page with its heading.
    platform::report::Report::Fields cutting = in.cuttingInputs;
    // Without rows there is no list to show, and the block then holds just the inputs.
    if (!in.rows.empty())
        cutting += cuttingListFields(in.cutting, metric);
    report.addFields(cutting);

    report.addHeading(QStringLiteral("Weight as built"));
    platform::report::Report::Fields weight{{QStringLiteral("Wood"), in.wood}};
    // A weight that is not valid leaves the wood as the only line here, so its zero figures are
    // not printed as results.
    if (in.weight.valid) {
        weight << std::pair{weightCaption(metric), weightText(in.weight.weight, metric)};
        weight << std::pair{centreCaption(metric), centreText(in.weight.centre, metric)};
    }
    // The imported design's weight does not depend on the schedule's own being valid, and it names
    // its own wood, which may differ from the one above.
    if (in.designWeight) {
        weight << std::pair{QStringLiteral("Imported design, hollow stayed"),
                            designWeightText(*in.designWeight, metric)};
        weight << std::pair{QStringLiteral("Its centre of gravity"), centreText(in.designWeight->centre, metric)};
    }
    report.addFields(weight);
    return report;
}

} // namespace korvane::schedule
