/*
 * Checks the dimensions of one mast section, from the stored numbers to the texts in the window.
 * Start values are compared at full precision, result texts over a table of diameters, walls,
 * section counts and layouts, and the corners of the first section in twips. One test leaves the
 * bars aside, sets the inputs as members and calls the calculation itself, to compare it with a
 * closed formula and with the separate function sectionSize. The remaining tests go through the
 * controls, where a change of input or option brings the recalculation.
 */
#include "PrintedFigure.h"
#include "CalcFixture.h"
#include "korvane/calc/SectionSize.h"
#include "tests/support/TestMain.h"

#include <QtTest>

#include <cmath>
#include <map>

using namespace korvane;
using korvane::test::matchesPrinted;
using korvane::test::SectionFixture;

namespace {

// Gives the caption used in the names of the result rows; a number outside 0 to 3 gives "none".
const char* optionCaption(int option)
{
    switch (option) {
    case 0: return "No Insert";
    case 1: return "Min. Insert";
    case 2: return "Symmetrical Layout";
    case 3: return "Asymmetrical Layout";
    }
    return "none";
}

} // namespace

class SectionDimensionsTest : public QObject {
    Q_OBJECT
private slots:
    void startupState_data();
    void startupState();
    void startupStoresSinglePrecision();
    void resultTexts_data();
    void resultTexts();
    void noOptionSelected_data();
    void noOptionSelected();
    void fourBoardPinwheel_data();
    void fourBoardPinwheel();
    void startupFirstSectionCorners();
};

void SectionDimensionsTest::startupState_data()
{
    // The figures can be followed by hand from radius 1, fraction 0.2 and 8 sections. The half
    // angle is 3.14159 / 8 = 0.39269875, the wall 0.2 of the diameter 2 = 0.4, and the inner
    // radius 1 - 0.4 = 0.6. The thickness is then 1 - 0.6 cos h = 0.44567 and the width 2 tan h =
    // 0.82843.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("printed");
    QTest::newRow("R") << "MastRadius"
                       << "1.0";
    QTest::newRow("WallFraction") << "WallFraction"
                                  << "0.200000003";
    QTest::newRow("h") << "HalfAngle"
                       << "0.39269875";
    QTest::newRow("t") << "WallThickness"
                       << "0.400000006";
    QTest::newRow("r") << "InnerRadius"
                       << "0.600000024";
    QTest::newRow("T") << "SectionThickness"
                       << "0.4456721544";
    QTest::newRow("SectionWidth") << "SectionWidth"
                                  << "0.8284263475";
    QTest::newRow("InnerCut") << "InnerCut"
                              << "0.1846032775";
    QTest::newRow("OuterUncut") << "OuterUncut"
                                << "0";
    QTest::newRow("SectionCount") << "SectionCount"
                                  << "8";
    QTest::newRow("UnitFactor") << "UnitFactor"
                                << "1.0";
}

void SectionDimensionsTest::startupState()
{
    QFETCH(QString, name);
    QFETCH(QString, printed);
    SectionFixture f;
    const SectionCalculation& c = f.calc;
    // Each member is widened to double so that one comparison serves them all; the widening is
    // exact and hides no rounding. A row name must be a key of this map, since at() throws on an
    // unknown one.
    const std::map<QString, double> values{
        {"MastRadius", c.MastRadius},       {"WallFraction", c.WallFraction}, {"HalfAngle", c.HalfAngle},
        {"WallThickness", c.WallThickness}, {"InnerRadius", c.InnerRadius},   {"SectionThickness", c.SectionThickness},
        {"SectionWidth", c.SectionWidth},   {"InnerCut", c.InnerCut},         {"OuterUncut", c.OuterUncut},
        {"SectionCount", c.SectionCount},   {"UnitFactor", c.UnitFactor},
    };
    const double value = values.at(name);
    // Seventeen digits in the message identify a double exactly, so a failure shows the last-digit
    // difference.
    QVERIFY2(matchesPrinted(value, printed), qPrintable(QString::number(value, 'g', 17)));
}

// The single-precision stores show in the last digits: 0.2 and 0.4 are their
// nearest floats, and the section thickness is a float held in a double.
void SectionDimensionsTest::startupStoresSinglePrecision()
{
    SectionFixture f;
    QCOMPARE(f.calc.WallFraction, 0.2f);
    // QCOMPARE lets doubles differ by about one part in 10^12. The gap between 0.2 and its nearest
    // float is about one part in 10^8, so a store in double precision would fail here.
    QCOMPARE(double(f.calc.WallFraction), 0.20000000298023224);
    QCOMPARE(double(f.calc.WallThickness), 0.40000000596046448);
    QCOMPARE(double(f.calc.InnerRadius), 0.60000002384185791);
    // Narrowing to float and widening again changes nothing only if the value already is a float.
    QCOMPARE(double(float(f.calc.SectionThickness)), f.calc.SectionThickness);
}

void SectionDimensionsTest::resultTexts_data()
{
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("wall");
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("texts"); // diameter, wall, width, thickness, inner cut, outer uncut, angle

    struct Row {
        int d, w, n, option;
        QStringList texts;
    };
    // The diameter is in eighths of an inch and the wall in percent of the diameter: 144 and 25
    // give 18.000 and 18 x 0.25 = 4.500. Options 0 and 2 share their lengths and differ in the
    // angle. Option 1 shows both an inner cut and an outer uncut, while option 3 has no inner cut.
    // For option 1 at 16, 20, 8 the width is 2 sin h = 0.765 and the outer uncut 1 - cos h =
    // 0.076.
    const Row rows[] = {
        {16, 20, 8, 0, {"2.000", "0.400", "0.828", "0.446", "0.185", "0.000", "22.5"}},
        {16, 20, 8, 2, {"2.000", "0.400", "0.828", "0.446", "0.185", "0.000", "45.000"}},
        {16, 20, 8, 1, {"2.000", "0.400", "0.765", "0.446", "0.153", "0.076", "45.000"}},
        {16, 20, 8, 3, {"2.000", "0.400", "0.774", "0.446", "0.000", "0.131", "45.000"}},
        {144, 25, 5, 0, {"18.000", "4.500", "13.078", "5.359", "3.894", "0.000", "36.0"}},
        {144, 25, 5, 2, {"18.000", "4.500", "13.078", "5.359", "3.894", "0.000", "72.000"}},
        {144, 25, 5, 1, {"18.000", "4.500", "10.580", "5.359", "2.645", "1.719", "72.000"}},
        {144, 25, 5, 3, {"18.000", "4.500", "10.387", "5.359", "0.000", "3.703", "72.000"}},
        {16, 15, 10, 0, {"2.000", "0.300", "0.650", "0.334", "0.109", "0.000", "18.0"}},
        {16, 15, 10, 2, {"2.000", "0.300", "0.650", "0.334", "0.109", "0.000", "36.000"}},
        {16, 15, 10, 1, {"2.000", "0.300", "0.618", "0.334", "0.093", "0.049", "36.000"}},
        {16, 15, 10, 3, {"2.000", "0.300", "0.629", "0.334", "0.000", "0.064", "36.000"}},
        {16, 20, 7, 0, {"2.000", "0.400", "0.963", "0.459", "0.221", "0.000", "25.7"}},
        {16, 20, 7, 2, {"2.000", "0.400", "0.963", "0.459", "0.221", "0.000", "51.429"}},
        {16, 20, 7, 1, {"2.000", "0.400", "0.868", "0.459", "0.174", "0.099", "51.429"}},
        {16, 20, 7, 3, {"2.000", "0.400", "0.880", "0.459", "0.000", "0.173", "51.429"}},
    };
    // The row name carries the inputs and the caption, which keeps the sixteen names distinct.
    for (const Row& r : rows)
        QTest::addRow("%d, %d, %d, %s", r.d, r.w, r.n, optionCaption(r.option))
            << r.d << r.w << r.n << r.option << r.texts;
}

void SectionDimensionsTest::resultTexts()
{
    QFETCH(int, diameter);
    QFETCH(int, wall);
    QFETCH(int, sections);
    QFETCH(int, option);
    QFETCH(QStringList, texts);
    SectionFixture f;
    // The option is selected before the bars move, so the bar changes themselves must calculate
    // for the layout in force.
    f.select(static_cast<Option>(option));
    f.setInputs(diameter, wall, sections);
    // The order of the boxes has to match the order of the texts in each row.
    const Box boxes[] = {Box::txtMastDiameter, Box::txtWallThickness, Box::txtSectionWidth, Box::txtSectionThickness,
                         Box::txtInnerCut,     Box::txtOuterUncut,    Box::txtAngle};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(f.text(boxes[i]), texts[i]);
    // These two boxes repeat the bar values as plain whole numbers, so they need no column of
    // their own.
    QCOMPARE(f.text(Box::txtPercentage), QString::number(wall));
    QCOMPARE(f.text(Box::txtSections), QString::number(sections));
}

// With every button cleared each test takes its last branch: the width of the
// asymmetrical layout, the inner cut of the symmetrical one, no outer uncut,
// and the full section angle.
void SectionDimensionsTest::noOptionSelected_data()
{
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("wall");
    QTest::addColumn<int>("sections");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("innerCut");
    // Each row mixes two layouts from resultTexts: at 16, 20, 8 the width 0.774 is that of option
    // 3 and the inner cut 0.185 that of option 2.
    QTest::newRow("16, 20, 8") << 16 << 20 << 8 << "0.774"
                               << "0.185";
    QTest::newRow("144, 25, 5") << 144 << 25 << 5 << "10.387"
                                << "3.894";
    QTest::newRow("16, 15, 10") << 16 << 15 << 10 << "0.629"
                                << "0.109";
    QTest::newRow("16, 20, 7") << 16 << 20 << 7 << "0.880"
                               << "0.221";
}

void SectionDimensionsTest::noOptionSelected()
{
    QFETCH(int, diameter);
    QFETCH(int, wall);
    QFETCH(int, sections);
    QFETCH(QString, width);
    QFETCH(QString, innerCut);
    SectionFixture f;
    f.setInputs(diameter, wall, sections);
    // Angle and thickness are read while the start option is still selected, so that the
    // comparisons after selectNone show they did not move.
    const QString angle = f.text(Box::txtAngle);
    const QString thickness = f.text(Box::txtSectionThickness);
    f.selectNone();
    QCOMPARE(f.text(Box::txtSectionWidth), width);
    QCOMPARE(f.text(Box::txtInnerCut), innerCut);
    QCOMPARE(f.text(Box::txtOuterUncut), QString("0.000"));
    QCOMPARE(f.text(Box::txtAngle), angle);
    QCOMPARE(f.text(Box::txtSectionThickness), thickness);
    // The stored value is checked besides the text, because a small remainder would still be shown
    // as 0.000.
    QCOMPARE(f.calc.OuterUncut, 0.0f);
}

void SectionDimensionsTest::fourBoardPinwheel_data()
{
    // The radius is in inches, half the diameter in the row name: 7.5 inches gives 3.75.
    QTest::addColumn<float>("radius");
    QTest::addColumn<float>("wallFraction");
    QTest::addColumn<bool>("noneSelected");
    QTest::newRow("2 in, 20 %") << 1.0f << 0.2f << false;
    QTest::newRow("18 in, 25 %") << 9.0f << 0.25f << false;
    QTest::newRow("7.5 in, 15 %") << 3.75f << 0.15f << false;
    QTest::newRow("2 in, 20 %, none selected") << 1.0f << 0.2f << true;
}

// Four boards laid as a pinwheel, each running across the next one's end,
// are R + r sin h wide: the classic closed form of the asymmetrical layout.
// The program's pi is 3.14159, so sin h and cos h differ in the sixth place
// and the widths agree to a millionth of their size.
void SectionDimensionsTest::fourBoardPinwheel()
{
    QFETCH(float, radius);
    QFETCH(float, wallFraction);
    QFETCH(bool, noneSelected);
    SectionFixture f;
    if (noneSelected)
        f.selectNone();
    else
        f.select(Option::OptAsymmetricalLayout);
    // Four sections lie below the range of the bar, which starts at 5, so the inputs are written
    // straight into the members. The option has to be selected before the calculation, which picks
    // its width formula by it.
    f.calc.SectionCount = 4;
    f.calc.MastRadius = radius;
    f.calc.WallFraction = wallFraction;
    f.calc.DoMastSectionCalcs();
    const double R = f.calc.MastRadius, r = f.calc.InnerRadius;
    // For radius 1 and wall fraction 0.2 the inner radius is 0.6 and h is 45 degrees, so the width
    // is 1 + 0.6 x 0.7071 = 1.4243. The inner radius and the half angle are read after
    // DoMastSectionCalcs, so they belong to four sections.
    const double closedForm = R + r * std::sin(f.calc.HalfAngle);
    // The window's procedures store what the pure section function gives.
    const std::optional<Option> construction =
        noneSelected ? std::nullopt : std::optional(Option::OptAsymmetricalLayout);
    // An empty optional means no button selected, the counterpart of selectNone. The same float
    // inputs go in, so the results can be compared directly.
    const SectionSize pure = sectionSize(4, radius, wallFraction, construction);
    QCOMPARE(pure.width, f.calc.SectionWidth);
    QCOMPARE(pure.outerUncut, double(f.calc.OuterUncut));
    QCOMPARE(pure.innerRadius, double(f.calc.InnerRadius));
    QVERIFY2(
        std::abs(f.calc.SectionWidth - closedForm) <= 1e-6 * closedForm,
        qPrintable(QStringLiteral("%1 against %2").arg(f.calc.SectionWidth, 0, 'g', 10).arg(closedForm, 0, 'g', 10)));
}

// The first section's corners as the diagram draws them at start, in twips:
// the outer corners meet at the top of the outer circle, the inner ones lie on
// the inner circle, and the seventh column is unused.
void SectionDimensionsTest::startupFirstSectionCorners()
{
    SectionFixture f;
    const auto& row = f.calc.PointTable[0];
    // The columns run PA, PB, PC, QA, QB, QC and the unused one. The distances agree with the glue
    // surface example: 2709 - 2040 = 669 from PA to QC, and 2961 - 2684 = 277 from QA to QC.
    const DiagramPoint expected[PointTableColumns] = {{2961, 2040}, {2961, 2040}, {2961, 2040}, {2684, 2709},
                                                      {2489, 2513}, {2961, 2709}, {0, 0}};
    for (int column = 0; column < PointTableColumns; ++column) {
        QCOMPARE(row[column].X, expected[column].X);
        QCOMPARE(row[column].Y, expected[column].Y);
    }
    // The glue surface text is checked with the corners, since both describe the same start state.
    QCOMPARE(f.text(Box::txtGlueSurface), QStringLiteral("1.354"));
}

MAST_TEST_MAIN(SectionDimensionsTest)
#include "tst_calc_section_dimensions.moc"
