// The strength check's sections and solvers against closed forms: the
// stave-built section at start-up against its annulus, Euler's column,
// cantilevers under a point, a triangular and a uniform load, luff loads
// given as tables of intensity, and the tapered mast
// against an independent fine integration.
#include "StrengthFixture.h"

#include "plan/strength/BeamSolvers.h"
#include "plan/strength/MastProfile.h"

#include "brastow/calc/MastDesign.h"
#include "korvane/schedule/WeightAsBuilt.h"

#include "platform/numbers/NumberText.h"

#include "tests/support/TestMain.h"

#include <QPointF>
#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

using namespace mastplan;

// Lets a LuffLoad be stored in a QVariant, which the "load" column of luffMoments_data needs. The
// macro has to stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(mastplan::LuffLoad)

namespace {

constexpr double Pi = std::numbers::pi;

// Rounded text lets a computed value be held against a figure written out to five decimals, and a
// failure prints both.
QString fixed5(double x) { return platform::fixedText(x, 5); }

// The expected value is the divisor and must not be zero; luffMoments tests its zero moments
// separately. A NaN result makes each "less than" check false, so it fails the test.
double relative(double got, double expected) { return std::fabs(got - expected) / std::fabs(expected); }

} // namespace

// Qt Test runs the private slots in order and calls a slot once for each row that its _data
// partner adds. The tests share no state: each builds its own profile, load or stiffness function,
// so one can be changed without touching the others.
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
    void luffMoments_data();
    void luffMoments();
    void taperedCantileverAgainstFineSum();
    void woodValues();
    void oneWoodTable();
};

void PlanStrengthSolversTest::startUpSection()
{
    // 2 in, a 20 % wall, 8 staves: the joints on the circle of radius 0.6.
    MastProfile profile;
    // Each point is a height and a diameter, so this is a plain cylinder and any height between
    // the ends gives the same section.
    profile.points = {{0, 2}, {100, 2}};
    profile.bore = Bore::polygon(8, PolygonWall::ConstantFraction, 0.2);
    // The wall is 20 % of the diameter, 0.4 in, which leaves 1 - 0.4 = 0.6 as the radius to the
    // joints.
    QCOMPARE(fixed5(profile.boreRadiusAt(50)), QStringLiteral("0.60000"));
    const Section stave = profile.sectionAt(50);
    // The disc less an octagon with its corners at 0.6: π - 4 × 0.36 × sin 45° = 3.14159 - 1.01823
    // = 2.12336.
    QCOMPARE(fixed5(stave.area), QStringLiteral("2.12336"));
    QCOMPARE(fixed5(stave.secondMoment), QStringLiteral("0.70270"));
    // The section modulus is the second moment over the outer radius. That radius is 1 here, so
    // both figures are the same.
    QCOMPARE(fixed5(stave.sectionModulus), QStringLiteral("0.70270"));
    const Section annulus = roundBore(2, 1.2);
    QCOMPARE(fixed5(annulus.area), QStringLiteral("2.01062"));
    QCOMPARE(fixed5(annulus.secondMoment), QStringLiteral("0.68361"));
    // The octagon lies inside the circle through its corners, so it takes out less wood than a
    // round bore of 1.2 in and the stave section comes out 2.8 % stiffer.
    QCOMPARE(platform::fixedText(100 * (stave.secondMoment / annulus.secondMoment - 1), 1), QStringLiteral("2.8"));
}

void PlanStrengthSolversTest::closedBoreIsSolid()
{
    MastProfile profile;
    profile.points = {{0, 2}, {100, 1}};
    profile.bore = Bore::polygon(8, PolygonWall::ConstantThickness, 0.6);
    // The bore closes where D/2 reaches the thickness, at 80.
    QVERIFY(profile.boreRadiusAt(40) > 0);
    // At 90 the diameter is 1.1, so half of it, 0.55, is less than the 0.6 thickness. The bore
    // radius must then be exactly zero, not -0.05, and the wall is the 0.55 that is there, not the
    // nominal 0.6.
    QCOMPARE(profile.boreRadiusAt(90), 0.0);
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
    // Checked before front(), which is undefined on an empty vector.
    QCOMPARE(set.masts.size(), std::size_t(1));
    const MastProfile& profile = set.masts.front().profile;
    for (double z = 0; z <= profile.length(); z += 7.2) {
        const double R = profile.diameterAt(z) / 2;
        // The bore radius comes from the same profile, so this compares the area formulas alone
        // and not the rule that sizes the bore. The 8 has to match the number of staves in the
        // mast.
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
    // A segment count that makes no grid must still give a load, within the loose tolerance; the
    // row after it must finish and meet the tight one.
    QTest::newRow("no grid at all") << 1.0e6 << 120.0 << -5;
    QTest::newRow("a grid past the largest") << 1.0e6 << 120.0 << std::numeric_limits<int>::max();
}

void PlanStrengthSolversTest::eulerColumn()
{
    QFETCH(double, stiffness);
    QFETCH(double, length);
    QFETCH(int, segments);
    // The column starts at 12 rather than 0, so a solver that took the upper height for the length
    // would fail.
    const std::optional<double> load =
        pinnedColumnCriticalLoad([stiffness](double) { return stiffness; }, 12, 12 + length, segments);
    QVERIFY(load.has_value());
    // Euler's load for pinned ends, π² EI / L². With EI = 1.0e6 and L = 120 it is about 685.
    const double euler = Pi * Pi * stiffness / (length * length);
    // Rows of 400 segments or more must agree to 1e-9, the odd 401 included. The rows with 2 and
    // -5 only have to come within 10 %.
    const double tolerance = segments >= 400 ? 1e-9 : 1e-1;
    QVERIFY2(relative(*load, euler) < tolerance, qPrintable(QStringLiteral("%1 against %2").arg(*load).arg(euler)));
}

void PlanStrengthSolversTest::taperedColumnConverges()
{
    // A cylinder to 180 and a masthead taper above it, the panel crossing
    // the taper start between grid nodes: the default grid against one
    // fifty times finer, far inside 0.01 %.
    const auto stiffness = [](double z) {
        // The diameter falls from 3.5 at 180 to 2.1 at 240. It is continuous at 180 but its slope
        // is not, and that kink is what strains a fixed grid.
        const double d = z < 180 ? 3.5 : 3.5 - 1.4 * (z - 180) / 60;
        return 1.5e6 * Pi * d * d * d * d / 64;
    };
    // With 400 equal steps the first panel has a node right at 180 (200 steps of 0.3), the second
    // has 180 between two nodes, and the third ends just below the taper and sees only the
    // cylinder.
    for (const auto& [from, to] : {std::pair{120.0, 240.0}, {101.3, 237.9}, {0.0, 179.7}}) {
        const std::optional<double> coarse = pinnedColumnCriticalLoad(stiffness, from, to);
        const std::optional<double> fine = pinnedColumnCriticalLoad(stiffness, from, to, 20000);
        QVERIFY(coarse && fine);
        QVERIFY2(relative(*coarse, *fine) < 1e-5, qPrintable(QStringLiteral("%1 against %2").arg(*coarse).arg(*fine)));
    }
}

// Input with no meaningful critical load must give an empty optional, not a zero or a NaN that a
// caller might go on to use.
void PlanStrengthSolversTest::columnWithoutStiffness()
{
    QVERIFY(!pinnedColumnCriticalLoad([](double) { return 1e6; }, 50, 50));
    QVERIFY(!pinnedColumnCriticalLoad([](double) { return 1e6; }, 60, 50));
    // The stiffness is sound at the lower end and vanishes only above 80, so looking at the first
    // height alone is not enough.
    QVERIFY(!pinnedColumnCriticalLoad([](double z) { return z < 80 ? 1e6 : 0.0; }, 0, 100));
    // Every ordered comparison with NaN is false, so a bare test for "zero or less" would let this
    // one through.
    QVERIFY(!pinnedColumnCriticalLoad([](double) { return std::nan(""); }, 0, 100));
    QVERIFY(!pinnedColumnCriticalLoad([](double) { return 1e6; }, 0, std::numeric_limits<double>::infinity()));
}

// Each expected value leaves out F / EI, which the test multiplies in. The rows cover points on
// the luff, at its head and above it, where the mast carries no more load and runs on straight.
void PlanStrengthSolversTest::cantileverClosedForms_data()
{
    QTest::addColumn<LuffShape>("shape");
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
    const LuffShape T = LuffShape::Triangular, U = LuffShape::Uniform;
    QTest::newRow("triangular load, at the head") << T << 0.0 << l << l << l * l * l / 15;
    QTest::newRow("triangular load, at the centre of effort") << T << 0.0 << l << l / 3 << triangle(l / 3);
    // Above the head the deflection grows by the slope there, F l² / (12 EI), times the distance.
    // With l = 120 that is 115200 + 30 × 1200 = 151200 before F / EI.
    QTest::newRow("triangular load, beyond the head") << T << 0.0 << l << l + 30 << l * l * l / 15 + 30 * l * l / 12;
    // The uniform load w = F / l: y(x) = w x^2 (6 l^2 - 4 l x + x^2) / (24 EI),
    // the slope at the head w l^3 / (6 EI).
    const auto even = [l](double x) { return x * x * (6 * l * l - 4 * l * x + x * x) / (24 * l); };
    QTest::newRow("uniform load, at the head") << U << 0.0 << l << l << l * l * l / 8;
    QTest::newRow("uniform load, at mid-luff") << U << 0.0 << l << l / 2 << even(l / 2);
    QTest::newRow("uniform load, beyond the head") << U << 0.0 << l << l + 30 << l * l * l / 8 + 30 * l * l / 6;
    // Tack and head together: a point load F at a.
    QTest::newRow("point load, under the load") << T << a << a << a << a * a * a / 3;
    // The load sits at 80 and the deflection is read at 150, so the part above the load adds only
    // its slope: 80² × (450 - 80) / 6.
    QTest::newRow("point load, at the tip") << U << a << a << 150.0 << a * a * (3 * 150.0 - a) / 6;
}

void PlanStrengthSolversTest::cantileverClosedForms()
{
    QFETCH(LuffShape, shape);
    QFETCH(double, tack);
    QFETCH(double, head);
    QFETCH(double, at);
    QFETCH(double, expected);
    const double force = 250, stiffness = 3.0e6;
    LuffLoad load = luffLoadOf(shape, tack, head);
    // The shape and the force are set apart: luffLoadOf gets only the shape and the two heights,
    // and the force has to be given before the load is used.
    load.setForce(force);
    // The mast is held at 0. The last argument names the heights where the load changes its
    // formula, here the tack and the head.
    const double deflection =
        cantileverDeflection(load, [stiffness](double) { return stiffness; }, 0, at, {tack, head});
    // For the triangular load at the head: 115200 × 250 / 3.0e6 = 9.6.
    const double closedForm = expected * force / stiffness;
    QVERIFY2(relative(deflection, closedForm) < 1e-9,
             qPrintable(QStringLiteral("%1 against %2").arg(deflection).arg(closedForm)));
}

// The moment at a height is that of the load above it. Below the tack the whole force acts at the
// centre of effort, within the luff only the part above counts, and from the head up there is
// none.
void PlanStrengthSolversTest::luffMoments_data()
{
    QTest::addColumn<LuffLoad>("load");
    QTest::addColumn<double>("centre");
    QTest::addColumn<QList<QPointF>>("moments"); // height, moment
    const double F = 300, t = 40, h = 220, luff = h - t;
    // The load above z is F (h - z)² / luff² and its centre lies (h - z) / 3 higher, which gives
    // the cube. At the tack this comes to F × luff / 3 = 18000.
    const auto triangle = [&](double z) { return F * (h - z) * (h - z) * (h - z) / (3 * luff * luff); };
    const auto even = [&](double z) { return F * (h - z) * (h - z) / (2 * luff); };
    // At 10 the arm is 100 - 10 = 90, so the moment is 27000. The point at 219, one unit below the
    // head, has a moment of only about 0.003, where a result found by subtracting large numbers
    // would lose its digits.
    const QList<QPointF> triangular{
        {10, F * (t + luff / 3 - 10)}, {t, F * luff / 3}, {100, triangle(100)}, {219, triangle(219)}, {h, 0}, {250, 0}};
    const QList<QPointF> uniform{
        {10, F * (t + luff / 2 - 10)}, {t, F * luff / 2}, {100, even(100)}, {219, even(219)}, {h, 0}, {250, 0}};
    QTest::newRow("triangular") << LuffLoad::triangular(t, h, F) << t + luff / 3 << triangular;
    QTest::newRow("uniform") << LuffLoad::uniform(t, h, F) << t + luff / 2 << uniform;
    // A table of intensity by height, as a sail plan gives it, is the same
    // load however its points split the luff and whatever its scale.
    QTest::newRow("a table of the triangle")
        << LuffLoad({{t, 9}, {100, 6}, {190, 1.5}, {h, 0}}, F) << t + luff / 3 << triangular;
    QTest::newRow("a table of even intensity")
        << LuffLoad({{t, 0.2}, {130, 0.2}, {h, 0.2}}, F) << t + luff / 2 << uniform;
}

void PlanStrengthSolversTest::luffMoments()
{
    QFETCH(LuffLoad, load);
    QFETCH(double, centre);
    QFETCH(QList<QPointF>, moments);
    QVERIFY2(relative(load.centreOfEffort(), centre) < 1e-12, qPrintable(QString::number(load.centreOfEffort())));
    for (const QPointF& m : moments) {
        const double got = load.momentAt(m.x());
        // From the head upward the moment must be exactly zero; a tiny remainder fails. This
        // branch also keeps relative() from dividing by zero.
        QVERIFY2(m.y() == 0 ? got == 0 : relative(got, m.y()) < 1e-12,
                 qPrintable(QStringLiteral("at %1: %2 against %3").arg(m.x()).arg(got).arg(m.y())));
    }
}

void PlanStrengthSolversTest::taperedCantileverAgainstFineSum()
{
    // Brastow's larger worked mast: foot taper, cylinder, masthead taper.
    const MastSet set = strengthtest::brastowMasts({300, 360, 300, 60, 1, 3, 3, false});
    const MastProfile& profile = set.masts.front().profile;
    const double E = psiOf(10800);
    // The centre of effort is 66 + 284 / 3 = 160.67, which is 130.67 above the fixed height of 30.
    // Dividing by that arm makes the moment at 30 exactly 66000, with a force of about 505.
    const LuffLoad load = LuffLoad::triangular(30 + 36, 350, 66000 / (66 + 284.0 / 3 - 30));
    const auto stiffness = [&](double z) { return E * profile.sectionAt(z).secondMoment; };
    // The integrand has kinks at the tack, at the head and at each profile point, so all of them
    // go to the solver as breaks.
    std::vector<double> breaks{load.tack(), load.head()};
    for (const ProfilePoint& p : profile.points)
        breaks.push_back(p.height);
    // The second height lies above the head at 350, so the unloaded top is covered too.
    for (double at : {load.centreOfEffort(), 360.0}) {
        const double got = cantileverDeflection(load, stiffness, 30, at, breaks);
        // Midpoint sum of (at - s) M(s) / EI(s) on 200,000 steps.
        const int steps = 200000;
        const double ds = (at - 30) / steps;
        double sum = 0;
        for (int k = 0; k < steps; ++k) {
            // The middle of each step is used, so no sample falls on the fixed end or on the
            // height being measured.
            const double s = 30 + (k + 0.5) * ds;
            // Each slice bends by M / EI × ds and moves the point at `at` by that angle times its
            // distance (at - s).
            sum += (at - s) * load.momentAt(s) / stiffness(s) * ds;
        }
        // The limit is 5e-6, or 0.0005 %.
        QVERIFY2(relative(got, sum) < 5e-4 / 100, qPrintable(QStringLiteral("%1 against %2").arg(got).arg(sum)));
    }
}

void PlanStrengthSolversTest::woodValues()
{
    QCOMPARE(woodStrengths().size(), std::size_t(4));
    // psiOf takes megapascals. The next line checks it against the constant for the opposite
    // direction, so the two can't drift apart.
    QCOMPARE(platform::fixedText(psiOf(70.0), 1), QStringLiteral("10152.6"));
    QCOMPARE(platform::fixedText(psiOf(1.0) * MegapascalsPerPsi, 12), QStringLiteral("1.000000000000"));
    // The valid indexes are 0 to 3. One step outside either end gives no value.
    QVERIFY(!woodStrengthAt(-1));
    QVERIFY(!woodStrengthAt(4));
    QCOMPARE(woodName(*woodStrengthAt(3)), QStringLiteral("Sitka Spruce"));
    // The 5 % exclusion values of Sitka Spruce: MOR x 0.7368, compression
    // x 0.7039, E the mean.
    QCOMPARE(platform::fixedText(exclusionFactor(RuptureVariation), 4), QStringLiteral("0.7368"));
    QCOMPARE(platform::fixedText(exclusionFactor(CompressionVariation), 4), QStringLiteral("0.7039"));
    const QString exclusion = basisText(StrengthBasis::FifthPercentile);
    // Only the two strengths are scaled: 10152.6 psi × 0.7368 is 7480. The elasticity is 10800 MPa
    // on this basis as well, printed here as 1566408 psi.
    QCOMPARE(woodValuesText(woodStrengthAt(3), StrengthBasis::FifthPercentile, false),
             QStringLiteral("Sitka Spruce: modulus of rupture 7480 psi, modulus of elasticity 1566408 psi, "
                            "compression parallel to grain 3951 psi. ")
                 + exclusion + QStringLiteral(". ") + woodSourceText() + QLatin1Char('.'));
    QCOMPARE(woodValuesText(woodStrengthAt(3), StrengthBasis::FifthPercentile, true),
             QStringLiteral("Sitka Spruce: modulus of rupture 51.58 MPa, modulus of elasticity 10800 MPa, "
                            "compression parallel to grain 27.24 MPa. ")
                 + exclusion + QStringLiteral(". ") + woodSourceText() + QLatin1Char('.'));
    QCOMPARE(woodValuesText(woodStrengthAt(0), StrengthBasis::Mean, true),
             QStringLiteral("Douglas Fir: modulus of rupture 85.00 MPa, modulus of elasticity 13400 MPa, compression "
                            "parallel to grain 49.90 MPa. ")
                 + basisText(StrengthBasis::Mean) + QStringLiteral(". ") + woodSourceText() + QLatin1Char('.'));
    QVERIFY(woodSourceText().contains(QStringLiteral("Table 5-3a")));
    QVERIFY(woodSourceText().contains(QStringLiteral("Table 5-6")));
    // With no wood chosen the text is a lone dash, with neither basis nor source.
    QCOMPARE(woodValuesText(std::nullopt, StrengthBasis::Mean, false), QStringLiteral("–"));
}

// Both programs' wood lists and the strength check read one table: every
// wood has its density and its three strengths, and the lists show the
// names and densities they always have, in the same order.
void PlanStrengthSolversTest::oneWoodTable()
{
    for (const Wood& wood : Woods) {
        const QString name = QString::fromLatin1(wood.name);
        QVERIFY2(wood.poundsPerCubicFoot > 0, qPrintable(name));
        QVERIFY2(wood.modulusOfRupture > 0 && wood.modulusOfElasticity > 0 && wood.compressionParallel > 0,
                 qPrintable(name + QStringLiteral(" has no strength values")));
    }
    QStringList brastowList;
    for (const brastow::ListItem& item : brastow::WoodTypeItems)
        brastowList << QStringLiteral("%1=%2").arg(QString::fromLatin1(item.text)).arg(item.itemData);
    // The blanks before "=" in the last two entries belong to the stored names, so trimming the
    // table would change what the lists show and fail here.
    QCOMPARE(
        brastowList,
        QStringList({"Douglas Fir=34", "Eastern White Spruce=26", "Eastern Black Spruce =30", "Sitka Spruce =27"}));
    const std::vector<korvane::schedule::Wood> korvaneList = korvane::schedule::woods();
    // Checked before the loop, which uses one index for all the tables.
    QCOMPARE(korvaneList.size(), Woods.size());
    for (std::size_t i = 0; i < Woods.size(); ++i) {
        QCOMPARE(korvaneList[i].name, QString::fromLatin1(brastow::WoodTypeItems[i].text));
        // The list holds pounds per cubic foot and the other program pounds per cubic inch: 34 /
        // 1728 is about 0.0197. The step through float has to stay, as the full double differs by
        // more than QCOMPARE allows.
        QCOMPARE(korvaneList[i].density, double(float(brastow::WoodTypeItems[i].itemData / 1728.0)));
        // woodName gives the name without its trailing blank, so the list's name is trimmed before
        // they are compared.
        QCOMPARE(woodName(*woodStrengthAt(int(i))), korvaneList[i].name.trimmed());
    }
}

MAST_TEST_MAIN(PlanStrengthSolversTest)
#include "tst_plan_strength_solvers.moc"
