// The sail plan's mainsail as the strength check's luff load: a triangular
// mainsail square at the foot gives the triangular load's every figure, the
// worked gaff mainsail's resultant lies below its centre of effort, and a
// plan without a usable mainsail falls back to the triangular load with a
// warning that says why.
#include "StrengthFixture.h"

#include "plan/sails/SailLuffLoad.h"

#include "platform/numbers/NumberText.h"
#include "tests/support/TestMain.h"

#include <QTest>

using namespace mastplan;
using namespace strengthtest;

namespace {

sails::SailRow sail(sails::SailKind kind, sails::SailShape shape, const QStringList& numbers)
{
    sails::SailRow r{kind, shape, {}};
    for (int i = 0; i < sails::NumberColumns; ++i)
        r.numbers[std::size_t(i)] = {numbers.value(i), sails::LengthUnit::Inch};
    return r;
}

// Luff 180 from a tack at 48 in to a head at 228 in, foot 75 and leech 195:
// the foot square to the luff.
const sails::SailRow SquareFooted =
    sail(sails::SailKind::Mainsail, sails::SailShape::Triangular, {"180", "75", "195", "", "", "48"});

// The worked example's boat on a 240 in mast.
StrengthInputs boat() { return shownInputs({1543, 9, 16, 24, 48, 228, 24, 120, 240}, {}); }

StrengthInputs fromSailPlan(const sails::SailRows& rows)
{
    StrengthInputs inputs = boat();
    inputs.luff = LuffShape::FromSailPlan;
    const sails::MainsailLoad mainsail = sails::mainsailLuffLoad(rows);
    inputs.sailPlanLoad = mainsail.load;
    inputs.noSailPlanLoad = mainsail.missing;
    return inputs;
}

} // namespace

class PlanSailLuffLoadTest : public QObject {
    Q_OBJECT
private slots:
    void squareFootedMainsailIsTheTriangularLoad();
    void gaffMainsailsResultantLiesBelowItsCentre();
    void noMainsailFallsBackWithAWarning_data();
    void noMainsailFallsBackWithAWarning();
    void chordsAndCutAreas();
};

void PlanSailLuffLoadTest::squareFootedMainsailIsTheTriangularLoad()
{
    const sails::MainsailLoad mainsail = sails::mainsailLuffLoad({SquareFooted});
    QVERIFY(mainsail.load);
    const LuffLoad triangular = LuffLoad::triangular(48, 228, 100);
    LuffLoad load = *mainsail.load;
    load.setForce(100);
    QCOMPARE(load.tack(), 48.0);
    QCOMPARE(load.head(), 228.0);
    QCOMPARE(load.centreOfEffort(), triangular.centreOfEffort());
    for (double z : {0.0, 24.0, 50.0, 100.0, 227.0})
        QCOMPARE(load.momentAt(z), triangular.momentAt(z));
    // Every figure and text of the check, exactly.
    const MastSet set = brastowMasts({});
    StrengthInputs triangle = boat();
    triangle.luff = LuffShape::Triangular;
    const StrengthTexts expected = strengthTexts(set, checkStrength(set, triangle), {});
    const StrengthTexts got = strengthTexts(set, checkStrength(set, fromSailPlan({SquareFooted})), {});
    QCOMPARE(everyText(got), everyText(expected));
    QVERIFY(!resultText(got, QStringLiteral("lblSF30")).isEmpty());
}

// Luff 144.0, foot 108.0, leech 204.0, head 92.0 in, 85° at the tack: 16.4 %
// of the area above the throat acts there, so the resultant lies 82.7 in
// above the tack, below the area's centre at 86.3 in.
void PlanSailLuffLoadTest::gaffMainsailsResultantLiesBelowItsCentre()
{
    const sails::SailRow gaff =
        sail(sails::SailKind::Mainsail, sails::SailShape::FourSided, {"144.0", "108.0", "204.0", "92.0", "85", "30"});
    const sails::MainsailLoad mainsail = sails::mainsailLuffLoad({gaff});
    QVERIFY(mainsail.load);
    QCOMPARE(mainsail.load->tack(), 30.0);
    QCOMPARE(mainsail.load->head(), 174.0);
    QCOMPARE(platform::fixedText(mainsail.load->centreOfEffort() - 30, 1), QStringLiteral("82.7"));
    const sails::SailPlanResult plan = sails::workOut({gaff});
    QCOMPARE(platform::fixedText(plan.sails[0].area->centre.y - 30, 1), QStringLiteral("86.3"));
    const double above = sails::areaBeyond(plan.sails[0].corners, 174, true);
    QCOMPARE(platform::fixedText(100 * above / plan.sails[0].area->area, 1), QStringLiteral("16.4"));
    // Above the throat the mast carries nothing; just below it, the gaff's share.
    LuffLoad load = *mainsail.load;
    load.setForce(1000);
    QCOMPARE(load.momentAt(174), 0.0);
    // 1 in below the throat: the gaff's share of the force at 1 in, and the
    // cloth's between.
    QVERIFY(load.momentAt(173) > 1000 * above / plan.sails[0].area->area);
}

void PlanSailLuffLoadTest::noMainsailFallsBackWithAWarning_data()
{
    QTest::addColumn<sails::SailRows>("rows");
    QTest::addColumn<QString>("why");
    QTest::newRow("no rows") << sails::SailRows{} << "The sail plan has no mainsail.";
    QTest::newRow("a topsail only") << sails::SailRows{sail(sails::SailKind::Topsail, sails::SailShape::Triangular,
                                                            {"100", "40", "100", "", "", "200"})}
                                    << "The sail plan has no mainsail.";
    QTest::newRow("a mainsail that does not close")
        << sails::SailRows{sail(sails::SailKind::Mainsail, sails::SailShape::Triangular,
                                {"100", "30", "140", "", "", "48"})}
        << "The sail plan's mainsail cannot be worked out: The foot and leech of row 1 do not meet.";
}

void PlanSailLuffLoadTest::noMainsailFallsBackWithAWarning()
{
    QFETCH(sails::SailRows, rows);
    QFETCH(QString, why);
    const MastSet set = brastowMasts({});
    StrengthInputs triangle = boat();
    const StrengthTexts expected = strengthTexts(set, checkStrength(set, triangle), {});
    const StrengthTexts got = strengthTexts(set, checkStrength(set, fromSailPlan(rows)), {});
    QCOMPARE(got.results.size(), expected.results.size());
    for (qsizetype i = 0; i < got.results.size(); ++i)
        QCOMPARE(got.results[i].text, expected.results[i].text);
    QVERIFY2(got.warnings.contains(why
                                   + QStringLiteral(" The luff is loaded as a jib-headed sail's, triangular from "
                                                    "the tack to the head.")),
             qPrintable(got.warnings.join(QLatin1Char('\n'))));
}

void PlanSailLuffLoadTest::chordsAndCutAreas()
{
    const std::vector<sails::SailPoint> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    QCOMPARE(sails::chordAt(square, 0), 10.0);
    QCOMPARE(sails::chordAt(square, 5), 10.0);
    QCOMPARE(sails::chordAt(square, 11), 0.0);
    QCOMPARE(sails::areaBeyond(square, 4, true), 60.0);
    QCOMPARE(sails::areaBeyond(square, 4, false), 40.0);
    QCOMPARE(sails::areaBeyond(square, 0, false), 0.0);
    const std::vector<sails::SailPoint> triangle{{0, 0}, {8, 0}, {0, 8}};
    QCOMPARE(sails::chordAt(triangle, 2), 6.0);
    QCOMPARE(sails::areaBeyond(triangle, 4, true), 8.0);
}

MAST_TEST_MAIN(PlanSailLuffLoadTest)
#include "tst_plan_sail_luff_load.moc"
