// The spar rules on their own: the worked figures of each kind, random spars
// weighed against a volume integration of their own, the checks of a row
// and the remembered form of the inputs.
#include "brastow/spars/SparInputs.h"
#include "brastow/spars/SparTexts.h"

#include "platform/numbers/NumberText.h"
#include "tests/support/TestMain.h"

#include <QTest>

#include <cmath>
#include <numbers>
#include <random>

using namespace brastow::spars;

// Spar sizing is checked twice over: against worked figures, and against a second calculation
// built from tables(), matchingDiameter() and a numerical integration, none of which call the
// library's own sizing. Other cases follow a row as it is typed: checkSparRow finds its fault,
// rememberedRows and sparInputsFrom save and restore it, and the cell functions show it in either
// unit system. The _data slots feed the slots of the same name, and the metatypes let the
// library's types be columns.
Q_DECLARE_METATYPE(brastow::spars::SparSpec)
Q_DECLARE_METATYPE(brastow::spars::SparColumn)
Q_DECLARE_METATYPE(brastow::spars::SparRowInput)

namespace {

// Sitka spruce, 27 lb per cubic foot.
constexpr double Sitka = 27.0 / 1728.0;

// The stations' texts at the rule's published points: "name=diameter".
QStringList publishedPoints(const SparResult& result)
{
    QStringList texts;
    for (const SparStation& s : result.stations) {
        // Stations that are there only as tenths of the length carry no point name and are passed
        // over.
        if (s.point)
            texts << QStringLiteral("%1=%2").arg(QString::fromUtf8(s.point), platform::fixedText(s.outer, 3));
    }
    return texts;
}

// The published tables once more, written out apart from the library: for
// each kind the largest diameter per inch of length (light, heavy) and the
// taper as (position, share of the largest) pairs.
struct TableRow {
    // Both factors are equal for kinds whose size does not depend on the rule's end. Taper
    // positions rise from 0 to 1 and no share exceeds 1; the interpolation in the random test
    // relies on both.
    double light, heavy;
    std::vector<std::pair<double, double>> taper;
};
const std::vector<TableRow>& tables()
{
    // Looked up by the number of the SparKind, so the order here must follow the enum, with a row
    // for each kind. A gaff of 168 in takes the first row: 0.020 * 168 = 3.36 in at the middle and
    // 0.75 * 3.36 = 2.52 in at the tip.
    static const std::vector<TableRow> rows{
        {0.020, 0.020, {{0, 0.93}, {0.5, 1}, {1, 0.75}}},
        {0.015, 0.015, {{0, 0.79}, {2.0 / 3, 1}, {1, 0.71}}},
        {0.016, 0.020, {{0, 0.70}, {2.0 / 3, 1}, {1, 0.75}}},
        {0.013, 0.013, {{0, 0.75}, {0.5, 1}, {1, 0.75}}},
        {0.028, 0.040, {{0, 1}, {1, 0.72}}},
        {0.020, 0.020, {{0, 1}, {1, 0.60}}},
    };
    return rows;
}

// The outer diameter that matches the solid one, by Newton's method on the
// measure of the section, as a check on the library's halving.
double matchingDiameter(double solid, double wall, Construction construction)
{
    if (construction == Construction::Solid)
        return solid;
    // Same strength asks for (d^4 - bore^4) / d = solid^3, same stiffness for d^4 - bore^4 =
    // solid^4. The constant factors of the section formulas cancel on both sides.
    const double wanted = construction == Construction::SameStrength ? std::pow(solid, 3) : std::pow(solid, 4);
    // The first guess has a bore as wide as the solid spar, so the bore starts above zero.
    double d = solid + 2 * wall;
    for (int i = 0; i < 100; ++i) {
        const double inner = d - 2 * wall;
        double f = std::pow(d, 4) - std::pow(inner, 4);
        // The wall is fixed, so the bore grows as fast as d and its derivative is 1.
        double df = 4 * std::pow(d, 3) - 4 * std::pow(inner, 3);
        if (construction == Construction::SameStrength) {
            // Quotient rule for f / d. It needs f before the division, so df has to be updated
            // first.
            df = df / d - f / (d * d);
            f /= d;
        }
        d -= (f - wanted) / df;
    }
    return d;
}

} // namespace

class SparsCalcTest : public QObject {
    Q_OBJECT
private slots:
    void workedFigures_data();
    void workedFigures();
    void hollowEquivalentMatchesTheSolid_data();
    void hollowEquivalentMatchesTheSolid();
    void randomSparsAgainstAVolumeIntegration();
    void badRows_data();
    void badRows();
    void rememberedRowsRoundTrip();
    void rememberedRowsAreBounded();
    void cellsShowTheUnitsShown();
};

// Spars read as kind, length, rule end, construction and wall. An empty points or results list
// means that part is not compared for the row.
void SparsCalcTest::workedFigures_data()
{
    QTest::addColumn<SparSpec>("spar");
    QTest::addColumn<QString>("largest");
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QStringList>("results"); // D, weight, CG in inches and pounds
    const QString any;
    QTest::newRow("gaff, solid") << SparSpec{SparKind::Gaff, 168, RuleEnd::Light, Construction::Solid, 0} << "3.360"
                                 << QStringList{"jaws=3.125", "mid=3.360", "tip=2.520"}
                                 << QStringList{"3.360", "19.81", "78.8"};
    // Check by hand: 3.644^4 - 2.644^4 is about 127.45, as is 3.36^4 for the solid gaff above.
    // With the 1 in wall of the next row, 3.384 in is enough.
    QTest::newRow("gaff, same stiffness, 0.5 in wall")
        << SparSpec{SparKind::Gaff, 168, RuleEnd::Light, Construction::SameStiffness, 0.5} << "3.644" << QStringList()
        << QStringList{"3.644", "11.59", "80.3"};
    QTest::newRow("gaff, same stiffness, 1 in wall")
        << SparSpec{SparKind::Gaff, 168, RuleEnd::Light, Construction::SameStiffness, 1.0} << "3.384" << QStringList()
        << QStringList();
    // 0.015 * 120 = 1.8 in, reached at two thirds of the length. That is no tenth, so this spar
    // has 12 stations where the gaff has 11.
    QTest::newRow("Skene boom, solid") << SparSpec{SparKind::BoomSkene, 120, RuleEnd::Light, Construction::Solid, 0}
                                       << "1.800" << QStringList{"mast end=1.422", "largest=1.800", "outer end=1.278"}
                                       << QStringList{"1.800", "3.73", "60.3"};
    QTest::newRow("sprit") << SparSpec{SparKind::Sprit, 144, RuleEnd::Light, Construction::Solid, 0} << "1.872"
                           << QStringList{"end=1.404", "mid=1.872", "end=1.404"} << QStringList();
    // Both ends of a sprit bear the same name, so the list tells them apart by order alone.
    QTest::newRow("bowsprit, light") << SparSpec{SparKind::Bowsprit, 60, RuleEnd::Light, Construction::Solid, 0}
                                     << "1.680" << QStringList{"stem=1.680", "outer end=1.210"} << QStringList();
    // Same length as the light bowsprit, but 0.040 in place of 0.028 per inch: 2.4 in at the stem
    // and 0.72 * 2.4 = 1.728 in at the outer end.
    QTest::newRow("bowsprit, heavy") << SparSpec{SparKind::Bowsprit, 60, RuleEnd::Heavy, Construction::Solid, 0}
                                     << "2.400" << QStringList{"stem=2.400", "outer end=1.728"} << QStringList();
}

void SparsCalcTest::workedFigures()
{
    QFETCH(SparSpec, spar);
    QFETCH(QString, largest);
    QFETCH(QStringList, points);
    QFETCH(QStringList, results);
    const std::optional<SparResult> result = sizeSpar(spar, Sitka);
    QVERIFY(result);
    QCOMPARE(platform::fixedText(result->largest, 3), largest);
    if (!points.isEmpty())
        QCOMPARE(publishedPoints(*result), points);
    if (!results.isEmpty())
        QCOMPARE(sparResultTexts(result, false), results);
    // The published points and every tenth, once each, from 0 to the length.
    QCOMPARE(result->stations.front().position, 0.0);
    QCOMPARE(result->stations.back().position, spar.length);
    // Counts the stations that do not fall on a tenth. The tenths themselves must make up exactly
    // 11 of the total, so one that was missing or doubled, as where a published point lies on it,
    // would show in the size.
    const qsizetype offTenths =
        std::count_if(result->stations.begin(), result->stations.end(), [](const SparStation& s) {
            return std::abs(s.fraction * 10 - std::round(s.fraction * 10)) > 1e-9;
        });
    QCOMPARE(int(result->stations.size()), 11 + int(offTenths));
}

// Walls stay under half the solid diameter, from very thin to just short of that limit. The
// construction travels as an int and is cast back in the test.
void SparsCalcTest::hollowEquivalentMatchesTheSolid_data()
{
    QTest::addColumn<int>("construction");
    QTest::addColumn<double>("solid");
    QTest::addColumn<double>("wall");
    QTest::newRow("stiffness, thin wall") << int(Construction::SameStiffness) << 3.36 << 0.05;
    // The bore is only about 0.002 in here, so the hollow diameter exceeds 3.36 by roughly 1e-13.
    QTest::newRow("stiffness, wall near half") << int(Construction::SameStiffness) << 3.36 << 1.679;
    QTest::newRow("strength, thin wall") << int(Construction::SameStrength) << 3.36 << 0.05;
    // The tightest case: with a bore of about 0.0002 the root lies some 5e-16 above 1.0, a few of
    // the smallest steps a double can take there. A root less exact than that could fail the
    // strict d > solid.
    QTest::newRow("strength, wall near half") << int(Construction::SameStrength) << 1.0 << 0.4999;
    QTest::newRow("strength, large spar") << int(Construction::SameStrength) << 48.0 << 2.0;
}

// The root solves its equation to the last bits, and a hollow spar is
// always larger than the solid one.
void SparsCalcTest::hollowEquivalentMatchesTheSolid()
{
    QFETCH(int, construction);
    QFETCH(double, solid);
    QFETCH(double, wall);
    const auto c = Construction(construction);
    const double d = hollowDiameter(solid, wall, c);
    QVERIFY(d > solid);
    // The tolerance grows with the diameter, so the 48 in spar is held to the same relative
    // accuracy as the 1 in one.
    QVERIFY(std::abs(d - matchingDiameter(solid, wall, c)) < 1e-12 * d);
}

// Random spars of every kind, solid and hollow, weighed by integrating the
// section's area over fine slices (Simpson's rule) along an outline built
// from the tables above; the centre of gravity likewise.
void SparsCalcTest::randomSparsAgainstAVolumeIntegration()
{
    // A fixed seed draws the same spars on each run, so a failing one can be met again.
    std::mt19937 random(20270101u);
    std::uniform_real_distribution<double> lengths(12, 600), walls(0.05, 0.45);
    for (int n = 0; n < 200; ++n) {
        SparSpec spar;
        spar.kind = SparKind(random() % SparKindCount);
        spar.length = std::round(lengths(random) * 10) / 10;
        // Drawn for kinds without two rules as well; their light and heavy factors are equal, so
        // it makes no difference.
        spar.end = RuleEnd(random() % 2);
        spar.construction = Construction(random() % 3);
        const TableRow& table = tables()[std::size_t(spar.kind)];
        const double largest = (spar.end == RuleEnd::Heavy ? table.heavy : table.light) * spar.length;
        // Diameters run straight between the published points, so the smallest one is at a point
        // and the tenths need no look. The wall is then scaled to it, which leaves a bore all
        // along the spar.
        double smallest = largest;
        for (const auto& [at, share] : table.taper)
            smallest = std::min(smallest, share * largest);
        // A wall up to nine tenths of the half of the smallest diameter.
        spar.wall = walls(random) * smallest;
        const std::optional<SparResult> result = sizeSpar(spar, Sitka);
        QVERIFY(result);

        // The stations: the published points and the tenths.
        std::vector<double> at;
        for (int i = 0; i <= 10; ++i)
            at.push_back(i / 10.0);
        for (const auto& point : table.taper)
            at.push_back(point.first);
        // Sorting comes first because std::unique only drops neighbours. The tolerance merges a
        // published point with a tenth at the same place even if rounding sets them slightly
        // apart.
        std::sort(at.begin(), at.end());
        at.erase(std::unique(at.begin(), at.end(), [](double a, double b) { return std::abs(a - b) < 1e-12; }),
                 at.end());
        QCOMPARE(result->stations.size(), at.size());
        std::vector<double> outer, bore;
        for (double x : at) {
            // Finds the first published point beyond x. Shares never reach 2.0, so a point at x
            // itself sorts before the pair searched for. The last point is kept out of the search,
            // so x = 1 still falls in the final interval. For a gaff at 0.3 the neighbours are (0,
            // 0.93) and (0.5, 1), giving 0.93 + 0.07 * 0.6 = 0.972.
            const auto after = std::upper_bound(table.taper.begin(), table.taper.end() - 1, std::pair(x, 2.0));
            const auto& [x0, s0] = after[-1];
            const auto& [x1, s1] = after == table.taper.end() ? after[-1] : *after;
            const double share = x1 > x0 ? s0 + (s1 - s0) * (x - x0) / (x1 - x0) : s0;
            // The solid diameter is interpolated first and turned into its hollow equivalent at
            // each station, with the same wall throughout.
            const double d = matchingDiameter(share * largest, spar.wall, spar.construction);
            outer.push_back(d);
            // A wall is drawn for solid spars too, so their bore has to be set to 0 here.
            bore.push_back(spar.construction == Construction::Solid ? 0 : d - 2 * spar.wall);
        }

        // Simpson's rule needs an even number of slices.
        const int slices = 2000; // per interval, even
        double volume = 0, moment = 0;
        // Each stretch between neighbouring stations is integrated by itself, since the outline
        // bends at the stations.
        for (std::size_t i = 1; i < at.size(); ++i) {
            const double z0 = at[i - 1] * spar.length, z1 = at[i] * spar.length, h = (z1 - z0) / slices;
            // Between stations the outer and bore diameters run in straight lines. Matching the
            // solid spar anew at each slice would give a slightly different outline and fail the
            // tight comparison below.
            auto area = [&](double t) {
                const double d = outer[i - 1] + (outer[i] - outer[i - 1]) * t;
                const double b = bore[i - 1] + (bore[i] - bore[i - 1]) * t;
                return std::numbers::pi / 4 * (d * d - b * b);
            };
            for (int k = 0; k <= slices; ++k) {
                // Simpson weights 1, 4, 2, ..., 4, 1, to be multiplied by h / 3. The area is
                // quadratic along the spar and the moment cubic, which the rule integrates exactly
                // apart from rounding.
                const double weight = (k == 0 || k == slices) ? 1 : (k % 2 ? 4 : 2);
                const double z = z0 + k * h;
                const double a = area(double(k) / slices);
                volume += weight * a * h / 3;
                // Moments are taken about position 0, so moment / volume is the distance from the
                // inner end.
                moment += weight * a * z * h / 3;
            }
        }
        // Names the spar in the failure message, since these cases have no data row to name them.
        const QByteArray what = QStringLiteral("%1 %2 in, %3, wall %4")
                                    .arg(kindText(spar.kind))
                                    .arg(spar.length)
                                    .arg(constructionText(spar.construction))
                                    .arg(spar.wall)
                                    .toUtf8();
        // Weight is held to a relative error, while the centre below is held to a share of the
        // length.
        QVERIFY2(std::abs(result->weight - volume * Sitka) < 1e-9 * volume * Sitka, what);
        QVERIFY2(std::abs(result->centre - moment / volume) < 1e-9 * spar.length, what);
        QVERIFY2(result->centre > 0 && result->centre < spar.length, what);
    }
}

// Each row breaks one thing only, because badRows() expects exactly one fault.
void SparsCalcTest::badRows_data()
{
    QTest::addColumn<SparRowInput>("row");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<SparColumn>("column");
    QTest::addColumn<QString>("reason");
    // Starts from the library's new row and replaces the length, construction and wall, so kind
    // and rule keep their defaults unless a case sets them. Both values count as typed in inches,
    // even in the metric cases.
    auto row = [](const QString& length, const QString& construction = QStringLiteral("Solid"),
                  const QString& wall = {}) {
        SparRowInput r = newSparRow();
        r.length = {length, false};
        r.construction = construction;
        r.wall = {wall, false};
        return r;
    };
    QTest::newRow("empty length") << row({}) << false << SparColumn::Length << "the length is empty";
    QTest::newRow("blank length") << row(QStringLiteral("  ")) << false << SparColumn::Length << "the length is empty";
    QTest::newRow("zero length") << row(QStringLiteral("0")) << false << SparColumn::Length
                                 << "the length must be above 0";
    QTest::newRow("negative length") << row(QStringLiteral("-12")) << false << SparColumn::Length
                                     << "the length must be above 0";
    QTest::newRow("words") << row(QStringLiteral("twelve")) << false << SparColumn::Length
                           << "the length is not a number";
    // As a number this would be 1000 and within the limit; it is the exponent form that is
    // refused.
    QTest::newRow("exponent") << row(QStringLiteral("1e3")) << false << SparColumn::Length
                              << "the length is not a number";
    QTest::newRow("too long") << row(QStringLiteral("1200.1")) << false << SparColumn::Length
                              << "the length is above 1200 in";
    // The 1201 is still in inches; metric only changes the unit of the reason, where 1200 in reads
    // as 3048 cm.
    QTest::newRow("too long, metric") << row(QStringLiteral("1201")) << true << SparColumn::Length
                                      << "the length is above 3048 cm";
    SparRowInput kind = row(QStringLiteral("100"));
    kind.kind = QStringLiteral("Mizzen");
    QTest::newRow("unknown kind") << kind << false << SparColumn::Kind << "the kind is not one of the list";
    SparRowInput rule = row(QStringLiteral("60"));
    rule.kind = QStringLiteral("Bowsprit");
    rule.rule = QStringLiteral("Medium");
    QTest::newRow("unknown rule") << rule << false << SparColumn::Rule << "the rule is neither Light nor Heavy";
    QTest::newRow("unknown construction") << row(QStringLiteral("100"), QStringLiteral("Glued")) << false
                                          << SparColumn::Construction << "the construction is not one of the list";
    const QString stiff = QStringLiteral("Hollow, same stiffness");
    QTest::newRow("hollow without a wall")
        << row(QStringLiteral("168"), stiff) << false << SparColumn::Wall << "a hollow spar needs its wall";
    QTest::newRow("zero wall") << row(QStringLiteral("168"), stiff, QStringLiteral("0")) << false << SparColumn::Wall
                               << "the wall must be above 0";
    QTest::newRow("wall thinner than a glued spar's") << row(QStringLiteral("168"), stiff, QStringLiteral("0.009"))
                                                      << false << SparColumn::Wall << "the wall is below 0.01 in";
    // 1e-13 in written out, since exponents are refused. The value is above 0, so the reason must
    // be the lower limit, 0.01 in or 0.254 mm.
    QTest::newRow("wall thinner, metric") << row(QStringLiteral("168"), stiff, QStringLiteral("0.0000000000001"))
                                          << true << SparColumn::Wall << "the wall is below 0.254 mm";
    // 2.520 in at the tip: a 1.26 in wall is half of it.
    QTest::newRow("wall of half the tip")
        << row(QStringLiteral("168"), stiff, QStringLiteral("1.26")) << false << SparColumn::Wall
        << "the wall is half the solid diameter or more at station 11 (tip, solid 2.520 in)";
    // The first station that fails is named, counted from 1. At 0.7 of the length the solid
    // diameter is 0.9 * 3.36 = 3.024 in and its half, 1.512, still exceeds the 1.5 in wall. At 0.8
    // it is 0.85 * 3.36 = 2.856 in, or 7.25 cm, with a half of 1.428.
    QTest::newRow("wall of half, metric")
        << row(QStringLiteral("168"), QStringLiteral("Hollow, same strength"), QStringLiteral("1.5")) << true
        << SparColumn::Wall
        << "the wall is half the solid diameter or more at station 9 (0.800 of the length, solid 7.25 cm)";
}

// A bad row names its cell and why, and gives no spar.
void SparsCalcTest::badRows()
{
    QFETCH(SparRowInput, row);
    QFETCH(bool, metric);
    QFETCH(SparColumn, column);
    QFETCH(QString, reason);
    const SparRowCheck check = checkSparRow(row, metric);
    QVERIFY(!check.spec);
    // The count is checked before faults[0] is read.
    QCOMPARE(check.faults.size(), std::size_t(1));
    QCOMPARE(check.faults[0].column, column);
    QCOMPARE(check.faults[0].reason, reason);
    // Without a spar the three result cells each show a dash.
    QCOMPARE(sparResultTexts(std::nullopt, metric), QStringList({"\u2013", "\u2013", "\u2013"}));
}

void SparsCalcTest::rememberedRowsRoundTrip()
{
    SparInputs inputs{newSparRow(), newSparRow(), newSparRow()};
    inputs[0].length = {QStringLiteral("168.0"), false};
    // Metric values beside rows in inches: each value must come back with the unit it was typed
    // in, not converted.
    inputs[1] = {QStringLiteral("Bowsprit"),
                 {QStringLiteral("152.4"), true},
                 QStringLiteral("Heavy"),
                 QStringLiteral("Hollow, same strength"),
                 {QStringLiteral("12.7"), true}};
    // A kind that checkSparRow would refuse is still remembered as typed; reading rows back does
    // not judge the spar.
    inputs[2].kind = QStringLiteral("not a kind, as pasted");
    inputs[2].wall = {QStringLiteral("0.5"), false};
    const QList<QStringList> rows = rememberedRows(inputs);
    // Seven texts: kind, length, its unit, rule, construction, wall, its unit. Metric means cm for
    // the length but mm for the wall.
    QCOMPARE(rows[1], QStringList({"Bowsprit", "152.4", "cm", "Heavy", "Hollow, same strength", "12.7", "mm"}));
    QCOMPARE(rows[0].value(2), QStringLiteral("in"));
    QVERIFY(sparInputsFrom(rows) == inputs);
    QVERIFY(sparInputsFrom({}).empty());
}

// What the settings hold is only a suggestion: a row that is not seven
// texts, names another unit or holds a text longer than a cell takes is left
// out, and no more than twenty rows are read.
void SparsCalcTest::rememberedRowsAreBounded()
{
    // One good row, then one too short, one too long, one with an unknown length unit, one whose
    // wall is in cm although walls take in or mm, and one with a length of 65 characters.
    const QStringList good{"Gaff", "168", "in", "Light", "Solid", "", "in"};
    QList<QStringList> rows{good,
                            QStringList{"Gaff", "168", "in"},
                            good + QStringList{"extra"},
                            QStringList{"Gaff", "168", "ft", "Light", "Solid", "", "in"},
                            QStringList{"Gaff", "168", "in", "Light", "Solid", "", "cm"},
                            QStringList{"Gaff", QString(65, QLatin1Char('1')), "in", "Light", "Solid", "", "in"}};
    QCOMPARE(sparInputsFrom(rows).size(), std::size_t(1));
    // With these the list holds 31 good rows, so the limit must cut it. The bad ones stay in the
    // list.
    for (int i = 0; i < 30; ++i)
        rows << good;
    QCOMPARE(int(sparInputsFrom(rows).size()), MaxSparRows);
}

// A cell shows its value in the units shown, and the text as typed in the
// unit it was typed in; what cannot be read shows as typed.
void SparsCalcTest::cellsShowTheUnitsShown()
{
    // The flag tells whether the value was typed in metric units; the second argument of the calls
    // is the unit system shown.
    const TypedValue inches{QStringLiteral("168"), false};
    QCOMPARE(lengthCellText(inches, false), QStringLiteral("168.0"));
    QCOMPARE(lengthCellText(inches, true), QStringLiteral("426.7"));
    QCOMPARE(lengthEditText(inches, false), QStringLiteral("168"));
    // Editing keeps the digits the cell rounds away: 168 * 2.54 = 426.72, where the cell shows
    // 426.7.
    QCOMPARE(lengthEditText(inches, true), QStringLiteral("426.72"));
    const TypedValue mm{QStringLiteral("12.7"), true};
    QCOMPARE(wallCellText(mm, false), QStringLiteral("0.500"));
    QCOMPARE(wallCellText(mm, true), QStringLiteral("12.7"));
    // The edit text drops the trailing zeros of the cell's 0.500.
    QCOMPARE(wallEditText(mm, false), QStringLiteral("0.5"));
    const TypedValue words{QStringLiteral("long"), true};
    QCOMPARE(lengthCellText(words, false), QStringLiteral("long"));
    QCOMPARE(lengthEditText(words, false), QStringLiteral("long"));
    QCOMPARE(sparHeaderTexts(true),
             QStringList({"Kind", "Length (cm)", "Rule", "Construction", "Wall (mm)", "Largest diameter (cm)",
                          "Weight (kg)", "CG from inner end (cm)"}));
}

// As the class is declared in this .cpp, its moc output has to be included below it.
MAST_TEST_MAIN(SparsCalcTest)
#include "tst_spars_calc.moc"
