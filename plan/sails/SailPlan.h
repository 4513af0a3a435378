#pragma once

#include "SailGeometry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace mastplan::sails {

// The program's lengths: brastow's inches or centimetres, korvane's inches
// or millimetres.
enum class LengthUnit { Inch, Centimetre, Millimetre };
double perInch(LengthUnit unit);
QString unitName(LengthUnit unit); // "in", "cm", "mm"
std::optional<LengthUnit> unitNamed(const QString& name);

// The sails set on this mast's luff: at most one mainsail, and topsails set
// above a gaff mainsail with their luff on the mast.
enum class SailKind { Mainsail, Topsail };
inline constexpr int MaxSails = 6;

// The sail table's columns, in order: what is typed, then the results.
enum class SailColumn { Sail, Shape, Luff, Foot, Leech, Head, Angle, TackHeight, Area, CeHeight, CeAft };
inline constexpr int InputColumns = 8;
inline constexpr int SailColumns = 11;
// The typed number columns, Luff to TackHeight, as SailRow::numbers holds them.
inline constexpr int NumberColumns = 6;
inline constexpr int numberIndex(SailColumn column) { return int(column) - int(SailColumn::Luff); }
bool isLength(SailColumn column); // every number column but Angle
// Head and Angle are a four-sided sail's only.
bool appliesTo(SailColumn column, SailShape shape);

// The lists' items, as the table shows them and a paste gives them.
QString kindText(SailKind kind);    // "Mainsail", "Topsail"
QString shapeText(SailShape shape); // "Triangular", "Four-sided"
// The item a text names, blanks and case aside.
std::optional<SailKind> kindNamed(const QString& text);
std::optional<SailShape> shapeNamed(const QString& text);

// A number cell as it was typed, in the unit it was typed in: shown in
// another unit it is converted, and shown in its own again it is the very
// text that was typed.
struct TypedCell {
    QString text;
    LengthUnit unit = LengthUnit::Inch;
    friend bool operator==(const TypedCell&, const TypedCell&) = default;
};

// One sail as typed.
struct SailRow {
    SailKind kind = SailKind::Mainsail;
    SailShape shape = SailShape::Triangular;
    std::array<TypedCell, NumberColumns> numbers{};
    friend bool operator==(const SailRow&, const SailRow&) = default;
};
using SailRows = std::vector<SailRow>;

// The sail plan as one plain value, for the settings and plan files: a row
// of texts per sail, Sail to Tack height as typed, then the unit of its
// lengths ("in", "cm", "mm"). A row whose lengths were typed in different
// units is given in `shown`, each at its full value.
QList<QStringList> keptRows(const SailRows& rows, LengthUnit shown);
// The rows read back: at most MaxSails, rows that are not nine texts of
// known items and unit left out, as is a second mainsail; texts longer than
// any number are cut.
SailRows rowsFromKept(const QList<QStringList>& kept);

// A sail of the plan worked out: its corners in the mast's axes (x aft of
// the luff, y above the mast's foot), its area (square inches) and centre of
// effort; or why it is none, a sentence naming its row.
struct SailResult {
    std::vector<SailPoint> corners;
    std::optional<SailArea> area;
    QString fault;
};

struct SailPlanResult {
    std::vector<SailResult> sails;
    // The whole plan, while every row is a sail: the sum of the areas and
    // their area-weighted centre.
    std::optional<SailArea> total;
    QStringList faults; // the rows' faults, in row order
};

// The value of a number cell in inches (degrees for Angle); nothing for a
// cell that is empty or not a plain number.
std::optional<double> cellValue(const TypedCell& cell, SailColumn column);
// A number in the fewest digits that read back as it, without an exponent,
// so that it reads again as a plain decimal.
QString fullValueText(double value);
// The same in `unit`: exactly the number typed when it was typed in it.
std::optional<double> cellValueIn(const TypedCell& cell, SailColumn column, LengthUnit unit);
SailPlanResult workOut(const SailRows& rows);

// The mainsail's row, when the plan has one.
const SailRow* mainsailOf(const SailRows& rows);

} // namespace mastplan::sails
