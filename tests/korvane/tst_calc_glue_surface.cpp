/*
 * Checks the glue surface figure of the mast joint for the four layouts and for no layout
 * selected. One test follows a worked example from the corner distances in the diagram's point
 * table to the stored value and its text; the other compares only the text at extreme wall and
 * section settings. The figure is a ratio without a unit, with No Insert as 1.
 */
#include "PrintedFigure.h"
#include "CalcFixture.h"
#include "tests/support/TestMain.h"

#include <QtTest>

#include <cmath>

using namespace korvane;
using korvane::test::matchesPrinted;
using korvane::test::SectionFixture;

namespace {

// Measures between two corners of the first section, row 0 of the table, in twips. The caller
// passes column indices.
double dist(const SectionCalculation& c, int from, int to)
{
    const DiagramPoint a = c.PointTable[0][from];
    const DiagramPoint b = c.PointTable[0][to];
    return std::hypot(double(a.X - b.X), double(a.Y - b.Y));
}

} // namespace

class GlueSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void workedExample_data();
    void workedExample();
    void edgeCases_data();
    void edgeCases();
};

// 8 sections, 20 percent: R - r = 600 twips.
void GlueSurfaceTest::workedExample_data()
{
    // Option -1 stands for no button selected and must repeat the asymmetrical figures. For Min.
    // Insert the numbers fit (555 + 230) / 600 = 1.3083333.
    QTest::addColumn<int>("option");
    QTest::addColumn<double>("sidePAtoQC");
    QTest::addColumn<double>("faceQAtoQC");
    QTest::addColumn<QString>("glue");
    QTest::addColumn<QString>("shown");
    QTest::newRow("No Insert") << 0 << 669.0 << 277.0 << "1"
                               << "1.000";
    QTest::newRow("Min. Insert") << 1 << 555.0 << 230.0 << "1.3083333"
                                 << "1.308";
    QTest::newRow("Symmetrical Layout") << 2 << 669.0 << 277.0 << "1.3537154"
                                        << "1.354";
    QTest::newRow("Asymmetrical Layout") << 3 << 473.0 << 473.0 << "1.5062523"
                                         << "1.506";
    QTest::newRow("no option") << -1 << 473.0 << 473.0 << "1.5062523"
                               << "1.506";
}

void GlueSurfaceTest::workedExample()
{
    QFETCH(int, option);
    QFETCH(double, sidePAtoQC);
    QFETCH(double, faceQAtoQC);
    QFETCH(QString, glue);
    QFETCH(QString, shown);
    SectionFixture f;
    f.selectIndex(option);
    QCOMPARE(dist(f.calc, PA, QC), sidePAtoQC);
    QCOMPARE(dist(f.calc, QA, QC), faceQAtoQC);
    // On failure the value is printed with nine significant digits, enough to tell neighbouring
    // floats apart.
    QVERIFY2(matchesPrinted(f.calc.GlueSurface, glue), qPrintable(QString::number(f.calc.GlueSurface, 'g', 9)));
    QCOMPARE(f.text(Box::txtGlueSurface), shown);
}

void GlueSurfaceTest::edgeCases_data()
{
    // The rows combine the ends of the bars, 5 or 10 sections with a wall of 15 or 25 percent. No
    // Insert must stay at 1.000 at both of its settings.
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("wall");
    QTest::addColumn<QString>("shown");
    QTest::newRow("No Insert, 5, 15") << 0 << 5 << 15 << "1.000";
    QTest::newRow("No Insert, 10, 25") << 0 << 10 << 25 << "1.000";
    QTest::newRow("Min. Insert, 5, 15") << 1 << 5 << 15 << "1.400";
    QTest::newRow("Min. Insert, 10, 25") << 1 << 10 << 25 << "1.261";
    QTest::newRow("Symmetrical, 5, 15") << 2 << 5 << 15 << "1.525";
    QTest::newRow("Symmetrical, 10, 25") << 2 << 10 << 25 << "1.281";
    QTest::newRow("Asymmetrical, 5, 15") << 3 << 5 << 15 << "1.487";
    QTest::newRow("Asymmetrical, 5, 25") << 3 << 5 << 25 << "1.395";
    QTest::newRow("Asymmetrical, 10, 25") << 3 << 10 << 25 << "1.440";
    QTest::newRow("no option, 5, 15") << -1 << 5 << 15 << "1.487";
    QTest::newRow("no option, 5, 25") << -1 << 5 << 25 << "1.395";
    QTest::newRow("no option, 10, 25") << -1 << 10 << 25 << "1.440";
}

void GlueSurfaceTest::edgeCases()
{
    QFETCH(int, option);
    QFETCH(int, sections);
    QFETCH(int, wall);
    QFETCH(QString, shown);
    SectionFixture f;
    // The diameter stays at 16, which is 2 inches. The option is chosen after the bars, so its
    // click calculates with the final inputs.
    f.setInputs(16, wall, sections);
    f.selectIndex(option);
    QCOMPARE(f.text(Box::txtGlueSurface), shown);
}

MAST_TEST_MAIN(GlueSurfaceTest)
#include "tst_calc_glue_surface.moc"
