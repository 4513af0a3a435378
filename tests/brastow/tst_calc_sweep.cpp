// Randomised sweeps (fixed seeds) over the whole input space: what must hold
// for every state, and random sessions of user changes through the fake
// window's nested handler runs.

#include "brastow/calc/MastDesign.h"
#include "CalcFixture.h"
#include "tests/support/TestMain.h"

#include <QElapsedTimer>
#include <QTest>

#include <cmath>
#include <random>

using namespace brastow;
using namespace brastow::test;

namespace {

// Both ends are included, and low must not be above high; equal ends give that one value. The
// standard fixes the numbers of mt19937 but not how the distribution uses them, so a seed repeats
// a run only with the same standard library.
int draw(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

std::int16_t draw16(std::mt19937& random, int low, int high)
{
    return static_cast<std::int16_t>(draw(random, low, high));
}

// Metric factor of each box's quantity.
double metricFactor(Box box)
{
    // Lengths and diameters use different scales: a length of 2 shows as 5.08, a diameter of 2 as
    // 50.8. Any box not named here counts as a diameter, so a box for a new quantity needs its own
    // case.
    switch (box) {
    case Box::txtSailArea: return 0.0929;
    case Box::txtMastLength:
    case Box::txtTaper:
    case Box::txtFootTaper:
    case Box::txtVertCOG:
    case Box::txtSVertCOG:
    case Box::txtHVertCOG: return 2.54;
    case Box::txtWeight:
    case Box::txtSWeight:
    case Box::txtHWeight: return 0.4536;
    default: return 25.4; // diameters
    }
}

Bar barOf(Box box)
{
    // Meant for the four input boxes alone; any other box would end up at the foot bar through the
    // default.
    switch (box) {
    case Box::txtSailArea: return Bar::hsbSailArea;
    case Box::txtMastLength: return Bar::vsbMastLength;
    case Box::txtTaper: return Bar::vsbTaper;
    default: return Bar::vsbFootTaper;
    }
}

QString describe(const testsupport::MastControlsDouble& c)
{
    // Lists every input, so that a failing state can be set up again by hand. arg() fills the
    // lowest numbered marker first, so the calls must stay in the order of the fields.
    return QStringLiteral("S=%1 L=%2 T=%3 F=%4 units=%5 rig=%6 jib=%7 wall=%8 wood=%9 yacht=%10")
        .arg(c.value(Bar::hsbSailArea))
        .arg(c.value(Bar::vsbMastLength))
        .arg(c.value(Bar::vsbTaper))
        .arg(c.value(Bar::vsbFootTaper))
        .arg(c.value(Check::chkUnits))
        .arg(c.value(Check::chkRig))
        .arg(c.value(Check::chkJibHead))
        .arg(c.ListIndex(List::cboWallThickness))
        .arg(c.ListIndex(List::cboWoodType))
        .arg(c.ListIndex(List::cboYachtType));
}

// A box text as a number; false for anything that is not plain decimal.
bool parse(const QString& text, double* value)
{
    // The bar handlers write a leading blank, as in " 124.46", so the text is trimmed first.
    const QString t = text.trimmed();
    if (t.isEmpty() || t.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return false;
    for (QChar ch : t)
        if (!ch.isDigit() && ch != QLatin1Char('.') && ch != QLatin1Char('-'))
            return false;
    bool ok = false;
    *value = t.toDouble(&ok);
    return ok && std::isfinite(*value);
}

bool near(double a, double b, double relative)
{
    // The tolerance is relative to the larger of the two values. The small constant keeps a
    // comparison with zero from demanding exact equality.
    return std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b)) + 1e-12;
}

// A macro rather than a function, because QFAIL returns from the function it stands in and so has
// to end the test itself. The message is built only when the condition fails, which keeps the many
// passing checks cheap.
#define SWEEP_VERIFY(condition, window, what)                                                                          \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            QFAIL(qPrintable(QStringLiteral("%1 at %2").arg(what, describe((window).controls))));                      \
    } while (false)

} // namespace

// The two tests reach their states in different ways. The first writes values past the handlers
// and then calls them itself, which covers many combinations of inputs quickly. The second makes
// changes as a user would, so it also covers nested handler runs, the ranges of the bars and
// whatever earlier changes left behind.
class CalcSweepTest : public QObject {
    Q_OBJECT
private slots:
    void everyStateHolds_data();
    void everyStateHolds();
    void randomSessionsKeepOrder();
};

// One row a yacht type, so that a failure names the type it happened with.
void CalcSweepTest::everyStateHolds_data()
{
    QTest::addColumn<int>("yachtType");
    for (std::size_t i = 0; i < YachtTypeItems.size(); ++i)
        QTest::newRow(YachtTypeItems[i].text) << int(i);
}

// Each state is set straight on the controls, the handlers read it in, and
// the texts are taken in both units.
void CalcSweepTest::everyStateHolds()
{
    QFETCH(int, yachtType);
    // The total is shared among the rows: with seven yacht types each gets 40000 / 7 = 5714
    // states. The seed differs by row, so the types do not all see the same lengths.
    constexpr int States = 40000 / int(YachtTypeItems.size());
    std::mt19937 random(20240611u + unsigned(yachtType));
    FakeWindow window;
    testsupport::MastControlsDouble& c = window.controls;
    MastCalculation& m = window.calculation;
    const QList<Box> boxes = resultBoxes() + inputBoxes();

    QElapsedTimer timer;
    timer.start();
    for (int state = 0; state < States; ++state) {
        const std::int16_t L = draw16(random, 48, 480);
        // Favour the edges: no masthead taper, no foot taper, F = T.
        const int taperPick = draw(random, 0, 9);
        // One state in ten gets T = L and one in ten T = 0; the rest are drawn from the whole
        // range. The foot taper is drawn the same way below, and T = 0 forces F = 0.
        const std::int16_t T = taperPick == 0 ? L : taperPick == 1 ? 0 : draw16(random, 0, L);
        const int footPick = draw(random, 0, 9);
        const std::int16_t F = footPick == 0 ? 0 : footPick == 1 ? T : draw16(random, 0, T);
        // poke changes a value without running its handler, so the calculation knows nothing of it
        // until a handler is called further down.
        c.poke(Bar::vsbMastLength, L);
        c.poke(Bar::vsbTaper, T);
        c.poke(Bar::vsbFootTaper, F);
        c.poke(Bar::hsbSailArea, draw16(random, 10, 500));
        // The factors change every fourth state; their handlers read them in.
        if (state % 4 == 0) {
            // State 0 falls in this branch, so the factors are set before the first check. The
            // range 0 to 2 includes the greyed state.
            c.poke(Check::chkRig, draw16(random, 0, 2));
            c.poke(Check::chkJibHead, draw16(random, 0, 2));
            c.poke(List::cboYachtType, static_cast<std::int16_t>(yachtType));
            c.poke(List::cboWoodType, draw16(random, 0, 3));
            c.poke(List::cboWallThickness, draw16(random, 0, 2));
            m.chkRig_Click();
            m.chkJibHead_Click();
            m.cboYachtType_Click();
            m.cboWoodType_Click();
            m.cboWallThickness_Click();
        }
        c.poke(Check::chkUnits, static_cast<std::int16_t>(draw(random, 0, 1) * 2)); // imperial: 0 or greyed
        // This call also brings in the bar values poked above: it rewrites the input texts and
        // recalculates the results.
        m.chkUnits_Click();
        const auto imperial = window.allTexts();

        // Diameters as the rules make them.
        const float dias[] = {m.MaxDia,  m.MinDia,  m.FootDia,  m.SMaxDia, m.SMinDia,   m.SFootDia,
                              m.HMaxDia, m.HMinDia, m.HFootDia, m.VertCOG, m.MastWeight};
        for (float d : dias)
            SWEEP_VERIFY(std::isfinite(d) && d > 0, window, QStringLiteral("non-finite or non-positive value"));
        const std::pair<float, float> beforeAndHead[] = {
            {m.MaxDia, m.MinDia}, {m.SMaxDia, m.SMinDia}, {m.HMaxDia, m.HMinDia}};
        // The equality is exact: with T = L no narrowing may be applied, not even one that rounds
        // to nearly the same value.
        for (const auto& [before, head] : beforeAndHead)
            SWEEP_VERIFY(T == L ? head == before : head < before, window, QStringLiteral("masthead diameter"));
        const std::pair<float, float> beforeAndFoot[] = {
            {m.MaxDia, m.FootDia}, {m.SMaxDia, m.SFootDia}, {m.HMaxDia, m.HFootDia}};
        for (const auto& [before, foot] : beforeAndFoot)
            SWEEP_VERIFY(foot == (F == 0 ? before : static_cast<float>(0.85 * before)), window,
                         QStringLiteral("foot diameter"));
        SWEEP_VERIFY(m.HMaxDia > m.SMaxDia, window, QStringLiteral("hollow outer diameter"));

        // The bore's centre of gravity matches the outer shape's, and the
        // hollow mast weighs less than a solid one of its outer shape.
        const float borePounds = m.MastWeight;
        const float boreCOG = m.VertCOG;
        const ShapeResult outer = computeShape(m, m.HMinDia, m.HMaxDia, m.HFootDia);
        const double hollow = static_cast<double>(outer.weight) - borePounds;
        SWEEP_VERIFY(hollow > 0 && hollow < outer.weight, window, QStringLiteral("hollow weight"));
        // Both centres come from separate float computations, so they are compared with a relative
        // tolerance of 1e-5 instead of exactly.
        SWEEP_VERIFY(near(boreCOG, outer.centreOfGravity, 1e-5), window, QStringLiteral("bore COG"));

        c.poke(Check::chkUnits, 1);
        m.chkUnits_Click();
        const auto metric = window.allTexts();

        for (Box box : boxes) {
            // allTexts() is indexed by the numeric value of the Box.
            const auto i = static_cast<std::size_t>(box);
            double imperialValue = 0, metricValue = 0;
            SWEEP_VERIFY(
                parse(imperial[i], &imperialValue) && parse(metric[i], &metricValue), window,
                QStringLiteral("%1 texts '%2' / '%3'").arg(QLatin1String(objectNameOf(box)), imperial[i], metric[i]));
            // 7 significant digits against 15: agree to the imperial rounding.
            SWEEP_VERIFY(near(imperialValue * metricFactor(box), metricValue, 1e-6), window,
                         QStringLiteral("%1 units disagree: %2 / %3")
                             .arg(QLatin1String(objectNameOf(box)), imperial[i], metric[i]));
        }
        for (Box box : inputBoxes())
            SWEEP_VERIFY(imperial[static_cast<std::size_t>(box)] == QString::number(c.value(barOf(box))), window,
                         QStringLiteral("imperial input text"));
        for (Box box : {Box::txtVertCOG, Box::txtSVertCOG, Box::txtHVertCOG}) {
            double cog = 0;
            // If the text could not be parsed, cog would stay 0 and the next check would fail.
            parse(imperial[static_cast<std::size_t>(box)], &cog);
            SWEEP_VERIFY(cog > 0 && cog < L, window, QStringLiteral("centre of gravity outside the mast"));
        }
    }
    QVERIFY2(c.faults.isEmpty(), qPrintable(c.faults.join("; ")));
    qInfo("%d states in both units: %lld ms", States, static_cast<long long>(timer.elapsed()));
}

// Random user changes on the fake window: after every one the bars keep
// 0 <= F <= T <= L with the top ends following, the factors match the
// selections, and the boxes show the results of the current inputs.
void CalcSweepTest::randomSessionsKeepOrder()
{
    constexpr int Sessions = 1000;
    constexpr int Steps = 30;
    // One generator runs through all sessions, so a late session can be repeated only by running
    // the ones before it.
    std::mt19937 random(7741u);
    QElapsedTimer timer;
    timer.start();
    for (int session = 0; session < Sessions; ++session) {
        FakeWindow window;
        testsupport::MastControlsDouble& c = window.controls;
        MastCalculation& m = window.calculation;
        // Follows the last wall item chosen from the list. Typed text must leave the factor alone,
        // so the check uses this index instead of asking the combo.
        std::int16_t chosenWall = DefaultWallThicknessIndex;
        for (int step = 0; step < Steps; ++step) {
            // Of the twelve outcomes three move the length, two the taper and two the foot taper,
            // so most changes hit the bars that depend on each other.
            switch (draw(random, 0, 11)) {
            case 0:
            case 1:
            case 2: c.setValue(Bar::vsbMastLength, draw16(random, 48, 480)); break;
            case 3:
            // Drawn up to the current top end, since the bar would refuse a higher value and
            // record a fault. While the top is 0 the draw gives 0.
            case 4: c.setValue(Bar::vsbTaper, draw16(random, 0, c.topEnd(Bar::vsbTaper))); break;
            case 5:
            case 6: c.setValue(Bar::vsbFootTaper, draw16(random, 0, c.topEnd(Bar::vsbFootTaper))); break;
            case 7: c.setValue(Bar::hsbSailArea, draw16(random, 10, 500)); break;
            case 8: c.setCheck(AllChecks[std::size_t(draw(random, 0, 2))], draw16(random, 0, 2)); break;
            case 9: c.chooseItem(List::cboYachtType, draw16(random, 0, 6)); break;
            case 10: c.chooseItem(List::cboWoodType, draw16(random, 0, 3)); break;
            default:
                // One pick in four types text and leaves chosenWall as it was; the others choose
                // an item and record it.
                if (draw(random, 0, 3) == 0) {
                    c.typeWallThicknessText(QStringLiteral("typed"));
                } else {
                    chosenWall = draw16(random, 0, 2);
                    c.chooseItem(List::cboWallThickness, chosenWall);
                }
                break;
            }
            const int L = c.value(Bar::vsbMastLength), T = c.value(Bar::vsbTaper), F = c.value(Bar::vsbFootTaper);
            SWEEP_VERIFY(0 <= F && F <= T && T <= L, window, QStringLiteral("order of the length bars"));
            SWEEP_VERIFY(c.topEnd(Bar::vsbTaper) == L && c.topEnd(Bar::vsbFootTaper) == T, window,
                         QStringLiteral("top ends"));
            // Checked after every change, so the first fault is reported with the state that
            // caused it.
            SWEEP_VERIFY(c.faults.isEmpty(), window, c.faults.join("; "));

            const auto yacht = YachtTypeItems[std::size_t(c.ListIndex(List::cboYachtType))];
            const auto wood = WoodTypeItems[std::size_t(c.ListIndex(List::cboWoodType))];
            const auto wall = WallThicknessItems[std::size_t(chosenWall)];
            SWEEP_VERIFY(m.YachtFactor == static_cast<float>(yacht.itemData / 100.0), window, "yacht factor");
            SWEEP_VERIFY(m.WoodDensity == static_cast<float>(wood.itemData / 1728.0), window, "wood density");
            SWEEP_VERIFY(m.WallFactor == static_cast<float>(wall.itemData * 2 / 100.0), window, "wall factor");
            SWEEP_VERIFY(m.JibFactor == (c.value(Check::chkJibHead) == 1 ? 1.3f : 1.0f), window, "jib factor");
            SWEEP_VERIFY(m.RigFactor == (c.value(Check::chkRig) == 1 ? 2 : 0), window, "rig factor");
            SWEEP_VERIFY(m.UnitsFlag == (c.value(Check::chkUnits) == 1 ? 1 : 0), window, "units flag");

            // Each input box shows its bar's value in the current units.
            for (Box box : inputBoxes()) {
                double shown = 0;
                const double factor = m.UnitsFlag == 1 ? metricFactor(box) : 1.0;
                // The input texts carry enough digits for a tolerance of 1e-13, far tighter than
                // the one used for the results.
                SWEEP_VERIFY(parse(c.text(box), &shown) && near(shown, c.value(barOf(box)) * factor, 1e-13), window,
                             QStringLiteral("%1 shows '%2'").arg(objectNameOf(box), c.text(box)));
            }
            // The boxes hold the last recalculation, made with the final inputs.
            const auto shown = window.allTexts();
            // Diameters come first, because the weights and centres are worked out from them. If a
            // nested run had left results from values that changed afterwards, this recalculation
            // would alter a text.
            m.UpdateDia();
            m.UpdateWeightCOG();
            SWEEP_VERIFY(window.allTexts() == shown, window, QStringLiteral("stale result texts"));
        }
    }
    // The time is printed for information and is not checked.
    qInfo("%d sessions of %d changes: %lld ms", Sessions, Steps, static_cast<long long>(timer.elapsed()));
}

MAST_TEST_MAIN(CalcSweepTest)
#include "tst_calc_sweep.moc"
