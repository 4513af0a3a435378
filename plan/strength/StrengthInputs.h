#pragma once

#include "BeamSolvers.h"
#include "RigLoads.h"
#include "WoodStrength.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace mastplan {

enum class Stepping { OnDeck, OnKeel };
// How the sail loads the luff: falling from the tack to nothing at the head
// (a jib-headed sail), or evenly (a gaff, lug or gunter sail).
// The sail plan's mainsail gives its own load (FromSailPlan, offered while
// the plan has a mainsail).
enum class LuffShape { Triangular, Uniform, FromSailPlan };
// A mast that may be either (a stave-built mast): checked in bending
// as an unstayed mast, or as a stayed column.
enum class MastType { Unstayed, Stayed };

// The boat and the rig, in inches and pounds; heights above the mast's foot.
// A displacement, GZ30 or chainplate offset of 0 is "not set", a GZmax of 0
// asks for the estimate, spreaders at 0 are "none".
struct StrengthInputs {
    double displacement = 0; // pounds
    double gz30 = 0;         // righting arm at 30 degrees of heel
    double gzMax = 0;        // the largest righting arm
    double partners = 0;
    double tack = 0;
    double head = 0;
    Stepping stepping = Stepping::OnDeck;
    double chainplate = 0; // shroud chainplate offset from the centreline
    double spreaders = 0;
    double hounds = 0;
    StrengthBasis basis = StrengthBasis::FifthPercentile;
    LuffShape luff = LuffShape::Triangular;
    MastType mastType = MastType::Unstayed;
    // The rig loads: the shrouds' layout and the wires' safety factor.
    ShroudLayout shrouds = ShroudLayout::CapAndSingleLowers;
    double wireSafety = DefaultWireSafety;
    // With FromSailPlan: the mainsail's load from its tack to its throat (the
    // tack and head above are then its heights), or why there is none, for
    // the warning of a check that falls back to the triangular load.
    std::optional<LuffLoad> sailPlanLoad;
    QString noSailPlanLoad;
};

// How the metric texts give a length (heights, righting arms, offsets):
// centimetres to one decimal, or millimetres to whole numbers. Diameters are
// in millimetres and masses in kilograms either way.
enum class MetricLength { Centimetres, Millimetres };
// The rules of the texts, as the program whose masts are checked shows its
// own: inches and pounds, or metric with its length unit; and whether the
// bending table lists each station's wall and second moment too (for a mast
// whose wall changes along it).
struct TextUnits {
    bool metric = false;
    MetricLength metricLength = MetricLength::Centimetres;
    bool wallColumns = false;

    friend bool operator==(const TextUnits&, const TextUnits&) = default;
};

// The spin boxes of the strength window, in the order of the window.
enum class StrengthInput { Displacement, GZ30, GZMax, Partners, Tack, Head, Chainplate, Spreaders, Hounds };
inline constexpr std::array<StrengthInput, 9> AllStrengthInputs{
    StrengthInput::Displacement, StrengthInput::GZ30,      StrengthInput::GZMax,
    StrengthInput::Partners,     StrengthInput::Tack,      StrengthInput::Head,
    StrengthInput::Chainplate,   StrengthInput::Spreaders, StrengthInput::Hounds};

// The texts a spin box shows at its minimum (its special value text).
inline constexpr auto NotSetText = u"not set";
inline constexpr auto EstimateText = u"estimate";
inline constexpr auto NoneText = u"none";

// A spin box as the window sets it up, in the units shown: the caption
// beside it (with the unit), its range, decimals, the text it shows at its
// minimum (empty for none) and its tooltip, which says what the input is and
// what that text means.
struct SpinBoxSpec {
    QString caption;
    double minimum = 0;
    double maximum = 0;
    int decimals = 0;
    QString specialValueText;
    QString toolTip;
};
// The heights reach the largest mast a program takes, not only the one
// shown, so that a height kept from a longer mast stays as typed (and is
// named above the masthead).
SpinBoxSpec spinBoxSpec(StrengthInput input, TextUnits units);

// The lists of the strength window, in the order of the window; the mast
// type only where the mast may be either.
enum class StrengthChoice { LuffLoad, MastType, Stepping, Basis };
inline constexpr std::array<StrengthChoice, 4> AllStrengthChoices{StrengthChoice::LuffLoad, StrengthChoice::MastType,
                                                                  StrengthChoice::Stepping, StrengthChoice::Basis};
// A list as the window sets it up: its caption, its items in the order of
// its enum and its tooltip.
struct ChoiceSpec {
    QString caption;
    QStringList items;
    QString toolTip;
};
ChoiceSpec choiceSpec(StrengthChoice choice);
int choiceIndex(const StrengthInputs& inputs, StrengthChoice choice);
// An index outside the list's items is ignored.
void setChoiceIndex(StrengthInputs& inputs, StrengthChoice choice, int index);

QStringList steppingItems();

// Converting between a spin box's value and the inputs' inches and pounds.
double shownValue(StrengthInput input, double internal, TextUnits units);
double internalValue(StrengthInput input, double shown, TextUnits units);

double inputValue(const StrengthInputs& inputs, StrengthInput input);
void setInputValue(StrengthInputs& inputs, StrengthInput input, double internal);

// The share of the mast's length that a height input follows until it is
// edited (10, 20, 95, 50 and 100 %); nothing for the other inputs.
std::optional<double> followedShare(StrengthInput input);

} // namespace mastplan
