// The sail plan's arithmetic: the worked sails, random sails and polygons
// against an area and centroid found by triangles, the faults each row
// names, the plan's totals, and the plan kept as rows of texts.
#include "plan/sails/SailPlan.h"
#include "plan/sails/SailPlanTexts.h"

#include "tests/support/TestMain.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace mastplan::sails;

namespace {

// Puts sail rows through workOut and checks the corners, areas, centres of effort, fault messages
// and totals that come back, both as numbers and as the texts shown. A row holds typed texts, each
// with its unit, so most tests start from what a user would enter. The random tests go a level
// lower, to sailCorners, sailArea and the polygon functions, and judge them by byTriangles, which
// reckons area and centroid separately here. The last tests turn rows into kept lists of texts and
// back, and into cell texts for a chosen unit.
SailRow row(SailKind kind, SailShape shape, const QStringList& numbers, LengthUnit unit = LengthUnit::Inch)
{
    SailRow r{kind, shape, {}};
    // QStringList::value gives an empty string past the end of the list, so a short list leaves
    // its last cells empty instead of failing.
    for (int i = 0; i < NumberColumns; ++i)
        r.numbers[std::size_t(i)] = {numbers.value(i), unit};
    return r;
}

// The numbers run luff, foot, leech, head, angle, tack height. A slip in that order would still
// build a row, only of a different sail.
const SailRow GaffMainsail =
    row(SailKind::Mainsail, SailShape::FourSided, {"144.0", "108.0", "204.0", "92.0", "85", "0"});
// A right triangle to within the rounding of its leech: √(1300² + 420²) is 1366.16, entered as
// 1366.2. Head and angle stay empty, as a triangular sail needs neither.
const SailRow MetricTriangle =
    row(SailKind::Mainsail, SailShape::Triangular, {"1300.0", "420.0", "1366.2", "", "", "0"}, LengthUnit::Centimetre);

// The area and centroid of a polygon as a fan of triangles from its first
// corner, each triangle's centroid the mean of its corners.
SailArea byTriangles(const std::vector<SailPoint>& p)
{
    // The triangles' areas keep their sign, which depends on the way round the corners run. The
    // sign cancels in mx / area, so the centroid comes out the same either way and only the area
    // needs std::abs. For (0,0), (8,0), (0,8) the one triangle has t = 32 and its centroid at 8/3,
    // 8/3. A polygon of no area would divide by zero.
    double area = 0, mx = 0, my = 0;
    // Written as i + 1 < size because the size is unsigned: a list of fewer than three corners
    // simply gives no triangles. Four corners give two, at i = 1 and i = 2.
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        const SailPoint a = p[0], b = p[i], c = p[i + 1];
        const double t = ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        area += t;
        mx += t * (a.x + b.x + c.x) / 3;
        my += t * (a.y + b.y + c.y) / 3;
    }
    return {std::abs(area), {mx / area, my / area}};
}

// Each call takes one draw from the generator, so adding, dropping or reordering calls changes
// every value drawn after them.
double between(QRandomGenerator& random, double low, double high)
{
    return low + random.generateDouble() * (high - low);
}

double distance(SailPoint a, SailPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

class PlanSailsTest : public QObject {
    Q_OBJECT
private slots:
    void workedSails_data();
    void workedSails();
    void gaffPeak();
    void randomSailsKeepTheirSidesAndAgreeWithTriangles();
    void randomPolygonsAgreeWithTriangles();
    void faultsNameTheirRow_data();
    void faultsNameTheirRow();
    void totalsAreAreaWeighted();
    void topsailStandsOnItsTack();
    void keptRowsReadBack();
    void keptRowsAreBounded();
    void cellsShownInEachUnit();
};

// The results are the area, the height of the centre of effort and its distance aft, in the order
// resultTexts gives them. The area has its own unit: centimetres and millimetres both show 27.30.
void PlanSailsTest::workedSails_data()
{
    QTest::addColumn<SailRow>("sail");
    QTest::addColumn<LengthUnit>("unit");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("four-sided gaff mainsail")
        << GaffMainsail << LengthUnit::Inch << QStringList{"108.51", "86.3", "46.8"};
    // Half of 1300 × 420 is 273,000 cm², or 27.30 m², and the centre lies a third of the way along
    // each side: 1300 / 3 = 433.3 and 420 / 3 = 140.0.
    QTest::newRow("right triangle in centimetres")
        << MetricTriangle << LengthUnit::Centimetre << QStringList{"27.30", "433.3", "140.0"};
    // 4333.2 rather than 4333.3, because the rounded leech is a little too long for a right angle.
    // The clew drops about 0.04 cm below the tack, which lowers the centre by a third of that, and
    // only the finer unit shows it.
    QTest::newRow("the triangle shown in millimetres")
        << MetricTriangle << LengthUnit::Millimetre << QStringList{"27.30", "4333.2", "1400.0"};
}

void PlanSailsTest::workedSails()
{
    QFETCH(SailRow, sail);
    QFETCH(LengthUnit, unit);
    QFETCH(QStringList, results);
    const SailPlanResult plan = workOut({sail});
    QVERIFY(plan.faults.isEmpty());
    QCOMPARE(resultTexts(plan.sails[0], unit), results);
    // With one sail standing at tack height 0, the plan's total must equal that sail, so the same
    // expected texts serve again with the unit names added.
    const TotalTexts totals = totalTexts(plan, unit);
    QCOMPARE(totals.area, results[0] + QLatin1Char(' ') + areaUnitName(unit));
    QCOMPARE(totals.ceHeight, results[1] + QLatin1Char(' ') + unitName(unit));
}

void PlanSailsTest::gaffPeak()
{
    const SailPlanResult plan = workOut({GaffMainsail});
    const std::vector<SailPoint>& c = plan.sails[0].corners;
    // A failed QCOMPARE leaves the function, so this check also guards the indexing below. The
    // corners run tack, clew, peak, throat.
    QCOMPARE(c.size(), std::size_t(4));
    // The peak must lie 92 in from the throat at (0, 144): 65.2 aft and 209.0 − 144 = 65.0 up give
    // about 92.1, the difference being the rounding of the texts.
    QCOMPARE(lengthText(c[2].x, LengthUnit::Inch), QStringLiteral("65.2"));
    QCOMPARE(lengthText(c[2].y, LengthUnit::Inch), QStringLiteral("209.0"));
    QCOMPARE(c[3], (SailPoint{0, 144}));
}

// Sides drawn at random: every sail that closes has the sides it was given,
// and its area and centre are those of its triangles.
void PlanSailsTest::randomSailsKeepTheirSidesAndAgreeWithTriangles()
{
    // A fixed seed draws the same sails on each run, so the index printed by a failure below leads
    // back to the same sail.
    QRandomGenerator random(20270101);
    int closed = 0;
    for (int i = 0; i < 4000; ++i) {
        SailSides s;
        s.shape = i % 2 ? SailShape::FourSided : SailShape::Triangular;
        s.luff = between(random, 20.0, 600.0);
        s.foot = between(random, 20.0, 400.0);
        s.leech = between(random, 20.0, 700.0);
        s.head = between(random, 10.0, 300.0);
        // Head and angle are drawn for triangles too, so each pass takes the same number of draws
        // whatever the shape.
        s.angle = between(random, 30.0, 150.0);
        const SailCorners corners = sailCorners(s);
        if (corners.fault != SailFault::None)
            continue;
        ++closed;
        const std::vector<SailPoint>& p = corners.corners;
        QCOMPARE(p.front(), (SailPoint{0, 0}));
        QVERIFY(std::abs(distance(p[0], p[1]) - s.foot) < 1e-9 * s.foot);
        QVERIFY(std::abs(distance(p[1], p[2]) - s.leech) < 1e-9 * s.leech);
        if (s.shape == SailShape::FourSided) {
            QVERIFY(std::abs(distance(p[2], p[3]) - s.head) < 1e-9 * s.head);
            // Sides can also close with the peak forward of the luff. That has to come back as a
            // fault, never as corners.
            QVERIFY(p[2].x > 0);
        }
        // The last corner is the top of the luff in both shapes: the head of a triangle, the
        // throat of a four-sided sail.
        QCOMPARE(p.back(), (SailPoint{0, s.luff}));
        const SailArea expected = byTriangles(p), got = sailArea(p);
        QVERIFY2(std::abs(got.area - expected.area) <= 1e-9 * expected.area, qPrintable(QString::number(i)));
        QVERIFY(std::abs(got.centre.x - expected.centre.x) <= 1e-9 * s.luff);
        QVERIFY(std::abs(got.centre.y - expected.centre.y) <= 1e-9 * s.luff);
    }
    // Sides that do not close are skipped above, so without this floor the test would still pass
    // if sailCorners refused every sail.
    QVERIFY(closed > 1000);
}

// Convex polygons of 3 to 9 corners anywhere, either way round.
void PlanSailsTest::randomPolygonsAgreeWithTriangles()
{
    QRandomGenerator random(7);
    for (int i = 0; i < 2000; ++i) {
        // bounded(7) gives 0 to 6, hence 3 to 9 corners.
        const int n = 3 + int(random.bounded(7));
        std::vector<double> angles;
        for (int k = 0; k < n; ++k)
            angles.push_back(random.bounded(2 * std::numbers::pi));
        // Points on a circle taken in order of angle form a convex polygon. Unsorted, the sides
        // could cross and the fan of triangles would no longer measure the enclosed area.
        std::sort(angles.begin(), angles.end());
        const SailPoint centre{between(random, -500.0, 500.0), between(random, -500.0, 500.0)};
        const double radius = between(random, 1.0, 300.0);
        std::vector<SailPoint> p;
        for (double a : angles)
            p.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
        // Every second polygon is turned round, so polygonArea has to give a positive area for
        // both directions.
        if (i % 2)
            std::reverse(p.begin(), p.end());
        const SailArea expected = byTriangles(p);
        // Corners bunched together make a sliver, and dividing by its tiny area magnifies rounding
        // in the centroid beyond the tolerances below.
        if (expected.area < 1e-3 * radius * radius)
            continue;
        QVERIFY(std::abs(polygonArea(p) - expected.area) <= 1e-9 * radius * radius);
        const SailPoint c = polygonCentroid(p);
        // The polygon's middle can lie up to 500 from zero on each axis, so rounding grows with
        // that distance as well as with the radius.
        QVERIFY(std::abs(c.x - expected.centre.x) <= 1e-8 * (radius + 500));
        QVERIFY(std::abs(c.y - expected.centre.y) <= 1e-8 * (radius + 500));
    }
}

// The faulty row is placed second in the plan, after a good mainsail, which is why every message
// names row 2.
void PlanSailsTest::faultsNameTheirRow_data()
{
    QTest::addColumn<SailRow>("sail");
    QTest::addColumn<QString>("fault");
    const auto four = [](const QStringList& n) { return row(SailKind::Topsail, SailShape::FourSided, n); };
    const auto three = [](const QStringList& n) { return row(SailKind::Topsail, SailShape::Triangular, n); };
    // The clew and the throat lie about 172.3 in apart. Head and leech together reach only 120
    // here; in the next row they differ by 380, so one arc lies wholly inside the other.
    QTest::newRow("head and leech too short")
        << four({"144", "108", "100", "20", "85", "0"}) << "The head and leech of row 2 do not meet.";
    QTest::newRow("head and leech too long for each other")
        << four({"144", "108", "400", "20", "85", "0"}) << "The head and leech of row 2 do not meet.";
    // These sides do meet, as 258 − 92 = 166 is less than 172.3, but at a peak about 19.6 in
    // forward of the luff.
    QTest::newRow("peak forward of the luff")
        << four({"144", "108", "258", "92", "85", "0"})
        << "The peak of row 2 lies at or forward of the luff: the sail would be concave.";
    QTest::newRow("triangle that does not close")
        << three({"100", "30", "140", "", "", "0"}) << "The foot and leech of row 2 do not meet.";
    // Foot and luff add up to exactly the leech, 100 + 40 = 140. A triangle of no area counts as
    // one that does not close.
    QTest::newRow("triangle flat on one line")
        << three({"100", "40", "140", "", "", "0"}) << "The foot and leech of row 2 do not meet.";
    QTest::newRow("empty luff") << three({"", "40", "100", "", "", "0"}) << "Enter the luff of row 2.";
    QTest::newRow("empty tack height") << three({"100", "40", "100", "", "", " "}) << "Enter the tack height of row 2.";
    QTest::newRow("words") << three({"100", "forty", "100", "", "", "0"}) << "The foot of row 2 is not a number.";
    // 1e2 read as 100 would close the triangle, so only refusing the exponent form itself gives
    // this fault.
    QTest::newRow("exponent") << three({"100", "40", "1e2", "", "", "0"}) << "The leech of row 2 is not a number.";
    QTest::newRow("zero foot") << three({"100", "0", "100", "", "", "0"}) << "The foot of row 2 must be more than 0.";
    QTest::newRow("negative tack") << three({"100", "40", "100", "", "", "-1"})
                                   << "The tack height of row 2 must not be negative.";
    QTest::newRow("beyond any mast") << three({"100000", "40", "100", "", "", "0"})
                                     << "The luff of row 2 is longer than any mast.";
    QTest::newRow("angle of 180") << four({"144", "108", "204", "92", "180", "0"})
                                  << "The angle of row 2 must lie between 0° and 180°.";
    QTest::newRow("angle of 0") << four({"144", "108", "204", "92", "0", "0"})
                                << "The angle of row 2 must lie between 0° and 180°.";
}

// A row that is no sail shows "–" and leaves the totals unknown; the rows
// beside it are worked out as ever.
void PlanSailsTest::faultsNameTheirRow()
{
    QFETCH(SailRow, sail);
    QFETCH(QString, fault);
    const SailPlanResult plan = workOut({GaffMainsail, sail});
    QCOMPARE(plan.faults, QStringList{fault});
    QCOMPARE(plan.sails[1].fault, fault);
    QCOMPARE(resultTexts(plan.sails[1], LengthUnit::Inch), (QStringList{"–", "–", "–"}));
    QCOMPARE(resultTexts(plan.sails[0], LengthUnit::Inch)[0], QStringLiteral("108.51"));
    QVERIFY(!plan.total);
    QCOMPARE(totalTexts(plan, LengthUnit::Inch).area, QStringLiteral("–"));
}

void PlanSailsTest::totalsAreAreaWeighted()
{
    // Two right triangles of 100 and 300 sq in, their centres 10 in apart.
    SailRow small = row(SailKind::Mainsail, SailShape::Triangular, {"20", "10", "", "", "", "0"});
    SailRow large = row(SailKind::Topsail, SailShape::Triangular, {"30", "20", "", "", "", "0"});
    // The leeches are the hypotenuses √(20² + 10²) and √(30² + 20²). Seventeen significant digits
    // carry a double through text unchanged, which the tolerance on the area needs.
    small.numbers[2].text = QString::number(std::sqrt(500.0), 'g', 17);
    large.numbers[2].text = QString::number(std::sqrt(1300.0), 'g', 17);
    const SailPlanResult plan = workOut({small, large});
    QVERIFY(plan.total);
    QVERIFY(std::abs(plan.total->area - 400) < 1e-9);
    // Each centre counts by its area: x = (333.3 + 2000) / 400 = 5.83 and y = (666.7 + 3000) / 400
    // = 9.17.
    const double x = (100 * 10.0 / 3 + 300 * 20.0 / 3) / 400, y = (100 * 20.0 / 3 + 300 * 30.0 / 3) / 400;
    QVERIFY(std::abs(plan.total->centre.x - x) < 1e-6);
    QVERIFY(std::abs(plan.total->centre.y - y) < 1e-6);
    QVERIFY(!workOut({}).total);
}

void PlanSailsTest::topsailStandsOnItsTack()
{
    SailRow topsail = GaffMainsail;
    topsail.kind = SailKind::Topsail;
    topsail.numbers[std::size_t(numberIndex(SailColumn::TackHeight))].text = QStringLiteral("100");
    const SailPlanResult plan = workOut({topsail});
    // Only the height moves, from 86.3 to 186.3; the area and the distance aft do not depend on
    // the tack height.
    QCOMPARE(resultTexts(plan.sails[0], LengthUnit::Inch), (QStringList{"108.51", "186.3", "46.8"}));
    QCOMPARE(plan.sails[0].corners.front(), (SailPoint{0, 100}));
}

void PlanSailsTest::keptRowsReadBack()
{
    SailRow mixed = row(SailKind::Topsail, SailShape::Triangular, {"100", "40", "100", "", "", "0"});
    mixed.numbers[1] = {QStringLiteral("1016"), LengthUnit::Millimetre};
    const SailRows rows{GaffMainsail, MetricTriangle, mixed};
    // The rows above hold their own copy, so mixed can now become the row expected back: 1016 mm
    // is 40 in.
    mixed.numbers[1] = {QStringLiteral("40"), LengthUnit::Inch};
    const QList<QStringList> kept = keptRows(rows, LengthUnit::Inch);
    QCOMPARE(kept[0], (QStringList{"Mainsail", "Four-sided", "144.0", "108.0", "204.0", "92.0", "85", "0", "in"}));
    // A row typed in a single unit keeps that unit and its texts, although inches are shown.
    QCOMPARE(kept[1], (QStringList{"Mainsail", "Triangular", "1300.0", "420.0", "1366.2", "", "", "0", "cm"}));
    // Lengths typed in two units are kept in the unit shown.
    QCOMPARE(kept[2], (QStringList{"Topsail", "Triangular", "100", "40", "100", "", "", "0", "in"}));
    const SailRows read = rowsFromKept(kept);
    // The second mainsail is left out.
    QCOMPARE(read.size(), std::size_t(2));
    QCOMPARE(read[0], GaffMainsail);
    QCOMPARE(read[1], mixed);
}

void PlanSailsTest::keptRowsAreBounded()
{
    const QStringList topsail{"Topsail", "Triangular", "100", "40", "100", "", "", "0", "in"};
    QList<QStringList> kept(10, topsail);
    kept.prepend({"Jib", "Triangular", "100", "40", "100", "", "", "0", "in"});
    kept.prepend({"Topsail", "Round", "100", "40", "100", "", "", "0", "in"});
    kept.prepend({"Topsail", "Triangular", "100", "40", "100", "", "", "0", "ft"});
    kept.prepend({"Topsail", "Triangular", "100"});
    // Prepended last, this row comes first. Its stray space and mixed case are accepted, while the
    // four rows after it are dropped for a missing cell, an unknown unit, an unknown shape or an
    // unknown sail.
    kept.prepend({"topsail ", "four-SIDED", QString(1000, QLatin1Char('9')), "40", "100", "", "", "0", "mm"});
    const SailRows rows = rowsFromKept(kept);
    QCOMPARE(rows.size(), std::size_t(MaxSails));
    QCOMPARE(rows[0].shape, SailShape::FourSided);
    QCOMPARE(rows[0].numbers[0].text.size(), 64);
    QCOMPARE(rows[0].numbers[0].unit, LengthUnit::Millimetre);
    // The next row read is the plain topsail, so the bad rows left no gaps behind.
    QCOMPARE(rows[1], rowsFromKept({topsail})[0]);
}

// A number shows at one decimal in any unit; typed in the unit shown it
// edits as typed, in another at its full value; a word shows as typed.
void PlanSailsTest::cellsShownInEachUnit()
{
    SailRow r = MetricTriangle;
    r.numbers[1].text = QStringLiteral("a lot");
    QCOMPARE(shownCellText(r, SailColumn::Luff, LengthUnit::Centimetre), QStringLiteral("1300.0"));
    QCOMPARE(editCellText(r, SailColumn::Luff, LengthUnit::Centimetre), QStringLiteral("1300.0"));
    QCOMPARE(shownCellText(r, SailColumn::Luff, LengthUnit::Inch), QStringLiteral("511.8"));
    QCOMPARE(editCellText(r, SailColumn::Luff, LengthUnit::Millimetre), QStringLiteral("13000"));
    QCOMPARE(shownCellText(r, SailColumn::Foot, LengthUnit::Inch), QStringLiteral("a lot"));
    QCOMPARE(shownCellText(r, SailColumn::Head, LengthUnit::Inch), QString());
    // The angle is no length: it gets its one decimal but is not converted.
    QCOMPARE(shownCellText(GaffMainsail, SailColumn::Angle, LengthUnit::Millimetre), QStringLiteral("85.0"));
    QCOMPARE(shownCellText(GaffMainsail, SailColumn::Shape, LengthUnit::Inch), QStringLiteral("Four-sided"));
    QCOMPARE(sailHeaderTexts(LengthUnit::Centimetre),
             (QStringList{"Sail", "Shape", "Luff (cm)", "Foot (cm)", "Leech (cm)", "Head (cm)", "Angle (°)",
                          "Tack height (cm)", "Area (m²)", "CE height (cm)", "CE aft (cm)"}));
}

MAST_TEST_MAIN(PlanSailsTest)
#include "tst_plan_sails.moc"
