/*
 * Gives the strength values of four woods and writes them as text in MPa or psi. The table holds
 * megapascals, and psi is worked out when a text is made. The one-line text and the label and
 * value pairs share one formatter and the same source lines, so both show the same figures. A wood
 * not found travels as an empty optional and ends as a dash.
 */
#include "WoodStrength.h"

#include "platform/numbers/NumberText.h"

#include <array>

namespace mastplan {

namespace {

// Wood Handbook, clear wood at 12 % moisture content: Douglas-fir (coast),
// white spruce, black spruce and Sitka spruce, the mast program's four woods.
constexpr std::array<WoodStrength, 4> Woods{{
    {"Douglas Fir", 85.0, 13400, 49.9},
    {"Eastern White Spruce", 65.0, 9600, 35.7},
    {"Eastern Black Spruce", 74.0, 11100, 41.1},
    {"Sitka Spruce", 70.0, 10800, 38.7},
}};

// The pattern applies to MPa; psi is written whole whatever the pattern. 85.0 MPa divided by
// 0.0068947573 is about 12328.2, so it reads 12328 psi.
QString stressText(double megapascals, bool metric, const char16_t* metricPattern)
{
    if (metric)
        return platform::formatNumber(megapascals, metricPattern) + QStringLiteral(" MPa");
    return platform::formatNumber(psiOf(megapascals), u"0") + QStringLiteral(" psi");
}

} // namespace

// The span points into the constant table, which lives as long as the program, so callers may keep
// it.
std::span<const WoodStrength> woodStrengths() { return Woods; }

std::optional<WoodStrength> woodStrengthAt(int listIndex)
{
    if (listIndex < 0 || listIndex >= int(Woods.size()))
        return std::nullopt;
    return Woods[std::size_t(listIndex)];
}

double psiOf(double megapascals) { return megapascals / MegapascalsPerPsi; }

QString woodSourceText() { return woodSourceLines().join(QLatin1Char(' ')); }

QStringList woodSourceLines()
{
    return {QStringLiteral("Wood Handbook (USDA Forest Products Laboratory, FPL-GTR-190),"),
            QStringLiteral("Table 5-3a: clear wood at 12 % moisture")};
}

QString woodValuesText(const std::optional<WoodStrength>& wood, bool metric)
{
    if (!wood)
        return QString::fromUtf16(u"\u2013");
    // One arg call with all five texts fills the places in a single pass, so the per cent sign in
    // the source text is not read as a place marker.
    return QStringLiteral("%1: modulus of rupture %2, modulus of elasticity %3, compression parallel to grain %4. %5.")
        .arg(QString::fromLatin1(wood->name), stressText(wood->modulusOfRupture, metric, u"0.0"),
             stressText(wood->modulusOfElasticity, metric, u"0"),
             stressText(wood->compressionParallel, metric, u"0.0"), woodSourceText());
}

} // namespace mastplan

namespace mastplan {

QList<std::pair<QString, QString>> woodValueFields(const std::optional<WoodStrength>& wood, bool metric)
{
    if (!wood)
        return {{QStringLiteral("Wood"), QString::fromUtf16(u"\u2013")}};
    const QStringList source = woodSourceLines();
    // The source takes two rows; the empty label marks the second as going on from the first.
    return {{QStringLiteral("Wood"), QString::fromLatin1(wood->name)},
            {QStringLiteral("Modulus of rupture"), stressText(wood->modulusOfRupture, metric, u"0.0")},
            {QStringLiteral("Modulus of elasticity"), stressText(wood->modulusOfElasticity, metric, u"0")},
            {QStringLiteral("Compression parallel to grain"), stressText(wood->compressionParallel, metric, u"0.0")},
            {QStringLiteral("Source"), source.value(0)},
            {QString(), source.value(1)}};
}

} // namespace mastplan
