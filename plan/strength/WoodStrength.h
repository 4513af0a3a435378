#pragma once

#include "plan/wood/Woods.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <utility>

namespace mastplan {

// A wood of the shared table: its name, density and strengths at 12 %
// moisture content, megapascals.
using WoodStrength = Wood;
// The standard normal value below which 5 % of specimens fall.
inline constexpr double FifthPercentileZ = 1.645;

// Which values the check takes: strength at its 5 % exclusion value (one
// piece in twenty is weaker) with the mean stiffness, or every value at its
// mean. Stiffness stays the mean in both: deflection and buckling depend on
// the whole mast, not on its weakest piece.
enum class StrengthBasis { FifthPercentile, Mean };

// The mean times 1 - 1.645 COV: 0.7368 for the modulus of rupture, 0.7039
// for compression parallel to the grain.
double exclusionFactor(double variation);
// The wood's values at the basis, megapascals.
WoodStrength valuesAt(const WoodStrength& wood, StrengthBasis basis);

// One megapascal is 1 / MegapascalsPerPsi psi; exact by definition of the
// pound-force and the inch.
inline constexpr double MegapascalsPerPsi = 0.0068947573;

// The woods in the order of the programs' wood lists.
std::span<const WoodStrength> woodStrengths();
// The wood's name without the blank some lists end it with.
QString woodName(const WoodStrength& wood);
// The wood at a position of that list; nullopt outside it (a list with no
// item selected).
std::optional<WoodStrength> woodStrengthAt(int listIndex);

double psiOf(double megapascals);

// Where the values come from, one line, and the same in shorter lines for a
// printed page.
QString woodSourceText();
QStringList woodSourceLines();
// How the basis takes the values: "5 % exclusion strength, mean stiffness:
// ..."; one line.
QString basisText(StrengthBasis basis);
// The wood's three values at the basis in MPa or psi, the basis, then the
// source: the text of the strength window's wood line. An unknown wood
// gives "–".
QString woodValuesText(const std::optional<WoodStrength>& wood, StrengthBasis basis, bool metric);
// The same as label and value pairs, one a line: the wood, its three values,
// the basis and the source.
QList<std::pair<QString, QString>> woodValueFields(const std::optional<WoodStrength>& wood, StrengthBasis basis,
                                                   bool metric);

} // namespace mastplan
