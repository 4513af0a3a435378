/*
 * Runs the calculation through every combination of diameter, wall, section count and unit, once
 * for each layout and once with none selected. At each state it checks the form of the texts, the
 * position of the corners, the limits of the glue surface and the equalities that hold between
 * layouts. Diagrams are remembered by wall and count, so that a later diameter or unit can be
 * compared with the first one seen. After the loops it confirms the number of states and that the
 * glue surface reached both ends of its expected range.
 */
#include "CalcFixture.h"
#include "tests/support/TestMain.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <map>

using namespace korvane;
using korvane::test::SectionFixture;

namespace {

// Option states in the order the sweep visits them; -1 is none selected.
constexpr int NoInsert = int(Option::optNoInsert);
constexpr int MinInsert = int(Option::OptMinInsert);
constexpr int Symmetrical = int(Option::optSymmetricalLayout);
constexpr int Asymmetrical = int(Option::OptAsymmetricalLayout);
constexpr int NoOption = -1;

// The lowest and highest glue surface as shown, thus rounded to three decimals.
struct GlueRange {
    double low;
    double high;
};

// The limits are attained, not merely bounds. Min. Insert has 1.400 at 5 sections and 15 percent
// and 1.261 at 10 and 25. The default covers both the asymmetrical layout and no selection, which
// share their glue surface.
GlueRange expectedGlueRange(int option)
{
    switch (option) {
    case NoInsert: return {1.0, 1.0};
    case MinInsert: return {1.261, 1.400};
    case Symmetrical: return {1.281, 1.525};
    default: return {1.395, 1.567};
    }
}

} // namespace

// What the diagram of one state is made of: its corners, the radii and
// angles they come from, the inner circle and the glue surface.
struct Diagram {
    // The members are compared exactly, without tolerance: the same wall and count must repeat the
    // same arithmetic to the last bit. A NaN would fail too, since it is unequal to itself.
    PointTableType points;
    std::array<double, 12> radiiAndAngles;
    CircleFrame inner;
    float glue;
    friend bool operator==(const Diagram&, const Diagram&) = default;
};

// Copies the current state, so the result stays valid when the next selection overwrites the
// members. The twelve numbers are three radii and three angles for P, then the same for Q.
Diagram diagramOf(const SectionFixture& f)
{
    const SectionCalculation& c = f.calc;
    return {c.PointTable,
            {c.PRadiusA, c.PRadiusB, double(c.PRadiusC), c.PAngleA, c.PAngleB, c.PAngleC, double(c.QRadiusA),
             double(c.QRadiusB), double(c.QRadiusC), c.QAngleA, c.QAngleB, c.QAngleC},
            f.controls.inner,
            c.GlueSurface};
}

// Every input state of one option (or of none selected): diameter 16 to 144,
// wall 15 to 25, 5 to 10 sections, inches and millimetres. The invariants of
// the diagram are stated here, over the whole input space.
class SweepTest : public QObject {
    Q_OBJECT
private slots:
    void wholeInputSpace_data();
    void wholeInputSpace();
};

void SweepTest::wholeInputSpace_data()
{
    QTest::addColumn<int>("option");
    QTest::newRow("No Insert") << NoInsert;
    QTest::newRow("Symmetrical Layout") << Symmetrical;
    QTest::newRow("Min. Insert") << MinInsert;
    QTest::newRow("Asymmetrical Layout") << Asymmetrical;
    QTest::newRow("none selected") << NoOption;
}

void SweepTest::wholeInputSpace()
{
    QFETCH(int, option);
    // A length needs a digit before the point, no needless leading zero, no sign and exactly three
    // decimals: 0.446 passes, .446 and -0.446 do not.
    const QRegularExpression threeDecimals(R"(^(0|[1-9][0-9]*)\.[0-9]{3}$)");
    // The halved angle of No Insert runs from 18.0 to 36.0, so a leading zero is not accepted
    // here.
    const QRegularExpression oneDecimal(R"(^[1-9][0-9]*\.[0-9]$)");
    // The glue surface is no length but has the same three-decimal form, so it is checked with
    // them.
    const Box lengthBoxes[] = {Box::txtMastDiameter,     Box::txtWallThickness, Box::txtSectionWidth,
                               Box::txtSectionThickness, Box::txtInnerCut,      Box::txtOuterUncut,
                               Box::txtGlueSurface};
    // The option whose results this one must repeat, if any.
    const int partner = option == Symmetrical ? NoInsert : option == NoOption ? Asymmetrical : option;

    SectionFixture f;
    // Nothing here reads the recorded calls, and thousands of states would only pile them up.
    f.controls.recordCalls = false;
    const SectionCalculation& c = f.calc;

    // The diagram of each wall and count, as first seen.
    std::map<std::pair<int, int>, Diagram> diagrams;
    const GlueRange expectedGlue = expectedGlueRange(option);
    // The ends start swapped so that the first glue surface within the range replaces both. For
    // Min. Insert they start as 1.400 and 1.261, and a first value of 1.300 turns both into 1.300.
    GlueRange seenGlue{expectedGlue.high, expectedGlue.low};
    int states = 0;
    // Declared outside the loops because the lambda below captures them by reference and names the
    // current state in a failure message.
    int d = 0, w = 0, n = 0, unit = 0;
    auto where = [&] {
        return QString("diameter %1, wall %2, sections %3, metric %4: ").arg(d).arg(w).arg(n).arg(unit);
    };
// A macro and not a lambda, because QFAIL returns from the function it stands in and has to end
// the test itself. The do-while makes it one statement, usable after an if without braces. The
// message is built only on failure, which matters over so many states.
#define SWEEP_CHECK(cond, what)                                                                                        \
    do {                                                                                                               \
        if (!(cond))                                                                                                   \
            QFAIL(qPrintable(where() + (what)));                                                                       \
    } while (false)

    QElapsedTimer timer;
    timer.start();
    for (d = design::MastDiameterBar.min; d <= design::MastDiameterBar.max; ++d) {
        f.setBar(Bar::hsbMastDiameter, d);
        for (w = design::WallThicknessBar.min; w <= design::WallThicknessBar.max; ++w) {
            f.setBar(Bar::hsbWallThickness, w);
            for (n = design::SectionsBar.min; n <= design::SectionsBar.max; ++n) {
                f.setBar(Bar::hsbSections, n);
                for (unit = 0; unit <= 1; ++unit) {
                    f.setMetrics(unit);
                    // Stays empty for an option that is its own partner; the comparisons further
                    // down read it only for Symmetrical and NoOption.
                    std::array<QString, 10> partnerTexts;
                    Diagram partnerDiagram{};
                    if (partner != option) {
                        // The partner is calculated first and its results copied, because
                        // selecting the option under test overwrites them. Both then use the same
                        // inputs and unit.
                        f.selectIndex(partner);
                        partnerTexts = f.controls.texts;
                        partnerDiagram = diagramOf(f);
                    }
                    f.selectIndex(option);
                    ++states;

                    for (Box box : lengthBoxes)
                        SWEEP_CHECK(threeDecimals.match(f.text(box)).hasMatch(),
                                    objectNameOf(box) + (" " + f.text(box)));
                    const QRegularExpression& angleForm = option == NoInsert ? oneDecimal : threeDecimals;
                    SWEEP_CHECK(angleForm.match(f.text(Box::txtAngle)).hasMatch(), "txtAngle " + f.text(Box::txtAngle));
                    SWEEP_CHECK(f.text(Box::txtPercentage) == QString::number(w), "txtPercentage");
                    SWEEP_CHECK(f.text(Box::txtSections) == QString::number(n), "txtSections");

                    // Corners of the sections drawn lie inside the diagram's
                    // square; the rows beyond and the unused column are zero.
                    for (int row = 0; row < PointTableRows; ++row) {
                        for (int column = 0; column < PointTableColumns; ++column) {
                            const DiagramPoint p = c.PointTable[row][column];
                            // The count falls from 10 back to 5 whenever the wall moves on, so
                            // rows left over from the larger count would be caught as non-zero
                            // here.
                            if (row < n && column <= QC) {
                                SWEEP_CHECK(p.X >= 0 && p.X <= design::ClientWidth && p.Y >= 0
                                                && p.Y <= design::ClientHeight,
                                            QString("point %1, %2 outside the client area").arg(row).arg(column));
                                SWEEP_CHECK(p.X >= 400 && p.X <= 5600 && p.Y >= 400 && p.Y <= 5600,
                                            QString("point %1, %2 outside 400..5600").arg(row).arg(column));
                            } else {
                                SWEEP_CHECK(p == DiagramPoint{}, QString("point %1, %2 not zero").arg(row).arg(column));
                            }
                        }
                    }
                    for (int row = 0; row < n; ++row) {
                        const auto& r = c.PointTable[row];
                        // Here the three outer corners fall together, as at the start, where all
                        // three are at 2961, 2040.
                        if (option == NoInsert || option == Symmetrical)
                            SWEEP_CHECK(r[PB] == r[PA] && r[PC] == r[PA], "PA, PB, PC differ");
                        if (option == Asymmetrical || option == NoOption)
                            SWEEP_CHECK(r[PC] == r[PA] && r[QB] == r[QA], "PC or QB off its partner");
                    }
                    // The casts give the list a single type, which std::max needs to deduce its
                    // result.
                    SWEEP_CHECK(
                        std::max({c.PRadiusA, c.PRadiusB, double(c.PRadiusC), double(c.QRadiusB), double(c.QRadiusC)})
                            <= 2000,
                        "radius above 2000");

                    // The value is read from the text, so it is already rounded to three decimals
                    // and can equal the ends of the range exactly.
                    const double glue = f.text(Box::txtGlueSurface).toDouble();
                    SWEEP_CHECK(glue >= expectedGlue.low && glue <= expectedGlue.high,
                                "glue surface " + f.text(Box::txtGlueSurface));
                    seenGlue.low = std::min(seenGlue.low, glue);
                    seenGlue.high = std::max(seenGlue.high, glue);

                    // The diagram and the glue surface do not depend on the diameter or the unit.
                    const Diagram diagram = diagramOf(f);
                    // try_emplace stores the diagram only when the pair is new and otherwise
                    // returns the one already there. The first diameter in inches fills the 11 x 6
                    // = 66 entries, and every later state is compared with them.
                    const Diagram& first = diagrams.try_emplace({w, n}, diagram).first->second;
                    SWEEP_CHECK(first == diagram, "diagram moved with the diameter or unit");

                    // No Insert and Symmetrical Layout share all but the angle
                    // and the glue surface; with none selected the layout is
                    // the asymmetrical one, without an outer uncut.
                    if (option == Symmetrical) {
                        SWEEP_CHECK(diagram.points == partnerDiagram.points
                                        && diagram.radiiAndAngles == partnerDiagram.radiiAndAngles
                                        && diagram.inner == partnerDiagram.inner,
                                    "diagram differs from No Insert");
                        for (Box box : allBoxes)
                            if (box != Box::txtAngle && box != Box::txtGlueSurface)
                                SWEEP_CHECK(f.text(box) == partnerTexts[int(box)],
                                            QString(objectNameOf(box)) + " differs from No Insert");
                    }
                    // The whole diagram can be compared here, glue surface included. The outer
                    // uncut needs its own check, since the diagram does not hold it and the
                    // partner shows a value above zero.
                    if (option == NoOption) {
                        SWEEP_CHECK(diagram == partnerDiagram, "diagram differs from Asymmetrical Layout");
                        SWEEP_CHECK(f.text(Box::txtGlueSurface) == partnerTexts[int(Box::txtGlueSurface)],
                                    "glue differs from Asymmetrical Layout");
                        SWEEP_CHECK(f.text(Box::txtOuterUncut) == "0.000", "outer uncut not zero");
                    }
                }
            }
        }
    }
    // The time is taken before the closing checks and only reported; no limit is set on it.
    const qint64 elapsed = timer.elapsed();
#undef SWEEP_CHECK
    qInfo("%d states in %lld ms", states, elapsed);
    // Guards against a bar range that shrinks unnoticed: 16 to 144 are 129 diameters, 15 to 25 are
    // 11 walls, 5 to 10 are 6 counts, and with two units that makes 17028 states.
    QCOMPARE(states, 129 * 11 * 6 * 2);

    // The range is reached at its ends.
    QCOMPARE(seenGlue.low, expectedGlue.low);
    QCOMPARE(seenGlue.high, expectedGlue.high);
}

MAST_TEST_MAIN(SweepTest)
#include "tst_calc_sweep.moc"
