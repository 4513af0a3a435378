/*
 * Drives one fixture through 85140 combinations of bar positions, unit and option and checks the
 * shown texts and the point table after each. The option is selected last, so the checks read a
 * finished state. Some rules hold within one state; others compare it with an earlier option in
 * the same unit, or with the first diagram seen for the same wall, count and option. Glue extremes
 * gathered on the way are compared with their expected ranges after the loops, and the first
 * failed check ends the run.
 */
#include "SectionFixture.h"
#include "TestMain.h"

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
// Symmetrical is compared with No Insert, and no option with Asymmetrical, so the first of each
// pair has to come before the second. Otherwise the saved values would still be empty.
constexpr int SweepOptions[] = {NoInsert, Symmetrical, MinInsert, Asymmetrical, NoOption};

struct GlueRange {
    double low;
    double high;
};

// Limits of the glue surface as shown with three decimals. No option shares the default case
// because it gives the same glue surface as Asymmetrical.
GlueRange ExpectedGlueRange(int option)
{
    switch (option) {
    case NoInsert: return {1.0, 1.0};
    case MinInsert: return {1.261, 1.400};
    case Symmetrical: return {1.281, 1.525};
    default: return {1.395, 1.567};
    }
}

} // namespace

// Every input state: diameter 16 to 144, wall 15 to 25, 5 to 10 sections,
// each option and none, inches and millimetres.
class SweepTest : public QObject {
    Q_OBJECT
private slots:
    void wholeInputSpace();
};

void SweepTest::wholeInputSpace()
{
    // Accepts 0.446 and 12.000 but refuses a sign or a leading zero as in 02.000, so a negative
    // length fails here.
    const QRegularExpression threeDecimals(R"(^(0|[1-9][0-9]*)\.[0-9]{3}$)");
    const QRegularExpression oneDecimal(R"(^[1-9][0-9]*\.[0-9]$)");
    const Box lengthBoxes[] = {Box::txtMastDiameter, Box::txtWallThickness, Box::txtSectionWidth, Box::txtSectionThickness,
                               Box::txtInnerCut,     Box::txtOuterUncut,    Box::txtGlueSurface};

    SectionFixture f;
    f.controls.recordCalls = false;
    const SectionCalculation& c = f.calc;

    // The diagram of each wall, count and option, as first seen.
    std::map<std::tuple<int, int, int>, std::pair<PointTableType, float>> diagrams;
    std::map<int, GlueRange> seenGlue;
    int states = 0;
    // Declared outside the loops because where() captures them by reference and reports their
    // values at the moment of a failure.
    int d = 0, w = 0, n = 0, unit = 0, option = 0;
    auto where = [&] {
        return QString("diameter %1, wall %2, sections %3, metric %4, option %5: ").arg(d).arg(w).arg(n).arg(unit).arg(option);
    };
// A macro because QFAIL returns from the function it stands in: inside a helper it would leave
// just the helper and the sweep would run on. The message is built only when the condition fails,
// which spares string work in passing states.
#define SWEEP_CHECK(cond, what)                                     \
    do {                                                            \
        if (!(cond))                                                \
            QFAIL(qPrintable(where() + (what)));                    \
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
                    // Renewed for each unit, since texts saved in inches can't be compared with
                    // texts in millimetres.
                    std::array<QString, 10> noInsertTexts;
                    PointTableType asymmetricalTable{};
                    QString asymmetricalGlue;
                    for (int o : SweepOptions) {
                        option = o;
                        f.selectIndex(option);
                        ++states;

                        for (Box box : lengthBoxes)
                            SWEEP_CHECK(threeDecimals.match(f.text(box)).hasMatch(), ObjectName(box) + (" " + f.text(box)));
                        const QRegularExpression& angleForm = option == NoInsert ? oneDecimal : threeDecimals;
                        SWEEP_CHECK(angleForm.match(f.text(Box::txtAngle)).hasMatch(), "txtAngle " + f.text(Box::txtAngle));
                        SWEEP_CHECK(f.text(Box::txtPercentage) == QString::number(w), "txtPercentage");
                        SWEEP_CHECK(f.text(Box::txtSections) == QString::number(n), "txtSections");

                        // Rows from the section count up have to be zero, which exposes points
                        // left from a larger count. With 8 sections, row 7 is checked against the
                        // bounds and row 8 against zero.
                        for (int row = 0; row < PointTableRows; ++row) {
                            for (int column = 0; column < PointTableColumns; ++column) {
                                const DiagramPoint p = c.PointTable[row][column];
                                if (row < n && column <= QC) {
                                    SWEEP_CHECK(p.X >= 0 && p.X <= design::ClientWidth && p.Y >= 0 && p.Y <= design::ClientHeight,
                                                QString("point %1, %2 outside the client area").arg(row).arg(column));
                                    SWEEP_CHECK(p.X >= 400 && p.X <= 5600 && p.Y >= 400 && p.Y <= 5600,
                                                QString("point %1, %2 outside 400..5600").arg(row).arg(column));
                                } else {
                                    SWEEP_CHECK(p == DiagramPoint{}, QString("point %1, %2 not zero").arg(row).arg(column));
                                }
                            }
                        }
                        // Min. Insert is in neither group: its three P points differ, and so do
                        // its QA and QB.
                        for (int row = 0; row < n; ++row) {
                            const auto& r = c.PointTable[row];
                            if (option == NoInsert || option == Symmetrical)
                                SWEEP_CHECK(r[PB] == r[PA] && r[PC] == r[PA], "PA, PB, PC differ");
                            if (option == Asymmetrical || option == NoOption)
                                SWEEP_CHECK(r[PC] == r[PA] && r[QB] == r[QA], "PC or QB off its partner");
                        }
                        SWEEP_CHECK(std::max({c.PRadiusA, c.PRadiusB, double(c.PRadiusC), double(c.QRadiusB), double(c.QRadiusC)}) <= 2000,
                                    "radius above 2000");

                        // Read back from the text, so the comparison is made at three decimals: a
                        // shown 1.261 parses to the same double as the literal and passes at the
                        // limit.
                        const double glue = f.text(Box::txtGlueSurface).toDouble();
                        const GlueRange range = ExpectedGlueRange(option);
                        SWEEP_CHECK(glue >= range.low && glue <= range.high, "glue surface " + f.text(Box::txtGlueSurface));
                        auto seen = seenGlue.try_emplace(option, GlueRange{glue, glue}).first;
                        seen->second.low = std::min(seen->second.low, glue);
                        seen->second.high = std::max(seen->second.high, glue);

                        // The diagram and the glue surface do not depend on the diameter or the unit.
                        const auto key = std::make_tuple(w, n, option);
                        // The first visit, at diameter 16 in inches, stores a copy that later
                        // visits leave unchanged. Each further diameter and unit is compared with
                        // it exactly, so even a difference too small for the text fails.
                        auto first = diagrams.try_emplace(key, c.PointTable, c.GlueSurface).first;
                        SWEEP_CHECK(first->second.first == c.PointTable, "diagram moved with the diameter or unit");
                        SWEEP_CHECK(first->second.second == c.GlueSurface, "glue surface moved with the diameter or unit");

                        if (option == NoInsert)
                            noInsertTexts = f.controls.texts;
                        // At 8 sections and 20 percent wall, for example, the angle goes from 22.5
                        // to 45.000 and the glue surface from 1.000 to 1.354.
                        if (option == Symmetrical) {
                            for (Box box : AllBoxes)
                                if (box != Box::txtAngle && box != Box::txtGlueSurface)
                                    SWEEP_CHECK(f.text(box) == noInsertTexts[int(box)],
                                                QString(ObjectName(box)) + " differs from No Insert");
                        }
                        if (option == Asymmetrical) {
                            asymmetricalTable = c.PointTable;
                            asymmetricalGlue = f.text(Box::txtGlueSurface);
                        }
                        if (option == NoOption) {
                            SWEEP_CHECK(c.PointTable == asymmetricalTable, "table differs from Asymmetrical Layout");
                            SWEEP_CHECK(f.text(Box::txtGlueSurface) == asymmetricalGlue, "glue differs from Asymmetrical Layout");
                            SWEEP_CHECK(f.text(Box::txtOuterUncut) == "0.000", "outer uncut not zero");
                        }
                    }
                }
            }
        }
    }
    const qint64 elapsed = timer.elapsed();
#undef SWEEP_CHECK
    qInfo("%d states in %lld ms", states, elapsed);
    // The factors are diameters, walls, section counts, units and options. Written as plain
    // numbers, they make a changed bar limit fail here instead of quietly resizing the sweep.
    QCOMPARE(states, 129 * 11 * 6 * 2 * 5);

    // The ranges are reached at their ends.
    for (int o : SweepOptions) {
        // Catches an expected range that is too wide, which the check inside the loops would
        // accept.
        const GlueRange expected = ExpectedGlueRange(o);
        QCOMPARE(seenGlue.at(o).low, expected.low);
        QCOMPARE(seenGlue.at(o).high, expected.high);
    }
}

MAST_TEST_MAIN(SweepTest)
#include "tst_calc_Sweep.moc"
