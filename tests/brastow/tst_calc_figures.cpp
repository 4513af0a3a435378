// The worked figures of the mast calculation: texts of the boxes in both
// units and the single-precision values behind them.

#include "CalcFixture.h"
#include "tests/support/TestMain.h"

#include <QTest>

#include <cstdio>
#include <functional>
#include <map>

using namespace brastow;
using namespace brastow::test;

namespace {

// Not gaff, no masthead jib, "Inshore Cruiser", "Normal Wall 20% Dia",
// "Eastern White Spruce": the window as it starts.
MastSetup defaults() { return {}; }

// S = 300, L = 360, T = 300, F = 60, masthead jib, "Moderate Cruiser".
MastSetup secondCase()
{
    MastSetup s;
    s.length = 360, s.taper = 300, s.footTaper = 60, s.sailArea = 300;
    s.jibHead = 1, s.yachtType = 3;
    return s;
}

MastSetup secondCaseGaff()
{
    MastSetup s = secondCase();
    s.rig = 1, s.jibHead = 0;
    return s;
}

// Only the wood differs from secondCase(). Its 27 lb per cubic foot is 27 / 1728 = 0.015625 lb per
// cubic inch, which a single holds exactly; the starting wood gives 26 / 1728 = 0.0150463.
MastSetup taperedSitka()
{
    MastSetup s = secondCase();
    s.woodType = 3;
    return s;
}

// S = 500, L = T = F = 480, gaff, masthead jib, "Heavy Ocean Racer",
// "Thin Wall 15% Dia", "Douglas Fir".
MastSetup largest()
{
    // Index 0 is a real choice in the wall and wood lists, and MastSetup starts both at 1, so the
    // zeros have to be set here.
    MastSetup s;
    s.length = 480, s.taper = 480, s.footTaper = 480, s.sailArea = 500;
    s.rig = 1, s.jibHead = 1, s.wallThickness = 0, s.woodType = 0, s.yachtType = 6;
    return s;
}

// S = 100, L = T = 240, F = 0: one cylinder.
MastSetup noTapers()
{
    MastSetup s;
    s.length = 240, s.taper = 240, s.sailArea = 100;
    return s;
}

// Changes only the display units: length and tapers stay in inches and the sail area in square
// feet. The setup is taken by value, so the caller's own is untouched.
MastSetup metric(MastSetup s)
{
    s.units = 1;
    return s;
}

using BoxList = QList<Box>;

// Pairs by position, so the texts must follow the order of the boxes. A missing text becomes an
// empty one and fails the comparison; texts beyond the last box are dropped.
BoxTexts pairs(const BoxList& boxes, const QStringList& texts)
{
    BoxTexts pairs;
    for (qsizetype i = 0; i < boxes.size(); ++i)
        pairs.append({boxes[i], texts.value(i)});
    return pairs;
}

// Three groups of three: unstayed, solid stayed and hollow stayed, each as greatest, masthead and
// foot diameter. One row takes the first six entries to leave out the hollow mast, so the order
// matters.
const BoxList NineDiameters{Box::txtMaxDia,   Box::txtMinDia,  Box::txtFootDia, Box::txtSMaxDia, Box::txtSMinDia,
                            Box::txtSFootDia, Box::txtHMaxDia, Box::txtHMinDia, Box::txtHFootDia};
// Within each pair the centre of gravity comes before the weight.
const BoxList SixWeightsAndCOGs{Box::txtVertCOG, Box::txtWeight,   Box::txtSVertCOG,
                                Box::txtSWeight, Box::txtHVertCOG, Box::txtHWeight};
const BoxList FourInputs{Box::txtMastLength, Box::txtTaper, Box::txtFootTaper, Box::txtSailArea};

// Seventeen significant digits tell any two doubles apart, so comparing these strings is an exact
// test, while QCOMPARE on the doubles themselves would allow a small difference.
QString full(double x) { return QString::number(x, 'g', 17); }

} // namespace

// Checks the calculation at two depths: the texts shown in the boxes, and the single-precision
// values behind them. Each _data slot supplies the rows for the slot it is named after, and every
// row runs on a new FakeWindow, so no row depends on what another left behind.
class CalcFiguresTest : public QObject {
    Q_OBJECT
private slots:
    void boxTexts_data();
    void boxTexts();
    void metricBarTexts_data();
    void metricBarTexts();
    void storedValues_data();
    void storedValues();
    void hollowWeightIsOuterShapeLessBore();
};

void CalcFiguresTest::boxTexts_data()
{
    QTest::addColumn<MastSetup>("setup");
    QTest::addColumn<BoxTexts>("expected");

    QTest::newRow("defaults imperial diameters")
        << defaults()
        << pairs(NineDiameters,
                 {"0.9070454", "0.5034102", "0.9070454", "0.6194733", "0.3438077", "0.6194733", "0.6442522", "0.35756",
                  "0.6442522"});
    QTest::newRow("defaults imperial weights and COGs")
        << defaults()
        << pairs(SixWeightsAndCOGs, {"19.9668", "0.2897573", "19.9668", "0.1351517", "19.9668", "0.09355521"});
    QTest::newRow("defaults keep their starting input texts")
        << defaults() << pairs(FourInputs, {"48", "0", "0", "10"});
    // Diameters are shown in millimetres, converted from the stored single and not from the
    // imperial text: 0.9070454239845276 * 25.4 = 23.038953769207. That is why more digits appear
    // here than in the imperial rows.
    QTest::newRow("defaults metric diameters")
        << metric(defaults())
        << pairs(NineDiameters,
                 {"23.038953769207", "12.786619591713", "23.038953769207", "15.7346227884293", "8.73271551132202",
                  "15.7346227884293", "16.3640069127083", "9.08202346563339", "16.3640069127083"});
    // Heights are converted to centimetres and weights to kilograms: 19.9667988 * 2.54 =
    // 50.7156689 and 0.28975725 * 0.4536 = 0.13143389.
    QTest::newRow("defaults metric weights and COGs")
        << metric(defaults())
        << pairs(SixWeightsAndCOGs,
                 {"50.7156689071655", "0.131433889389038", "50.7156689071655", "0.0613048039913177", "50.7156689071655",
                  "0.0424366458624601"});
    // 48 * 2.54 = 121.92 and 10 * 0.0929 = 0.929. These texts have no leading blank and keep the
    // zero before the point, unlike those the bar handlers write in metricBarTexts().
    QTest::newRow("defaults metric input texts")
        << metric(defaults()) << pairs(FourInputs, {"121.92", "0", "0", "0.929"});
    QTest::newRow("second case") << secondCase()
                                 << pairs(NineDiameters,
                                          {"6.985686", "6.042618", "5.937833", "4.266307", "3.690356", "3.626361",
                                           "4.436959", "3.83797", "3.771415"});
    QTest::newRow("second case gaff without masthead jib")
        << secondCaseGaff()
        << pairs(BoxList(NineDiameters.begin(), NineDiameters.begin() + 6),
                 {"7.688005", "5.381604", "6.534804", "4.926307", "3.448415", "4.187361"});
    QTest::newRow("tapered case imperial")
        << taperedSitka()
        << pairs(SixWeightsAndCOGs, {"180.3767", "205.7536", "180.3767", "76.74207", "180.3767", "53.1227"});
    QTest::newRow("tapered case metric") << metric(taperedSitka())
                                         << pairs({Box::txtVertCOG, Box::txtWeight, Box::txtSWeight, Box::txtHWeight},
                                                  {"458.156918334961", "93.3298196044922", "34.8102043395996",
                                                   "24.0964548706055"});
    // Here the masthead is as thick as the thickest point, and the foot is 0.85 of it: 13.39093 *
    // 0.85 = 11.38229. With the thin wall the hollow mast is 1.08 times as thick as the solid
    // stayed one: 7.648266 * 1.08 = 8.260127.
    QTest::newRow("largest inputs") << largest()
                                    << pairs({Box::txtMaxDia, Box::txtMinDia, Box::txtFootDia, Box::txtSMaxDia,
                                              Box::txtHMaxDia, Box::txtHFootDia},
                                             {"13.39093", "13.39093", "11.38229", "7.648266", "8.260127", "7.021108"});
    // The mast narrows only towards the foot, so its centre of gravity lies above the middle, at
    // 252.6162 against 480 / 2 = 240.
    QTest::newRow("foot taper only, F = T = L")
        << largest()
        << pairs(SixWeightsAndCOGs, {"252.6162", "1140.355", "252.6162", "372.0013", "252.6162", "221.2902"});
    // With T equal to L nothing is left to narrow towards the masthead, so both stayed diameters
    // are 2.4 and all three masts balance at 240 / 2 = 120.
    QTest::newRow("no tapers, T = L and F = 0")
        << noTapers()
        << pairs({Box::txtVertCOG, Box::txtSVertCOG, Box::txtHVertCOG, Box::txtSMaxDia, Box::txtSMinDia},
                 {"120", "120", "120", "2.4", "2.4"});
    QTest::newRow("no tapers metric") << metric(
        noTapers()) << pairs({Box::txtVertCOG, Box::txtSVertCOG, Box::txtHVertCOG}, {"304.8", "304.8", "304.8"});
    QTest::newRow("largest metric inputs")
        << metric(largest()) << pairs(FourInputs, {"1219.2", "1219.2", "1219.2", "46.45"});
}

void CalcFiguresTest::boxTexts()
{
    QFETCH(MastSetup, setup);
    QFETCH(BoxTexts, expected);
    FakeWindow window;
    window.apply(setup);
    // Reads only the boxes the row names; the others go unchecked.
    QCOMPARE(window.texts(expected), describe(expected));
    QVERIFY2(window.controls.faults.isEmpty(), qPrintable(window.controls.faults.join("; ")));
}

// In metric display the bar handlers write the metric value with a sign
// position; the bars themselves stay in inches and square feet.
void CalcFiguresTest::metricBarTexts_data()
{
    QTest::addColumn<int>("bar");
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<QString>("text");
    // The window starts with 10 square feet and 48 inches, so rows for those values first move the
    // bar away and back to make a change that runs its handler. The expected text is 10 * 0.0929 =
    // 0.929, written with a blank for the sign and no zero before the point.
    QTest::newRow("sail area 10") << int(Bar::hsbSailArea) << QList<int>{11, 10} << " .929";
    QTest::newRow("sail area 500") << int(Bar::hsbSailArea) << QList<int>{500} << " 46.45";
    QTest::newRow("mast length 48") << int(Bar::vsbMastLength) << QList<int>{49, 48} << " 121.92";
    QTest::newRow("mast length 49") << int(Bar::vsbMastLength) << QList<int>{49} << " 124.46";
    QTest::newRow("mast length 480") << int(Bar::vsbMastLength) << QList<int>{480} << " 1219.2";
}

void CalcFiguresTest::metricBarTexts()
{
    QFETCH(int, bar);
    QFETCH(QList<int>, moves);
    QFETCH(QString, text);
    FakeWindow window;
    // The units are switched before the bars move, the reverse of apply(), so the text read below
    // is the one the bar's own handler wrote.
    window.controls.setCheck(Check::chkUnits, 1);
    for (int value : moves)
        window.controls.setValue(static_cast<Bar>(bar), static_cast<std::int16_t>(value));
    // Knows two bars only: any bar other than the sail area is taken for the mast length, so a row
    // for a taper bar would need its own box here.
    const Box box = static_cast<Bar>(bar) == Bar::hsbSailArea ? Box::txtSailArea : Box::txtMastLength;
    QCOMPARE(window.text(box), text);
    QCOMPARE(window.controls.value(static_cast<Bar>(bar)), moves.last());
}

void CalcFiguresTest::storedValues_data()
{
    QTest::addColumn<MastSetup>("setup");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<double>("value");

    // The values are singles written out as doubles, so 2.4 appears as 2.4000000953674316, the
    // single nearest to it. MastWeight, VertCOG and the COG diameters describe the bore, while the
    // stayed, unstayed and outer figures are weighed anew by the test.
    const struct {
        const char* row;
        MastSetup setup;
        const char* quantity;
        double value;
    } rows[] = {
        {"defaults MaxDia (exponent 0.333)", defaults(), "MaxDia", 0.9070454239845276},
        {"defaults MinDia", defaults(), "MinDia", 0.5034102201461792},
        {"defaults FootDia", defaults(), "FootDia", 0.9070454239845276},
        {"defaults SMaxDia", defaults(), "SMaxDia", 0.6194733381271362},
        {"defaults SMinDia", defaults(), "SMinDia", 0.3438076972961426},
        {"defaults HMaxDia", defaults(), "HMaxDia", 0.6442522406578064},
        {"defaults HMinDia", defaults(), "HMinDia", 0.3575599789619446},
        {"defaults WoodDensity", defaults(), "WoodDensity", 0.015046296641230583},
        {"defaults solid unstayed COG", defaults(), "unstayed COG", 19.966798782348633},
        {"defaults solid unstayed weight", defaults(), "unstayed weight", 0.28975725173950195},
        {"defaults solid stayed COG", defaults(), "stayed COG", 19.966798782348633},
        {"defaults solid stayed weight", defaults(), "stayed weight", 0.1351516842842102},
        {"defaults hollow outer weight", defaults(), "outer weight", 0.14618003368377686},
        {"defaults bore weight", defaults(), "MastWeight", 0.052624817937612534},
        {"defaults bore COG", defaults(), "VertCOG", 19.966798782348633},
        {"defaults hollow weight", defaults(), "hollow weight", 0.09355521202087402},
        {"tapered solid unstayed COG", taperedSitka(), "unstayed COG", 180.37673950195312},
        {"tapered solid unstayed weight", taperedSitka(), "unstayed weight", 205.75357055664062},
        {"tapered WoodDensity", taperedSitka(), "WoodDensity", 0.015625},
        {"tapered hollow outer weight", taperedSitka(), "outer weight", 83.00421142578125},
        {"tapered bore masthead diameter", taperedSitka(), "COGMinDia", 2.302781820297241},
        {"tapered bore diameter before tapers", taperedSitka(), "COGMaxDia", 2.662175416946411},
        {"tapered bore foot diameter", taperedSitka(), "COGFootDia", 2.2628493309020996},
        {"tapered bore weight", taperedSitka(), "MastWeight", 29.881515502929688},
        {"SMaxDia of exactly 2.4", noTapers(), "SMaxDia", 2.4000000953674316},
        {"no tapers COG is L / 2", noTapers(), "unstayed COG", 120.0},
    };
    for (const auto& r : rows)
        QTest::newRow(r.row) << r.setup << QString::fromLatin1(r.quantity) << r.value;
}

void CalcFiguresTest::storedValues()
{
    QFETCH(MastSetup, setup);
    QFETCH(QString, quantity);
    QFETCH(double, value);
    FakeWindow window;
    window.apply(setup);
    MastCalculation& c = window.calculation;

    // Read the state first: the shape computations below overwrite the
    // exchange values.
    const std::map<QString, double> state{
        {"MaxDia", c.MaxDia},       {"MinDia", c.MinDia},           {"FootDia", c.FootDia},
        {"SMaxDia", c.SMaxDia},     {"SMinDia", c.SMinDia},         {"HMaxDia", c.HMaxDia},
        {"HMinDia", c.HMinDia},     {"WoodDensity", c.WoodDensity}, {"COGMinDia", c.COGMinDia},
        {"COGMaxDia", c.COGMaxDia}, {"COGFootDia", c.COGFootDia},   {"MastWeight", c.MastWeight},
        {"VertCOG", c.VertCOG},
    };
    // A recalculation weighs the bore last. With a wall of 20% of the diameter on each side the
    // bore is 0.6 of the outer diameter; in the tapered case 4.436959 * 0.6 = 2.662175.
    const float bore = c.MastWeight;
    const ShapeResult unstayed = computeShape(c, c.MinDia, c.MaxDia, c.FootDia);
    const ShapeResult stayed = computeShape(c, c.SMinDia, c.SMaxDia, c.SFootDia);
    const ShapeResult outer = computeShape(c, c.HMinDia, c.HMaxDia, c.HFootDia);
    // The hollow weight is subtracted in double precision and then rounded once to a single:
    // 0.14618003 - 0.05262482 = 0.09355521 for the defaults.
    const std::map<QString, double> shapes{
        {"unstayed COG", unstayed.centreOfGravity},
        {"unstayed weight", unstayed.weight},
        {"stayed COG", stayed.centreOfGravity},
        {"stayed weight", stayed.weight},
        {"outer weight", outer.weight},
        {"hollow weight", static_cast<float>(static_cast<double>(outer.weight) - bore)},
    };
    // A name found in neither map makes at() throw, so a misspelt quantity cannot pass unnoticed.
    const auto found = state.count(quantity) ? state.at(quantity) : shapes.at(quantity);
    QCOMPARE(full(found), full(value));
}

// The default state at full precision, for the record.
// The hollow stayed mast weighs what its outer solid shape weighs less its
// bore, the difference stored as a single. With no taper the centre of
// gravity lies at the same height whatever the diameters.
void CalcFiguresTest::hollowWeightIsOuterShapeLessBore()
{
    // No setup is applied: the figures are those Form_Load leaves.
    FakeWindow window;
    MastCalculation& c = window.calculation;
    // The last shape the recalculation weighed is the bore.
    const ShapeResult bore{c.MastWeight, c.VertCOG};
    const ShapeResult unstayed = computeShape(c, c.MinDia, c.MaxDia, c.FootDia);
    const ShapeResult stayed = computeShape(c, c.SMinDia, c.SMaxDia, c.SFootDia);
    const ShapeResult outer = computeShape(c, c.HMinDia, c.HMaxDia, c.HFootDia);
    // The text has about seven digits, so it is close to the single but need not equal it;
    // QCOMPARE on floats allows for that.
    QCOMPARE(window.text(Box::txtWeight).toFloat(), unstayed.weight);
    QCOMPARE(window.text(Box::txtSWeight).toFloat(), stayed.weight);
    QCOMPARE(window.text(Box::txtHWeight).toFloat(), static_cast<float>(double(outer.weight) - double(bore.weight)));
    // Makes sure that the difference above is a positive weight.
    QVERIFY(bore.weight < outer.weight);
    // The shapes share their proportions: 0.5034102 / 0.9070454 and 0.3438077 / 0.6194733 are both
    // 0.555. Scaling all diameters alike changes the weight but not the height of the centre of
    // gravity.
    QCOMPARE(unstayed.centreOfGravity, stayed.centreOfGravity);
    QCOMPARE(outer.centreOfGravity, bore.centreOfGravity);
    QCOMPARE(window.text(Box::txtHVertCOG).toFloat(), bore.centreOfGravity);
    QVERIFY(window.controls.faults.isEmpty());
}

MAST_TEST_MAIN(CalcFiguresTest)
#include "tst_calc_figures.moc"
