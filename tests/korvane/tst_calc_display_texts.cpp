#include "CalcFixture.h"
#include "tests/support/TestMain.h"

#include <QtTest>

using namespace korvane;
namespace design = korvane::design;
using korvane::test::SectionFixture;
using testsupport::SectionControlsDouble;

namespace {

using Texts = std::array<QString, 10>;

// Compares two snapshots box by box and returns the names of those that differ. The names come out
// in the order of allBoxes, so an expected list has to follow that order too.
QStringList changedBoxes(const Texts& before, const Texts& after)
{
    QStringList changed;
    for (Box box : allBoxes)
        if (before[int(box)] != after[int(box)])
            changed << objectNameOf(box);
    return changed;
}

} // namespace

class DisplayTextsTest : public QObject {
    Q_OBJECT
private slots:
    void startupTexts();
    void metricDiameterIsInchesTimes25_4();
    void metricSwitchesSixBoxes();
    void metricTexts_data();
    void metricTexts();
    void metricLargestDiameter();
    void greyedCheckBoxShowsMillimetres();
    void metricsClickRecalculatesNothing();
    void formLoadIgnoresCheckBox();
    void angleTexts_data();
    void angleTexts();
    void noInsertToSymmetricalChangesAngleAndGlue();
    void textsWrittenInOrderEveryTime();
};

void DisplayTextsTest::startupTexts()
{
    SectionFixture f;
    // The list is indexed by int(box), so its order must match the numbering of Box. The start
    // state behind it is bar value 16 (2 inches), 20 percent and 8 sections, with the full angle
    // 360 / 8 = 45.000.
    const QStringList expected{"2.000", "20", "8", "0.400", "0.828", "0.446", "0.185", "0.000", "1.354", "45.000"};
    for (Box box : allBoxes)
        QCOMPARE(f.text(box), expected[int(box)]);
}

// Every diameter the bar offers shows in millimetres as its inches times
// 25.4, and in inches again once the check box is cleared.
void DisplayTextsTest::metricDiameterIsInchesTimes25_4()
{
    SectionFixture f;
    for (int eighths = design::MastDiameterBar.min; eighths <= design::MastDiameterBar.max; ++eighths) {
        f.setBar(Bar::hsbMastDiameter, eighths);
        // The inch text is kept before the switch, so the last comparison also proves that going
        // to millimetres and back loses nothing.
        const QString inches = f.text(Box::txtMastDiameter);
        f.setMetrics(1);
        // The bar counts eighths of an inch and 25.4 / 8 = 3.175, so 16 gives 50.800 and 17 gives
        // 53.975. The product never has more than three decimals, so the text shows it in full.
        QCOMPARE(f.text(Box::txtMastDiameter), QString::number(eighths * 3.175, 'f', 3));
        f.setMetrics(0);
        QCOMPARE(f.text(Box::txtMastDiameter), inches);
    }
}

void DisplayTextsTest::metricSwitchesSixBoxes()
{
    SectionFixture f;
    const Texts inches = f.controls.texts;
    f.setMetrics(1);
    // The outer uncut is 0 in the start state and reads 0.000 in both units, so it cannot appear
    // among the changed boxes. The parentheses around the list keep the macro from splitting it at
    // its commas.
    QCOMPARE(
        changedBoxes(inches, f.controls.texts),
        (QStringList{"txtMastDiameter", "txtWallThickness", "txtSectionWidth", "txtSectionThickness", "txtInnerCut"}));
    // Percentage, section count, glue surface and angle keep their start texts, because they are
    // not lengths.
    const QStringList mm{"50.800", "20", "8", "10.160", "21.042", "11.320", "4.689", "0.000", "1.354", "45.000"};
    for (Box box : allBoxes)
        QCOMPARE(f.text(box), mm[int(box)]);
    f.setMetrics(0);
    QCOMPARE(f.controls.texts, inches);
}

void DisplayTextsTest::metricTexts_data()
{
    // The millimetre figures come from the unrounded inches: the width 0.8284263 times 25.4 gives
    // 21.042, while the displayed 0.828 would give 21.031.
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("texts"); // width, thickness, inner cut, outer uncut, angle
    QTest::newRow("No Insert") << 0 << QStringList{"21.042", "11.320", "4.689", "0.000", "22.5"};
    QTest::newRow("Min. Insert") << 1 << QStringList{"19.440", "11.320", "3.888", "1.933", "45.000"};
    QTest::newRow("Symmetrical Layout") << 2 << QStringList{"21.042", "11.320", "4.689", "0.000", "45.000"};
    QTest::newRow("Asymmetrical Layout") << 3 << QStringList{"19.669", "11.320", "0.000", "3.316", "45.000"};
}

void DisplayTextsTest::metricTexts()
{
    QFETCH(int, option);
    QFETCH(QStringList, texts);
    SectionFixture f;
    // The unit is set before the option, so the recalculation that follows the option click must
    // keep the metric factor.
    f.setMetrics(1);
    f.select(static_cast<Option>(option));
    const Box boxes[] = {Box::txtSectionWidth, Box::txtSectionThickness, Box::txtInnerCut, Box::txtOuterUncut,
                         Box::txtAngle};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(f.text(boxes[i]), texts[i]);
    QCOMPARE(f.text(Box::txtMastDiameter), QString("50.800"));
    QCOMPARE(f.text(Box::txtWallThickness), QString("10.160"));
}

void DisplayTextsTest::metricLargestDiameter()
{
    SectionFixture f;
    f.setMetrics(1);
    f.setBar(Bar::hsbMastDiameter, 144);
    QCOMPARE(f.text(Box::txtMastDiameter), QString("457.200"));
}

void DisplayTextsTest::greyedCheckBoxShowsMillimetres()
{
    SectionFixture f;
    // The value 2 has to select the same factor as 1, so a test for equality with 1 alone would
    // fail here.
    f.setMetrics(2);
    QCOMPARE(f.calc.UnitFactor, MetricUnitFactor);
    QCOMPARE(f.text(Box::txtMastDiameter), QString("50.800"));
}

// The unit only rewrites the texts: no section, diagram or glue value moves
// and the drawing is left alone.
void DisplayTextsTest::metricsClickRecalculatesNothing()
{
    SectionFixture f;
    f.select(Option::OptMinInsert);
    // A reference, so the comparisons below read the state after the click, while the table, width
    // and glue surface are copied beforehand.
    const SectionCalculation& c = f.calc;
    const auto table = c.PointTable;
    const double width = c.SectionWidth;
    const float glue = c.GlueSurface;
    const CircleFrame inner = f.controls.inner;
    f.controls.calls.clear();
    f.setMetrics(1);
    QCOMPARE(f.controls.count(SectionControlsDouble::Call::ClearLines), 0);
    QCOMPARE(f.controls.count(SectionControlsDouble::Call::DrawDiagram), 0);
    QCOMPARE(f.controls.count(SectionControlsDouble::Call::SetText), 10);
    // Ten text writes out of ten calls in total leave no room for a write to the inner circle
    // either.
    QCOMPARE(int(f.controls.calls.size()), 10);
    QVERIFY(c.PointTable == table);
    QCOMPARE(c.SectionWidth, width);
    QCOMPARE(c.GlueSurface, glue);
    QCOMPARE(f.controls.inner, inner);
}

// Start-up takes the unit factor 1 without reading the check box.
void DisplayTextsTest::formLoadIgnoresCheckBox()
{
    SectionControlsDouble controls;
    // The box is ticked before Form_Load runs, so the inch text below shows that its state had no
    // influence.
    controls.metrics = 1;
    SectionCalculation calc(controls);
    calc.Form_Load();
    QCOMPARE(calc.UnitFactor, 1.0f);
    QCOMPARE(controls.text(Box::txtMastDiameter), QString("2.000"));
}

void DisplayTextsTest::angleTexts_data()
{
    // No Insert shows half the section angle with one decimal, the other layouts the full angle
    // with three. For 7 sections that is 180 / 7 = 25.7 and 360 / 7 = 51.429.
    QTest::addColumn<int>("sections");
    QTest::addColumn<QString>("noInsert");
    QTest::addColumn<QString>("other");
    QTest::newRow("5") << 5 << "36.0"
                       << "72.000";
    QTest::newRow("6") << 6 << "30.0"
                       << "60.000";
    QTest::newRow("7") << 7 << "25.7"
                       << "51.429";
    QTest::newRow("8") << 8 << "22.5"
                       << "45.000";
    QTest::newRow("9") << 9 << "20.0"
                       << "40.000";
    QTest::newRow("10") << 10 << "18.0"
                        << "36.000";
}

void DisplayTextsTest::angleTexts()
{
    QFETCH(int, sections);
    QFETCH(QString, noInsert);
    QFETCH(QString, other);
    SectionFixture f;
    f.setBar(Bar::hsbSections, sections);
    f.select(Option::optNoInsert);
    QCOMPARE(f.text(Box::txtAngle), noInsert);
    f.setMetrics(1); // an angle has no unit
    QCOMPARE(f.text(Box::txtAngle), noInsert);
    f.setMetrics(0);
    for (Option option : {Option::OptMinInsert, Option::optSymmetricalLayout, Option::OptAsymmetricalLayout}) {
        f.select(option);
        QCOMPARE(f.text(Box::txtAngle), other);
    }
    // Clearing all the buttons must give the full angle as well, so only No Insert halves it.
    f.selectNone();
    QCOMPARE(f.text(Box::txtAngle), other);
}

void DisplayTextsTest::noInsertToSymmetricalChangesAngleAndGlue()
{
    SectionFixture f;
    f.select(Option::optNoInsert);
    const Texts noInsert = f.controls.texts;
    QCOMPARE(f.text(Box::txtGlueSurface), QString("1.000"));
    f.select(Option::optSymmetricalLayout);
    // Both layouts cut the same section, so the widths and cuts must stay equal while the glue
    // surface goes from 1.000 to 1.354 and the angle from 22.5 to 45.000.
    QCOMPARE(changedBoxes(noInsert, f.controls.texts), (QStringList{"txtGlueSurface", "txtAngle"}));
    QCOMPARE(f.text(Box::txtAngle), QString("45.000"));
    QCOMPARE(f.text(Box::txtGlueSurface), QString("1.354"));
}

void DisplayTextsTest::textsWrittenInOrderEveryTime()
{
    SectionFixture f;
    f.controls.calls.clear();
    f.calc.DisplayDimensions();
    // The size is checked first because the loop indexes the calls by box number; a failed
    // comparison leaves the test before a short list could be overrun.
    QCOMPARE(int(f.controls.calls.size()), 10);
    for (Box box : allBoxes)
        QCOMPARE(f.controls.calls[int(box)],
                 (SectionControlsDouble::Record{SectionControlsDouble::Call::SetText, box}));
}

// The Q_OBJECT class is defined in this source file, so the moc output has to be included here,
// after the class.
MAST_TEST_MAIN(DisplayTextsTest)
#include "tst_calc_display_texts.moc"
