// The input handlers: start-up, the length bars pulling each other down,
// check boxes, lists and unit switching, on fake controls that nest handler
// runs as the window does.

#include "brastow/calc/MastDesign.h"
#include "CalcFixture.h"
#include "tests/support/TestMain.h"

#include <QTest>

using namespace brastow;
using namespace brastow::test;

namespace {

// Builds on MastSetup's defaults, with a sail area of 200, so the lists, check boxes and units
// stay at their defaults unless the test sets them afterwards. Callers pass footTaper <= taper <=
// length, the order that the top ends of the bars enforce.
MastSetup taperedSetup(std::int16_t length, std::int16_t taper, std::int16_t footTaper)
{
    MastSetup s;
    s.length = length, s.taper = taper, s.footTaper = footTaper, s.sailArea = 200;
    return s;
}

// Joins each result box's name to its text, as in "txtMaxDia=0.9070454", in the order of
// resultBoxes(). Two windows can then be compared as lists, and a mismatch reported by QCOMPARE
// names the box it is in.
QStringList resultTexts(const FakeWindow& window)
{
    QStringList texts;
    for (Box box : resultBoxes())
        texts << QStringLiteral("%1=%2").arg(QLatin1String(objectNameOf(box)), window.text(box));
    return texts;
}

// Prints whatever the fake controls recorded as faults, such as a value refused by a bar. QVERIFY2
// returns from this helper alone, so after a failure the calling test is marked as failed but runs
// on.
void verifyNoFaults(const FakeWindow& window)
{
    QVERIFY2(window.controls.faults.isEmpty(), qPrintable(window.controls.faults.join("; ")));
}

} // namespace

// Qt Test runs the private slots in declaration order and feeds a slot the rows of its namesake
// ending in _data. Every test builds its own FakeWindow, so no test depends on what another left
// behind. Setting a control runs its handler before the call returns, and a handler that sets
// another control runs that one's handler inside itself. The log records this as "name{" and
// "}name" around whatever happens in between, so its order is part of what the tests fix.
class CalcHandlersTest : public QObject {
    Q_OBJECT
private slots:
    void formLoad();
    void lengthBarsPullDown_data();
    void lengthBarsPullDown();
    void raisingLengthLeavesTapers();
    void footBarFrozenWhileTaperIsZero();
    void greyedCheckBoxCountsAsUnchecked_data();
    void greyedCheckBoxCountsAsUnchecked();
    void choosingSelectedItemChangesNothing_data();
    void choosingSelectedItemChangesNothing();
    void listWithoutSelectionKeepsFactors_data();
    void listWithoutSelectionKeepsFactors();
    void typingIntoWallComboRunsNothing();
    void listFactors_data();
    void listFactors();
    void woodChangesOnlyWeights();
    void switchingUnitsTwice_data();
    void switchingUnitsTwice();
    void barsStayImperialInMetricDisplay();
};

void CalcHandlersTest::formLoad()
{
    // Passing false leaves Form_Load to the test, so the log below holds start-up from its first
    // entry and nothing else.
    FakeWindow window(false);
    window.calculation.Form_Load();
    testsupport::MastControlsDouble& c = window.controls;
    verifyNoFaults(window);

    // Ranges first, then the factors, then one selection after the other,
    // each running its handler, then one recalculation of the defaults. The
    // input boxes keep their starting texts.
    const QStringList expected{
        "vsbTaper.top=48",     "vsbFootTaper.top=0",      "cboYachtType_Click{",
        "}cboYachtType_Click", "cboWallThickness_Click{", "}cboWallThickness_Click",
        "cboWoodType_Click{",  "}cboWoodType_Click",      "recalc",
    };
    // The three Click pairs have nothing between their braces: during start-up the handlers read
    // their factors without recalculating. A selection made later does recalculate, so start-up
    // has to hold that back until all three factors are set, or the log would show four
    // recalculations instead of one.
    QCOMPARE(c.log, expected);
    QCOMPARE(c.ListIndex(List::cboYachtType), DefaultYachtTypeIndex);
    QCOMPARE(c.ListIndex(List::cboWallThickness), DefaultWallThicknessIndex);
    QCOMPARE(c.ListIndex(List::cboWoodType), DefaultWoodTypeIndex);
    QCOMPARE(c.wallThicknessText(), QString("Normal Wall 20% Dia"));
    // The taper bar's top is the starting mast length of 48, and the foot bar's top is the
    // starting taper of 0, so the foot bar cannot move yet.
    QCOMPARE(c.topEnd(Bar::vsbTaper), 48);
    QCOMPARE(c.topEnd(Bar::vsbFootTaper), 0);

    const MastCalculation& m = window.calculation;
    QCOMPARE(m.YachtFactor, 1.0f);
    QCOMPARE(m.JibFactor, 1.0f);
    // The item reads 20% and the factor is twice that share: 20 * 2 / 100 = 0.4.
    QCOMPARE(m.WallFactor, 0.4f);
    QCOMPARE(m.HollowFactor, 1.04f);
    QCOMPARE(m.WoodDensity, static_cast<float>(26 / 1728.0));
    QCOMPARE(m.RigFactor, std::int16_t(0));
    QCOMPARE(m.UnitsFlag, std::int16_t(0));
    // The texts are compared whole, so a change in rounding or in the order of the float
    // arithmetic that reaches the last shown digit fails here, where the fuzzy QCOMPARE on floats
    // above would let it pass.
    QCOMPARE(window.text(Box::txtMaxDia), QString("0.9070454"));
    QCOMPARE(window.text(Box::txtVertCOG), QString("19.9668"));
}

// Each row gives a starting state, the new mast length, the two taper values expected afterwards
// and the complete log of that one change. An entry such as "txtTaper= 50" has a space after the
// equals sign because the bar handlers write their numbers with a leading blank.
void CalcHandlersTest::lengthBarsPullDown_data()
{
    QTest::addColumn<MastSetup>("setup");
    QTest::addColumn<int>("newLength");
    QTest::addColumn<int>("taper");
    QTest::addColumn<int>("footTaper");
    QTest::addColumn<QStringList>("log");

    // Length 50 is below both tapers. The length handler sets the taper from 90 to 50, whose
    // handler in turn sets the foot taper from 80 to 50. Each handler then finishes its own work
    // on the way out, which gives three recalculations and writes some texts twice. Values come
    // down before the top ends do, so a top end does not drop below the value of its bar.
    QTest::newRow("below both taper starts") << taperedSetup(100, 90, 80) << 50 << 50 << 50
                                             << QStringList{"vsbMastLength_Change{",
                                                            "txtMastLength= 50",
                                                            "vsbTaper_Change{",
                                                            "txtTaper= 50",
                                                            "vsbFootTaper_Change{",
                                                            "txtFootTaper= 50",
                                                            "recalc",
                                                            "}vsbFootTaper_Change",
                                                            "txtFootTaper= 50",
                                                            "vsbFootTaper.top=50",
                                                            "recalc",
                                                            "}vsbTaper_Change",
                                                            "txtTaper= 50",
                                                            "vsbTaper.top=50",
                                                            "vsbFootTaper.top=50",
                                                            "recalc",
                                                            "}vsbMastLength_Change"};
    // Length 60 lies between the two tapers. The taper comes down from 90 to 60, but the foot
    // taper of 30 still fits under it, so vsbFootTaper_Change does not run and there are two
    // recalculations instead of three.
    QTest::newRow("below the masthead taper start only") << taperedSetup(100, 90, 30) << 60 << 60 << 30
                                                         << QStringList{"vsbMastLength_Change{",
                                                                        "txtMastLength= 60",
                                                                        "vsbTaper_Change{",
                                                                        "txtTaper= 60",
                                                                        "vsbFootTaper.top=60",
                                                                        "recalc",
                                                                        "}vsbTaper_Change",
                                                                        "txtTaper= 60",
                                                                        "vsbTaper.top=60",
                                                                        "vsbFootTaper.top=60",
                                                                        "recalc",
                                                                        "}vsbMastLength_Change"};
    // The boundary case: a length of 90 equals the taper, so nothing has to come down and no
    // handler is nested. The foot bar's top is written again although it was 90 already.
    QTest::newRow("down to the masthead taper start")
        << taperedSetup(100, 90, 80) << 90 << 90 << 80
        << QStringList{"vsbMastLength_Change{", "txtMastLength= 90", "vsbTaper.top=90", "vsbFootTaper.top=90", "recalc",
                       "}vsbMastLength_Change"};
    // The same moves as in the first row with metric texts: 50 * 2.54 = 127. The top ends remain
    // 50, because the bars themselves are not converted.
    MastSetup metric = taperedSetup(100, 90, 80);
    metric.units = 1;
    QTest::newRow("metric display") << metric << 50 << 50 << 50
                                    << QStringList{"vsbMastLength_Change{",
                                                   "txtMastLength= 127",
                                                   "vsbTaper_Change{",
                                                   "txtTaper= 127",
                                                   "vsbFootTaper_Change{",
                                                   "txtFootTaper= 127",
                                                   "recalc",
                                                   "}vsbFootTaper_Change",
                                                   "txtFootTaper= 127",
                                                   "vsbFootTaper.top=50",
                                                   "recalc",
                                                   "}vsbTaper_Change",
                                                   "txtTaper= 127",
                                                   "vsbTaper.top=50",
                                                   "vsbFootTaper.top=50",
                                                   "recalc",
                                                   "}vsbMastLength_Change"};
}

void CalcHandlersTest::lengthBarsPullDown()
{
    QFETCH(MastSetup, setup);
    QFETCH(int, newLength);
    QFETCH(int, taper);
    QFETCH(int, footTaper);
    QFETCH(QStringList, log);

    FakeWindow window;
    window.apply(setup);
    // Applying the setup runs handlers too, so the log is emptied to leave just the entries of the
    // one change that follows.
    window.controls.log.clear();
    window.controls.setValue(Bar::vsbMastLength, static_cast<std::int16_t>(newLength));
    verifyNoFaults(window);
    QCOMPARE(window.controls.log, log);
    QCOMPARE(window.controls.value(Bar::vsbTaper), taper);
    QCOMPARE(window.controls.value(Bar::vsbFootTaper), footTaper);
    QCOMPARE(window.controls.topEnd(Bar::vsbTaper), newLength);
    // The foot bar's top follows the taper's final value, not the new length. In these rows the
    // two happen to be equal; raisingLengthLeavesTapers has a case where they differ.
    QCOMPARE(window.controls.topEnd(Bar::vsbFootTaper), taper);

    // The last recalculation is the one that stays, and it belongs to the
    // final values: the same results as a window set to them directly.
    FakeWindow direct;
    // Copying the whole setup keeps its units, so the metric row is compared with a window that is
    // metric as well.
    MastSetup final = setup;
    final.length = static_cast<std::int16_t>(newLength);
    final.taper = static_cast<std::int16_t>(taper);
    final.footTaper = static_cast<std::int16_t>(footTaper);
    direct.apply(final);
    QCOMPARE(resultTexts(window), resultTexts(direct));
    // A taper that starts at the very top leaves no narrowing, so the masthead diameter equals the
    // largest one. Every row ends in this state.
    if (taper == newLength)
        QCOMPARE(window.calculation.MinDia, window.calculation.MaxDia);
}

// Pulling works downwards only. Raising the length from 100 to 200 lifts the taper bar's top to
// 200, while the foot bar's top stays at the taper's value of 90. Neither taper moves, so their
// handlers do not run and their texts are still the ones written when the setup was applied.
void CalcHandlersTest::raisingLengthLeavesTapers()
{
    FakeWindow window;
    window.apply(taperedSetup(100, 90, 80));
    window.controls.log.clear();
    window.controls.setValue(Bar::vsbMastLength, 200);
    verifyNoFaults(window);
    QCOMPARE(window.controls.log,
             (QStringList{"vsbMastLength_Change{", "txtMastLength= 200", "vsbTaper.top=200", "vsbFootTaper.top=90",
                          "recalc", "}vsbMastLength_Change"}));
    QCOMPARE(window.controls.value(Bar::vsbTaper), 90);
    QCOMPARE(window.controls.value(Bar::vsbFootTaper), 80);
    QCOMPARE(window.text(Box::txtTaper), QString(" 90"));
    QCOMPARE(window.text(Box::txtFootTaper), QString(" 80"));
}

// The foot bar's range runs from 0 to the taper's value. With a taper of 0 it has a single
// position, and the fake bar refuses anything else and records a fault.
void CalcHandlersTest::footBarFrozenWhileTaperIsZero()
{
    FakeWindow window;
    testsupport::MastControlsDouble& c = window.controls;
    QCOMPARE(c.topEnd(Bar::vsbFootTaper), 0);
    QCOMPARE(c.bottomEnd(Bar::vsbFootTaper), 0);
    c.setValue(Bar::vsbFootTaper, 1);
    QCOMPARE(c.value(Bar::vsbFootTaper), 0);
    QCOMPARE(c.faults, QStringList{"vsbFootTaper refused 1"});
    // The refusal above was wanted. Clearing it lets the later check cover just the moves that
    // must succeed.
    c.faults.clear();

    // A taper of 10 opens the range 0 to 10, so 7 is accepted. Setting the taper back to 0 must
    // pull the 7 down with it and close the range again.
    c.setValue(Bar::vsbTaper, 10);
    QCOMPARE(c.topEnd(Bar::vsbFootTaper), 10);
    c.setValue(Bar::vsbFootTaper, 7);
    c.setValue(Bar::vsbTaper, 0);
    verifyNoFaults(window);
    QCOMPARE(c.value(Bar::vsbFootTaper), 0);
    QCOMPARE(c.topEnd(Bar::vsbFootTaper), 0);
    QCOMPARE(window.text(Box::txtFootTaper), QString(" 0"));
}

// The enum value travels through an int column and is cast back in the test, so Check needs no
// meta-type declaration of its own.
void CalcHandlersTest::greyedCheckBoxCountsAsUnchecked_data()
{
    QTest::addColumn<int>("check");
    QTest::newRow("jib stay to masthead") << int(Check::chkJibHead);
    QTest::newRow("gaff rig") << int(Check::chkRig);
    QTest::newRow("metric units") << int(Check::chkUnits);
}

// A check box has three states: 0 unchecked, 1 checked and 2 greyed. The handlers must test for 1,
// since a test for non-zero would treat greyed as checked.
void CalcHandlersTest::greyedCheckBoxCountsAsUnchecked()
{
    QFETCH(int, check);
    const auto box = static_cast<Check>(check);

    FakeWindow unchecked;
    unchecked.apply(taperedSetup(300, 250, 40));
    const QStringList expected = resultTexts(unchecked);

    FakeWindow greyed;
    greyed.apply(taperedSetup(300, 250, 40));
    greyed.controls.setCheck(box, 1);
    // Shows that checking the box has an effect on the results at all; otherwise the comparison
    // after greying it would pass without proving anything.
    QVERIFY(resultTexts(greyed) != expected);
    greyed.controls.setCheck(box, 2);
    QCOMPARE(resultTexts(greyed), expected);
    QCOMPARE(greyed.calculation.JibFactor, 1.0f);
    QCOMPARE(greyed.calculation.RigFactor, std::int16_t(0));
    QCOMPARE(greyed.calculation.UnitsFlag, std::int16_t(0));
    // The units handler writes the inputs without the leading blank that the bar handlers use, so
    // this text is "300" and not " 300".
    if (box == Check::chkUnits)
        QCOMPARE(greyed.text(Box::txtMastLength), QString("300"));
}

void CalcHandlersTest::choosingSelectedItemChangesNothing_data()
{
    QTest::addColumn<int>("list");
    QTest::newRow("yacht type") << int(List::cboYachtType);
    QTest::newRow("wood type") << int(List::cboWoodType);
    QTest::newRow("wall thickness") << int(List::cboWallThickness);
}

void CalcHandlersTest::choosingSelectedItemChangesNothing()
{
    QFETCH(int, list);
    const auto which = static_cast<List>(list);
    FakeWindow window;
    window.apply(taperedSetup(300, 250, 40));
    const auto before = window.allTexts();
    const MastCalculation& m = window.calculation;
    // A copy of the factors from before the choice. m is a reference to the live calculation, so
    // the second array reads the values as they are afterwards.
    const float factors[] = {m.YachtFactor, m.WoodDensity, m.WallFactor, m.HollowFactor};

    window.controls.log.clear();
    window.controls.chooseItem(which, window.controls.ListIndex(which));
    // The handler does run although the item was selected already. The test is that running it
    // again with the same item gives the same factors and texts.
    QCOMPARE(window.controls.log.first(), QLatin1String(objectNameOf(which)) + QStringLiteral("_Click{"));
    QVERIFY(window.allTexts() == before);
    const float after[] = {m.YachtFactor, m.WoodDensity, m.WallFactor, m.HollowFactor};
    QVERIFY(std::equal(std::begin(factors), std::end(factors), std::begin(after)));
    verifyNoFaults(window);
}

// A mast file can clear a list's selection. Its handler then has no item to
// read: the factors of the last chosen item stay and the results are
// recalculated with them.
void CalcHandlersTest::listWithoutSelectionKeepsFactors_data()
{
    QTest::addColumn<int>("list");
    QTest::newRow("yacht type") << int(List::cboYachtType);
    QTest::newRow("wood type") << int(List::cboWoodType);
    QTest::newRow("wall thickness") << int(List::cboWallThickness);
}

void CalcHandlersTest::listWithoutSelectionKeepsFactors()
{
    QFETCH(int, list);
    const auto which = static_cast<List>(list);
    MastSetup setup = taperedSetup(300, 250, 40);
    // None of these three items is the default, so a handler that fell back to default factors,
    // for example 1.0 instead of 1.3, would be noticed.
    setup.yachtType = 6, setup.woodType = 0, setup.wallThickness = 2;
    FakeWindow window;
    window.apply(setup);
    const QStringList before = resultTexts(window);
    const MastCalculation& m = window.calculation;

    window.controls.log.clear();
    // An index of -1 means no selection. Setting it still runs the list's handler, which must
    // recalculate exactly once.
    window.controls.setListIndex(which, -1);
    verifyNoFaults(window); // ItemData was never asked for
    QCOMPARE(window.controls.log.count("recalc"), 1);
    QCOMPARE(m.YachtFactor, 1.3f);
    QCOMPARE(m.WoodDensity, static_cast<float>(34 / 1728.0));
    QCOMPARE(m.WallFactor, 0.5f);
    QCOMPARE(m.HollowFactor, 1.02f);
    QCOMPARE(resultTexts(window), before);
}

// The wall thickness combo lets the user type into its text. Typing is not a selection, so it
// neither runs the Click handler nor recalculates, and the factors stay those of item 2.
void CalcHandlersTest::typingIntoWallComboRunsNothing()
{
    FakeWindow window;
    window.controls.setListIndex(List::cboWallThickness, 2);
    window.controls.log.clear();
    window.controls.typeWallThicknessText("my own wall");
    QVERIFY(window.controls.log.isEmpty());
    QCOMPARE(window.calculation.WallFactor, 0.5f);
    QCOMPARE(window.calculation.HollowFactor, 1.02f);

    // The next recalculation still uses the thick wall.
    window.controls.setValue(Bar::hsbSailArea, 250);
    // A second window with the same wall and sail area but no typing supplies the results to
    // expect.
    FakeWindow thick;
    thick.controls.setListIndex(List::cboWallThickness, 2);
    thick.controls.setValue(Bar::hsbSailArea, 250);
    QCOMPARE(resultTexts(window), resultTexts(thick));
    verifyNoFaults(window);
}

void CalcHandlersTest::listFactors_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("factor");
    QTest::addColumn<float>("hollowFactor");
    const int yacht = int(List::cboYachtType), wood = int(List::cboWoodType), wall = int(List::cboWallThickness);
    // The factors are written out here in list order instead of being derived from the item table,
    // so a changed or reordered table entry shows up as a failure.
    const float yachtFactors[] = {0.9f, 0.95f, 1.0f, 1.1f, 1.15f, 1.2f, 1.3f};
    for (int i = 0; i < 7; ++i)
        QTest::addRow("%s", YachtTypeItems[std::size_t(i)].text) << yacht << i << yachtFactors[i] << 1.04f;
    // The division is done in double and then narrowed to float, the same form the sweep test uses
    // for the density.
    const int pounds[] = {34, 26, 30, 27};
    for (int i = 0; i < 4; ++i)
        QTest::addRow("%s", WoodTypeItems[std::size_t(i)].text)
            << wood << i << static_cast<float>(pounds[i] / 1728.0) << 1.04f;
    QTest::newRow("Thin Wall 15% Dia") << wall << 0 << 0.3f << 1.08f;
    QTest::newRow("Normal Wall 20% Dia") << wall << 1 << 0.4f << 1.04f;
    QTest::newRow("Thick Wall 25% Dia") << wall << 2 << 0.5f << 1.02f;
}

void CalcHandlersTest::listFactors()
{
    QFETCH(int, list);
    QFETCH(int, index);
    QFETCH(float, factor);
    QFETCH(float, hollowFactor);
    FakeWindow window;
    // Start from another item so that every row is a change.
    const auto which = static_cast<List>(list);
    // Row 0 starts from item 1 and the other rows from item 0, so item 2, for example, is reached
    // by going from 0 to 2.
    window.controls.setListIndex(which, index == 0 ? 1 : 0);
    window.controls.chooseItem(which, static_cast<std::int16_t>(index));
    const MastCalculation& m = window.calculation;
    const float actual = which == List::cboYachtType ? m.YachtFactor
        : which == List::cboWoodType                 ? m.WoodDensity
                                                     : m.WallFactor;
    QCOMPARE(actual, factor);
    // Checked in every row: choosing a yacht or wood type must leave the 1.04 of the normal wall
    // alone, and only the wall rows expect another value.
    QCOMPARE(m.HollowFactor, hollowFactor);
}

void CalcHandlersTest::woodChangesOnlyWeights()
{
    FakeWindow window;
    window.apply(taperedSetup(300, 250, 40));
    const QList<Box> unchanged{Box::txtMinDia,   Box::txtSMinDia, Box::txtHMinDia,  Box::txtMaxDia,
                               Box::txtSMaxDia,  Box::txtHMaxDia, Box::txtFootDia,  Box::txtSFootDia,
                               Box::txtHFootDia, Box::txtVertCOG, Box::txtSVertCOG, Box::txtHVertCOG};
    auto texts = [&](const QList<Box>& boxes) {
        QStringList t;
        for (Box b : boxes)
            t << window.text(b);
        return t;
    };
    const QStringList before = texts(unchanged);
    QStringList weights = texts({Box::txtWeight, Box::txtSWeight, Box::txtHWeight});
    // Item 1 is the default and is left out. The densities go from 26 to 34, 30 and 27, so each
    // step differs from the one before, and weights is updated in every pass to compare
    // neighbouring steps.
    for (std::int16_t wood : {0, 2, 3}) {
        window.controls.setListIndex(List::cboWoodType, wood);
        QCOMPARE(texts(unchanged), before);
        const QStringList now = texts({Box::txtWeight, Box::txtSWeight, Box::txtHWeight});
        for (int i = 0; i < 3; ++i)
            QVERIFY(now[i] != weights[i]);
        weights = now;
    }
}

// The metric inputs are the bar values times 2.54 for lengths and 0.0929 for sail area: 360
// becomes 914.4 and 300 becomes 27.87. The last row puts every length at 480 and the sail area at
// 500, the upper limits that the sweep test draws from.
void CalcHandlersTest::switchingUnitsTwice_data()
{
    QTest::addColumn<MastSetup>("setup");
    QTest::addColumn<QStringList>("plainInputs");
    QTest::addColumn<QStringList>("metricInputs");
    QTest::newRow("defaults") << MastSetup{} << QStringList{"48", "0", "0", "10"}
                              << QStringList{"121.92", "0", "0", "0.929"};
    MastSetup tapered = taperedSetup(360, 300, 60);
    tapered.sailArea = 300, tapered.jibHead = 1, tapered.yachtType = 3;
    QTest::newRow("tapered") << tapered << QStringList{"360", "300", "60", "300"}
                             << QStringList{"914.4", "762", "152.4", "27.87"};
    MastSetup largest = taperedSetup(480, 480, 480);
    largest.sailArea = 500, largest.rig = 1;
    QTest::newRow("largest") << largest << QStringList{"480", "480", "480", "500"}
                             << QStringList{"1219.2", "1219.2", "1219.2", "46.45"};
}

// Switches from imperial to metric, back, and to metric again. Each return must give the earlier
// texts to the last digit, which holds as long as both displays are worked out from the bars;
// converting the rounded texts back and forth could drift.
void CalcHandlersTest::switchingUnitsTwice()
{
    QFETCH(MastSetup, setup);
    QFETCH(QStringList, plainInputs);
    QFETCH(QStringList, metricInputs);
    const QList<Box> inputs{Box::txtMastLength, Box::txtTaper, Box::txtFootTaper, Box::txtSailArea};
    auto inputTexts = [&](const FakeWindow& w) {
        QStringList t;
        for (Box b : inputs)
            t << w.text(b);
        return t;
    };

    FakeWindow window;
    window.apply(setup);
    const QStringList before = resultTexts(window);
    window.controls.setCheck(Check::chkUnits, 1);
    QCOMPARE(window.calculation.UnitsFlag, std::int16_t(1));
    QCOMPARE(inputTexts(window), metricInputs);
    const QStringList metric = resultTexts(window);
    QVERIFY(metric != before);
    window.controls.setCheck(Check::chkUnits, 0);
    QCOMPARE(inputTexts(window), plainInputs);
    QCOMPARE(resultTexts(window), before);
    window.controls.setCheck(Check::chkUnits, 1);
    QCOMPARE(resultTexts(window), metric);
}

void CalcHandlersTest::barsStayImperialInMetricDisplay()
{
    FakeWindow window;
    window.controls.setCheck(Check::chkUnits, 1);
    // The order matters: each length opens the range of the next bar. With the taper still at 0,
    // the foot bar would refuse 5.
    window.controls.setValue(Bar::vsbMastLength, 49);
    window.controls.setValue(Bar::vsbTaper, 30);
    window.controls.setValue(Bar::vsbFootTaper, 5);
    window.controls.setValue(Bar::hsbSailArea, 11);
    QCOMPARE(window.controls.value(Bar::vsbMastLength), 49);
    // 49 * 2.54 = 124.46, while the bar itself still reads 49. The sail area works the same way
    // with its own factor: 11 * 0.0929 = 1.0219.
    QCOMPARE(window.text(Box::txtMastLength), QString(" 124.46"));
    QCOMPARE(window.text(Box::txtTaper), QString(" 76.2"));
    QCOMPARE(window.text(Box::txtFootTaper), QString(" 12.7"));
    QCOMPARE(window.text(Box::txtSailArea), QString(" 1.0219"));
    QCOMPARE(window.controls.topEnd(Bar::vsbTaper), 49);
    QCOMPARE(window.controls.topEnd(Bar::vsbFootTaper), 30);
    verifyNoFaults(window);
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// the class.
MAST_TEST_MAIN(CalcHandlersTest)
#include "tst_calc_handlers.moc"
