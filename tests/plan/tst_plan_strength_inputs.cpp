// Inputs the strength check cannot use: each names itself in the warnings,
// in the window's order, and the results that need it show "–"; no text ever
// shows an infinity or a NaN. Also the spin boxes' ranges and defaults.
#include "StrengthFixture.h"

#include "tests/brastow/CalcFixture.h"

#include "brastow/plan/MastStrength.h"
#include "korvane/schedule/StaveMastStrength.h"

#include "tests/support/TestMain.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace mastplan;
using namespace strengthtest;

namespace {

// Imperial makes the expected texts come out in inches and pounds. It is the unit set of every
// check that compares warning texts.
const TextUnits Imperial = brastowUnits(false);
// In order: displacement, gz30, gzMax, partners, tack, head, chainplate, spreaders, hounds. With
// small_ the heights are all usable: hounds at 240 pass, while 240.5 is already above the
// masthead.
const std::array<double, 9> Example1{1543, 9.0, 16.0, 24.0, 54.0, 232.0, 24.0, 120.0, 240.0};
const QString Dash = QStringLiteral("–");
const QString EnterBoat = QStringLiteral("Enter the boat's displacement and its righting arm at 30° of heel.");

using Change = std::function<void(StrengthInputs&)>;

// Texts that a bad value could leave behind.
void verifyFinite(const StrengthTexts& texts)
{
    // The pattern matches inside words and in either case, so an ordinary word containing "inf" or
    // "nan" would fail too. QVERIFY2 leaves only this helper when it fails; the calling test is
    // marked as failed but runs on.
    const QRegularExpression bad(QStringLiteral("inf|nan"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& text : everyText(texts))
        QVERIFY2(!bad.match(text).hasMatch(), qPrintable(text));
}

// Names come out in the order of texts.results, and the tests compare whole lists, so the expected
// lists below must keep that order as well.
QStringList dashed(const StrengthTexts& texts)
{
    QStringList names;
    for (const ResultText& result : texts.results)
        if (result.text == Dash)
            names << objectNameOf(result);
    return names;
}

// Results that need a usable partners, tack and head. A bad height among these three dashes this
// group and leaves the stayed masts alone.
const QStringList Unstayed{"lblStress30", "lblStressMax",    "lblSF30",
                           "lblSFMax",    "lblDeflectionCE", "lblDeflectionHead"};
// Results that need the chainplate offset. Bad hounds or spreaders do not dash them; those empty
// the buckling table instead.
const QStringList Stayed{"lblCompression", "lblCompressionWithStays", "lblCrushingSolid", "lblCrushingHollow"};
// Must stay below Unstayed and Stayed, because constants in one source file are initialised from
// top to bottom and this one copies both.
const QStringList AllResults = QStringList{"lblRM30", "lblRMMax", "lblPartnersDiameter"} + Unstayed + Stayed
    + QStringList{"lblWeightShareUnstayed", "lblWeightShareStayed", "lblWeightShareHollow"};

} // namespace

// QTest stores column values through Qt's meta-type system, so Change has to be declared to it
// before addColumn and QFETCH use it. The macro specialises a Qt template and therefore stands
// outside the anonymous namespace.
Q_DECLARE_METATYPE(Change)

class PlanStrengthInputsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus "_data": the data slot fills the
    // table, then the test slot runs once for each row.
    void badInputs_data();
    void badInputs();
    void warningOrder();
    void unusableMasts_data();
    void unusableMasts();
    void spinBoxes();
    void defaults();
    void unitRoundTrip();
    void adapterLeavesTheCalculation();

private:
    // Shared by the tests, which only read it. Tests that need a damaged set change a copy.
    MastSet small_ = brastowMasts({});
};

// Each row spoils Example1 through a small function and lists everything expected afterwards.
// Warnings that Example1 gives by itself, lowMax and weakPanels, stay in a row as long as the
// figures behind them can still be worked out.
void PlanStrengthInputsTest::badInputs_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("dashes");
    QTest::addColumn<int>("panels"); // rows of the buckling table, with values unless "–" is named

    // The two diameters fit a strength that grows with the cube of the diameter. Righting arm
    // times target is 9 × 2.5 = 22.5 and 16 × 1.8 = 28.8; the cube root of 28.8 / 22.5 is about
    // 1.086, and 3.616 × 1.086 is about 3.926.
    const QStringList lowMax{"The solid unstayed mast's safety factor at 30° of heel is below 2.5. A diameter of "
                             "3.616 in at the partners reaches 2.5.",
                             "The solid unstayed mast's safety factor at the largest righting moment is below 1.8. "
                             "A diameter of 3.926 in at the partners reaches 1.8."};
    // These need a buckling table with values, so they drop out when the hounds, the spreaders,
    // the chainplate or the boat's figures cannot be used.
    const QStringList weakPanels{"The solid stayed mast's weakest panel has a safety factor below 2.0.",
                                 "The hollow stayed mast's weakest panel has a safety factor below 2.0."};
    // Zero means "not set". The four buckling rows remain, since the panels depend on heights
    // only, but their safety factors become dashes.
    QTest::newRow("displacement not set")
        << Change([](StrengthInputs& in) { in.displacement = 0; }) << QStringList{EnterBoat} << AllResults << 4;
    // A missing gz30 blanks everything, even the largest righting moment and the weight shares,
    // although gzMax and the displacement are still given.
    QTest::newRow("GZ30 not set") << Change([](StrengthInputs& in) { in.gz30 = 0; }) << QStringList{EnterBoat}
                                  << AllResults << 4;
    // Equal heights are refused too: a tack at 24 with the partners at 24 is not above them.
    QTest::newRow("tack at the partners")
        << Change([](StrengthInputs& in) { in.tack = in.partners; })
        << weakPanels + QStringList{"The tack must lie above the partners."} << Unstayed << 4;
    QTest::newRow("head at the tack") << Change([](StrengthInputs& in) { in.head = in.tack; })
                                      << weakPanels + QStringList{"The head must lie above the tack."} << Unstayed << 4;
    QTest::newRow("head above the masthead")
        << Change([](StrengthInputs& in) { in.head = 250; })
        << weakPanels + QStringList{"The head is above the masthead."} << Unstayed << 4;
    // Half an inch over the masthead is enough. The compression results stay because they do not
    // need the hounds; only the panels vanish.
    QTest::newRow("hounds above the masthead")
        << Change([](StrengthInputs& in) { in.hounds = 240.5; })
        << lowMax + QStringList{"The hounds are above the masthead."} << QStringList{} << 0;
    // The spreaders at 120 are now above the hounds as well, but only the hounds are named.
    QTest::newRow("hounds at the foot") << Change([](StrengthInputs& in) { in.hounds = 0; })
                                        << lowMax + QStringList{"The hounds must lie above the foot."} << QStringList{}
                                        << 0;
    // On the keel the lowest panel starts at the partners instead of the foot, so hounds at 24
    // leave it no length and the warning names the partners.
    QTest::newRow("zero-length panel on the keel") << Change([](StrengthInputs& in) {
        in.stepping = Stepping::OnKeel;
        in.hounds = in.partners;
    }) << lowMax + QStringList{"The hounds must lie above the partners."}
                                                   << QStringList{} << 0;
    // Spreaders that do not split the mast give no panel at all.
    QTest::newRow("spreaders at the hounds")
        << Change([](StrengthInputs& in) { in.spreaders = in.hounds; })
        << lowMax + QStringList{"The spreaders must lie between the foot and the hounds."} << QStringList{} << 0;
    // Spreaders at 250 are above both the hounds at 200 and the masthead; a single warning, the
    // one about the masthead, is expected.
    QTest::newRow("spreaders above the masthead") << Change([](StrengthInputs& in) {
        in.spreaders = 250;
        in.hounds = 200;
    }) << lowMax + QStringList{"The spreaders are above the masthead."}
                                                  << QStringList{} << 0;
    QTest::newRow("spreaders at the partners on the keel") << Change([](StrengthInputs& in) {
        in.stepping = Stepping::OnKeel;
        in.spreaders = in.partners;
    }) << lowMax + QStringList{"The spreaders must lie between the partners and the hounds."}
                                                           << QStringList{} << 0;
    // A height of 12 lies between the foot and the hounds; it is the keel stepping, with partners
    // at 24, that makes it unusable.
    QTest::newRow("spreaders below the partners on the keel") << Change([](StrengthInputs& in) {
        in.stepping = Stepping::OnKeel;
        in.spreaders = 12;
    }) << lowMax + QStringList{"The spreaders must lie between the partners and the hounds."}
                                                              << QStringList{} << 0;
    // Zero spreaders is a valid choice, not a missing value. Each of the two stayed masts then has
    // one panel instead of two, giving 2 rows instead of 4.
    QTest::newRow("no spreaders: one panel")
        << Change([](StrengthInputs& in) { in.spreaders = 0; }) << lowMax + weakPanels << QStringList{} << 2;
    // The tack at 246 is above the partners at 245, so that pair raises no warning, but the head
    // at 232 is now below the tack. No diameter can be read at partners beyond the masthead, hence
    // the extra dash.
    QTest::newRow("partners and tack above the masthead") << Change([](StrengthInputs& in) {
        in.partners = 245;
        in.tack = 246;
    })
                                                          << weakPanels
            + QStringList{"The partners are above the masthead.", "The tack is above the masthead.",
                          "The head must lie above the tack."}
                                                          << QStringList{"lblPartnersDiameter"} + Unstayed << 4;
    // Without an offset there is no compression, so the rows keep their panels but show no safety
    // factor.
    QTest::newRow("chainplate not set") << Change([](StrengthInputs& in) { in.chainplate = 0; })
                                        << lowMax
            + QStringList{"Enter the chainplate offset to check the stayed masts."}
                                        << Stayed << 4;
    // A warning compares the figure as the window shows it: a safety factor
    // that shows as 2.50 is not below 2.5, a share that shows as 3.0 is not
    // above 3 %.
    QTest::newRow("safety factor shown as the target")
        << Change([](StrengthInputs& in) {
               // Together the basis and the displacement bring the factor at 30° to a shown 2.50,
               // so its warning goes. The one for the largest moment stays, with 3.801 in instead
               // of 3.926 in.
               in.basis = StrengthBasis::Mean;
               in.displacement = 1901;
           })
        << QStringList{"The solid unstayed mast's safety factor at the largest righting moment is below 1.8. A "
                       "diameter of 3.801 in at the partners reaches 1.8.",
                       "The solid stayed mast's weakest panel has a safety factor below 2.0.",
                       "The hollow stayed mast's weakest panel has a safety factor below 2.0."}
        << QStringList{} << 4;
    // The shorter righting arms and wider chainplate offset clear the strength warnings, so the
    // empty list shows that the weight share raises none either.
    QTest::newRow("weight share shown as 3.0") << Change([](StrengthInputs& in) {
        in.displacement = 1095;
        in.chainplate = 40;
        in.gz30 = 4;
        in.gzMax = 5;
    }) << QStringList{} << QStringList{} << 4;
    // A NaN displacement counts as not set. An infinite tack is above both the masthead and the
    // head, and the warnings about heights come before the one about the boat.
    QTest::newRow("values that are not numbers") << Change([](StrengthInputs& in) {
        in.displacement = std::numeric_limits<double>::quiet_NaN();
        in.tack = std::numeric_limits<double>::infinity();
    }) << QStringList{"The tack is above the masthead.", "The head must lie above the tack.", EnterBoat}
                                                 << AllResults << 4;
    // Comparisons with NaN are false, so a NaN height is reported as failing "must lie above" and
    // not as being above the masthead. The tack at 54 is named as well, because it cannot be shown
    // to lie above NaN partners.
    QTest::newRow("heights that are not numbers")
        << Change([](StrengthInputs& in) {
               in.partners = std::numeric_limits<double>::quiet_NaN();
               in.hounds = std::numeric_limits<double>::quiet_NaN();
               in.chainplate = std::numeric_limits<double>::infinity();
           })
        << QStringList{"The tack must lie above the partners.", "The partners must lie above the foot.",
                       "The hounds must lie above the foot.", "Enter the chainplate offset to check the stayed masts."}
        << QStringList{"lblPartnersDiameter"} + Unstayed + Stayed << 0;
}

void PlanStrengthInputsTest::badInputs()
{
    QFETCH(Change, change);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, dashes);
    QFETCH(int, panels);
    // Built afresh for each row, so one row's change cannot reach the next.
    StrengthInputs inputs = shownInputs(Example1, Imperial);
    change(inputs);
    const StrengthTexts texts = strengthTexts(small_, checkStrength(small_, inputs), Imperial);
    // The full list is compared: an extra warning or a different order fails as much as a missing
    // one.
    QCOMPARE(texts.warnings, warnings);
    QCOMPARE(dashed(texts), dashes);
    QCOMPARE(texts.bucklingRows.size(), panels);
    // lblCompression stands for the whole stayed group, and the rows' safety factors in column 3
    // must be dashes exactly when it is. Rows with an empty table pass the loop untested, so the
    // size is compared first.
    const bool stayedDashed = dashes.contains(QStringLiteral("lblCompression"));
    for (const QStringList& row : texts.bucklingRows)
        QCOMPARE(row.at(3) == Dash, stayedDashed);
    verifyFinite(texts);
}

void PlanStrengthInputsTest::warningOrder()
{
    // A light boat with a long righting arm and close chainplates: every
    // warning at once.
    StrengthInputs inputs = shownInputs({150, 200, 0, 24, 54, 232, 3, 240, 240}, Imperial);
    const StrengthTexts texts = strengthTexts(small_, checkStrength(small_, inputs), Imperial);
    // The moment at 30° is 150 × 200 = 30000 and the estimated largest is 1.5 times that, 45000.
    // Times their targets these give 75000 and 81000, whose ratio's cube root, about 1.026, leads
    // from 4.674 to 4.796. Spreaders level with the hounds at 240 leave no panels, so no panel
    // warning appears.
    QCOMPARE(texts.warnings,
             QStringList({"The solid unstayed mast's safety factor at 30° of heel is below 2.5. A diameter of "
                          "4.674 in at the partners reaches 2.5.",
                          "The solid unstayed mast's safety factor at the largest righting moment is below 1.8. A "
                          "diameter of 4.796 in at the partners reaches 1.8.",
                          "The solid unstayed mast's masthead deflection is more than 10 % of its length above the "
                          "partners.",
                          "The largest righting moment is estimated as 1.5 times the moment at 30°.",
                          "The solid stayed mast's safety factor in crushing at the foot is below 2.0.",
                          "The hollow stayed mast's safety factor in crushing at the foot is below 2.0.",
                          "The solid unstayed mast weighs more than 3 % of the displacement.",
                          "The solid stayed mast weighs more than 3 % of the displacement.",
                          "The hollow stayed mast weighs more than 3 % of the displacement.",
                          "The spreaders must lie between the foot and the hounds."}));
}

void PlanStrengthInputsTest::unusableMasts_data()
{
    QTest::addColumn<MastSet>("set");
    QTest::addColumn<QStringList>("warnings");

    // A single point at height 0 gives a profile no extent.
    MastSet noLength = small_;
    for (CheckedMast& mast : noLength.masts)
        mast.profile.points = {{0, 3.5}};
    // Only the last point of the third mast is spoiled: one bad diameter in one mast is enough to
    // refuse the whole set.
    MastSet noDiameter = small_;
    noDiameter.masts[2].profile.points.back().diameter = 0;
    MastSet noWood = small_;
    noWood.wood.reset();
    QTest::newRow("a mast of no length") << noLength << QStringList{"The mast has no length."};
    QTest::newRow("a mast without a diameter") << noDiameter << QStringList{"The mast's diameters cannot be used."};
    QTest::newRow("a schedule without a taper")
        << korvane::schedule::strengthMastOf({}, {}, korvane::schedule::ThicknessRule::ConstantThickness, 3)
        << QStringList{"Enter a taper of at least two stations in the stave schedule."};
    QTest::newRow("no wood chosen") << noWood << QStringList{"Choose a wood for the mast."};
}

// Uses the unchanged Example1, so each warning comes from the mast set alone, and it must be the
// only one: the strength warnings of Example1 disappear with their figures.
void PlanStrengthInputsTest::unusableMasts()
{
    QFETCH(MastSet, set);
    QFETCH(QStringList, warnings);
    const StrengthInputs inputs = shownInputs(Example1, Imperial);
    const StrengthTexts texts = strengthTexts(set, checkStrength(set, inputs), Imperial);
    QCOMPARE(texts.warnings, warnings);
    verifyFinite(texts);
    if (set.wood) {
        // Guards the loop below, which would pass without checking anything if the results were
        // empty.
        QVERIFY(texts.results.size() >= 12);
        for (const ResultText& result : texts.results)
            QCOMPARE(result.text, Dash);
        QVERIFY(texts.bendingRows.isEmpty());
        QVERIFY(texts.bucklingRows.isEmpty());
    } else {
        // Without a wood the figures of the boat and the geometry stay.
        QCOMPARE(dashed(texts),
                 QStringList({"lblSF30", "lblSFMax", "lblDeflectionCE", "lblDeflectionHead", "lblCrushingSolid",
                              "lblCrushingHollow"}));
        QCOMPARE(texts.woodValues, Dash);
    }
}

void PlanStrengthInputsTest::spinBoxes()
{
    const TextUnits korvaneMetric = korvaneUnits(true);
    const TextUnits brastowMetric = brastowUnits(true);
    // Packs a whole spin box into one string: object name, caption, range, decimals and the text
    // shown for the special value, so one comparison covers them all.
    const auto describe = [](StrengthInput input, TextUnits units) {
        const SpinBoxSpec s = spinBoxSpec(input, units);
        return QStringLiteral("%1 %2 %3..%4/%5 %6")
            .arg(objectNameOf(input), s.caption)
            .arg(s.minimum)
            .arg(s.maximum)
            .arg(s.decimals)
            .arg(s.specialValueText);
    };
    // arg() writes a double with six significant digits, so a maximum of 1000000 reads 1e+06 while
    // 500000 stays written out.
    QCOMPARE(describe(StrengthInput::Displacement, Imperial),
             QStringLiteral("spnDisplacement Displacement (lb) 0..1e+06/0 not set"));
    QCOMPARE(describe(StrengthInput::Displacement, brastowMetric),
             QStringLiteral("spnDisplacement Displacement (kg) 0..500000/1 not set"));
    QCOMPARE(describe(StrengthInput::GZ30, brastowMetric),
             QStringLiteral("spnGZ30 GZ at 30° of heel (cm) 0..500/1 not set"));
    // For this input zero reads "estimate", matching the 1.5 times rule that applies when gzMax is
    // 0.
    QCOMPARE(describe(StrengthInput::GZMax, korvaneMetric),
             QStringLiteral("spnGZMax Largest GZ (mm) 0..5000/0 estimate"));
    QCOMPARE(describe(StrengthInput::Chainplate, Imperial),
             QStringLiteral("spnChainplate Chainplate offset (in) 0..400/1 not set"));
    QCOMPARE(describe(StrengthInput::Spreaders, brastowMetric),
             QStringLiteral("spnSpreaders Spreaders (cm) 0..25400/1 none"));
    // The hounds have no special text, which leaves the trailing space. The maximum of 254000 mm
    // equals the spreaders' 25400 cm, both 10000 in.
    QCOMPARE(describe(StrengthInput::Hounds, korvaneMetric), QStringLiteral("spnHounds Hounds (mm) 0..254000/0 "));
    QCOMPARE(steppingItems(), QStringList({"Stepped on deck", "Stepped on the keel"}));
}

void PlanStrengthInputsTest::defaults()
{
    QStringList shares;
    // Inputs without a share are written as "-", so the joined line keeps one place for each input
    // in the order of AllStrengthInputs.
    for (StrengthInput input : AllStrengthInputs)
        shares << (followedShare(input) ? QString::number(*followedShare(input)) : QStringLiteral("-"));
    QCOMPARE(shares.join(QLatin1Char(' ')), QStringLiteral("- - - 0.1 0.2 0.95 - 0.5 1"));
}

void PlanStrengthInputsTest::unitRoundTrip()
{
    // QCOMPARE allows doubles a tiny relative difference, so rounding in the two conversions does
    // not fail the round trip.
    for (TextUnits units : {Imperial, brastowUnits(true), korvaneUnits(true)}) {
        for (StrengthInput input : AllStrengthInputs) {
            const double shown = 123.4;
            QCOMPARE(shownValue(input, internalValue(input, shown, units), units), shown);
        }
    }
    // The round trip would also pass with wrong but matching factors, so two known values fix the
    // scale: 0.45359237 kg is one pound and 25.4 mm one inch, the units used internally.
    QCOMPARE(internalValue(StrengthInput::Displacement, 0.45359237, brastowUnits(true)), 1.0);
    QCOMPARE(internalValue(StrengthInput::Hounds, 25.4, korvaneUnits(true)), 1.0);
}

void PlanStrengthInputsTest::adapterLeavesTheCalculation()
{
    // Weighing the three masts runs CalculateCOG; what the main window holds
    // afterwards is what it held before.
    brastow::test::FakeWindow window;
    // These must be read before strengthMastsOf runs, or there would be nothing to compare its
    // side effects with.
    const float weight = window.calculation.MastWeight, centre = window.calculation.VertCOG;
    const float bore = window.calculation.COGMaxDia;
    const auto texts = window.allTexts();
    const MastSet set = brastow::plan::strengthMastsOf(window.calculation);
    QCOMPARE(window.calculation.MastWeight, weight);
    QCOMPARE(window.calculation.VertCOG, centre);
    QCOMPARE(window.calculation.COGMaxDia, bore);
    QVERIFY(window.allTexts() == texts);
    // Stops the test here if a mast is missing, before the indexing below could run past the end.
    QCOMPARE(set.masts.size(), std::size_t(3));
    QCOMPARE(lengthOf(set), double(window.controls.value(brastow::Bar::vsbMastLength)));
    // The set's weights must print the same seven digits as the window's own boxes, in the order
    // txtWeight, txtSWeight, txtHWeight.
    QCOMPARE(QString::number(*set.masts[0].weight, 'g', 7), window.text(brastow::Box::txtWeight));
    QCOMPARE(QString::number(*set.masts[1].weight, 'g', 7), window.text(brastow::Box::txtSWeight));
    // The third weight goes through float first, because rounding to float can change the seventh
    // digit that the box shows.
    QCOMPARE(QString::number(double(float(*set.masts[2].weight)), 'g', 7), window.text(brastow::Box::txtHWeight));
}

// The moc file is included after this because a class with Q_OBJECT defined in a source file needs
// its generated code in the same translation unit.
MAST_TEST_MAIN(PlanStrengthInputsTest)
#include "tst_plan_strength_inputs.moc"
