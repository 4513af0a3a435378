// The strength check's sections and solvers against closed forms: the
// stave-built section at start-up against its annulus, Euler's column,
// cantilevers under a point and a triangular load, and the tapered mast
// against an independent fine integration.
#include "StrengthFixture.h"

#include "plan/strength/BeamSolvers.h"
#include "plan/strength/Sections.h"

#include "korvane/schedule/WeightAsBuilt.h"

#include "platform/numbers/NumberText.h"

#include "tests/support/TestMain.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

using namespace mastplan;

namespace {

constexpr double Pi = std::numbers::pi;

QString fixed5(double x) { return platform::fixedText(x, 5); }

// The expected value must not be zero. A NaN makes the result NaN, and every "less than" test on
// it then fails, as it should.
double relative(double got, double expected) { return std::fabs(got - expected) / std::fabs(expected); }

} // namespace

class PlanStrengthSolversTest : public QObject {
    Q_OBJECT
private slots:
    void startUpSection();
    void closedBoreIsSolid();
    void polygonAreaIsTheWeightsArea_data();
    void polygonAreaIsTheWeightsArea();
    void eulerColumn_data();
    void eulerColumn();
    void taperedColumnConverges();
    void columnWithoutStiffness();
    void cantileverClosedForms_data();
    void cantileverClosedForms();
    void taperedCantileverAgainstFineSum();
    void woodValues();
};

void PlanStrengthSolversTest::startUpSection()
{
    // 2 in, a 20 % wall, 8 staves: the joints on the circle of radius 0.6.
    MastProfile profile;
    profile.points = {{0, 2}, {100, 2}};
    // The wall is 0.2 of the diameter, 0.4 in, which leaves the joints at 1 − 0.4 = 0.6 from the
    // centre.
    profile.bore = Bore::polygon(8, PolygonWall::ConstantFraction, 0.2);
    QCOMPARE(fixed5(profile.boreRadiusAt(50)), QStringLiteral("0.60000"));
    const Section stave = profile.sectionAt(50);
    // The octagon with its corners at 0.6 has the area 4 × 0.36 × sin 45° = 1.01823, and π less
    // that is 2.12336. The round bore of the same radius removes more wood, hence the smaller
    // annulus below.
    QCOMPARE(fixed5(stave.area), QStringLiteral("2.12336"));
    QCOMPARE(fixed5(stave.secondMoment), QStringLiteral("0.70270"));
    // Equal to the second moment only because the outer radius is 1.
    QCOMPARE(fixed5(stave.sectionModulus), QStringLiteral("0.70270"));
    const Section annulus = roundBore(2, 1.2);
    QCOMPARE(fixed5(annulus.area), QStringLiteral("2.01062"));
    QCOMPARE(fixed5(annulus.secondMoment), QStringLiteral("0.68361"));
    QCOMPARE(platform::fixedText(100 * (stave.secondMoment / annulus.secondMoment - 1), 1), QStringLiteral("2.8"));
}

void PlanStrengthSolversTest::closedBoreIsSolid()
{
    MastProfile profile;
    profile.points = {{0, 2}, {100, 1}};
    // The outer radius falls as 1 − z / 200, so at 40 it is 0.8 and the bore has a radius of 0.2.
    profile.bore = Bore::polygon(8, PolygonWall::ConstantThickness, 0.6);
    // The bore closes where D/2 reaches the thickness, at 80.
    QVERIFY(profile.boreRadiusAt(40) > 0);
    // At 90 the outer radius is 0.55, less than the 0.6 thickness. The bore must stop at 0 instead
    // of going to −0.05.
    QCOMPARE(profile.boreRadiusAt(90), 0.0);
    // The wall is then the whole radius, 0.55, and not the nominal 0.6.
    QCOMPARE(profile.wallAt(90), profile.diameterAt(90) / 2);
    const Section closed = profile.sectionAt(90);
    const Section solid = solidRound(profile.diameterAt(90));
    QCOMPARE(closed.area, solid.area);
    QCOMPARE(closed.secondMoment, solid.secondMoment);
}

void PlanStrengthSolversTest::polygonAreaIsTheWeightsArea_data()
{
    QTest::addColumn<korvane::schedule::ThicknessRule>("rule");
    QTest::newRow("constant stave thickness") << korvane::schedule::ThicknessRule::ConstantThickness;
    QTest::newRow("constant wall fraction") << korvane::schedule::ThicknessRule::ConstantWallFraction;
}

void PlanStrengthSolversTest::polygonAreaIsTheWeightsArea()
{
    // The section the check uses is the one the weight as built integrates.
    QFETCH(korvane::schedule::ThicknessRule, rule);
    const MastSet set = strengthtest::staveMast(rule, 3);
    QCOMPARE(set.masts.size(), std::size_t(1));
    const MastProfile& profile = set.masts.front().profile;
    for (double z = 0; z <= profile.length(); z += 7.2) {
        const double R = profile.diameterAt(z) / 2;
        // The bore radius is taken from the profile itself, so this compares the two area formulas
        // and not the rules that set the bore. The 8 has to match the number of staves in the
        // fixture's mast.
        const double expected = korvane::schedule::woodArea(R, profile.boreRadiusAt(z), 8);
        QVERIFY2(relative(profile.sectionAt(z).area, expected) < 1e-12, qPrintable(QString::number(z)));
    }
}

void PlanStrengthSolversTest::eulerColumn_data()
{
    QTest::addColumn<double>("stiffness");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("segments");
    QTest::newRow("short stiff panel, default grid") << 1.6e7 << 60.0 << 400;
    QTest::newRow("long slender panel, default grid") << 2.5e5 << 354.0 << 400;
    QTest::newRow("the 2,000-segment grid") << 1.0e6 << 120.0 << 2000;
    QTest::newRow("an odd number of segments") << 1.0e6 << 120.0 << 401;
    QTest::newRow("the coarsest grid") << 1.0e6 << 120.0 << 2;
    // Useless segment counts must still give a load, though only the loose tolerance applies to
    // this row and the one before it.
    QTest::newRow("no grid at all") << 1.0e6 << 120.0 << -5;
    // The count has to be limited inside the solver, as no grid of that size could be worked
    // through. The result is still held to the tight tolerance.
    QTest::newRow("a grid past the largest") << 1.0e6 << 120.0 << std::numeric_limits<int>::max();
}

void PlanStrengthSolversTest::eulerColumn()
{
    QFETCH(double, stiffness);
    QFETCH(double, length);
    QFETCH(int, segments);
    // The panel starts at 12 and not at 0, so a solver that took the upper height for the length
    // would fail.
    const std::optional<double> load =
        pinnedColumnCriticalLoad([stiffness](double) { return stiffness; }, 12, 12 + length, segments);
    QVERIFY(load.has_value());
    // Euler's load for a column pinned at both ends. For a stiffness of 1.0e6 over 120 in it is
    // about 685 lbf.
    const double euler = Pi * Pi * stiffness / (length * length);
    // Two segments cannot follow the bent shape closely, so the small counts are allowed 10 %.
    // From 400 segments on the answer has to be practically exact.
    const double tolerance = segments >= 400 ? 1e-9 : 1e-1;
    QVERIFY2(relative(*load, euler) < tolerance, qPrintable(QStringLiteral("%1 against %2").arg(*load).arg(euler)));
}

void PlanStrengthSolversTest::taperedColumnConverges()
{
    // A cylinder to 180 and a masthead taper above it, the panel crossing
    // the taper start between grid nodes: the default grid against one
    // fifty times finer, far inside 0.01 %.
    const auto stiffness = [](double z) {
        // The diameter falls from 3.5 at 180 to 2.1 at 240.
        const double d = z < 180 ? 3.5 : 3.5 - 1.4 * (z - 180) / 60;
        return 1.5e6 * Pi * d * d * d * d / 64;
    };
    // On an even grid of 400, the first panel has the taper start on a node and the second has it
    // between two nodes. The third ends just below the taper, so its stiffness is constant.
    for (const auto& [from, to] : {std::pair{120.0, 240.0}, {101.3, 237.9}, {0.0, 179.7}}) {
        const std::optional<double> coarse = pinnedColumnCriticalLoad(stiffness, from, to);
        const std::optional<double> fine = pinnedColumnCriticalLoad(stiffness, from, to, 20000);
        QVERIFY(coarse && fine);
        QVERIFY2(relative(*coarse, *fine) < 1e-5, qPrintable(QStringLiteral("%1 against %2").arg(*coarse).arg(*fine)));
    }
}

void PlanStrengthSolversTest::columnWithoutStiffness()
{
    // No load can be given for a panel without length, one upside down, one with no stiffness over
    // part of it, or one with a value that is not finite. Each must return an empty optional and
    // not a zero or a NaN that a caller might go on to use.
    QVERIFY(!pinnedColumnCriticalLoad([](double) { return 1e6; }, 50, 50));
    QVERIFY(!pinnedColumnCriticalLoad([](double) { return 1e6; }, 60, 50));
    QVERIFY(!pinnedColumnCriticalLoad([](double z) { return z < 80 ? 1e6 : 0.0; }, 0, 100));
    QVERIFY(!pinnedColumnCriticalLoad([](double) { return std::nan(""); }, 0, 100));
    QVERIFY(!pinnedColumnCriticalLoad([](double) { return 1e6; }, 0, std::numeric_limits<double>::infinity()));
}

void PlanStrengthSolversTest::cantileverClosedForms_data()
{
    QTest::addColumn<double>("tack");
    QTest::addColumn<double>("head");
    QTest::addColumn<double>("at");
    QTest::addColumn<double>("expected"); // times E I / F
    const double l = 120, a = 80;
    // The luff load from the fixed end: w0 = 2F / l falling to 0 at l,
    // y(x) = w0 x^2 (10 l^3 - 10 l^2 x + 5 l x^2 - x^3) / (120 l EI).
    const auto triangle = [l](double x) {
        return (2 / l) * x * x * (10 * l * l * l - 10 * l * l * x + 5 * l * x * x - x * x * x) / (120 * l);
    };
    // Putting x = l into the formula above gives 2 × 4 × l³ / 120 = l³ / 15, which is 115,200 for
    // l = 120.
    QTest::newRow("triangular load, at the head") << 0.0 << l << l << l * l * l / 15;
    QTest::newRow("triangular load, at the centre of effort") << 0.0 << l << l / 3 << triangle(l / 3);
    // Above the head the mast carries no moment and stays straight, so it adds 30 times the slope
    // at the head, l² / 12: 115,200 + 36,000 = 151,200.
    QTest::newRow("triangular load, beyond the head") << 0.0 << l << l + 30 << l * l * l / 15 + 30 * l * l / 12;
    // Tack and head together: a point load F at a.
    QTest::newRow("point load, under the load") << a << a << a << a * a * a / 3;
    // Beyond the load the mast is straight here too: 80² × (450 − 80) / 6 is about 394,667.
    QTest::newRow("point load, at the tip") << a << a << 150.0 << a * a * (3 * 150.0 - a) / 6;
}

void PlanStrengthSolversTest::cantileverClosedForms()
{
    QFETCH(double, tack);
    QFETCH(double, head);
    QFETCH(double, at);
    QFETCH(double, expected);
    const double force = 250, stiffness = 3.0e6;
    const LuffLoad load{tack, head, force};
    // The fixed end is at 0, and the last argument lists the heights where the load changes its
    // form.
    const double deflection =
        cantileverDeflection(load, [stiffness](double) { return stiffness; }, 0, at, {tack, head});
    // For the triangular load at the head this is 115,200 × 250 / 3.0e6 = 9.6 in.
    const double closedForm = expected * force / stiffness;
    QVERIFY2(relative(deflection, closedForm) < 1e-9,
             qPrintable(QStringLiteral("%1 against %2").arg(deflection).arg(closedForm)));
}

void PlanStrengthSolversTest::taperedCantileverAgainstFineSum()
{
    // Brastow's larger worked mast: foot taper, cylinder, masthead taper.
    const MastSet set = strengthtest::brastowMasts({300, 360, 300, 60, 1, 3, 3, false});
    const MastProfile& profile = set.masts.front().profile;
    const double E = psiOf(10800);
    // The force is chosen to give a moment of 66,000 in·lbf at the partners, at 30. The load's
    // centre lies a third of the way from tack to head, at 66 + 94.67 = 160.67, so the arm is
    // 130.67 and the force about 505 lbf.
    const LuffLoad load{30 + 36, 350, 66000 / (66 + 284.0 / 3 - 30)};
    const auto stiffness = [&](double z) { return E * profile.sectionAt(z).secondMoment; };
    // The integrand changes its form at the tack, the head and each point of the profile. The
    // heights are collected without sorting, so the solver has to accept them in any order.
    std::vector<double> breaks{load.tack, load.head};
    for (const ProfilePoint& p : profile.points)
        breaks.push_back(p.height);
    // One height lies within the loaded length; the other is the masthead, above the head at 350.
    for (double at : {load.centreOfEffort(), 360.0}) {
        const double got = cantileverDeflection(load, stiffness, 30, at, breaks);
        // Midpoint sum of (at - s) M(s) / EI(s) on 200,000 steps.
        const int steps = 200000;
        // For the masthead a step is 330 / 200,000 = 0.00165 in, fine enough to ignore the breaks.
        const double ds = (at - 30) / steps;
        double sum = 0;
        for (int k = 0; k < steps; ++k) {
            const double s = 30 + (k + 0.5) * ds;
            // Each slice bends by M / EI times its length and moves the point above it by that
            // angle times the distance between them.
            sum += (at - s) * load.momentAt(s) / stiffness(s) * ds;
        }
        QVERIFY2(relative(got, sum) < 5e-4 / 100, qPrintable(QStringLiteral("%1 against %2").arg(got).arg(sum)));
    }
}

void PlanStrengthSolversTest::woodValues()
{
    QCOMPARE(woodStrengths().size(), std::size_t(4));
    // 70 MPa is the 10153 psi of the printed report before rounding.
    QCOMPARE(platform::fixedText(psiOf(70.0), 1), QStringLiteral("10152.6"));
    QCOMPARE(platform::fixedText(psiOf(1.0) * MegapascalsPerPsi, 12), QStringLiteral("1.000000000000"));
    // Valid indexes run from 0 to 3. One step outside at either end must give no wood instead of
    // reading past the table.
    QVERIFY(!woodStrengthAt(-1));
    QVERIFY(!woodStrengthAt(4));
    QCOMPARE(QString::fromLatin1(woodStrengthAt(3)->name), QStringLiteral("Sitka Spruce"));
    QCOMPARE(woodValuesText(woodStrengthAt(0), true),
             QStringLiteral("Douglas Fir: modulus of rupture 85.0 MPa, modulus of elasticity 13400 MPa, compression "
                            "parallel to grain 49.9 MPa. ")
                 + woodSourceText() + QLatin1Char('.'));
    // Psi figures are shown whole; the modulus is 10800 MPa converted.
    QCOMPARE(woodValuesText(woodStrengthAt(3), false),
             QStringLiteral("Sitka Spruce: modulus of rupture 10153 psi, modulus of elasticity 1566408 psi, "
                            "compression parallel to grain 5613 psi. ")
                 + woodSourceText() + QLatin1Char('.'));
    QCOMPARE(woodValuesText(std::nullopt, false), QStringLiteral("–"));
}

MAST_TEST_MAIN(PlanStrengthSolversTest)
#include "tst_plan_strength_solvers.moc"
