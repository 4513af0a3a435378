// The stave schedule's arithmetic: rows per construction and rule, the rows
// the sections window can show, the closed bore, the cutting list, the
// weight as built, the taper table's cells and the import of a mast design.
#include "korvane/calc/CutOutAngle.h"
#include "korvane/schedule/CuttingList.h"
#include "korvane/schedule/ScheduleTexts.h"
#include "CalcFixture.h"
#include "korvane/schedule/StaveSchedule.h"
#include "korvane/schedule/TaperStations.h"
#include "tests/support/TestMain.h"
#include "korvane/schedule/WeightAsBuilt.h"

#include "platform/numbers/NumberText.h"
#include "brastow/import/MastDesignImport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace korvane;
using namespace korvane::schedule;

// The data tables keep the rule in a QVariant, which needs the type declared to Qt. The macro
// specialises a Qt template, so it stands outside the namespaces and spells the full name.
Q_DECLARE_METATYPE(korvane::schedule::ThicknessRule)

namespace {

// The design of the worked example: sail area 100, length 216, masthead
// taper from 144, no foot taper, "Inshore Cruiser", "Sitka Spruce ",
// "Normal Wall 20% Dia".
const QList<QByteArray> ExampleDesign{"216", "144", "0", "100", "0", "0", "0", "1", "3", "2"};

// Imports a mast file of these lines, as the schedule's import does.
brastow::ImportedDesign importLines(const QList<QByteArray>& lines)
{
    // The folder is deleted when the function returns, so the import has to finish reading inside
    // this call.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("design.mst"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(lines.join("\r\n") + "\r\n") < 0)
        qFatal("cannot write %s", qPrintable(path));
    // Closing writes out what QFile still buffers; the import opens the file again by its path and
    // would otherwise find it short.
    file.close();
    return brastow::importMastDesign(path);
}

// Builds inputs with exactly one option set. The option is used as an index into four flags, so
// "none" cannot be passed here; noOptionSelected clears the flags afterwards instead.
DesignInputs inputsWith(Option option, int sections = 8, int percent = 20, bool metric = false)
{
    DesignInputs inputs;
    inputs.sections = static_cast<std::int16_t>(sections);
    // The fraction is a float, so 20 % is the float nearest to 0.2. Formulas checked against the
    // schedule have to start from this value, not from a double 0.2.
    inputs.wallFraction = static_cast<float>(percent) / 100.0f;
    inputs.wallPercent = percent;
    inputs.selected = {false, false, false, false};
    inputs.selected[static_cast<std::size_t>(option)] = true;
    inputs.metric = metric;
    return inputs;
}

// Twelve stations from 0 to 216 in, the foot at index 0, the start of the masthead taper at 7 and
// the masthead at 11.
std::vector<Station> exampleStations() { return importLines(ExampleDesign).stations; }

// Texts of the columns a row shares with the worked example: diameter,
// width, width taper, thickness, inner cut, outer uncut, wall, wall %.
QStringList exampleColumns(const StaveRow& row, bool metric)
{
    // Text 0 is the height, and the note follows these eight columns.
    QStringList texts = scheduleRowTexts(row, metric);
    return texts.mid(1, 8);
}

// The area integral by a fine midpoint sum, independent of the stations'
// exactness argument.
std::pair<double, double> midpointIntegral(const std::vector<StaveRow>& rows, int n, double (*inner)(double R, void*),
                                           void* context)
{
    // Sums slices between neighbouring stations and returns the volume with the height of its
    // centre. The centre is moment over volume, so the rows must enclose some material: with fewer
    // than two rows it would be 0 / 0.
    double volume = 0, moment = 0;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const int steps = 20000;
        const double z0 = rows[i].height, z1 = rows[i + 1].height;
        const double dz = (z1 - z0) / steps;
        for (int k = 0; k < steps; ++k) {
            // Each slice is measured at its middle, where the errors of a straight slope cancel
            // and the rest shrinks with the square of the slice height.
            const double z = z0 + (k + 0.5) * dz;
            const double R =
                rows[i].outerRadius + (rows[i + 1].outerRadius - rows[i].outerRadius) * (z - z0) / (z1 - z0);
            const double r = inner(R, context);
            // A round outside less a regular n-sided bore whose corners lie at radius r. With R =
            // 1, r = 0.5 and n = 8 that is 3.1416 - 4 * 0.25 * 0.7071 = 2.4345.
            const double a = std::numbers::pi * R * R - n / 2.0 * r * r * std::sin(2 * std::numbers::pi / n);
            volume += a * dz;
            moment += a * z * dz;
        }
    }
    return {volume, moment / volume};
}

} // namespace

// Stations, imported or written out, go through staveRows with the inputs and a thickness rule;
// the rows then feed the texts, cuttingList and weightAsBuilt. The expected figures come from
// three places: literals of the worked example, formulas and a numerical integral written out
// here, and the sections window's own calculation run through its fixture. checkTaper stands in
// front for typed cells and importMastDesign for mast files, and their tests check what they turn
// away.
class ScheduleStavesTest : public QObject {
    Q_OBJECT
private slots:
    void importedStations();
    void workedRows_data();
    void workedRows();
    void noOptionSelected();
    void constantThicknessFormulas_data();
    void constantThicknessFormulas();
    void rowsTheWindowCanShow();
    void boreCloses();
    void cuttingListWorkedNumbers();
    void cuttingListBoards_data();
    void cuttingListBoards();
    void weightWorkedExample();
    void weightAgainstNumericalIntegral_data();
    void weightAgainstNumericalIntegral();
    void hostileCells_data();
    void hostileCells();
    void limitsInBothUnits();
    void overflowingInputs_data();
    void overflowingInputs();
    void refusedDesigns_data();
    void refusedDesigns();
    void sawCutOutAngle_data();
    void sawCutOutAngle();
};

void ScheduleStavesTest::importedStations()
{
    const brastow::ImportedDesign design = importLines(ExampleDesign);
    QVERIFY(design.ok);
    QStringList heights, diameters;
    for (const Station& s : design.stations) {
        heights << heightText(s.height, false);
        diameters << QString::number(s.diameter, 'f', 5);
    }
    // The heights are the tenths of 216 in, 21.6 apart, with the taper start at 144 in added
    // between 129.6 and 151.2.
    QCOMPARE(heights,
             QStringList({"0.0", "21.6", "43.2", "64.8", "86.4", "108.0", "129.6", "144.0", "151.2", "172.8", "194.4",
                          "216.0"}));
    QCOMPARE(diameters.first(), QStringLiteral("2.37120"));
    // The masthead has 0.6 of the foot's diameter: 2.37120 * 0.6 = 1.42272.
    QCOMPARE(diameters.last(), QStringLiteral("1.42272"));
    // The wood is the ninth line of ExampleDesign, a position in the list of woods counted from 0.
    QCOMPARE(design.woodIndex, 3);
    // This is the hollow weight that comes with the design. weightAsBuilt works from the stave
    // rows and gives other figures for the same stations, 9.23 or 8.91 by rule.
    QCOMPARE(weightText(design.hollowWeight, false), QStringLiteral("8.43"));
    QCOMPARE(centreText(design.hollowCentre, false), QStringLiteral("97.3"));
}

void ScheduleStavesTest::workedRows_data()
{
    QTest::addColumn<Option>("option");
    QTest::addColumn<ThicknessRule>("rule");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("note");
    const auto thick = ThicknessRule::ConstantThickness;
    const auto fraction = ThicknessRule::ConstantWallFraction;
    const Option sym = Option::optSymmetricalLayout;
    // With R = 1.1856 and a wall of 20 % of the diameter, 0.474, the bore's corner radius is
    // 0.711. The thickness is 1.1856 - 0.711 * cos 22.5° = 0.528, the width 2 * 1.1856 * tan 22.5°
    // = 0.982 and the inner cut 0.528 * tan 22.5° = 0.219.
    QTest::newRow("symmetrical foot") << sym << thick << false << 0 << QStringList{"2.371", "0.982", "0.000", "0.528",
                                                                                   "0.219", "0.000", "0.474", "20.0"}
                                      << "";
    // Row 7 is the station where the taper starts, so it still has the foot's full diameter and no
    // width taper.
    QTest::newRow("symmetrical below taper start")
        << sym << thick << false << 7
        << QStringList{"2.371", "0.982", "0.000", "0.528", "0.219", "0.000", "0.474", "20.0"} << "";
    QTest::newRow("symmetrical 151.2") << sym << thick << false << 8 << QStringList{"2.276", "0.943", "0.039", "0.528",
                                                                                    "0.219", "0.000", "0.478", "21.0"}
                                       << "";
    // The stave keeps the foot's 0.528 while R falls to 0.711, so the bore shrinks to (0.711 -
    // 0.528) / cos 22.5° = 0.198. The wall is then 0.513, or 36.1 % of the diameter, which brings
    // the note.
    QTest::newRow("symmetrical top") << sym << thick << false << 11 << QStringList{"1.423", "0.589", "0.393", "0.528",
                                                                                   "0.219", "0.000", "0.513", "36.1"}
                                     << "wall over 25 %";
    QTest::newRow("no insert top") << Option::optNoInsert << thick << false << 11
                                   << QStringList{"1.423", "0.589", "0.393", "0.528", "0.219", "0.000", "0.513", "36.1"}
                                   << "wall over 25 %";
    // Min Insert measures the width along the chord, 2R sin 22.5° = 0.544, and so leaves R * (1 -
    // cos 22.5°) = 0.054 of the outside uncut.
    QTest::newRow("min insert top") << Option::OptMinInsert << thick << false << 11
                                    << QStringList{"1.423", "0.544", "0.363", "0.528",
                                                   "0.196", "0.054", "0.513", "36.1"}
                                    << "wall over 25 %";
    // The width here is made of two parts, 2r sin 22.5° + 0.528 * sin 45° = 0.152 + 0.374 = 0.525,
    // and there is no inner cut.
    QTest::newRow("asymmetrical top") << Option::OptAsymmetricalLayout << thick << false << 11
                                      << QStringList{"1.423", "0.525", "0.393", "0.528",
                                                     "0.000", "0.155", "0.513", "36.1"}
                                      << "wall over 25 %";
    // Under a constant wall fraction the stave thins with the mast: 0.528 * 0.6 = 0.317, and the
    // wall stays at 20 %.
    QTest::newRow("wall fraction top") << sym << fraction << false << 11
                                       << QStringList{"1.423", "0.589", "0.393", "0.317",
                                                      "0.131", "0.000", "0.285", "20.0"}
                                       << "";
    // Lengths are multiplied by 25.4, while the wall percentage is a ratio and reads the same as
    // in inches.
    QTest::newRow("millimetres top") << sym << thick << true << 11
                                     << QStringList{"36.137", "14.968", "9.979",  "13.421",
                                                    "5.559",  "0.000",  "13.038", "36.1"}
                                     << "wall over 25 %";
}

void ScheduleStavesTest::workedRows()
{
    QFETCH(Option, option);
    QFETCH(ThicknessRule, rule);
    QFETCH(bool, metric);
    QFETCH(int, row);
    QFETCH(QStringList, texts);
    QFETCH(QString, note);
    const std::vector<StaveRow> rows = staveRows(exampleStations(), inputsWith(option, 8, 20, metric), rule);
    // Also guards the indexing below: a failed QCOMPARE leaves the test before row 11 is read from
    // a shorter list.
    QCOMPARE(rows.size(), std::size_t(12));
    QCOMPARE(exampleColumns(rows[row], metric), texts);
    QCOMPARE(rowNote(rows[row]), note);
    // Heights show in whole millimetres: 216 in is 5486.4 mm, shown as 5486.
    if (metric)
        QCOMPARE(scheduleRowTexts(rows[11], true).first(), QStringLiteral("5486"));
}

// With no option selected the rows take the branches the section
// calculation takes then: the third width, the plain inner cut, no uncut.
void ScheduleStavesTest::noOptionSelected()
{
    DesignInputs none = inputsWith(Option::optNoInsert);
    // inputsWith has to be given some option, so the flag it set is cleared again here.
    none.selected = {false, false, false, false};
    const std::vector<StaveRow> rows = staveRows({{0, 2.0}, {100, 1.5}}, none, ThicknessRule::ConstantThickness);
    QCOMPARE(exampleColumns(rows[0], false),
             QStringList({"2.000", "0.774", "0.000", "0.446", "0.185", "0.000", "0.400", "20.0"}));
    const StaveRow& top = rows[1];
    const double h = Pi / 8;
    const double T0 = rows[0].thickness;
    // 0.75 is the top station's outer radius. T0 comes from the larger station below, since a
    // constant thickness is fixed at the largest diameter.
    const double r = (0.75 - T0) / std::cos(h);
    QCOMPARE(top.width, 2 * r * std::sin(h) + T0 * std::sin(2 * h));
    QCOMPARE(top.innerCut, T0 * std::tan(h));
    QCOMPARE(top.outerUncut, 0.0);
}

void ScheduleStavesTest::constantThicknessFormulas_data()
{
    QTest::addColumn<Option>("option");
    QTest::addColumn<int>("sections");
    QTest::newRow("no insert 5") << Option::optNoInsert << 5;
    QTest::newRow("symmetrical 8") << Option::optSymmetricalLayout << 8;
    QTest::newRow("min insert 7") << Option::OptMinInsert << 7;
    QTest::newRow("asymmetrical 10") << Option::OptAsymmetricalLayout << 10;
}

// Each construction's width, cuts and wall at a smaller station, against
// the formulas written out here.
void ScheduleStavesTest::constantThicknessFormulas()
{
    QFETCH(Option, option);
    QFETCH(int, sections);
    const std::vector<StaveRow> rows =
        staveRows({{0, 6.0}, {50, 4.5}}, inputsWith(option, sections, 22), ThicknessRule::ConstantThickness);
    // The constant matters: 3.14159 is off full pi by about 8 parts in ten million, while QCOMPARE
    // allows doubles about one part in 10^12.
    const double h = 3.14159 / sections;
    const double T0 = rows[0].thickness;
    const double R = 2.25;
    // The stave's flat inner face lies T0 below the outer radius, and dividing by cos h goes from
    // the middle of that face to the bore's corner. For 8 sections T0 is 1.448, so r = (2.25 -
    // 1.448) / 0.924 = 0.868 and the wall 1.382.
    const double r = (R - T0) / std::cos(h);
    const double t = R - r;
    double width = 0, innerCut = 0, outerUncut = 0;
    switch (option) {
    case Option::optNoInsert:
    case Option::optSymmetricalLayout: width = 2 * R * std::tan(h), innerCut = T0 * std::tan(h), outerUncut = 0; break;
    case Option::OptMinInsert:
        width = 2 * R * std::sin(h), innerCut = t * std::sin(h), outerUncut = R * (1 - std::cos(h));
        break;
    case Option::OptAsymmetricalLayout:
        width = 2 * r * std::sin(h) + T0 * std::sin(2 * h), innerCut = 0, outerUncut = T0 * (1 - std::cos(2 * h));
        break;
    }
    const StaveRow& row = rows[1];
    QCOMPARE(row.thickness, T0);
    QCOMPARE(row.innerRadius, r);
    QCOMPARE(row.wall, t);
    QCOMPARE(row.width, width);
    // QCOMPARE's tolerance for doubles is relative and so vanishes next to 0, which some
    // constructions expect here. Adding 1 to both sides turns it into an absolute tolerance of
    // about 10^-12.
    QCOMPARE(row.innerCut + 1, innerCut + 1);
    QCOMPARE(row.outerUncut + 1, outerUncut + 1);
    // The width taper is measured from the lowest row, which here is the largest one too.
    QCOMPARE(row.widthTaper, rows[0].width - width);
    QCOMPARE(row.wallPercent, 100 * t / 4.5);
    QVERIFY(!row.solid);
}

// Every diameter the sections window can show, at every wall setting,
// section count and option (and none): the largest row under both rules and
// every row under a constant wall fraction read exactly as the window's
// boxes.
void ScheduleStavesTest::rowsTheWindowCanShow()
{
    test::SectionFixture window;
    // The loops go through 85,140 settings, and none of the checks reads the recorded calls.
    window.controls.recordCalls = false;
    auto boxes = [&] {
        const auto& t = window.controls.texts;
        return QStringList{t[int(Box::txtMastDiameter)], t[int(Box::txtSectionWidth)], t[int(Box::txtSectionThickness)],
                           t[int(Box::txtInnerCut)],     t[int(Box::txtOuterUncut)],   t[int(Box::txtWallThickness)]};
    };
    // Leaves out text 3, the width taper, for which boxes() has no counterpart. The order has to
    // match that of boxes(), as the two lists are compared position by position.
    auto columns = [](const StaveRow& row, bool metric) {
        const QStringList t = scheduleRowTexts(row, metric);
        return QStringList{t[1], t[2], t[4], t[5], t[6], t[7]};
    };
    int compared = 0;
    // Choices 0 to 3 select one option each; 4 leaves all of them off.
    for (int choice = 0; choice <= 4; ++choice) {
        window.controls.options = {false, false, false, false};
        if (choice < 4)
            window.controls.options[choice] = true;
        for (int metric = 0; metric <= 1; ++metric) {
            window.controls.metrics = metric;
            // Setting the field alone does not run the handler, so the click is passed on by hand
            // before the texts are read.
            window.calc.chkMetrics_Click();
            for (int sections = 5; sections <= 10; ++sections) {
                for (int wall = 15; wall <= 25; ++wall) {
                    window.setInputs(16, wall, sections);
                    // Taken once per wall and section count: the diameter reaches staveRows
                    // through the stations, not through these inputs.
                    const DesignInputs inputs = inputsOf(window.calc, window.controls);
                    // The bar counts eighths of an inch, so 16 to 144 is 2 to 18 in, 129
                    // positions.
                    for (int d = 16; d <= 144; ++d) {
                        window.setBar(Bar::hsbMastDiameter, d);
                        const double diameter = d / 8.0;
                        const QStringList shown = boxes();
                        // The largest station under both rules, and a
                        // station below a larger one under a constant wall
                        // fraction.
                        const StaveRow thick =
                            staveRows({{0, diameter}, {100, 1.0}}, inputs, ThicknessRule::ConstantThickness)[0];
                        const StaveRow largest =
                            staveRows({{0, diameter}, {100, 1.0}}, inputs, ThicknessRule::ConstantWallFraction)[0];
                        // 18.5 in is above the bar's largest 18 in, so the station compared is
                        // never the largest one. Its row still has to match the window, because
                        // under this rule a row depends on its own diameter alone.
                        const StaveRow below =
                            staveRows({{0, 18.5}, {100, diameter}}, inputs, ThicknessRule::ConstantWallFraction)[1];
                        if (columns(thick, metric) != shown || columns(largest, metric) != shown
                            || columns(below, metric) != shown) {
                            QFAIL(qPrintable(
                                QStringLiteral("choice %1 metric %2 sections %3 wall %4 diameter %5: %6 / %7 / %8 / %9")
                                    .arg(choice)
                                    .arg(metric)
                                    .arg(sections)
                                    .arg(wall)
                                    .arg(d)
                                    .arg(columns(thick, metric).join(' '), columns(largest, metric).join(' '),
                                         columns(below, metric).join(' '), shown.join(' '))));
                        }
                        ++compared;
                    }
                }
            }
        }
    }
    // Guards against a loop bound that quietly skips cases: 5 choices, 2 units, 6 section counts,
    // 11 walls and 129 diameters.
    QCOMPARE(compared, 5 * 2 * 6 * 11 * 129);
}

void ScheduleStavesTest::boreCloses()
{
    const DesignInputs inputs = inputsWith(Option::optSymmetricalLayout, 8, 25);
    // The stations are given out of order on purpose. The largest, 3 in, sets the thickness: the
    // bore's corner radius there is 0.75, so T0 = 1.5 - 0.75 * cos 22.5° = 0.807.
    const std::vector<StaveRow> rows =
        staveRows({{120, 1.5}, {0, 3.0}, {60, 2.25}}, inputs, ThicknessRule::ConstantThickness);
    QCOMPARE(rows[0].height, 0.0); // height order
    QVERIFY(!rows[0].solid);
    QVERIFY(!rows[1].solid);
    // At 1.5 in the outer radius of 0.75 is less than the 0.807 of the stave, so no bore is left
    // and the wall is the whole radius. At 2.25 in the radius of 1.125 still leaves one open.
    QVERIFY(rows[2].solid);
    QCOMPARE(rows[2].innerRadius, 0.0);
    QCOMPARE(rows[2].wall, 0.75);
    QCOMPARE(rowNote(rows[2]), QStringLiteral("solid"));
    QCOMPARE(scheduleRowTexts(rows[2], false).last(), QStringLiteral("solid"));
    // A constant wall fraction never closes the bore.
    for (const StaveRow& row : staveRows({{0, 3.0}, {120, 1.5}}, inputs, ThicknessRule::ConstantWallFraction))
        QVERIFY(!row.solid);
}

void ScheduleStavesTest::cuttingListWorkedNumbers()
{
    const std::vector<StaveRow> rows =
        staveRows(exampleStations(), inputsWith(Option::optSymmetricalLayout), ThicknessRule::ConstantThickness);
    const CuttingList list = cuttingList(rows, 8, defaultCuttingInputs(false));
    QStringList values;
    for (const auto& field : cuttingListFields(list, false))
        values << field.second;
    // The 8 staves and a spare make 9, and 216 in of mast with 2 in added make 218. The stock per
    // stave is 218 plus one scarf of 6.34, or 224.34. Nine widths of 1.17 give 10.53, and 224.34 *
    // 1.17 * 0.653 * 9 / 144 gives the 10.72 board feet.
    QCOMPARE(values, QStringList({"9", "218.00", "6.34", "2", "224.34", "1.17", "0.65", "10.53", "10.72"}));
    QCOMPARE(cuttingListFields(list, false).last().first, QStringLiteral("Volume (board feet)"));
    QCOMPARE(cuttingListFields(list, true).at(1).second, QStringLiteral("5537")); // 218 in
    QCOMPARE(cuttingListFields(list, true).last().second, QString::number(list.volume * LitresPerCubicInch, 'f', 1));
}

void ScheduleStavesTest::cuttingListBoards_data()
{
    QTest::addColumn<double>("board");
    QTest::addColumn<int>("pieces");
    // A board of exactly the stave's length needs no scarf, so the limit itself still counts as
    // one piece.
    QTest::newRow("stave fits one board") << 218.0 << 1;
    QTest::newRow("just too short") << 217.99 << 2;
    // Each board after the first adds its length less a scarf of 6.34: two reach 193.66 in, short
    // of 218, and three reach 287.32.
    QTest::newRow("three pieces") << 100.0 << 3;
    // Such a board would add nothing beyond its own joint, so no number of pieces is enough; 0
    // marks that case.
    QTest::newRow("board no longer than a scarf") << 6.0 << 0;
}

void ScheduleStavesTest::cuttingListBoards()
{
    QFETCH(double, board);
    QFETCH(int, pieces);
    const std::vector<StaveRow> rows =
        staveRows(exampleStations(), inputsWith(Option::optSymmetricalLayout), ThicknessRule::ConstantThickness);
    CuttingInputs inputs;
    inputs.boardLength = board;
    const CuttingList list = cuttingList(rows, 8, inputs);
    QCOMPARE(list.pieces, pieces);
    if (pieces > 0) {
        // One joint fewer than pieces, and each joint uses up a scarf's length of stock.
        QCOMPARE(list.stockPerStave, list.staveLength + (pieces - 1) * list.scarfLength);
        // Every piece but the last reaches a scarf's length into the next.
        QVERIFY(pieces * board - (pieces - 1) * list.scarfLength >= list.staveLength - 1e-9);
    } else {
        // The 0 is not shown as a number; the field gives the reason instead.
        QCOMPARE(cuttingListFields(list, false).at(3).second, QStringLiteral("board shorter than a scarf"));
    }
    // Without rows there is nothing to cut, whatever the section count says.
    QVERIFY(cuttingList({}, 8, inputs).staves == 0);
}

void ScheduleStavesTest::weightWorkedExample()
{
    const double sitka = woods()[3].density;
    // Woods are picked by position, here and in mast files, so a second position is checked by
    // name to catch a reordered list.
    QCOMPARE(woods()[1].name, QStringLiteral("Eastern White Spruce"));
    const DesignInputs inputs = inputsWith(Option::optSymmetricalLayout);
    // The same rule has to go to staveRows and to weightAsBuilt, which takes it beside the rows.
    // The wall fraction thins the staves towards the masthead, so that mast is lighter and its
    // centre lower.
    for (auto [rule, weight, centre] : {std::tuple{ThicknessRule::ConstantThickness, "9.23", "100.4"},
                                        std::tuple{ThicknessRule::ConstantWallFraction, "8.91", "97.1"}}) {
        const MastWeight w = weightAsBuilt(staveRows(exampleStations(), inputs, rule), inputs, rule, sitka);
        QVERIFY(w.valid);
        QCOMPARE(weightText(w.weight, false), QString::fromLatin1(weight));
        QCOMPARE(centreText(w.centre, false), QString::fromLatin1(centre));
        QCOMPARE(weightText(w.weight, true), platform::formatNumber(w.weight * 0.4536, u"0.00"));
    }
}

void ScheduleStavesTest::weightAgainstNumericalIntegral_data()
{
    QTest::addColumn<ThicknessRule>("rule");
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("percent");
    QTest::addColumn<double>("topDiameter");
    QTest::newRow("constant thickness, open bore") << ThicknessRule::ConstantThickness << 8 << 20 << 2.0;
    // The largest diameter of 4 in gives T0 = 2 - cos 30° = 1.134. The radius falls from 1.5 at
    // height 90 to 0.5 at 200 and passes 1.134 near 130, so the bore ends between two stations,
    // not at one.
    QTest::newRow("constant thickness, bore closes") << ThicknessRule::ConstantThickness << 6 << 25 << 1.0;
    QTest::newRow("wall fraction") << ThicknessRule::ConstantWallFraction << 10 << 15 << 1.5;
}

void ScheduleStavesTest::weightAgainstNumericalIntegral()
{
    QFETCH(ThicknessRule, rule);
    QFETCH(int, sections);
    QFETCH(int, percent);
    QFETCH(double, topDiameter);
    const DesignInputs inputs = inputsWith(Option::optSymmetricalLayout, sections, percent);
    // The largest station is the second, not the foot, which is why T0 is read from rows[1] below.
    const std::vector<StaveRow> rows = staveRows({{0, 3.5}, {40, 4.0}, {90, 3.0}, {200, topDiameter}}, inputs, rule);
    struct Context {
        ThicknessRule rule;
        DesignInputs inputs;
        double T0;
        double h;
    } context{rule, inputs, rows[1].thickness, 3.14159 / sections};
    // midpointIntegral takes a plain function pointer. A lambda converts to one only without
    // captures, so its values travel through the void pointer.
    auto inner = [](double R, void* p) {
        const auto& c = *static_cast<Context*>(p);
        // The wall is a fraction of the diameter, hence the factor 2 on the radius: at 15 % the
        // bore keeps 0.7 of R.
        const double r = c.rule == ThicknessRule::ConstantThickness ? (R - c.T0) / std::cos(c.h)
                                                                    : R * (1 - 2 * double(c.inputs.wallFraction));
        // Where the stave is thicker than the radius r comes out negative, and its square in the
        // area formula would take away a bore that does not exist. 0 makes the section solid.
        return r > 0 ? r : 0.0;
    };
    const auto [volume, centre] = midpointIntegral(rows, sections, inner, &context);
    const double density = woods()[0].density;
    const MastWeight w = weightAsBuilt(rows, inputs, rule, density);
    // The tolerance is relative to the weight and leaves room for the error of the midpoint sum.
    QVERIFY(std::fabs(w.weight - volume * density) < 1e-7 * w.weight);
    QVERIFY(std::fabs(w.centre - centre) < 1e-6 * centre);
}

void ScheduleStavesTest::hostileCells_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("status");
    QTest::newRow("height not a number") << "abc"
                                         << "2" << 0 << "Row 2: the height is not a number.";
    QTest::newRow("empty height") << ""
                                  << "2" << 0 << "Row 2: the height is not a number.";
    QTest::newRow("nan") << "nan"
                         << "2" << 0 << "Row 2: the height is not a number.";
    QTest::newRow("infinite diameter") << "50"
                                       << "inf" << 1 << "Row 2: the diameter is not a number.";
    QTest::newRow("negative height") << "-1"
                                     << "2" << 0 << "Row 2: the height is negative.";
    // The first row of the table in hostileCells is at height 0, so this row collides with it.
    QTest::newRow("same height") << "0"
                                 << "2" << 0 << "Row 2: another station has the same height.";
    QTest::newRow("zero diameter") << "50"
                                   << "0" << 1 << "Row 2: the diameter must be above 0.";
    QTest::newRow("negative diameter") << "50"
                                       << "-3" << 1 << "Row 2: the diameter must be above 0.";
    QTest::newRow("diameter above 36") << "50"
                                       << "36.01" << 1 << "Row 2: the diameter is above 36 in.";
    // Above 0 but under the smallest diameter accepted, so it gets a message of its own instead of
    // the one for 0.
    QTest::newRow("diameter 0.0001") << "50"
                                     << "0.0001" << 1 << "Row 2: the diameter is below 0.001 in.";
    // A valid number in C++ notation, but cells take no exponents. "1e400" and the "3e11" of
    // overflowingInputs are refused on the same ground, before their size counts.
    QTest::newRow("exponent") << "1e1"
                              << "2" << 0 << "Row 2: the height is not a number.";
    QTest::newRow("thousands separator") << "1,000"
                                         << "2" << 0 << "Row 2: the height is not a number.";
    // Minus zero equals 0 as a number, so it is reported as a repeated height, not as a negative
    // one.
    QTest::newRow("minus zero") << "-0"
                                << "2" << 0 << "Row 2: another station has the same height.";
    QTest::newRow("huge") << "1e400"
                          << "2" << 0 << "Row 2: the height is not a number.";
    QTest::newRow("height above 10000") << "10000.01"
                                        << "2" << 0 << "Row 2: the height is above 10000 in.";
    QTest::newRow("height 3e11") << "300000000000"
                                 << "2" << 0 << "Row 2: the height is above 10000 in.";
}

void ScheduleStavesTest::hostileCells()
{
    QFETCH(QString, height);
    QFETCH(QString, diameter);
    QFETCH(int, column);
    QFETCH(QString, status);
    // The bad row stands between two good ones, so the check also shows that the rows on either
    // side survive it.
    const TaperCheck check = checkTaper({{"0", "3"}, {height, diameter}, {"100", "2"}}, false);
    QCOMPARE(check.status, status);
    QCOMPARE(check.faults.size(), std::size_t(1));
    // Faults count rows from 0, while the status text counts from 1: fault row 1 is "Row 2".
    QCOMPARE(check.faults[0].row, 1);
    QCOMPARE(int(check.faults[0].column), column);
    QCOMPARE(check.stations, (std::vector<Station>{{0, 3}, {100, 2}}));

    const TaperCheck alone = checkTaper({{"0", "3"}, {height, diameter}}, false);
    // One good station is left, but a mast needs two, so the list comes back empty and the status
    // gains a second sentence. staveRows accepts the empty list and returns no rows.
    QVERIFY(alone.stations.empty());
    QVERIFY(alone.status.endsWith(QStringLiteral("At least two valid stations are needed.")));
    QVERIFY(staveRows(alone.stations, inputsWith(Option::optNoInsert), ThicknessRule::ConstantThickness).empty());
}

// The limits themselves are stations, in either unit.
void ScheduleStavesTest::limitsInBothUnits()
{
    QVERIFY(checkTaper({{"0", "36"}, {"100", "0.001"}}, false).faults.empty());
    // The metric limits are the inch limits times 25.4: 36 in is 914.4 mm, 0.001 in is 0.0254 mm
    // and 10000 in is 254000 mm. Rounding in the conversion must not push a limit out of its own
    // range.
    QVERIFY(checkTaper({{"0", "914.4"}, {"2540", "1"}}, true).faults.empty());
    QVERIFY(checkTaper({{"0", "36"}, {"10000", "1"}}, false).faults.empty());
    QVERIFY(checkTaper({{"0", "914.4"}, {"254000", "1"}}, true).faults.empty());
    QVERIFY(checkTaper({{"0", "0.0254"}, {"254000", "1"}}, true).faults.empty());
    QCOMPARE(checkTaper({{"0", "0.0253"}, {"254000", "1"}}, true).status,
             QStringLiteral("Row 1: the diameter is below 0.0254 mm. At least two valid stations are needed."));
    QCOMPARE(checkTaper({{"0", "914.4"}, {"254001", "1"}}, true).status,
             QStringLiteral("Row 2: the height is above 254000 mm. At least two valid stations are needed."));
    QCOMPARE(checkTaper({{"0", "914.5"}, {"2540", "1"}}, true).status,
             QStringLiteral("Row 1: the diameter is above 914.4 mm. At least two valid stations are needed."));
    double inches = 0;
    // Writes a diameter as a metric cell and reads it back into inches. The text is rounded, so
    // the result is compared within a tolerance.
    QVERIFY(readStationCell(stationCellText(2.3712, true), true, &inches));
    QVERIFY(std::fabs(inches - 2.3712) < 1e-6);
}

// Typed values that once overflowed the piece count or the weight: whatever
// reaches the schedule, its texts are numbers and its counts are not negative.
void ScheduleStavesTest::overflowingInputs_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<double>("board");
    QTest::addColumn<QString>("pieces");
    // The height is refused, so the stations at 0 and 100 remain, and a stave of about 102 in fits
    // one board of 144 in.
    QTest::newRow("height 3e11") << "3e11"
                                 << "2" << 144.0 << "1";
    QTest::newRow("height 1e308") << "1e308"
                                  << "2" << 144.0 << "1";
    QTest::newRow("height at the limit") << "10000"
                                         << "2" << 144.0 << "75";
    QTest::newRow("smallest diameter") << "50"
                                       << "0.001" << 144.0 << "1";
    // Each further board gains a billionth of an inch, so the count would run far past any integer
    // type; the text stops at a bound instead.
    QTest::newRow("board only just longer than a scarf") << "10000"
                                                         << "2" << -1.0 << "more than 10000";
    // Cut down to 10000 in, the board is just shorter than the stave, which is the 10000 in mast
    // with its allowance, so a second piece is needed.
    QTest::newRow("board 1e308, taken as 10000") << "10000"
                                                 << "2" << 1e308 << "2";
    QTest::newRow("board not a number") << "50"
                                        << "2" << std::nan("") << "board shorter than a scarf";
    QTest::newRow("board infinite") << "50"
                                    << "2" << HUGE_VAL << "1";
}

void ScheduleStavesTest::overflowingInputs()
{
    QFETCH(QString, height);
    QFETCH(QString, diameter);
    QFETCH(double, board);
    QFETCH(QString, pieces);
    const DesignInputs inputs = inputsWith(Option::optSymmetricalLayout);
    const TaperCheck check = checkTaper({{"0", "3"}, {height, diameter}, {"100", "2"}}, false);
    const std::vector<StaveRow> rows = staveRows(check.stations, inputs, ThicknessRule::ConstantThickness);
    QVERIFY(!rows.empty());
    CuttingInputs cutting;
    // -1 stands for a board a billionth of an inch longer than the scarf.
    cutting.boardLength = board < 0 ? MaxScarfRatio * rows.front().thickness + 1e-9 : board;
    cutting.scarfRatio = MaxScarfRatio;
    const CuttingList list = cuttingList(rows, inputs.sections, cutting);
    QVERIFY(list.pieces >= 0);
    QCOMPARE(cuttingListFields(list, false).at(3).second, pieces);

    QStringList texts;
    for (bool metric : {false, true}) {
        // The first nine texts are the numbers; the note after them is left out.
        for (const StaveRow& row : rows)
            texts << scheduleRowTexts(row, metric).mid(0, 9);
        for (const auto& field : cuttingListFields(list, metric))
            texts << field.second;
        const MastWeight weight = weightAsBuilt(rows, inputs, ThicknessRule::ConstantThickness, woods()[0].density);
        QVERIFY(weight.valid);
        texts << weightText(weight.weight, metric) << centreText(weight.centre, metric);
    }
    // An overflow or an undefined result shows as "inf" or "nan" once formatted, and a wrapped
    // count as a minus sign, so the texts reveal faults from each step before them.
    for (const QString& text : texts) {
        QVERIFY2(!text.contains(QLatin1String("inf"), Qt::CaseInsensitive)
                     && !text.contains(QLatin1String("nan"), Qt::CaseInsensitive) && !text.startsWith(u'-'),
                 qPrintable(text));
    }
}

void ScheduleStavesTest::refusedDesigns_data()
{
    // Counts lines from 0, as an index into ExampleDesign, while the reasons count from 1.
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("length out of range") << 0 << QByteArray("500")
                                         << "line 1, 500, is outside the range 48 to 480 of the mast length";
    // Cut to 16 bits 99999 would become -31073; the reason has to quote the number as it stands in
    // the file.
    QTest::newRow("length beyond 16 bits")
        << 0 << QByteArray("99999") << "line 1, 99999, is outside the range 48 to 480 of the mast length";
    // The limits depend on earlier lines: the masthead taper may start no higher than the length,
    // 216, and the foot taper no higher than the masthead taper, 144.
    QTest::newRow("taper above length") << 1 << QByteArray("300")
                                        << "line 2, 300, is outside the range 0 to 216 of the masthead taper start";
    QTest::newRow("foot taper above taper")
        << 2 << QByteArray("150") << "line 3, 150, is outside the range 0 to 144 of the foot taper start";
    QTest::newRow("check state") << 5 << QByteArray("3") << "line 6, 3, is not a choice of the rig (0, 1 or 2)";
    QTest::newRow("wood past the list") << 8 << QByteArray("4")
                                        << "line 9, 4, is not a position in the list of types of wood (-1 to 3)";
    QTest::newRow("not a number") << 3 << QByteArray("sail") << "line 4 is not a number";
    QTest::newRow("last line not a number") << 9 << QByteArray("nan") << "line 10 is not a number";
    QTest::newRow("last line beyond 16 bits")
        << 9 << QByteArray("99999") << "line 10, 99999, is not a position in the list of yacht types (-1 to 6)";
    // An empty text means that the line is removed, not that it is blank.
    QTest::newRow("nine lines") << 9 << QByteArray() << "it ends before its tenth line";
}

void ScheduleStavesTest::refusedDesigns()
{
    QFETCH(int, line);
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    QList<QByteArray> lines = ExampleDesign;
    if (text.isEmpty())
        lines.removeAt(line);
    else
        lines[line] = text;
    const brastow::ImportedDesign design = importLines(lines);
    QVERIFY(!design.ok);
    QCOMPARE(design.reason, reason);
    // A refused design brings no stations at all, even when the faulty line is the last one.
    QVERIFY(design.stations.empty());
}

void ScheduleStavesTest::sawCutOutAngle_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("option"); // -1: none selected
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QString>("text");
    // No Insert halves the angle between neighbouring staves and shows one decimal; the other
    // constructions use the full 360 / n with three. For 7 sections that is 25.7 against 51.429.
    QTest::newRow("8, No Insert: half of 360 / 8") << 8 << int(Option::optNoInsert) << 22.5 << "22.5 deg";
    QTest::newRow("8, Min. Insert") << 8 << int(Option::OptMinInsert) << 45.0 << "45.000 deg";
    QTest::newRow("8, Symmetrical Layout") << 8 << int(Option::optSymmetricalLayout) << 45.0 << "45.000 deg";
    QTest::newRow("8, Asymmetrical Layout") << 8 << int(Option::OptAsymmetricalLayout) << 45.0 << "45.000 deg";
    QTest::newRow("8, none selected") << 8 << -1 << 45.0 << "45.000 deg";
    QTest::newRow("7, No Insert") << 7 << int(Option::optNoInsert) << 180.0 / 7 << "25.7 deg";
    QTest::newRow("7, Symmetrical Layout") << 7 << int(Option::optSymmetricalLayout) << 360.0 / 7 << "51.429 deg";
    QTest::newRow("5, Min. Insert") << 5 << int(Option::OptMinInsert) << 72.0 << "72.000 deg";
    QTest::newRow("10, No Insert") << 10 << int(Option::optNoInsert) << 18.0 << "18.0 deg";
}

// The saw's cut-out angle depends on the number of sections and the
// construction alone: the closed form, and the sections window's own text.
void ScheduleStavesTest::sawCutOutAngle()
{
    QFETCH(int, sections);
    QFETCH(int, option);
    QFETCH(double, degrees);
    QFETCH(QString, text);
    // The plain joint is the one case that is halved. With no option selected, -1, the full angle
    // applies.
    const bool plainJoint = option == int(Option::optNoInsert);
    QVERIFY(std::fabs(cutOutAngle(halfSectionAngle(sections), plainJoint) - degrees) < 1e-12);

    test::SectionFixture window;
    window.setBar(Bar::hsbSections, sections);
    // An index of -1 leaves the window without a selected option.
    window.selectIndex(option);
    QCOMPARE(sawAngleText(inputsOf(window.calc, window.controls)), text);
    // The window's box holds the number alone, so the unit is added before the comparison.
    QCOMPARE(window.text(Box::txtAngle) + QStringLiteral(" deg"), text);
}

MAST_TEST_MAIN(ScheduleStavesTest)
#include "tst_schedule_staves.moc"
