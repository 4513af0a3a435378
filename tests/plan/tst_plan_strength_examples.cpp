// The worked examples of the strength check, figure by figure as the window
// shows them: brastow's three masts in both unit systems, on deck and on the
// keel, and korvane's stave-built mast under both thickness rules.
#include "StrengthFixture.h"

#include "tests/support/StrengthWarnings.h"
#include "tests/support/TestMain.h"

#include <QTest>

using namespace mastplan;
using namespace strengthtest;
using korvane::schedule::ThicknessRule;

// Carries a mast design and a boat's figures along one path: brastowMasts or staveMast builds the
// MastSet, checkStrength works it out, and strengthTexts turns the result into labels, tables and
// warnings. These are compared as strings, so a change of rounding, order or wording fails a test
// just as a changed formula does. shownInputs reads the example arrays in the units shown, and
// with and atMeans change a single choice of the inputs. The declaration here lets ThicknessRule
// be a column of test data.
Q_DECLARE_METATYPE(korvane::schedule::ThicknessRule)

namespace {

// The order matters: labelTexts writes name=text pairs in the order of this list, and the expected
// strings below are spelled out in the same order.
const QStringList UnstayedLabels{"lblRM30", "lblRMMax", "lblPartnersDiameter", "lblStress30",      "lblStressMax",
                                 "lblSF30", "lblSFMax", "lblDeflectionCE",     "lblDeflectionHead"};
const QStringList BrastowStayedLabels{"lblCompression", "lblCompressionWithStays", "lblCrushingSolid",
                                      "lblCrushingHollow"};
const QStringList BrastowShareLabels{"lblWeightShareUnstayed", "lblWeightShareStayed", "lblWeightShareHollow"};
// Built from UnstayedLabels, so it must stay below that list: objects in one file are initialised
// from top to bottom. This mast has one crushing factor and one weight share, where brastow's set
// tells solid, hollow and unstayed masts apart.
const QStringList KorvaneLabels =
    UnstayedLabels + QStringList{"lblCompression", "lblCompressionWithStays", "lblCrushing", "lblWeightShare"};

// Both are brastow's units. The stave-built tests ask korvaneUnits for their own, since the two
// differ in metric: 61.0 cm in one is 610 mm in the other.
const TextUnits Imperial = brastowUnits(false);
const TextUnits Metric = brastowUnits(true);

// Flattens a table to one string, a line for each row, so that it fits a QString data column and a
// mismatch prints as readable text.
QString joined(const QList<QStringList>& rows)
{
    QStringList lines;
    for (const QStringList& row : rows)
        lines << row.join(QStringLiteral(" | "));
    return lines.join(QLatin1Char('\n'));
}

// The rows of `all` whose first cell is one of `rows`' first cells, in order.
QString rowsAt(const QList<QStringList>& all, const QList<QStringList>& rows)
{
    // Picked rows follow the order of the full table, not of the wanted list. A height missing
    // from the table adds nothing, so the joined text comes out short and the comparison fails.
    // The isEmpty checks keep first() from being called on an empty row.
    QList<QStringList> picked;
    for (const QStringList& row : all)
        for (const QStringList& wanted : rows)
            if (!row.isEmpty() && !wanted.isEmpty() && row.first() == wanted.first())
                picked << row;
    return joined(picked);
}

// The means of the wood's strength, as the check took them before the 5 %
// exclusion values.
StrengthInputs atMeans(const StrengthInputs& inputs) { return with(inputs, StrengthChoice::Basis, 1); }

// The units only shape the texts here. The inputs have already been read in their units by
// shownInputs, so both calls must be given the same units.
StrengthTexts evaluate(const MastSet& set, const StrengthInputs& inputs, TextUnits units)
{
    return strengthTexts(set, checkStrength(set, inputs), units);
}

// The order is displacement, righting arm at 30°, largest righting arm, then the heights of
// partners, tack and head, the chainplate offset, and the heights of spreaders and hounds. So RM30
// is 1543 × 9 / 12 = 1157 ft·lbf and the largest moment 1543 × 16 / 12 = 2057.
const std::array<double, 9> Example1{1543, 9.0, 16.0, 24.0, 54.0, 232.0, 24.0, 120.0, 240.0};
// The 0 in third place leaves the largest righting arm unset. The check then takes 1.5 times the
// moment at 30°, 5500 × 1.5 = 8250, and says so in a warning.
const std::array<double, 9> Example3{5500, 12.0, 0, 30.0, 66.0, 350.0, 40.0, 180.0, 354.0};
// The heights of the metric example, the hounds at the mast's length as the
// window's default puts them.
const std::array<double, 9> Example2{700.0, 23.0, 40.0, 61.0, 137.0, 589.0, 70.0, 305.0, 609.6};
// The 0 for the spreaders means there are none, which leaves a single panel up to the hounds at
// 180. The moments are 600 × 5 / 12 = 250 and 600 × 9 / 12 = 450 ft·lbf.
const std::array<double, 9> StaveExample{600, 5.0, 9.0, 24.0, 40.0, 210.0, 20.0, 0, 180.0};

const QString EstimateWarning =
    QStringLiteral("The largest righting moment is estimated as 1.5 times the moment at 30°.");

} // namespace

// Qt Test runs each _data slot before the slot it is named after, once for the table, then the
// test once for every row. QFETCH finds a column by its name and type, so both must agree with
// addColumn.
class PlanStrengthExamplesTest : public QObject {
    Q_OBJECT
private slots:
    void brastowResults_data();
    void brastowResults();
    void brastowBendingRows_data();
    void brastowBendingRows();
    void brastowMetricBendingRows();
    void brastowBuckling_data();
    void brastowBuckling();
    void staveResults_data();
    void staveResults();
    void staveBendingRows_data();
    void staveBendingRows();
    void staveBuckling_data();
    void staveBuckling();
    void staveMetricTexts();
};

// Cases differ from one another in few choices, so the figures that stay the same between rows
// matter as much as those that change.
void PlanStrengthExamplesTest::brastowResults_data()
{
    QTest::addColumn<BrastowDesign>("design");
    QTest::addColumn<StrengthInputs>("inputs");
    QTest::addColumn<TextUnits>("units");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("warnings");

    const BrastowDesign small;
    const BrastowDesign large{300, 360, 300, 60, 1, 3, 3, false};
    BrastowDesign largeFir = large;
    largeFir.woodType = 0;
    BrastowDesign smallMetric = small;
    smallMetric.metric = true;

    // The bending warnings name the mast and the diameter that reaches the target.
    const QString below25 = testsupport::brastowBelow25();
    const auto below18 = testsupport::brastowBelow18;
    const QStringList& weakPanels = testsupport::BrastowWeakPanels;
    const QString heavy = QStringLiteral("The solid unstayed mast weighs more than 3 % of the displacement.");
    const StrengthInputs example1 = shownInputs(Example1, Imperial);
    // The factor at the largest moment follows from the one at 30° by the ratio of the righting
    // arms: 2.27 × 9 / 16 = 1.28. Compression is 1.5 times RM30 over the chainplate offset, 1157 /
    // 2 ft × 1.5 = 868 lbf, and with stays 1.85 times that, 1606.
    QTest::newRow("small mast, 5 % exclusion strength")
        << small << example1 << Imperial
        << "lblRM30=1157 lblRMMax=2057 lblPartnersDiameter=3.500 lblStress30=3298 lblStressMax=5864 lblSF30=2.27 "
           "lblSFMax=1.28 lblDeflectionCE=3.27 lblDeflectionHead=11.42 lblCompression=868 "
           "lblCompressionWithStays=1606 lblCrushingSolid=11.13 lblCrushingHollow=7.71 lblWeightShareUnstayed=2.1 "
           "lblWeightShareStayed=1.0 lblWeightShareHollow=0.7"
        << QStringList{below25, below18("3.926 in")} + weakPanels;
    // The strength basis moves only the safety factors in bending and crushing; stresses,
    // deflections and loads stay as they were. The diameter named is the present one times the
    // cube root of target over factor, as bending stress falls with the cube of the diameter: 3.5
    // × ∛(1.8 / 1.73) is about 3.546 in.
    QTest::newRow("small mast, mean strength")
        << small << atMeans(example1) << Imperial
        << "lblRM30=1157 lblRMMax=2057 lblPartnersDiameter=3.500 lblStress30=3298 lblStressMax=5864 lblSF30=3.08 "
           "lblSFMax=1.73 lblDeflectionCE=3.27 lblDeflectionHead=11.42 lblCompression=868 "
           "lblCompressionWithStays=1606 lblCrushingSolid=15.81 lblCrushingHollow=10.95 lblWeightShareUnstayed=2.1 "
           "lblWeightShareStayed=1.0 lblWeightShareHollow=0.7"
        << QStringList{below18("3.546 in")} + weakPanels;
    // The moment at the partners is fixed by the boat, so stress and safety factors do not move.
    // The deflections grow because the force acts higher up.
    QTest::newRow("small mast, uniform luff load")
        << small << with(example1, StrengthChoice::LuffLoad, 1) << Imperial
        << "lblRM30=1157 lblRMMax=2057 lblPartnersDiameter=3.500 lblStress30=3298 lblStressMax=5864 lblSF30=2.27 "
           "lblSFMax=1.28 lblDeflectionCE=5.83 lblDeflectionHead=13.94 lblCompression=868 "
           "lblCompressionWithStays=1606 lblCrushingSolid=11.13 lblCrushingHollow=7.71 lblWeightShareUnstayed=2.1 "
           "lblWeightShareStayed=1.0 lblWeightShareHollow=0.7"
        << QStringList{below25, below18("3.926 in")} + weakPanels;
    // The metric moment is displacement × standard gravity × arm: 700 kg × 9.80665 × 0.23 m = 1579
    // N·m. Its factors differ slightly from the imperial ones because the example's figures are
    // rounded, not converted exactly.
    QTest::newRow("small mast, metric, mean strength")
        << smallMetric << atMeans(shownInputs(Example2, Metric)) << Metric
        << "lblRM30=1579 lblRMMax=2746 lblPartnersDiameter=88.9 lblStress30=22.88 lblStressMax=39.80 lblSF30=3.06 "
           "lblSFMax=1.76 lblDeflectionCE=83.5 lblDeflectionHead=291.7 lblCompression=3383 "
           "lblCompressionWithStays=6259 lblCrushingSolid=18.05 lblCrushingHollow=12.49 lblWeightShareUnstayed=2.1 "
           "lblWeightShareStayed=1.0 lblWeightShareHollow=0.7"
        << QStringList{below18("89.6 mm")} + weakPanels;
    // At 3.7 % the solid unstayed mast passes the 3 % limit and brings the weight warning; the
    // stayed masts, at 1.4 and 1.0, do not. The factor of exactly 2.00 at the largest moment draws
    // no warning.
    QTest::newRow("large mast, 5 % exclusion strength")
        << large << shownInputs(Example3, Imperial) << Imperial
        << "lblRM30=5500 lblRMMax=8250 lblPartnersDiameter=6.462 lblStress30=2492 lblStressMax=3738 lblSF30=3.00 "
           "lblSFMax=2.00 lblDeflectionCE=2.32 lblDeflectionHead=8.45 lblCompression=2475 "
           "lblCompressionWithStays=4579 lblCrushingSolid=8.91 lblCrushingHollow=6.17 lblWeightShareUnstayed=3.7 "
           "lblWeightShareStayed=1.4 lblWeightShareHollow=1.0"
        << QStringList{EstimateWarning, heavy};
    // Stepping on the keel leaves all these labels alone. The factors are higher than in the row
    // above only because of the mean strength; what the step changes is the lowest panel, covered
    // by the buckling rows.
    QTest::newRow("large mast, on the keel")
        << large << atMeans(shownInputs(Example3, Imperial, Stepping::OnKeel)) << Imperial
        << "lblRM30=5500 lblRMMax=8250 lblPartnersDiameter=6.462 lblStress30=2492 lblStressMax=3738 lblSF30=4.07 "
           "lblSFMax=2.72 lblDeflectionCE=2.32 lblDeflectionHead=8.45 lblCompression=2475 "
           "lblCompressionWithStays=4579 lblCrushingSolid=12.66 lblCrushingHollow=8.76 lblWeightShareUnstayed=3.7 "
           "lblWeightShareStayed=1.4 lblWeightShareHollow=1.0"
        << QStringList{EstimateWarning, heavy};
    // The geometry and the moments are the same, so the bending stress is too. Only the figures
    // that depend on the wood move: strength, stiffness and weight.
    QTest::newRow("large mast, Douglas Fir")
        << largeFir << atMeans(shownInputs(Example3, Imperial)) << Imperial
        << "lblRM30=5500 lblRMMax=8250 lblPartnersDiameter=6.462 lblStress30=2492 lblStressMax=3738 lblSF30=4.95 "
           "lblSFMax=3.30 lblDeflectionCE=1.87 lblDeflectionHead=6.81 lblCompression=2475 "
           "lblCompressionWithStays=4579 lblCrushingSolid=16.33 lblCrushingHollow=11.30 lblWeightShareUnstayed=4.7 "
           "lblWeightShareStayed=1.8 lblWeightShareHollow=1.2"
        << QStringList{EstimateWarning, heavy};
}

void PlanStrengthExamplesTest::brastowResults()
{
    QFETCH(BrastowDesign, design);
    QFETCH(StrengthInputs, inputs);
    QFETCH(TextUnits, units);
    QFETCH(QString, expected);
    QFETCH(QStringList, warnings);
    const StrengthTexts texts = evaluate(brastowMasts(design), inputs, units);
    QCOMPARE(labelTexts(texts, UnstayedLabels + BrastowStayedLabels + BrastowShareLabels), expected);
    // The whole list is compared, so an extra, missing or reordered warning fails as well.
    QCOMPARE(texts.warnings, warnings);
}

void PlanStrengthExamplesTest::brastowBendingRows_data()
{
    QTest::addColumn<StrengthInputs>("inputs");
    QTest::addColumn<QString>("rows");
    const StrengthInputs example1 = shownInputs(Example1, Imperial);
    // Below the tack at 54 the whole sail force lies above the section, so the moment falls in a
    // straight line towards the centre of effort: 1157 × (113.3 − 45.6) / (113.3 − 24) = 877. At
    // 240, above the sail's head at 232, nothing bends the mast and there is no safety factor to
    // show.
    QTest::newRow("5 % exclusion strength") << example1
                                            << joined({{"24.0", "3.500", "1157", "3298", "2.27", "1.28"},
                                                       {"45.6", "3.500", "877", "2501", "2.99", "1.68"},
                                                       {"180.0", "3.500", "19", "55", "> 100", "77.04"},
                                                       {"240.0", "2.100", "0", "0", "–", "–"}});
    QTest::newRow("mean strength") << atMeans(example1)
                                   << joined({{"24.0", "3.500", "1157", "3298", "3.08", "1.73"},
                                              {"45.6", "3.500", "877", "2501", "4.06", "2.28"},
                                              {"180.0", "3.500", "19", "55", "> 100", "> 100"},
                                              {"240.0", "2.100", "0", "0", "–", "–"}});
    // The moment at the partners is RM30 whatever the load's shape; above
    // them the uniform load's centre of effort at mid-luff (143.0) bends more.
    QTest::newRow("uniform luff load") << with(example1, StrengthChoice::LuffLoad, 1)
                                       << joined({{"24.0", "3.500", "1157", "3298", "2.27", "1.28"},
                                                  {"45.6", "3.500", "947", "2700", "2.77", "1.56"},
                                                  {"180.0", "3.500", "74", "211", "35.53", "19.99"},
                                                  {"240.0", "2.100", "0", "0", "–", "–"}});
}

// Only some heights are compared cell by cell; the row count guards the rest of the table against
// rows lost or added.
void PlanStrengthExamplesTest::brastowBendingRows()
{
    QFETCH(StrengthInputs, inputs);
    QFETCH(QString, rows);
    const StrengthTexts texts = evaluate(brastowMasts({}), inputs, Imperial);
    QCOMPARE(texts.bendingHeader,
             QStringList({"Height (in)", "Diameter (in)", "Moment at 30° (ft·lbf)", "Stress at 30° (psi)", "SF at 30°",
                          "SF at maximum"}));
    // Eleven tenths from the partners to the masthead and the masthead
    // taper start at 180.
    QCOMPARE(texts.bendingRows.size(), 12);
    QCOMPARE(rowsAt(texts.bendingRows, {{"24.0"}, {"45.6"}, {"180.0"}, {"240.0"}}), rows);
    // A triangular load centres a third of the way up the luff, 54 + 178 / 3 = 113 1/3, and a
    // uniform one halfway, 54 + 178 / 2 = 143. Writing 1.0 / 3 matters, as 1 / 3 in integers is 0.
    QCOMPARE(luffLoadOf(inputs.luff, 54, 232).centreOfEffort(),
             inputs.luff == LuffShape::Uniform ? 143.0 : 113.0 + 1.0 / 3);
}

void PlanStrengthExamplesTest::brastowMetricBendingRows()
{
    const StrengthTexts metric =
        evaluate(brastowMasts({100, 240, 180, 0, 0, 2, 3, true}), atMeans(shownInputs(Example2, Metric)), Metric);
    // Only the first four headings are taken, since the two safety factors after them have no
    // unit.
    QCOMPARE(metric.bendingHeader.mid(0, 4),
             QStringList({"Height (cm)", "Diameter (mm)", "Moment at 30° (N·m)", "Stress at 30° (MPa)"}));
    QCOMPARE(metric.bendingRows.first(), QStringList({"61.0", "88.9", "1579", "22.88", "3.06", "1.76"}));
}

// The last cell is the critical load over the compression without stays: 1748 / 868 = 2.01. Taken
// over 1606, with the stays, it would be much lower.
void PlanStrengthExamplesTest::brastowBuckling_data()
{
    QTest::addColumn<BrastowDesign>("design");
    QTest::addColumn<StrengthInputs>("inputs");
    QTest::addColumn<TextUnits>("units");
    QTest::addColumn<QString>("rows");

    const BrastowDesign large{300, 360, 300, 60, 1, 3, 3, false};
    BrastowDesign largeFir = large;
    largeFir.woodType = 0;
    QTest::newRow("small mast, imperial") << BrastowDesign{} << shownInputs(Example1, Imperial) << Imperial
                                          << joined({{"Solid stayed", "0.0", "120.0", "1748", "2.01"},
                                                     {"Solid stayed", "120.0", "240.0", "1152", "1.33"},
                                                     {"Hollow stayed", "0.0", "120.0", "1780", "2.05"},
                                                     {"Hollow stayed", "120.0", "240.0", "1173", "1.35"}});
    QTest::newRow("small mast, metric") << BrastowDesign{100, 240, 180, 0, 0, 2, 3, true}
                                        << shownInputs(Example2, Metric) << Metric
                                        << joined({{"Solid stayed", "0.0", "305.0", "7767", "2.30"},
                                                   {"Solid stayed", "305.0", "609.6", "5127", "1.52"},
                                                   {"Hollow stayed", "0.0", "305.0", "7909", "2.34"},
                                                   {"Hollow stayed", "305.0", "609.6", "5221", "1.54"}});
    // The upper panel ends at the hounds, 354, and not at the masthead, 360.
    QTest::newRow("large mast, on deck") << large << shownInputs(Example3, Imperial) << Imperial
                                         << joined({{"Solid stayed", "0.0", "180.0", "7466", "3.02"},
                                                    {"Solid stayed", "180.0", "354.0", "8102", "3.27"},
                                                    {"Hollow stayed", "0.0", "180.0", "7602", "3.07"},
                                                    {"Hollow stayed", "180.0", "354.0", "8249", "3.33"}});
    // On the keel the lowest panel starts at the partners, so it is 150 in long instead of 180 and
    // its critical load rises from 7466 to 11128. The panel above the spreaders is the same as on
    // deck.
    QTest::newRow("large mast, on the keel") << large << shownInputs(Example3, Imperial, Stepping::OnKeel) << Imperial
                                             << joined({{"Solid stayed", "30.0", "180.0", "11128", "4.50"},
                                                        {"Solid stayed", "180.0", "354.0", "8102", "3.27"},
                                                        {"Hollow stayed", "30.0", "180.0", "11331", "4.58"},
                                                        {"Hollow stayed", "180.0", "354.0", "8249", "3.33"}});
    QTest::newRow("large mast, Douglas Fir") << largeFir << shownInputs(Example3, Imperial) << Imperial
                                             << joined({{"Solid stayed", "0.0", "180.0", "9263", "3.74"},
                                                        {"Solid stayed", "180.0", "354.0", "10052", "4.06"},
                                                        {"Hollow stayed", "0.0", "180.0", "9432", "3.81"},
                                                        {"Hollow stayed", "180.0", "354.0", "10235", "4.14"}});
}

void PlanStrengthExamplesTest::brastowBuckling()
{
    QFETCH(BrastowDesign, design);
    QFETCH(StrengthInputs, inputs);
    QFETCH(TextUnits, units);
    QFETCH(QString, rows);
    const StrengthTexts texts = evaluate(brastowMasts(design), inputs, units);
    // The full table is compared, so the order is fixed too: solid before hollow, and the lower
    // panel before the upper.
    QCOMPARE(joined(texts.bucklingRows), rows);
}

void PlanStrengthExamplesTest::staveResults_data()
{
    QTest::addColumn<ThicknessRule>("rule");
    QTest::addColumn<int>("wood");
    QTest::addColumn<StrengthInputs>("inputs");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("warnings");
    const TextUnits units = korvaneUnits(false);
    const StrengthInputs example = shownInputs(StaveExample, units);
    // Shared by both thickness rules: they agree on the wall at the partners, where the stress is
    // taken, and differ too little higher up to change the deflections at two decimals.
    const QString unstayedMean = "lblRM30=250 lblRMMax=450 lblPartnersDiameter=2.371 lblStress30=2562 "
                                 "lblStressMax=4611 lblSF30=3.96 lblSFMax=2.20 lblDeflectionCE=2.52 "
                                 "lblDeflectionHead=10.13 lblCompression=– lblCompressionWithStays=– lblCrushing=– "
                                 "lblWeightShare=1.5";
    // 2.92 × 5 / 9 = 1.62 is below the 1.8 wanted at the largest moment. With mean strength the
    // same sum gives 3.96 × 5 / 9 = 2.20, and the warning goes.
    QTest::newRow("unstayed, 5 % exclusion strength")
        << ThicknessRule::ConstantThickness << 3 << example
        << "lblRM30=250 lblRMMax=450 lblPartnersDiameter=2.371 lblStress30=2562 lblStressMax=4611 lblSF30=2.92 "
           "lblSFMax=1.62 lblDeflectionCE=2.52 lblDeflectionHead=10.13 lblCompression=– "
           "lblCompressionWithStays=– lblCrushing=– lblWeightShare=1.5"
        << QStringList{"The stave-built mast's safety factor at the largest righting moment is below 1.8."};
    QTest::newRow("unstayed, mean strength")
        << ThicknessRule::ConstantThickness << 3 << atMeans(example) << unstayedMean << QStringList();
    QTest::newRow("unstayed, constant wall fraction, mean strength")
        << ThicknessRule::ConstantWallFraction << 3 << atMeans(example) << unstayedMean << QStringList();
    QTest::newRow("unstayed, Douglas Fir, mean strength")
        << ThicknessRule::ConstantThickness << 0 << atMeans(example)
        << "lblRM30=250 lblRMMax=450 lblPartnersDiameter=2.371 lblStress30=2562 lblStressMax=4611 lblSF30=4.81 "
           "lblSFMax=2.67 lblDeflectionCE=2.03 lblDeflectionHead=8.17 lblCompression=– "
           "lblCompressionWithStays=– lblCrushing=– lblWeightShare=1.9"
        << QStringList();
    // Stayed: the panels, both compressions and crushing, and no bending.
    const StrengthInputs stayed = with(example, StrengthChoice::MastType, 1);
    // A stayed mast still shows the boat's righting moments, but the bending labels turn to
    // dashes, as the compression labels do for an unstayed one. Compression is 250 × 12 / 20 × 1.5
    // = 225 lbf.
    QTest::newRow("stayed, 5 % exclusion strength")
        << ThicknessRule::ConstantThickness << 3 << stayed
        << "lblRM30=250 lblRMMax=450 lblPartnersDiameter=– lblStress30=– lblStressMax=– lblSF30=– lblSFMax=– "
           "lblDeflectionCE=– lblDeflectionHead=– lblCompression=225 lblCompressionWithStays=416 lblCrushing=28.33 "
           "lblWeightShare=1.5"
        << QStringList();
    QTest::newRow("stayed, Douglas Fir, mean strength")
        << ThicknessRule::ConstantThickness << 0 << atMeans(stayed)
        << "lblRM30=250 lblRMMax=450 lblPartnersDiameter=– lblStress30=– lblStressMax=– lblSF30=– lblSFMax=– "
           "lblDeflectionCE=– lblDeflectionHead=– lblCompression=225 lblCompressionWithStays=416 lblCrushing=51.90 "
           "lblWeightShare=1.9"
        << QStringList();
}

void PlanStrengthExamplesTest::staveResults()
{
    QFETCH(ThicknessRule, rule);
    QFETCH(int, wood);
    QFETCH(StrengthInputs, inputs);
    QFETCH(QString, expected);
    QFETCH(QStringList, warnings);
    const TextUnits units = korvaneUnits(false);
    const StrengthTexts texts = evaluate(staveMast(rule, wood), inputs, units);
    QCOMPARE(labelTexts(texts, KorvaneLabels), expected);
    QCOMPARE(texts.warnings, warnings);
    // Each mast type shows only its own table.
    QCOMPARE(texts.bendingRows.isEmpty(), inputs.mastType == MastType::Stayed);
    QCOMPARE(texts.bucklingRows.isEmpty(), inputs.mastType == MastType::Unstayed);
}

// The two rules start from the same wall at the partners, 0.474. With a constant fraction the wall
// stays at 0.2 of the diameter, 0.285 / 1.423 at the top; with constant stave thickness it grows a
// little as the mast tapers.
void PlanStrengthExamplesTest::staveBendingRows_data()
{
    QTest::addColumn<ThicknessRule>("rule");
    QTest::addColumn<QString>("rows");
    QTest::newRow("constant stave thickness")
        << ThicknessRule::ConstantThickness
        << joined({{"24.0", "2.371", "0.474", "1.388", "250", "2562", "3.96", "2.20"},
                   {"151.2", "2.276", "0.478", "1.197", "8", "92", "> 100", "61.27"},
                   {"194.4", "1.707", "0.502", "0.407", "0", "4", "> 100", "> 100"},
                   {"216.0", "1.423", "0.513", "0.200", "0", "0", "–", "–"}});
    QTest::newRow("constant wall fraction")
        << ThicknessRule::ConstantWallFraction
        << joined({{"24.0", "2.371", "0.474", "1.388", "250", "2562", "3.96", "2.20"},
                   {"151.2", "2.276", "0.455", "1.179", "8", "93", "> 100", "60.37"},
                   {"194.4", "1.707", "0.341", "0.373", "0", "4", "> 100", "> 100"},
                   {"216.0", "1.423", "0.285", "0.180", "0", "0", "–", "–"}});
}

void PlanStrengthExamplesTest::staveBendingRows()
{
    QFETCH(ThicknessRule, rule);
    QFETCH(QString, rows);
    const TextUnits units = korvaneUnits(false);
    const StrengthTexts texts = evaluate(staveMast(rule, 3), atMeans(shownInputs(StaveExample, units)), units);
    QCOMPARE(texts.bendingHeader,
             QStringList({"Height (in)", "Diameter (in)", "Wall (in)", "I (in⁴)", "Moment at 30° (ft·lbf)",
                          "Stress at 30° (psi)", "SF at 30°", "SF at maximum"}));
    // The partners, then the nine taper stations above them.
    QCOMPARE(texts.bendingRows.size(), 11);
    QCOMPARE(rowsAt(texts.bendingRows, {{"24.0"}, {"151.2"}, {"194.4"}, {"216.0"}}), rows);
}

void PlanStrengthExamplesTest::staveBuckling_data()
{
    QTest::addColumn<ThicknessRule>("rule");
    QTest::addColumn<int>("wood");
    QTest::addColumn<StrengthInputs>("inputs");
    QTest::addColumn<QString>("rows");
    const TextUnits units = korvaneUnits(false);
    std::array<double, 9> withSpreaders = StaveExample;
    // Index 7 is the height of the spreaders. Changing the copy splits the mast into two panels
    // and leaves StaveExample as it is for the other rows.
    withSpreaders[7] = 100.0;
    QTest::newRow("constant stave thickness")
        << ThicknessRule::ConstantThickness << 3 << shownInputs(StaveExample, units)
        << joined({{"Stave-built", "0.0", "180.0", "655", "2.91"}});
    // The wall is thinner towards the top under this rule, which costs one pound of critical load,
    // 654 against 655, and nothing in the factor at two decimals.
    QTest::newRow("constant wall fraction")
        << ThicknessRule::ConstantWallFraction << 3 << shownInputs(StaveExample, units)
        << joined({{"Stave-built", "0.0", "180.0", "654", "2.91"}});
    // Shorter panels raise the critical load steeply, as it goes with the inverse square of the
    // length. The two choices are tested together, so the lower panel runs from the partners at 24
    // to the spreaders at 100.
    QTest::newRow("keel-stepped with spreaders")
        << ThicknessRule::ConstantThickness << 3 << shownInputs(withSpreaders, units, Stepping::OnKeel)
        << joined(
               {{"Stave-built", "24.0", "100.0", "3716", "16.52"}, {"Stave-built", "100.0", "180.0", "3012", "13.39"}});
    QTest::newRow("Douglas Fir") << ThicknessRule::ConstantThickness << 0 << shownInputs(StaveExample, units)
                                 << joined({{"Stave-built", "0.0", "180.0", "813", "3.61"}});
}

void PlanStrengthExamplesTest::staveBuckling()
{
    QFETCH(ThicknessRule, rule);
    QFETCH(int, wood);
    QFETCH(StrengthInputs, inputs);
    QFETCH(QString, rows);
    const TextUnits units = korvaneUnits(false);
    // The mast is made stayed here, for every row, because an unstayed one has no buckling table.
    const StrengthTexts texts = evaluate(staveMast(rule, wood), with(inputs, StrengthChoice::MastType, 1), units);
    QCOMPARE(joined(texts.bucklingRows), rows);
}

void PlanStrengthExamplesTest::staveMetricTexts()
{
    // korvane's metric units: heights in whole millimetres, diameters and
    // walls in millimetres with one decimal, I in cm^4; the worked example's
    // inputs as the nearest millimetres and tenths of a kilogram.
    const TextUnits units = korvaneUnits(true);
    const std::array<double, 9> shown{272.2, 127.0, 228.6, 610, 1016, 5334, 508, 0, 4572};
    const StrengthTexts texts =
        evaluate(staveMast(ThicknessRule::ConstantThickness, 3), atMeans(shownInputs(shown, units)), units);
    QCOMPARE(texts.bendingHeader,
             QStringList({"Height (mm)", "Diameter (mm)", "Wall (mm)", "I (cm⁴)", "Moment at 30° (N·m)",
                          "Stress at 30° (MPa)", "SF at 30°", "SF at maximum"}));
    // The same mast as in the inch table: 2.371 in is 60.2 mm and 1.388 in⁴ is 57.8 cm⁴, while the
    // factors 3.96 and 2.20 have no unit and must not move.
    QCOMPARE(texts.bendingRows.first(), QStringList({"610", "60.2", "12.0", "57.8", "339", "17.67", "3.96", "2.20"}));
    QCOMPARE(texts.bendingRows.last(), QStringList({"5486", "36.1", "13.0", "8.3", "0", "0.00", "–", "–"}));
    QCOMPARE(labelTexts(texts, {"lblPartnersDiameter", "lblDeflectionCE", "lblWeightShare"}),
             QStringLiteral("lblPartnersDiameter=60.2 lblDeflectionCE=63.9 lblWeightShare=1.5"));
    const StrengthTexts stayed = evaluate(staveMast(ThicknessRule::ConstantThickness, 3),
                                          with(atMeans(shownInputs(shown, units)), StrengthChoice::MastType, 1), units);
    QCOMPARE(stayed.bucklingHeader,
             QStringList({"Mast", "From (mm)", "To (mm)", "Critical load (N)", "Safety factor"}));
    // The 2913 N are the 655 lbf of the imperial table. The mean strength used here leaves them
    // unchanged, and 2913 / 1001 gives the same factor of 2.91.
    QCOMPARE(stayed.bucklingRows, QList<QStringList>({{"Stave-built", "0", "4572", "2913", "2.91"}}));
    QCOMPARE(labelTexts(stayed, {"lblCompression", "lblCompressionWithStays"}),
             QStringLiteral("lblCompression=1001 lblCompressionWithStays=1852"));
}

// Q_OBJECT in a .cpp file needs its generated code included after the class, so the .moc line has
// to stay below and carry this file's name.
MAST_TEST_MAIN(PlanStrengthExamplesTest)
#include "tst_plan_strength_examples.moc"
