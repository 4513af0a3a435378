/*
 * Turns the shared wood table into strengths at a chosen basis and into the text that shows them.
 * A list position picks a wood, or nothing when it lies outside the table; valuesAt then scales
 * its strengths for the basis. The two text functions, one giving a sentence and the other label
 * and value pairs, both go through valuesAt and stressText, so the same wood, basis and unit give
 * the same numbers in each. Stresses stay in megapascals until they are written.
 */
#include "WoodStrength.h"

#include "platform/numbers/NumberText.h"

#include <array>

namespace mastplan {

namespace {

// The pattern applies to megapascals alone, as psi is written whole: 50 MPa is 50 / 0.0068947573,
// about 7252 psi.
QString stressText(double megapascals, bool metric, const char16_t* metricPattern)
{
    if (metric)
        return platform::formatNumber(megapascals, metricPattern) + QStringLiteral(" MPa");
    return platform::formatNumber(psiOf(megapascals), u"0") + QStringLiteral(" psi");
}

} // namespace

double exclusionFactor(double variation) { return 1 - FifthPercentileZ * variation; }

WoodStrength valuesAt(const WoodStrength& wood, StrengthBasis basis)
{
    if (basis == StrengthBasis::Mean)
        return wood;
    // Starts from a full copy, so the name, density and modulus of elasticity pass through
    // unscaled. A mean modulus of rupture of 100 MPa becomes 73.68 MPa. Values that already went
    // through here must not come in again, or they would be reduced twice.
    WoodStrength values = wood;
    values.modulusOfRupture = wood.modulusOfRupture * exclusionFactor(RuptureVariation);
    values.compressionParallel = wood.compressionParallel * exclusionFactor(CompressionVariation);
    return values;
}

std::span<const WoodStrength> woodStrengths() { return Woods; }

std::optional<WoodStrength> woodStrengthAt(int listIndex)
{
    // The size is cast to int to keep the comparison signed, and negative positions are turned
    // away before the cast to size_t below, where -1 would become a huge index.
    if (listIndex < 0 || listIndex >= int(Woods.size()))
        return std::nullopt;
    return Woods[std::size_t(listIndex)];
}

QString woodName(const WoodStrength& wood) { return QString::fromLatin1(wood.name).trimmed(); }

double psiOf(double megapascals) { return megapascals / MegapascalsPerPsi; }

QString woodSourceText() { return woodSourceLines().join(QLatin1Char(' ')); }

QStringList woodSourceLines()
{
    return {QStringLiteral("Wood Handbook (USDA Forest Products Laboratory, FPL-GTR-190),"),
            QStringLiteral("Table 5-3a: clear wood at 12 % moisture;"),
            QStringLiteral("Table 5-6: coefficients of variation")};
}

QString basisText(StrengthBasis basis)
{
    if (basis == StrengthBasis::Mean)
        return QStringLiteral("Mean strength and stiffness: one piece in two is weaker than these values");
    return QStringLiteral("5 % exclusion strength, mean stiffness: modulus of rupture and compression at the mean "
                          "× (1 − 1.645 × COV), COV 16 % and 18 %; about 9 % stricter than the 0.81 × mean modulus "
                          "of rupture of the published method behind the targets 2.5 and 1.8");
}

QString woodValuesText(const std::optional<WoodStrength>& wood, StrengthBasis basis, bool metric)
{
    if (!wood)
        return QString::fromUtf16(u"\u2013");
    const WoodStrength values = valuesAt(*wood, basis);
    // A single arg call fills all the markers in one pass, so a percent sign inside an inserted
    // text, such as the basis, is not taken for a marker.
    return QStringLiteral("%1: modulus of rupture %2, modulus of elasticity %3, compression parallel to grain %4. "
                          "%5. %6.")
        .arg(woodName(values), stressText(values.modulusOfRupture, metric, u"0.00"),
             stressText(values.modulusOfElasticity, metric, u"0"),
             stressText(values.compressionParallel, metric, u"0.00"), basisText(basis), woodSourceText());
}

QList<std::pair<QString, QString>> woodValueFields(const std::optional<WoodStrength>& wood, StrengthBasis basis,
                                                   bool metric)
{
    // An unknown wood gives this one pair, without basis or source, so the number of pairs is not
    // fixed.
    if (!wood)
        return {{QStringLiteral("Wood"), QString::fromUtf16(u"\u2013")}};
    const WoodStrength values = valuesAt(*wood, basis);
    QList<std::pair<QString, QString>> fields{
        {QStringLiteral("Wood"), woodName(values)},
        {QStringLiteral("Modulus of rupture"), stressText(values.modulusOfRupture, metric, u"0.00")},
        {QStringLiteral("Modulus of elasticity"), stressText(values.modulusOfElasticity, metric, u"0")},
        {QStringLiteral("Compression parallel to grain"), stressText(values.compressionParallel, metric, u"0.00")},
        {QStringLiteral("Basis"),
         basis == StrengthBasis::Mean ? QStringLiteral("Mean strength and stiffness")
                                      : QStringLiteral("5 % exclusion strength, mean stiffness")}};
    const QStringList source = woodSourceLines();
    // Only the first source line carries the label; the others have an empty one and read as its
    // continuation.
    for (qsizetype i = 0; i < source.size(); ++i)
        fields.append({i == 0 ? QStringLiteral("Source") : QString(), source[i]});
    return fields;
}

} // namespace mastplan
