/*
 * Lays the finished texts of a strength check out as a printable report, section by section in
 * reading order. Nearly all figures arrive already formatted in StrengthTexts; the inputs are
 * formatted by inputFields, and long notes are broken into short lines on the way.
 */
#include "StrengthReport.h"

namespace mastplan {

namespace {

// A note as lines short enough for the page's text width, broken between
// words.
platform::report::Report::Fields noteLines(const QString& note)
{
    // Lines are filled greedily: a word moves to the next line only when it would pass this count.
    constexpr qsizetype MaxCharacters = 72;
    platform::report::Report::Fields lines;
    QString line;
    for (const QString& word : note.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the joining space: 66 characters and a word of 5 make 72 and stay together, a
        // word of 6 breaks. A word longer than the limit gets a line to itself, uncut.
        if (!line.isEmpty() && line.size() + 1 + word.size() > MaxCharacters) {
            lines.append({QString(), line});
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // Adds the last, unfinished line; an empty note gives no lines at all.
    if (!line.isEmpty())
        lines.append({QString(), line});
    return lines;
}

} // namespace

platform::report::Report strengthReport(const platform::report::Report::Fields& design, const StrengthInputs& inputs,
                                        TextUnits units, const StrengthTexts& texts)
{
    platform::report::Report report(windowTitle());
    report.addHeading(QStringLiteral("Design"));
    report.addFields(design);
    report.addHeading(QStringLiteral("Boat and rig"));
    report.addFields(inputFields(inputs, units, texts.mastTypeChosen));
    report.addHeading(QStringLiteral("Wood"));
    report.addFields(texts.woodFields);
    report.addHeading(QStringLiteral("Results"));
    platform::report::Report::Fields results;
    for (const ResultText& result : texts.results)
        results.append({result.caption, result.text});
    report.addFields(results);
    report.addFields(noteLines(foreAndAftNote()));
    report.addHeading(QStringLiteral("Bending along the unstayed mast"));
    report.addFields({{QString(), heldNote()}});
    report.addTable(texts.bendingHeader, texts.bendingRows);
    report.addHeading(QStringLiteral("Buckling of the stayed panels"));
    report.addTable(texts.bucklingHeader, texts.bucklingRows);
    report.addFields(noteLines(staysNote()));
    // Without rig loads the whole section goes, heading and note included.
    if (!texts.rigLoadsRows.isEmpty()) {
        report.addHeading(QStringLiteral("Rig loads"));
        // An index outside the list gives an empty text here instead of a failed access.
        report.addFields({{QStringLiteral("Shrouds"), shroudLayoutItems().value(int(inputs.shrouds))},
                          {QStringLiteral("Wire safety factor"), QString::number(inputs.wireSafety, 'f', 1)},
                          {texts.shroudDesignLoadCaption, texts.shroudDesignLoad}});
        report.addTable(texts.rigLoadsHeader, texts.rigLoadsRows);
        report.addFields(noteLines(rigLoadsNote()));
    }
    report.addHeading(QStringLiteral("Warnings"));
    platform::report::Report::Fields warnings;
    for (const QString& warning : texts.warnings)
        warnings.append(noteLines(warning));
    // Keeps the heading from standing over nothing.
    if (warnings.isEmpty())
        warnings.append({QString(), QStringLiteral("None.")});
    report.addFields(warnings);
    platform::report::Report::Fields fixed;
    for (const QString& line : fixedLines())
        fixed.append({QString(), line});
    report.addFields(fixed);
    return report;
}

} // namespace mastplan
