// One step of the mast-length bar, counted on the controls double: the
// controls are read only inside the mast window's own procedures, once a
// bar each, the masts are weighed once, and what the plan windows work out
// for the step (station rows, the strength check and its texts) takes the
// step's snapshot without reading a control, writing a box or weighing
// again; so do the spars window's wood and the reports' design lines.
#include "CalcFixture.h"
#include "brastow/plan/MastStrength.h"
#include "brastow/plan/StationTable.h"
#include "brastow/ui/DesignFields.h"
#include "plan/strength/StrengthTexts.h"

#include "tests/support/TestMain.h"

#include <QTest>

using namespace brastow;
using namespace brastow::test;

class PlanSnapshotTest : public QObject {
    Q_OBJECT
private slots:
    void lengthStepReadsTheControlsOnlyInTheWindowsProcedures_data();
    void lengthStepReadsTheControlsOnlyInTheWindowsProcedures();
    void figuresAreAPureFunctionOfTheSnapshot();
    void designLinesNameTheItemInEffect_data();
    void designLinesNameTheItemInEffect();
};

void PlanSnapshotTest::lengthStepReadsTheControlsOnlyInTheWindowsProcedures_data()
{
    QTest::addColumn<MastSetup>("setup");
    QTest::newRow("start-up") << MastSetup{};
    QTest::newRow("tapered, gaff, hollow 30 %") << MastSetup{360, 300, 60, 400, 0, 1, 1, 0, 3, 1};
}

void PlanSnapshotTest::lengthStepReadsTheControlsOnlyInTheWindowsProcedures()
{
    QFETCH(MastSetup, setup);
    FakeWindow window;
    window.apply(setup);
    const std::int16_t length = window.controls.value(Bar::vsbMastLength);

    window.controls.resetReads();
    window.controls.log.clear();
    QVERIFY(window.controls.trySetValue(Bar::vsbMastLength, std::int16_t(length + 1)));
    // One recalculation, which weighs each of the three masts once.
    QCOMPARE(window.controls.log.count(QStringLiteral("recalc")), 1);
    // The handler reads the length three times (its text, the taper's
    // pull-down and the taper bar's top end) and the taper twice; UpdateDia
    // and UpdateWeightCOG read each bar once into their snapshot. Weighing a
    // mast again through CalculateCOG would read L, T and F once more.
    QCOMPARE(window.controls.barReads, (std::array<int, 4>{2, 5, 4, 2}));
    const int stepReads = window.controls.reads;

    // What the station table, the strength check and the sail plan take.
    const plan::MastOutlines outlines = plan::outlinesOf(window.calculation);
    const std::vector<plan::StationRow> rows = plan::stationRows(outlines, {});
    const mastplan::MastSet masts = plan::strengthMastsOf(window.calculation);
    const mastplan::TextUnits units = plan::strengthUnitsOf(window.calculation);
    mastplan::StrengthInputs boat;
    boat.displacement = 1543;
    boat.gz30 = 9;
    boat.chainplate = 24;
    for (mastplan::StrengthInput input : mastplan::AllStrengthInputs)
        if (const std::optional<double> share = mastplan::followedShare(input))
            mastplan::setInputValue(boat, input, *share * mastplan::lengthOf(masts));
    const mastplan::StrengthResult result = mastplan::checkStrength(masts, boat);
    const mastplan::StrengthTexts texts = mastplan::strengthTexts(masts, result, units);
    // The spars window's wood and the design lines of every plan report.
    const WoodInEffect wood = woodInEffect(window.calculation);
    const platform::report::Report::Fields design = designFields(window.calculation, false);
    QCOMPARE(window.controls.reads, stepReads);
    QCOMPARE(window.controls.log.count(QStringLiteral("recalc")), 1);
    QVERIFY(result.sf30.has_value());
    QVERIFY(!texts.results.isEmpty());
    QCOMPARE(design.front().second, QStringLiteral("%1 in").arg(length + 1));
    QCOMPARE(wood.name, QString::fromLatin1(mastplan::Woods[std::size_t(setup.woodType)].name).trimmed());

    // The snapshot is the step's: the new length, the weights as shown.
    QCOMPARE(outlines.shape.length, double(length + 1));
    QCOMPARE(rows.back().height, double(length + 1));
    const MastFigures& figures = window.calculation.figures();
    QCOMPARE(masts.masts.size(), std::size_t(3));
    QCOMPARE(masts.masts[0].weight, double(figures.unstayedWeight.weight));
    QCOMPARE(masts.masts[1].weight, double(figures.stayedWeight.weight));
    QCOMPARE(masts.masts[2].weight, figures.hollowWeight());
    QCOMPARE(window.calculation.MastWeight, figures.boreWeight.weight);
    // Weighed once, from the step's snapshot.
    QVERIFY(figuresOf(window.calculation.inputs()) == figures);
}

// The figures the window shows are figuresOf its snapshot, computed again
// from nothing but those values.
void PlanSnapshotTest::figuresAreAPureFunctionOfTheSnapshot()
{
    FakeWindow window;
    window.apply(MastSetup{360, 300, 60, 400, 1, 0, 1, 2, 5, 0});
    const MastCalculation& c = window.calculation;
    QVERIFY(figuresOf(c.inputs()) == c.figures());
    QCOMPARE(c.figures().solidUnstayed.body, c.MaxDia);
    QCOMPARE(c.figures().hollowStayed.foot, c.HFootDia);
    QCOMPARE(c.figures().bore.masthead, c.COGMinDia);
}

void PlanSnapshotTest::designLinesNameTheItemInEffect_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("item");
    QTest::newRow("yacht type") << int(List::cboYachtType) << QStringLiteral("Yacht type")
                                << QStringLiteral("Moderate Cruiser");
    QTest::newRow("wood, its name trimmed")
        << int(List::cboWoodType) << QStringLiteral("Wood") << QStringLiteral("Sitka Spruce");
    QTest::newRow("wall") << int(List::cboWallThickness) << QStringLiteral("Wall type")
                          << QStringLiteral("Thick Wall 25% Dia");
}

// A mast file can leave a list without a selected item; the calculation
// keeps the factor of the item chosen before, and the reports name that item.
void PlanSnapshotTest::designLinesNameTheItemInEffect()
{
    QFETCH(int, list);
    QFETCH(QString, line);
    QFETCH(QString, item);
    FakeWindow window;
    window.apply(MastSetup{360, 300, 60, 300, 0, 0, 1, 2, 3, 3});
    const auto lineOf = [&] {
        for (const auto& [caption, text] : designFields(window.calculation, false))
            if (caption == line)
                return text;
        return QStringLiteral("(no line)");
    };
    QCOMPARE(lineOf(), item);
    window.controls.resetReads();
    window.controls.setListIndex(List(list), -1);
    QCOMPARE(window.controls.ListIndex(List(list)), std::int16_t(-1));
    const int reads = window.controls.reads;
    QCOMPARE(lineOf(), item);
    QCOMPARE(window.controls.reads, reads);
}

MAST_TEST_MAIN(PlanSnapshotTest)
#include "tst_plan_snapshot.moc"
