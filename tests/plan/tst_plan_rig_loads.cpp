// The rig loads of the strength check: the worked figures of each shroud
// layout through the check and its texts, in both units, and no loads while
// the chainplate offset or the boat is not set.
#include "StrengthFixture.h"

#include "plan/strength/RigLoads.h"

#include "tests/support/TestMain.h"

#include <QTest>

using namespace mastplan;
using namespace strengthtest;

namespace {

// RM30 30,000 ft·lbf: 20,000 lb on a GZ of 18 in; the chainplates 66 in out.
StrengthInputs workedInputs(ShroudLayout layout)
{
    StrengthInputs inputs = shownInputs({20000, 18, 0, 24, 48, 228, 66, 120, 240}, {});
    inputs.shrouds = layout;
    return inputs;
}

} // namespace

class PlanRigLoadsTest : public QObject {
    Q_OBJECT
private slots:
    void workedFigures_data();
    void workedFigures();
    void safetyFactorScalesTheRequiredStrength();
    void nothingWithoutChainplateOrBoat();
};

void PlanRigLoadsTest::workedFigures_data()
{
    QTest::addColumn<ShroudLayout>("layout");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("designLoad");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("double lowers") << ShroudLayout::CapAndDoubleLowers << false << "8182"
                                   << QList<QStringList>{{"Cap shroud", "3682", "9205"},
                                                         {"Each lower shroud", "2659", "6648"}};
    QTest::newRow("single lowers") << ShroudLayout::CapAndSingleLowers << false << "8182"
                                   << QList<QStringList>{{"Cap shroud", "3682", "9205"},
                                                         {"Lower shroud", "4500", "11250"}};
    QTest::newRow("single shrouds") << ShroudLayout::SingleShrouds << false << "8182"
                                    << QList<QStringList>{{"Shroud", "8182", "20455"}};
    QTest::newRow("double lowers in newtons")
        << ShroudLayout::CapAndDoubleLowers << true << "36395"
        << QList<QStringList>{{"Cap shroud", "16378", "40.94"}, {"Each lower shroud", "11828", "29.57"}};
}

void PlanRigLoadsTest::workedFigures()
{
    QFETCH(ShroudLayout, layout);
    QFETCH(bool, metric);
    QFETCH(QString, designLoad);
    QFETCH(QList<QStringList>, rows);
    const MastSet set = brastowMasts({});
    const StrengthResult result = checkStrength(set, workedInputs(layout));
    const StrengthTexts texts = strengthTexts(set, result, brastowUnits(metric));
    QCOMPARE(texts.shroudDesignLoad, designLoad);
    QCOMPARE(texts.rigLoadsRows, rows);
    QCOMPARE(texts.rigLoadsHeader,
             metric ? QStringList({"Shroud", "Load (N)", "Required breaking strength (kN)"})
                    : QStringList({"Shroud", "Load (lbf)", "Required breaking strength (lbf)"}));
    // The same load the shrouds press the mast down with.
    QCOMPARE(resultText(texts, QStringLiteral("lblCompression")), designLoad);
}

void PlanRigLoadsTest::safetyFactorScalesTheRequiredStrength()
{
    const std::vector<ShroudLoad> loads = shroudLoads(1000, ShroudLayout::CapAndDoubleLowers, MaxWireSafety);
    QCOMPARE(loads.size(), std::size_t(2));
    QCOMPARE(loads[0].load, 450.0);
    QCOMPARE(loads[0].required, 1800.0);
    QCOMPARE(loads[1].required, 1300.0);
    // The shares add up to 110 %: each wire is sized for its worst case.
    QCOMPARE(loads[0].share + 2 * loads[1].share, 1.1);
}

void PlanRigLoadsTest::nothingWithoutChainplateOrBoat()
{
    const MastSet set = brastowMasts({});
    StrengthInputs inputs = workedInputs(ShroudLayout::CapAndDoubleLowers);
    inputs.chainplate = 0;
    StrengthTexts texts = strengthTexts(set, checkStrength(set, inputs), {});
    QVERIFY(texts.rigLoadsRows.isEmpty());
    QCOMPARE(texts.shroudDesignLoad, QStringLiteral("–"));
    inputs = workedInputs(ShroudLayout::CapAndDoubleLowers);
    inputs.displacement = 0;
    texts = strengthTexts(set, checkStrength(set, inputs), {});
    QVERIFY(texts.rigLoadsRows.isEmpty());
    QVERIFY(!shroudDesignLoad(360000, 0));
    QVERIFY(!shroudDesignLoad(0, 66));
}

MAST_TEST_MAIN(PlanRigLoadsTest)
#include "tst_plan_rig_loads.moc"
