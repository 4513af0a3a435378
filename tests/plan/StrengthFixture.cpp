/*
 * Supplies the masts, units and inputs for strength checks and flattens the resulting texts into
 * strings that compare easily. Masts come from a fake brastow window or from a stave schedule of a
 * mast file that is written and imported on the spot. The units come from each program's own
 * function, and numbers passed to shownInputs must be in the units given with them. The functions
 * keep no state between calls.
 */
#include "StrengthFixture.h"

#include "tests/brastow/CalcFixture.h"

#include "brastow/plan/MastStrength.h"
#include "korvane/schedule/StaveMastStrength.h"
#include "brastow/import/MastDesignImport.h"

#include <QFile>
#include <QTemporaryDir>

namespace strengthtest {

mastplan::MastSet brastowMasts(const BrastowDesign& design)
{
    brastow::test::FakeWindow window;
    brastow::test::MastSetup setup;
    setup.sailArea = design.sailArea;
    setup.length = design.length;
    setup.taper = design.taper;
    setup.footTaper = design.footTaper;
    setup.jibHead = design.jibHead;
    setup.yachtType = design.yachtType;
    setup.woodType = design.woodType;
    setup.units = design.metric ? 1 : 0;
    // The setup has to be applied before the masts are taken, since they are read from the
    // window's calculation.
    window.apply(setup);
    return brastow::plan::strengthMastsOf(window.calculation);
}

mastplan::MastSet staveMast(korvane::schedule::ThicknessRule rule, int woodIndex)
{
    using namespace korvane::schedule;
    // Sail area 100, length 216, masthead taper from 144, Inshore Cruiser,
    // Sitka Spruce, Normal Wall, imported as the schedule imports a mast
    // file; the sections window at start-up.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("design.mst"));
    QFile file(path);
    // qFatal stops the run, as QVERIFY cannot be used in a function that returns a value.
    if (!file.open(QIODevice::WriteOnly) || file.write("216\r\n144\r\n0\r\n100\r\n0\r\n0\r\n0\r\n1\r\n3\r\n2\r\n") < 0)
        qFatal("cannot write %s", qPrintable(path));
    // Closing writes out the buffer; the import opens the file by its path and could otherwise
    // find it empty.
    file.close();
    const brastow::ImportedDesign design = brastow::importMastDesign(path);
    if (!design.ok)
        qFatal("the worked design does not import: %s", qPrintable(design.reason));
    const DesignInputs inputs;
    // The rows and the masts must be made from the same inputs and rule.
    return strengthMastOf(staveRows(design.stations, inputs, rule), inputs, rule, woodIndex);
}

mastplan::TextUnits brastowUnits(bool metric)
{
    brastow::test::FakeWindow window(false);
    window.calculation.UnitsFlag = metric ? 1 : 0;
    return brastow::plan::strengthUnitsOf(window.calculation);
}

mastplan::TextUnits korvaneUnits(bool metric)
{
    korvane::schedule::DesignInputs inputs;
    inputs.metric = metric;
    return korvane::schedule::strengthUnitsOf(inputs);
}

mastplan::StrengthInputs shownInputs(const std::array<double, 9>& shown, mastplan::TextUnits units,
                                     mastplan::Stepping stepping)
{
    mastplan::StrengthInputs inputs;
    // The position in the array decides which input a number belongs to, so the nine must follow
    // the order of AllStrengthInputs.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const mastplan::StrengthInput input = mastplan::AllStrengthInputs[i];
        mastplan::setInputValue(inputs, input, mastplan::internalValue(input, shown[i], units));
    }
    inputs.stepping = stepping;
    return inputs;
}

// Works on its own copy, so the caller's inputs stay as they are and calls can be nested to change
// several choices.
mastplan::StrengthInputs with(mastplan::StrengthInputs inputs, mastplan::StrengthChoice choice, int index)
{
    mastplan::setChoiceIndex(inputs, choice, index);
    return inputs;
}

QString resultText(const mastplan::StrengthTexts& texts, const QString& name)
{
    for (const mastplan::ResultText& result : texts.results)
        if (mastplan::objectNameOf(result) == name)
            return result.text;
    // A visible text instead of an empty one makes a misspelled name show up in the failed
    // comparison.
    return QStringLiteral("(no %1)").arg(name);
}

QString labelTexts(const mastplan::StrengthTexts& texts, const QStringList& names)
{
    QStringList parts;
    for (const QString& name : names)
        parts << name + QLatin1Char('=') + resultText(texts, name);
    return parts.join(QLatin1Char(' '));
}

QStringList everyText(const mastplan::StrengthTexts& texts)
{
    QStringList all;
    for (const mastplan::ResultText& result : texts.results)
        all << result.caption << result.text;
    all << texts.woodValues << texts.bendingHeader << texts.bucklingHeader << texts.warnings;
    for (const QStringList& row : texts.bendingRows)
        all << row;
    for (const QStringList& row : texts.bucklingRows)
        all << row;
    return all;
}

} // namespace strengthtest
