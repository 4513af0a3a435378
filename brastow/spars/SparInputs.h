#pragma once

#include "SparShape.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace brastow::spars {

// A number as it was typed, with the unit it was typed in: a switch of
// units shows it converted, and switching back shows it exactly again.
struct TypedValue {
    QString text;
    bool metric = false; // centimetres for a length, millimetres for a wall

    friend bool operator==(const TypedValue&, const TypedValue&) = default;
};

// One row of the spar table as the user left it: the three list cells by
// their item's text, the length and the wall as typed. Every cell may hold
// any text; checkSparRow says what can be used.
struct SparRowInput {
    QString kind;
    TypedValue length;
    QString rule;
    QString construction;
    TypedValue wall;

    friend bool operator==(const SparRowInput&, const SparRowInput&) = default;
};

// The spar window's inputs: its rows, in table order.
using SparInputs = std::vector<SparRowInput>;

inline constexpr int MaxSparRows = 20;
// The longest text a cell takes: more than any number or list item.
inline constexpr qsizetype MaxSparCellText = 64;
// The longest spar, inches (100 ft).
inline constexpr double MaxSparLength = 1200;
// The thinnest wall of a hollow spar, inches (a quarter of a millimetre):
// thinner than any glued wooden spar, and thick enough for the hollow
// diameter to be worked out to the last bits.
inline constexpr double MinSparWall = 0.01;

// A new row: a solid gaff of the light rule, its length and wall empty.
SparRowInput newSparRow();

// The inputs as the remembered settings keep them: a row of seven texts for
// each spar (kind, length, "in" or "cm", rule, construction, wall, "in" or
// "mm"), and back. Reading takes at most MaxSparRows rows and leaves out a
// row that is not seven texts, names a unit of neither kind or holds a text
// longer than a cell takes.
QList<QStringList> rememberedRows(const SparInputs& inputs);
SparInputs sparInputsFrom(const QList<QStringList>& rows);

// A typed length in inches (wall: `millimetres` for its metric unit); none
// when the text is not a plain decimal number.
std::optional<double> typedInches(const TypedValue& value, bool millimetres);

// The columns of the spar table.
enum class SparColumn { Kind, Length, Rule, Construction, Wall, Diameter, Weight, Centre };
inline constexpr int SparColumnCount = 8;

// Whether the row's kind has a Light and a Heavy rule (its Rule cell is used).
bool ruleApplies(const SparRowInput& row);
// Whether the row is hollow (its Wall cell is used).
bool wallApplies(const SparRowInput& row);

// A cell that cannot be used, and why ("the length is not a number").
struct SparFault {
    SparColumn column;
    QString reason;
};

struct SparRowCheck {
    std::optional<SparSpec> spec; // none when any cell is faulty
    std::vector<SparFault> faults;
};

// Reads a row; the reasons name limits and diameters in the units shown
// (`metric`: centimetres and millimetres).
SparRowCheck checkSparRow(const SparRowInput& row, bool metric);

} // namespace brastow::spars
