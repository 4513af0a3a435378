#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <utility>

namespace mastplan {

// Clear wood at 12 % moisture content, megapascals.
struct WoodStrength {
    const char* name;            // as the mast program lists the wood
    double modulusOfRupture = 0;
    double modulusOfElasticity = 0;
    double compressionParallel = 0; // maximum crushing strength parallel to the grain
};

// One megapascal is 1 / MegapascalsPerPsi psi; exact by definition of the
// pound-force and the inch.
inline constexpr double MegapascalsPerPsi = 0.0068947573;

// The four woods in the order of the mast program's wood list.
std::span<const WoodStrength> woodStrengths();
// The wood at a position of that list; nullopt outside it (a list with no
// item selected).
std::optional<WoodStrength> woodStrengthAt(int listIndex);

double psiOf(double megapascals);

// Where the values come from, one line, and the same in two shorter lines
// for a printed page.
QString woodSourceText();
QStringList woodSourceLines();
// The wood's three values in MPa or psi, then the source: the text of the
// strength window's wood line. An unknown wood gives "–".
QString woodValuesText(const std::optional<WoodStrength>& wood, bool metric);
// The same as label and value pairs, one a line: the wood, its three values
// and the source.
QList<std::pair<QString, QString>> woodValueFields(const std::optional<WoodStrength>& wood, bool metric);

} // namespace mastplan
