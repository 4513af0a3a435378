/*
 * Lays out the stave schedule as a titled report: design, taper, schedule, cutting list and
 * weight, appended in reading order. scheduleReport drives the rest; designFields supplies the
 * first block, and the functions of ScheduleTexts turn the rows' inches into texts. One metric
 * flag, the design's own, picks the unit of the texts formatted here, while the staves text, the
 * wood and the cutting list's inputs arrive as ready texts and go in unchanged.
 */
#include "ScheduleReport.h"

#include "ScheduleTexts.h"

namespace korvane::schedule {

QString designWeightText(const DesignWeight& design, bool metric)
{
    // The unit is part of this text because the report's caption for it names none; the weight as
    // built carries its unit in weightCaption instead.
    QString text = weightText(design.pounds, metric) + (metric ? QStringLiteral(" kg") : QStringLiteral(" lb"));
    if (!design.wood.isEmpty())
        text += QStringLiteral(", ") + design.wood;
    return text;
}

namespace {

QString constructionName(const DesignInputs& inputs)
{
    // The option buttons may all be off after a file is loaded, so an empty result is a normal
    // state and gets its own text.
    const std::optional<Option> construction = selectedConstruction([&](Option option) { return inputs.isSelected(option); });
    return construction ? QString::fromLatin1(captionOf(*construction)) : QStringLiteral("none selected");
}

} // namespace

QString weightCaption(bool metric)
{
    return metric ? QStringLiteral("Weight (kg)") : QStringLiteral("Weight (lb)");
}

QString centreCaption(bool metric)
{
    return metric ? QStringLiteral("Centre of gravity above the foot (mm)")
                  : QStringLiteral("Centre of gravity above the foot (in)");
}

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
    // The taper is read from the schedule's rows, so both tables list the same stations in the
    // same order.
    for (const StaveRow& row : in.rows)
        taper << QStringList{heightText(row.height, metric), lengthText(row.diameter, metric)};
    report.addTable({QStringLiteral("Height"), QStringLiteral("Diameter")}, taper);

    report.addHeading(QStringLiteral("Schedule"));
    QList<QStringList> rows;
    for (const StaveRow& row : in.rows)
        rows << scheduleRowTexts(row, metric);
    report.addTable(scheduleHeaderTexts(), rows);

    report.addHeading(QStringLiteral("Cutting list"));
    // The allowances the list was worked out with, then the list: one block,
    // so that it stays on one page with its heading.
    platform::report::Report::Fields cutting = in.cuttingInputs;
    // Without rows the allowances are still printed, but no list worked out from them.
    if (!in.rows.empty())
        cutting += cuttingListFields(in.cutting, metric);
    report.addFields(cutting);

    report.addHeading(QStringLiteral("Weight as built"));
    platform::report::Report::Fields weight{{QStringLiteral("Wood"), in.wood}};
    if (in.weight.valid) {
        weight << std::pair{weightCaption(metric), weightText(in.weight.weight, metric)};
        weight << std::pair{centreCaption(metric), centreText(in.weight.centre, metric)};
    }
    // This does not depend on in.weight.valid: an imported design shows its own figures even when
    // the schedule's mast has no valid weight.
    if (in.designWeight) {
        weight << std::pair{QStringLiteral("Imported design, hollow stayed"), designWeightText(*in.designWeight, metric)};
        weight << std::pair{QStringLiteral("Its centre of gravity"), centreText(in.designWeight->centre, metric)};
    }
    report.addFields(weight);
    return report;
}

} // namespace korvane::schedule
