// Station placement and the station table's rows, on the calculation alone.
#include "CalcFixture.h"
#include "brastow/plan/StationTable.h"

#include "tests/support/TestMain.h"

#include <QTest>

#include <cmath>

using namespace brastow;
using namespace brastow::plan;
using namespace brastow::test;

// Station heights and station rows are checked here against written-out figures. Each _data slot
// fills a table that Qt Test feeds, row by row, to the slot of the same name, so the column names
// and types must match the QFETCH lines there. The height cases call stationHeights with a bare
// shape and rule. The row cases start from a MastSetup, let FakeWindow calculate it, and pass the
// result through outlinesOf to stationRows. The metatype lets a list of heights be a column.
Q_DECLARE_METATYPE(std::vector<double>)

class PlanStationsTest : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void boundedRules_data();
    void boundedRules();
    void taperedRows_data();
    void taperedRows();
    void endRowsAreTheBoxes();
};

// Expected heights are the rule's own stations joined with both taper starts, in rising order,
// equal ones once. A shape reads as length, masthead taper start, foot taper start; a rule as
// mode, divisions, interval.
void PlanStationsTest::placement_data()
{
    QTest::addColumn<MastShape>("shape");
    QTest::addColumn<StationRule>("rule");
    QTest::addColumn<std::vector<double>>("heights");
    const StationRule tenths{StationMode::EqualDivisions, 10, 0};
    QTest::newRow("tenths, no tapers") << MastShape{100, 100, 0} << tenths
                                       << std::vector<double>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    // One division gives just 0 and 100; 15 and 70 come from the tapers.
    QTest::newRow("one division, both taper starts added")
        << MastShape{100, 70, 15} << StationRule{StationMode::EqualDivisions, 1, 0}
        << std::vector<double>{0, 15, 70, 100};
    QTest::newRow("taper starts on stations merge")
        << MastShape{360, 300, 60} << StationRule{StationMode::EqualDivisions, 6, 0}
        << std::vector<double>{0, 60, 120, 180, 240, 300, 360};
    // Multiples of 50 stop at 350, and the masthead closes the list with a short step of 10. 60 is
    // added as the foot taper start, while 300 is both a multiple and a taper start and appears
    // once.
    QTest::newRow("interval that does not divide the length")
        << MastShape{360, 300, 60} << StationRule{StationMode::FixedInterval, 0, 50}
        << std::vector<double>{0, 50, 60, 100, 150, 200, 250, 300, 350, 360};
    QTest::newRow("interval longer than the mast")
        << MastShape{48, 30, 10} << StationRule{StationMode::FixedInterval, 0, 1000}
        << std::vector<double>{0, 10, 30, 48};
    QTest::newRow("taper at the top, no foot taper")
        << MastShape{48, 48, 0} << StationRule{StationMode::EqualDivisions, 2, 0} << std::vector<double>{0, 24, 48};
    QTest::newRow("foot taper up to the masthead taper")
        << MastShape{90, 45, 45} << StationRule{StationMode::EqualDivisions, 3, 0}
        << std::vector<double>{0, 30, 45, 60, 90};
    // The foot taper starts 1e-10 above the division at 100. Compared exactly, that would make
    // five stations. Either height may survive the merge, as placement() allows 1e-9.
    QTest::newRow("near-equal heights are one station")
        << MastShape{300, 300, 100.0000000001} << StationRule{StationMode::EqualDivisions, 3, 0}
        << std::vector<double>{0, 100, 200, 300};
}

void PlanStationsTest::placement()
{
    QFETCH(MastShape, shape);
    QFETCH(StationRule, rule);
    QFETCH(std::vector<double>, heights);
    const std::vector<double> got = stationHeights(shape, rule);
    // Must come before the loop, which indexes heights by the size of got; a failed QCOMPARE
    // leaves the slot.
    QCOMPARE(got.size(), heights.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        QVERIFY2(std::abs(got[i] - heights[i]) < 1e-9, qPrintable(QString::number(got[i])));
}

// Rules and shapes beyond a real mast give a bounded number of stations,
// from the foot to the masthead.
void PlanStationsTest::boundedRules_data()
{
    QTest::addColumn<MastShape>("shape");
    QTest::addColumn<StationRule>("rule");
    QTest::addColumn<int>("count");
    const double nan = std::nan("");
    // 480 / 1e-300 steps could never be stored, so the count has to stop at the limit.
    QTest::newRow("interval 1e-300") << MastShape{480, 480, 0} << StationRule{StationMode::FixedInterval, 0, 1e-300}
                                     << mastplan::MaxRuleStations + 1;
    // An unusable interval adds no stations of its own: the foot, the taper start at 400 and the
    // masthead remain, hence 3.
    QTest::newRow("interval not a number")
        << MastShape{480, 400, 0} << StationRule{StationMode::FixedInterval, 0, nan} << 3;
    QTest::newRow("interval infinite") << MastShape{480, 480, 0} << StationRule{StationMode::FixedInterval, 0, HUGE_VAL}
                                       << 2;
    QTest::newRow("a billion divisions") << MastShape{480, 480, 0}
                                         << StationRule{StationMode::EqualDivisions, 1000000000, 0}
                                         << mastplan::MaxDivisions + 1;
    QTest::newRow("negative divisions") << MastShape{480, 480, 0} << StationRule{StationMode::EqualDivisions, -5, 0}
                                        << 2;
    // With a length this large, or one that is not a number, the foot is the single station.
    QTest::newRow("length 1e308") << MastShape{1e308, 1e308, 0} << StationRule{} << 1;
    QTest::newRow("length not a number") << MastShape{nan, 0, 0} << StationRule{} << 1;
    // Both taper starts lie off the mast and add nothing, which leaves the default rule's 11
    // stations.
    QTest::newRow("taper starts outside the mast") << MastShape{100, -1e308, 1e308} << StationRule{} << 11;
}

void PlanStationsTest::boundedRules()
{
    QFETCH(MastShape, shape);
    QFETCH(StationRule, rule);
    QFETCH(int, count);
    const std::vector<double> got = stationHeights(shape, rule);
    QCOMPARE(int(got.size()), count);
    QCOMPARE(got.front(), 0.0);
    // A list of one holds the foot alone, so there is no masthead to compare.
    if (count > 1)
        QCOMPARE(got.back(), shape.length);
}

// A mast with both tapers, shared by the row tests: the foot taper runs from 0 to 60, the masthead
// taper from 300 to 360. endRowsAreTheBoxes() overwrites the length and both tapers.
static MastSetup taperedCase()
{
    MastSetup setup;
    setup.sailArea = 300;
    setup.length = 360;
    setup.taper = 300;
    setup.footTaper = 60;
    setup.jibHead = 1;
    setup.yachtType = 3; // Moderate Cruiser
    setup.woodType = 3;  // Sitka Spruce
    setup.wallThickness = 1;
    return setup;
}

// The row number counts the added taper starts. Tenths of 360 are 36 apart, so row 1 is 36, row 2
// is the added 60, row 10 the added 300 and row 11 is 324.
void PlanStationsTest::taperedRows_data()
{
    QTest::addColumn<StationRule>("rule");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("texts");
    const StationRule tenths{StationMode::EqualDivisions, 10, 0};
    const StationRule every50{StationMode::FixedInterval, 0, 50};
    QTest::newRow("foot") << tenths << false << 0 << QStringList{"0.0", "5.938", "3.626", "3.771", "2.263", "0.754"};
    // Diameters run straight between the ends of a taper: 5.938 + (6.986 - 5.938) * 36 / 60 =
    // 6.567.
    QTest::newRow("in the foot taper") << tenths << false << 1
                                       << QStringList{"36.0", "6.567", "4.010", "4.171", "2.502", "0.834"};
    QTest::newRow("foot taper start") << tenths << false << 2
                                      << QStringList{"60.0", "6.986", "4.266", "4.437", "2.662", "0.887"};
    QTest::newRow("masthead taper start")
        << tenths << false << 10 << QStringList{"300.0", "6.986", "4.266", "4.437", "2.662", "0.887"};
    QTest::newRow("in the masthead taper")
        << tenths << false << 11 << QStringList{"324.0", "6.608", "4.036", "4.197", "2.518", "0.839"};
    QTest::newRow("masthead") << tenths << false << 12
                              << QStringList{"360.0", "6.043", "3.690", "3.838", "2.303", "0.768"};
    QTest::newRow("every 50, at 50") << every50 << false << 1
                                     << QStringList{"50.0", "6.811", "4.160", "4.326", "2.596", "0.865"};
    QTest::newRow("every 50, at 350") << every50 << false << 8
                                      << QStringList{"350.0", "6.200", "3.786", "3.938", "2.363", "0.788"};
    // The same row as "in the foot taper", with the height in cm and the diameters in mm: 36 in is
    // 91.44 cm, 6.567 in is 166.8 mm.
    QTest::newRow("metric, at 36") << tenths << true << 1
                                   << QStringList{"91.4", "166.8", "101.9", "105.9", "63.6", "21.2"};
}

void PlanStationsTest::taperedRows()
{
    QFETCH(StationRule, rule);
    QFETCH(bool, metric);
    QFETCH(int, row);
    QFETCH(QStringList, texts);
    FakeWindow window;
    window.apply(taperedCase());
    const std::vector<StationRow> rows = stationRows(outlinesOf(window.calculation), rule);
    // Tenths give 11 stations plus 60 and 300, so 13. Every 50 gives 0 to 350, which is 8, plus 60
    // and 360, so 10. Checked before rows[row] is read.
    QCOMPARE(rows.size(), rule.mode == StationMode::EqualDivisions ? std::size_t(13) : std::size_t(10));
    QCOMPARE(stationRowTexts(rows[row], metric), texts);
}

// The foot and the masthead rows are the main window's foot and masthead
// diameters, whatever the design.
void PlanStationsTest::endRowsAreTheBoxes()
{
    for (std::int16_t length : {48, 97, 250, 480}) {
        for (std::int16_t taperShare : {0, 1, 2}) {
            FakeWindow window;
            MastSetup setup = taperedCase();
            setup.length = length;
            // Shares 0, 1 and 2 put the taper start at the foot, halfway and at the masthead.
            // Integer division drops the half: length 97 gives 48, and a foot taper of 16. Taking
            // a third keeps the foot taper from passing the masthead taper.
            setup.taper = std::int16_t(length * taperShare / 2);
            setup.footTaper = std::int16_t(setup.taper / 3);
            window.apply(setup);
            const auto rows = stationRows(outlinesOf(window.calculation), {});
            const auto& c = window.calculation;
            QCOMPARE(rows.front().solidUnstayed, double(c.FootDia));
            QCOMPARE(rows.front().hollowStayed, double(c.HFootDia));
            QCOMPARE(rows.back().solidStayed, double(c.SMinDia));
            QCOMPARE(rows.back().hollowStayed, double(c.HMinDia));
        }
    }
}

// The class with Q_OBJECT lives in this .cpp, so its moc output is included after it.
MAST_TEST_MAIN(PlanStationsTest)
#include "tst_plan_stations.moc"
