// Randomised sweeps (fixed seeds) over the whole input space: what must hold
// for every state, and random sessions of user changes through the fake
// window's nested handler runs.

#include "MastDesign.h"
#include "CalcFixture.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QTest>

#include <cmath>
#include <random>

using namespace brastow;
using namespace brastow::test;

namespace {

int Draw(std::mt19937& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

std::int16_t Draw16(std::mt19937& random, int low, int high)
{
    return static_cast<std::int16_t>(Draw(random, low, high));
}

// Metric factor of each box's quantity.
double MetricFactor(Box box)
{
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

Bar BarOf(Box box)
{
    switch (box) {
    case Box::txtSailArea: return Bar::hsbSailArea;
    case Box::txtMastLength: return Bar::vsbMastLength;
    case Box::txtTaper: return Bar::vsbTaper;
    default: return Bar::vsbFootTaper;
    }
}

QString Describe(const testsupport::MastControlsDouble& c)
{
    return QStringLiteral("S=%1 L=%2 T=%3 F=%4 units=%5 rig=%6 jib=%7 wall=%8 wood=%9 yacht=%10")
        .arg(c.Value(Bar::hsbSailArea))
        .arg(c.Value(Bar::vsbMastLength))
        .arg(c.Value(Bar::vsbTaper))
        .arg(c.Value(Bar::vsbFootTaper))
        .arg(c.Value(Check::chkUnits))
        .arg(c.Value(Check::chkRig))
        .arg(c.Value(Check::chkJibHead))
        .arg(c.ListIndex(List::cboWallThickness))
        .arg(c.ListIndex(List::cboWoodType))
        .arg(c.ListIndex(List::cboYachtType));
}

// A box text as a number; false for anything that is not plain decimal.
bool Parse(const QString& text, double* value)
{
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

bool Near(double a, double b, double relative)
{
    return std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b)) + 1e-12;
}

#define SWEEP_VERIFY(condition, window, what)                                                           \
    do {                                                                                                \
        if (!(condition))                                                                               \
            QFAIL(qPrintable(QStringLiteral("%1 at %2").arg(what, Describe((window).controls))));       \
    } while (false)

} // namespace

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
    constexpr int States = 40000 / int(YachtTypeItems.size());
    std::mt19937 random(20240611u + unsigned(yachtType));
    FakeWindow window;
    testsupport::MastControlsDouble& c = window.controls;
    MastCalculation& m = window.calculation;
    const QList<Box> boxes = ResultBoxes() + InputBoxes();

    QElapsedTimer timer;
    timer.start();
    for (int state = 0; state < States; ++state) {
        const std::int16_t L = Draw16(random, 48, 480);
        // Favour the edges: no masthead taper, no foot taper, F = T.
        const int taperPick = Draw(random, 0, 9);
        const std::int16_t T = taperPick == 0 ? L : taperPick == 1 ? 0 : Draw16(random, 0, L);
        const int footPick = Draw(random, 0, 9);
        const std::int16_t F = footPick == 0 ? 0 : footPick == 1 ? T : Draw16(random, 0, T);
        c.Poke(Bar::vsbMastLength, L);
        c.Poke(Bar::vsbTaper, T);
        c.Poke(Bar::vsbFootTaper, F);
        c.Poke(Bar::hsbSailArea, Draw16(random, 10, 500));
        // The factors change every fourth state; their handlers read them in.
        if (state % 4 == 0) {
            c.Poke(Check::chkRig, Draw16(random, 0, 2));
            c.Poke(Check::chkJibHead, Draw16(random, 0, 2));
            c.Poke(List::cboYachtType, static_cast<std::int16_t>(yachtType));
            c.Poke(List::cboWoodType, Draw16(random, 0, 3));
            c.Poke(List::cboWallThickness, Draw16(random, 0, 2));
            m.chkRig_Click();
            m.chkJibHead_Click();
            m.cboYachtType_Click();
            m.cboWoodType_Click();
            m.cboWallThickness_Click();
        }
        c.Poke(Check::chkUnits, static_cast<std::int16_t>(Draw(random, 0, 1) * 2)); // imperial: 0 or greyed
        m.chkUnits_Click();
        const auto imperial = window.AllTexts();

        // Diameters as the rules make them.
        const float dias[] = {m.MaxDia, m.MinDia, m.FootDia, m.SMaxDia, m.SMinDia, m.SFootDia,
                              m.HMaxDia, m.HMinDia, m.HFootDia, m.VertCOG, m.MastWeight};
        for (float d : dias)
            SWEEP_VERIFY(std::isfinite(d) && d > 0, window, QStringLiteral("non-finite or non-positive value"));
        const std::pair<float, float> beforeAndHead[] = {{m.MaxDia, m.MinDia}, {m.SMaxDia, m.SMinDia},
                                                         {m.HMaxDia, m.HMinDia}};
        for (const auto& [before, head] : beforeAndHead)
            SWEEP_VERIFY(T == L ? head == before : head < before, window, QStringLiteral("masthead diameter"));
        const std::pair<float, float> beforeAndFoot[] = {{m.MaxDia, m.FootDia}, {m.SMaxDia, m.SFootDia},
                                                         {m.HMaxDia, m.HFootDia}};
        for (const auto& [before, foot] : beforeAndFoot)
            SWEEP_VERIFY(foot == (F == 0 ? before : static_cast<float>(0.85 * before)), window,
                         QStringLiteral("foot diameter"));
        SWEEP_VERIFY(m.HMaxDia > m.SMaxDia, window, QStringLiteral("hollow outer diameter"));

        // The bore's centre of gravity matches the outer shape's, and the
        // hollow mast weighs less than a solid one of its outer shape.
        const float borePounds = m.MastWeight;
        const float boreCOG = m.VertCOG;
        const ShapeResult outer = ComputeShape(m, m.HMinDia, m.HMaxDia, m.HFootDia);
        const double hollow = static_cast<double>(outer.weight) - borePounds;
        SWEEP_VERIFY(hollow > 0 && hollow < outer.weight, window, QStringLiteral("hollow weight"));
        SWEEP_VERIFY(Near(boreCOG, outer.centreOfGravity, 1e-5), window, QStringLiteral("bore COG"));

        c.Poke(Check::chkUnits, 1);
        m.chkUnits_Click();
        const auto metric = window.AllTexts();

        for (Box box : boxes) {
            const auto i = static_cast<std::size_t>(box);
            double imperialValue = 0, metricValue = 0;
            SWEEP_VERIFY(Parse(imperial[i], &imperialValue) && Parse(metric[i], &metricValue), window,
                         QStringLiteral("%1 texts '%2' / '%3'")
                             .arg(QLatin1String(ObjectName(box)), imperial[i], metric[i]));
            // 7 significant digits against 15: agree to the imperial rounding.
            SWEEP_VERIFY(Near(imperialValue * MetricFactor(box), metricValue, 1e-6), window,
                         QStringLiteral("%1 units disagree: %2 / %3")
                             .arg(QLatin1String(ObjectName(box)), imperial[i], metric[i]));
        }
        for (Box box : InputBoxes())
            SWEEP_VERIFY(imperial[static_cast<std::size_t>(box)] == QString::number(c.Value(BarOf(box))), window,
                         QStringLiteral("imperial input text"));
        for (Box box : {Box::txtVertCOG, Box::txtSVertCOG, Box::txtHVertCOG}) {
            double cog = 0;
            Parse(imperial[static_cast<std::size_t>(box)], &cog);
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
    std::mt19937 random(7741u);
    QElapsedTimer timer;
    timer.start();
    for (int session = 0; session < Sessions; ++session) {
        FakeWindow window;
        testsupport::MastControlsDouble& c = window.controls;
        MastCalculation& m = window.calculation;
        std::int16_t chosenWall = DefaultWallThicknessIndex;
        for (int step = 0; step < Steps; ++step) {
            switch (Draw(random, 0, 11)) {
            case 0:
            case 1:
            case 2:
                c.SetValue(Bar::vsbMastLength, Draw16(random, 48, 480));
                break;
            case 3:
            case 4:
                c.SetValue(Bar::vsbTaper, Draw16(random, 0, c.TopEnd(Bar::vsbTaper)));
                break;
            case 5:
            case 6:
                c.SetValue(Bar::vsbFootTaper, Draw16(random, 0, c.TopEnd(Bar::vsbFootTaper)));
                break;
            case 7:
                c.SetValue(Bar::hsbSailArea, Draw16(random, 10, 500));
                break;
            case 8:
                c.SetCheck(AllChecks[std::size_t(Draw(random, 0, 2))], Draw16(random, 0, 2));
                break;
            case 9:
                c.ChooseItem(List::cboYachtType, Draw16(random, 0, 6));
                break;
            case 10:
                c.ChooseItem(List::cboWoodType, Draw16(random, 0, 3));
                break;
            default:
                if (Draw(random, 0, 3) == 0) {
                    c.TypeWallThicknessText(QStringLiteral("typed"));
                } else {
                    chosenWall = Draw16(random, 0, 2);
                    c.ChooseItem(List::cboWallThickness, chosenWall);
                }
                break;
            }
            const int L = c.Value(Bar::vsbMastLength), T = c.Value(Bar::vsbTaper), F = c.Value(Bar::vsbFootTaper);
            SWEEP_VERIFY(0 <= F && F <= T && T <= L, window, QStringLiteral("order of the length bars"));
            SWEEP_VERIFY(c.TopEnd(Bar::vsbTaper) == L && c.TopEnd(Bar::vsbFootTaper) == T, window,
                         QStringLiteral("top ends"));
            SWEEP_VERIFY(c.faults.isEmpty(), window, c.faults.join("; "));

            const auto yacht = YachtTypeItems[std::size_t(c.ListIndex(List::cboYachtType))];
            const auto wood = WoodTypeItems[std::size_t(c.ListIndex(List::cboWoodType))];
            const auto wall = WallThicknessItems[std::size_t(chosenWall)];
            SWEEP_VERIFY(m.YachtFactor == static_cast<float>(yacht.itemData / 100.0), window, "yacht factor");
            SWEEP_VERIFY(m.WoodDensity == static_cast<float>(wood.itemData / 1728.0), window, "wood density");
            SWEEP_VERIFY(m.WallFactor == static_cast<float>(wall.itemData * 2 / 100.0), window, "wall factor");
            SWEEP_VERIFY(m.JibFactor == (c.Value(Check::chkJibHead) == 1 ? 1.3f : 1.0f), window, "jib factor");
            SWEEP_VERIFY(m.RigFactor == (c.Value(Check::chkRig) == 1 ? 2 : 0), window, "rig factor");
            SWEEP_VERIFY(m.UnitsFlag == (c.Value(Check::chkUnits) == 1 ? 1 : 0), window, "units flag");

            // Each input box shows its bar's value in the current units.
            for (Box box : InputBoxes()) {
                double shown = 0;
                const double factor = m.UnitsFlag == 1 ? MetricFactor(box) : 1.0;
                SWEEP_VERIFY(Parse(c.Text(box), &shown) && Near(shown, c.Value(BarOf(box)) * factor, 1e-13),
                             window, QStringLiteral("%1 shows '%2'").arg(ObjectName(box), c.Text(box)));
            }
            // The boxes hold the last recalculation, made with the final inputs.
            const auto shown = window.AllTexts();
            m.UpdateDia();
            m.UpdateWeightCOG();
            SWEEP_VERIFY(window.AllTexts() == shown, window, QStringLiteral("stale result texts"));
        }
    }
    qInfo("%d sessions of %d changes: %lld ms", Sessions, Steps, static_cast<long long>(timer.elapsed()));
}

MAST_TEST_MAIN(CalcSweepTest)
#include "tst_calc_sweep.moc"
