#include "CalcFixture.h"
#include "tests/support/TestMain.h"

#include <QtTest>

using namespace korvane;
using korvane::test::SectionFixture;
using testsupport::SectionControlsDouble;
using Call = SectionControlsDouble::Call;
using Record = SectionControlsDouble::Record;

namespace {

// What one DoCalcSequence writes, in order: the inner circle, the erase, the
// ten texts, the drawing.
std::vector<Record> oneSequence()
{
    // A record always holds a box, so the calls that have none carry txtMastDiameter as a filler,
    // which must match for the records to compare equal. The whole list is 4 + 1 + 10 + 1 = 16
    // records.
    std::vector<Record> calls{{Call::SetInnerCircleTop, Box::txtMastDiameter},
                              {Call::SetInnerCircleLeft, Box::txtMastDiameter},
                              {Call::SetInnerCircleHeight, Box::txtMastDiameter},
                              {Call::SetInnerCircleWidth, Box::txtMastDiameter},
                              {Call::ClearLines, Box::txtMastDiameter}};
    for (Box box : allBoxes)
        calls.push_back({Call::SetText, box});
    calls.push_back({Call::DrawDiagram, Box::txtMastDiameter});
    return calls;
}

} // namespace

class CalcSequenceTest : public QObject {
    Q_OBJECT
private slots:
    void formLoadRunsOneSequence();
    void barChangeRunsOneSequence_data();
    void barChangeRunsOneSequence();
    void clearLinesBeforeTableRebuilt();
    void optionClickNeedsItsButtonSelected_data();
    void optionClickNeedsItsButtonSelected();
    void barValuesStored();
    void sectionCountBeyondTableStaysInside();
};

void CalcSequenceTest::formLoadRunsOneSequence()
{
    SectionControlsDouble controls;
    SectionCalculation calc(controls);
    calc.Form_Load();
    // The calls are not cleared before the load, so a write by the constructor would fail the
    // comparison as well.
    QVERIFY(controls.calls == oneSequence());
}

void CalcSequenceTest::barChangeRunsOneSequence_data()
{
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("value");
    // Each value differs from the start setting of 16, 20 or 8, so the bar really changes.
    QTest::newRow("hsbMastDiameter") << int(Bar::hsbMastDiameter) << 17;
    QTest::newRow("hsbWallThickness") << int(Bar::hsbWallThickness) << 25;
    QTest::newRow("hsbSections") << int(Bar::hsbSections) << 5;
}

void CalcSequenceTest::barChangeRunsOneSequence()
{
    QFETCH(int, bar);
    QFETCH(int, value);
    SectionFixture f;
    // The fixture has already run the start-up sequence, which must not be counted with the bar
    // change.
    f.controls.calls.clear();
    f.setBar(static_cast<Bar>(bar), value);
    QVERIFY(f.controls.calls == oneSequence());
}

// The erase comes while the table still holds the picture on screen; the
// drawing sees the new table complete.
void CalcSequenceTest::clearLinesBeforeTableRebuilt()
{
    SectionFixture f;
    f.setBar(Bar::hsbSections, 10);
    // Going from ten sections to five makes the old and new tables differ clearly.
    const PointTableType tenSections = f.calc.PointTable;
    PointTableType atClear{};
    PointTableType atDraw{};
    // The callbacks copy the table at the moment of the call, since it changes again afterwards.
    // They are set only now, so the move to ten sections above does not reach them.
    f.controls.onClearLines = [&] { atClear = f.calc.PointTable; };
    f.controls.onDrawDiagram = [&] { atDraw = f.calc.PointTable; };
    f.setBar(Bar::hsbSections, 5);
    QVERIFY(atClear == tenSections);
    QVERIFY(atDraw == f.calc.PointTable);
    QVERIFY(atDraw != tenSections);
}

void CalcSequenceTest::optionClickNeedsItsButtonSelected_data()
{
    QTest::addColumn<Option>("option");
    for (Option option : AllOptions)
        QTest::newRow(objectNameOf(option)) << option;
}

void CalcSequenceTest::optionClickNeedsItsButtonSelected()
{
    QFETCH(Option, option);
    SectionFixture f;
    // The button states are written directly, without select, so that a click can arrive while its
    // own button is off.
    f.controls.options = {false, false, false, false};
    // Selects the neighbour of the clicked option, wrapping from 3 to 0, so exactly one other
    // button is on.
    f.controls.options[(int(option) + 1) % 4] = true;
    f.controls.calls.clear();
    const PointTableType before = f.calc.PointTable;
    f.click(option);
    QVERIFY(f.controls.calls.empty());
    QVERIFY(f.calc.PointTable == before);

    f.controls.options = {false, false, false, false};
    f.click(option);
    QVERIFY(f.controls.calls.empty());

    // Nothing was recorded by the two ignored clicks, so the recording now holds the sequence of
    // this click alone.
    f.controls.options[int(option)] = true;
    f.click(option);
    QVERIFY(f.controls.calls == oneSequence());
}

void CalcSequenceTest::barValuesStored()
{
    SectionFixture f;
    f.setInputs(144, 23, 9);
    // The bar counts eighths of the diameter, so the radius is the value / 16: 144 gives 9 and 17
    // gives 1.0625. The odd value would show up a whole-number division.
    QCOMPARE(f.calc.MastRadius, 9.0f);
    QCOMPARE(f.calc.WallFraction, 0.23f);
    QCOMPARE(f.calc.SectionCount, std::int16_t(9));
    f.setBar(Bar::hsbMastDiameter, 17);
    QCOMPARE(f.calc.MastRadius, 1.0625f);
    QCOMPARE(f.text(Box::txtMastDiameter), QString("2.125"));
}

// The bar cannot go past 10; should a count beyond the table ever arrive, the
// points stop at the table's last row instead of writing past it.
void CalcSequenceTest::sectionCountBeyondTableStaysInside()
{
    SectionFixture f;
    // forceBar passes a value outside the bar's range, which reaches SectionCount unchanged.
    f.controls.forceBar(Bar::hsbSections, 40);
    QCOMPARE(f.calc.SectionCount, std::int16_t(40));
    // Up to ten sections fill rows 0 to 9, so a point in row 10 shows that the filling went on to
    // the end of the table.
    QVERIFY(f.calc.PointTable[10][PA] != DiagramPoint{});
    for (const auto& row : f.calc.PointTable)
        QCOMPARE(row[6], DiagramPoint{});
}

MAST_TEST_MAIN(CalcSequenceTest)
#include "tst_calc_sequence.moc"
