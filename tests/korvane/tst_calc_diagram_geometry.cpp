/*
 * Checks the geometry behind the section diagram: the inner circle, the radii and angles of the
 * corner points, and the table of points with one row per section. Each test builds a fresh
 * SectionFixture, whose constructor runs Form_Load, then changes inputs through it and reads the
 * results from the public fields of the calculation or from the controls double. Coordinates are
 * diagram units with y growing downwards, around the centre that diagramCenter pins; the expected
 * figures of the other tests depend on that centre and on the outer radius.
 */
#include "PrintedFigure.h"
#include "CalcFixture.h"
#include "tests/support/TestMain.h"

#include <QtTest>

#include <map>

using namespace korvane;
using korvane::test::matchesPrinted;
using korvane::test::SectionFixture;
using testsupport::SectionControlsDouble;

using Points = QList<DiagramPoint>; // PA, PB, PC, QA, QB, QC
Q_DECLARE_METATYPE(Points)

namespace {

QString pointsText(const std::array<DiagramPoint, PointTableColumns>& row)
{
    QString s;
    for (const DiagramPoint& p : row)
        s += QString("(%1, %2) ").arg(p.X).arg(p.Y);
    return s;
}

bool rowIsZero(const std::array<DiagramPoint, PointTableColumns>& row)
{
    for (const DiagramPoint& p : row)
        if (p != DiagramPoint{})
            return false;
    return true;
}

} // namespace

class DiagramGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void diagramCenter();
    void innerCircle_data();
    void innerCircle();
    void innerCircleSetInOrder();
    void radiiAndAngles_data();
    void radiiAndAngles();
    void pointRows_data();
    void pointRows();
    void fallingSectionCountClearsRows();
};

void DiagramGeometryTest::diagramCenter()
{
    SectionFixture f;
    QCOMPARE(f.calc.DiagramCenterX, 2340.0f);
    QCOMPARE(f.calc.DiagramCenterY, 3540);
    QCOMPARE(f.calc.OuterDiagramRadius, 1500.0f);
}

void DiagramGeometryTest::innerCircle_data()
{
    QTest::addColumn<int>("wall");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("size");
    QTest::addColumn<float>("radius");
    // The figures follow from the outer radius 1500 and the centre (2340, 3540). At 15 percent the
    // radius is 1500 * (1 - 2 * 0.15) = 1050, so the size is 2100, the left edge 2340 - 1050 =
    // 1290 and the top edge 3540 - 1050 = 2490. Each further percent takes 30 off the radius.
    const int lefts[] = {1290, 1320, 1350, 1380, 1410, 1440, 1470, 1500, 1530, 1560, 1590};
    const int tops[] = {2490, 2520, 2550, 2580, 2610, 2640, 2670, 2700, 2730, 2760, 2790};
    const int sizes[] = {2100, 2040, 1980, 1920, 1860, 1800, 1740, 1680, 1620, 1560, 1500};
    const int radii[] = {1050, 1020, 990, 960, 930, 900, 870, 840, 810, 780, 750};
    for (int i = 0; i < 11; ++i)
        QTest::addRow("%d percent", 15 + i)
            << 15 + i << float(lefts[i]) << float(tops[i]) << float(sizes[i]) << float(radii[i]);
}

void DiagramGeometryTest::innerCircle()
{
    QFETCH(int, wall);
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(float, size);
    QFETCH(float, radius);
    SectionFixture f;
    f.setBar(Bar::hsbWallThickness, wall);
    QCOMPARE(f.controls.inner, (CircleFrame{left, top, size, size}));
    QCOMPARE(f.calc.InnerDiagramRadius, radius);
    QCOMPARE(f.calc.QRadiusA, radius);
}

void DiagramGeometryTest::innerCircleSetInOrder()
{
    using Call = SectionControlsDouble::Call;
    SectionFixture f;
    // Drops the calls recorded while the fixture started, so that the count of 4 covers the next
    // call alone.
    f.controls.calls.clear();
    // The wall is passed here as a fraction, not as the bar's percent: 0.25 must give the same
    // frame as the 25 percent row of innerCircle.
    f.calc.ResetDiagramInnerCircle(0.25f);
    QCOMPARE(int(f.controls.calls.size()), 4);
    const Call order[] = {Call::SetInnerCircleTop, Call::SetInnerCircleLeft, Call::SetInnerCircleHeight,
                          Call::SetInnerCircleWidth};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.controls.calls[i].call, order[i]);
    QCOMPARE(f.controls.inner, (CircleFrame{1590, 2790, 1500, 1500}));
}

void DiagramGeometryTest::radiiAndAngles_data()
{
    // The expected figure stays a string because its number of decimals sets the tolerance, so
    // trailing zeros count: 0.249030 allows a difference of 0.0000005, while 1623.588 allows
    // 0.0005.
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("printed");
    QTest::newRow("Symmetrical PRadiusA") << 2 << "PRadiusA"
                                          << "1623.588";
    QTest::newRow("Symmetrical PRadiusB") << 2 << "PRadiusB"
                                          << "1623.588";
    QTest::newRow("Symmetrical QRadiusB") << 2 << "QRadiusB"
                                          << "1037.987";
    QTest::newRow("Symmetrical QRadiusC") << 2 << "QRadiusC"
                                          << "1037.987";
    QTest::newRow("Symmetrical QAngleC") << 2 << "QAngleC"
                                         << "0.249030";
    QTest::newRow("Symmetrical QAngleB") << 2 << "QAngleB"
                                         << "-0.249030";
    QTest::newRow("Min. Insert PAngleB") << 1 << "PAngleB"
                                         << "-0.027209";
    QTest::newRow("Min. Insert PRadiusB") << 1 << "PRadiusB"
                                          << "1606.084";
    QTest::newRow("Min. Insert QAngleC") << 1 << "QAngleC"
                                         << "0.211525";
    QTest::newRow("Min. Insert QRadiusC") << 1 << "QRadiusC"
                                          << "1010.387";
    QTest::newRow("Asymmetrical PAngleA") << 3 << "PAngleA"
                                          << "0.167001";
    QTest::newRow("Asymmetrical PAngleC") << 3 << "PAngleC"
                                          << "0.167001";
    QTest::newRow("Asymmetrical PRadiusA") << 3 << "PRadiusA"
                                           << "1539.033";
    QTest::newRow("Asymmetrical PAngleB") << 3 << "PAngleB"
                                          << "0.106103";
    QTest::newRow("Asymmetrical PRadiusB") << 3 << "PRadiusB"
                                           << "1708.124";
    QTest::newRow("Asymmetrical QAngleC") << 3 << "QAngleC"
                                          << "0.383983";
    QTest::newRow("Asymmetrical QRadiusC") << 3 << "QRadiusC"
                                           << "1165.790";
}

void DiagramGeometryTest::radiiAndAngles()
{
    QFETCH(int, option);
    QFETCH(QString, name);
    QFETCH(QString, printed);
    SectionFixture f;
    f.select(static_cast<Option>(option));
    const SectionCalculation& c = f.calc;
    const std::map<QString, double> values{
        {"PRadiusA", c.PRadiusA}, {"PRadiusB", c.PRadiusB}, {"PAngleA", c.PAngleA},
        {"PAngleB", c.PAngleB},   {"PAngleC", c.PAngleC},   {"QRadiusB", c.QRadiusB},
        {"QRadiusC", c.QRadiusC}, {"QAngleB", c.QAngleB},   {"QAngleC", c.QAngleC},
    };
    // A name in the data that is missing from the map makes at() throw, so a new row for another
    // field needs an entry above as well.
    const double value = values.at(name);
    QVERIFY2(matchesPrinted(value, printed), qPrintable(QString::number(value, 'g', 17)));
}

void DiagramGeometryTest::pointRows_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("wall");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("row");
    QTest::addColumn<Points>("points");
    // For rows where PA, PB and PC fall on one point, which is then written once. In row 0 of the
    // start state that point is 2340 + 1500 * tan(22.5 degrees) = 2961 across and 3540 - 1500 =
    // 2040 down.
    auto sym = [](DiagramPoint pa, DiagramPoint qa, DiagramPoint qb, DiagramPoint qc) {
        return Points{pa, pa, pa, qa, qb, qc};
    };
    QTest::newRow("start, row 0") << 8 << 20 << 2 << 0 << sym({2961, 2040}, {2684, 2709}, {2489, 2513}, {2961, 2709});
    QTest::newRow("start, row 1") << 8 << 20 << 2 << 1 << sym({3840, 2919}, {3171, 3196}, {3171, 2919}, {3367, 3391});
    QTest::newRow("No Insert, row 0") << 8 << 20 << 0 << 0
                                      << sym({2961, 2040}, {2684, 2709}, {2489, 2513}, {2961, 2709});
    QTest::newRow("Min. Insert, row 0") << 8 << 20 << 1 << 0 << Points{{2914, 2154}, {2914, 2040}, {2995, 2073},
                                                                       {2684, 2709}, {2522, 2546}, {2914, 2709}};
    // PA ties in with the figures of radiiAndAngles: with 8 sections, radius 1539.033 at 0.392699
    // + 0.167001 radians from the vertical gives offsets of 817 and 1304, hence x = 2340 + 817 =
    // 3157 and y = 3540 - 1304 = 2236.
    QTest::newRow("Asymmetrical, row 0") << 8 << 20 << 3 << 0 << Points{{3157, 2236}, {3157, 2040}, {3157, 2236},
                                                                        {2684, 2709}, {2684, 2709}, {3157, 2709}};
    // Option -1 leaves all buttons clear, and the expected points are then the same as for
    // Asymmetrical.
    QTest::newRow("no option, row 0") << 8 << 20 << -1 << 0 << Points{{3157, 2236}, {3157, 2040}, {3157, 2236},
                                                                      {2684, 2709}, {2684, 2709}, {3157, 2709}};
    QTest::newRow("5 sections, 15 percent")
        << 5 << 15 << 2 << 0 << sym({3430, 2040}, {2957, 2691}, {2811, 2241}, {3430, 2691});
    QTest::newRow("10 sections, 25 percent")
        << 10 << 25 << 2 << 0 << sym({2827, 2040}, {2572, 2827}, {2365, 2676}, {2827, 2827});
}

void DiagramGeometryTest::pointRows()
{
    QFETCH(int, sections);
    QFETCH(int, wall);
    QFETCH(int, option);
    QFETCH(int, row);
    QFETCH(Points, points);
    SectionFixture f;
    // The option is chosen before the bars move, so rows with other sections or walls also check
    // that a bar change recalculates the points for the option in force.
    f.selectIndex(option);
    f.setInputs(16, wall, sections);
    std::array<DiagramPoint, PointTableColumns> expected{};
    // std::copy does not check the room in expected, so a data row must not list more than
    // PointTableColumns points; missing ones would be compared as zero points.
    std::copy(points.begin(), points.end(), expected.begin());
    const auto& actual = f.calc.PointTable[row];
    QVERIFY2(actual == expected, qPrintable(pointsText(actual)));
}

void DiagramGeometryTest::fallingSectionCountClearsRows()
{
    SectionFixture f;
    f.setBar(Bar::hsbSections, 10);
    // Shows that the tenth row was really filled at 10 sections; without this, the checks for zero
    // rows could pass with nothing to clear.
    QVERIFY(!rowIsZero(f.calc.PointTable[9]));
    f.setBar(Bar::hsbSections, 5);
    SectionFixture fresh;
    fresh.setBar(Bar::hsbSections, 5);
    // The whole table must match one that never held 10 sections, which covers rows 0 to 4 as
    // well. The loop then requires rows from index 5 on to be zero, so both tables cannot simply
    // share the same leftovers.
    QVERIFY(f.calc.PointTable == fresh.calc.PointTable);
    for (int row = 5; row < PointTableRows; ++row)
        QVERIFY(rowIsZero(f.calc.PointTable[row]));
}

MAST_TEST_MAIN(DiagramGeometryTest)
#include "tst_calc_diagram_geometry.moc"
