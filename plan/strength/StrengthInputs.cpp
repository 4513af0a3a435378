/*
 * Describes the strength window's spin boxes and lists, and moves their values in and out of a
 * StrengthInputs record kept in inches and pounds. To show a value, inputValue reads it and
 * shownValue converts it; to store one, internalValue converts it back and setInputValue writes
 * it. The captions, ranges and decimals come from the same unit helpers as the length conversions,
 * so a change of units has to reach both. Lists work by index, the index being the enum's own
 * value. Nothing is kept between calls.
 */
#include "StrengthInputs.h"

#include "platform/numbers/MastBounds.h"

#include <algorithm>
#include <cmath>

namespace mastplan {

namespace {

// Used to multiply on the way out and to divide on the way in, so both directions agree: 1000 lb
// is shown as 453.6 kg.
constexpr double KilogramsPerPound = 0.45359237;

// The conversions tell only Mass from the rest; Height and Arm both convert as lengths.
enum class Quantity { Mass, Height, Arm };

// A new input falls to Height by default, so one that is a mass needs its own case here or it
// would be converted as a length.
Quantity quantityOf(StrengthInput input)
{
    switch (input) {
    case StrengthInput::Displacement: return Quantity::Mass;
    case StrengthInput::GZ30:
    case StrengthInput::GZMax:
    case StrengthInput::Chainplate: return Quantity::Arm;
    default: return Quantity::Height;
    }
}

// Units shown of a length per inch, as the station table converts.
double unitsPerInch(TextUnits units)
{
    // The metric length setting has no effect on inches; the metric flag is tested first.
    if (!units.metric)
        return 1;
    // 10 in becomes 254 mm or 25.4 cm.
    return units.metricLength == MetricLength::Millimetres ? 25.4 : 2.54;
}

// Units shown of a metric length per centimetre.
double unitsPerCentimetre(TextUnits units) { return units.metricLength == MetricLength::Millimetres ? 10 : 1; }

// Branches as unitsPerInch does, because the caption names the unit of the figure which that
// function scales.
QString lengthUnit(TextUnits units)
{
    if (!units.metric)
        return QStringLiteral("in");
    return units.metricLength == MetricLength::Millimetres ? QStringLiteral("mm") : QStringLiteral("cm");
}

// Inches and centimetres get one decimal and millimetres none, so both metric forms step by 1 mm.
int lengthDecimals(TextUnits units) { return units.metric && units.metricLength == MetricLength::Millimetres ? 0 : 1; }

// What a height is, and that it follows the mast until edited.
QString heightTip(StrengthInput input, const QString& what)
{
    // An input without a followed share would read 0 % here, so this suits only the heights listed
    // in followedShare. Rounding keeps a product that falls a hair under a whole percent from
    // showing one percent low.
    return QStringLiteral("%1, above the mast's foot. Until edited it is %2 % of the mast's length and moves with "
                          "it; Heights from the mast puts it back.")
        .arg(what)
        .arg(std::lround(100 * followedShare(input).value_or(0)));
}

// The largest value with `decimals` decimals that does not exceed x.
double floorTo(double x, int decimals)
{
    // With one decimal the scale is 10, so 33.87 becomes 338.7, is cut to 338 and returns as 33.8.
    const double scale = std::pow(10.0, decimals);
    // The small allowance covers binary rounding: a limit of 12.3 whose product came out a hair
    // under 123 would otherwise drop to 12.2.
    return std::floor(x * scale + 1e-9) / scale;
}

} // namespace

// The braces fill SpinBoxSpec by position: caption, minimum, maximum, decimals, text at the
// minimum, tooltip. Each minimum is 0, which is also the stored value for "not set", "estimate" or
// "none", so raising a minimum would put that state out of reach.
SpinBoxSpec spinBoxSpec(StrengthInput input, TextUnits units)
{
    const QString unit = QStringLiteral(" (%1)").arg(lengthUnit(units));
    const int decimals = lengthDecimals(units);
    // The limit is converted first and cut afterwards, so that it is a value the box can show with
    // its own decimals.
    const double length = floorTo(platform::MaxMastLengthInches * unitsPerInch(units), decimals);
    const QString notSet = QString::fromUtf16(NotSetText);
    // The arms' largest values: 200 in or 500 cm (5000 mm); the chainplate
    // 400 in or 1000 cm (10000 mm).
    const double armMax = units.metric ? 500 * unitsPerCentimetre(units) : 200;
    // The limits are round figures in each system, not conversions of one another: 400 in would be
    // 1016 cm, against the 1000 cm used.
    const double chainplateMax = units.metric ? 1000 * unitsPerCentimetre(units) : 400;
    // Shared by the displacement and the righting arm at 30°, since the righting moment is the
    // product of the two. The leading space joins it to the sentence before.
    const QString noBoat = QStringLiteral(" \u201cnot set\u201d: not entered yet; the check needs it, with the "
                                          "righting arm at 30°, for any load on the mast.");
    switch (input) {
    case StrengthInput::Displacement:
        // Displacement names its own unit, as the shared suffix is for lengths. A tenth of a
        // kilogram is about 0.22 lb, fine enough for a whole number of pounds to survive being
        // shown in kilograms and converted back.
        return {units.metric ? QStringLiteral("Displacement (kg)") : QStringLiteral("Displacement (lb)"),
                0,
                units.metric ? 500000.0 : 1000000.0,
                units.metric ? 1 : 0,
                notSet,
                QStringLiteral("The boat's displacement, loaded for sailing.") + noBoat};
    case StrengthInput::GZ30:
        return {QStringLiteral("GZ at 30° of heel") + unit,
                0,
                armMax,
                decimals,
                notSet,
                QStringLiteral("The boat's righting arm at 30° of heel, from its stability curve; times the "
                               "displacement it is the righting moment RM30.")
                    + noBoat};
    case StrengthInput::GZMax:
        // Here 0 is a request for the estimate and not a gap in the data, hence a different text
        // at the minimum. The 1.5 is wording only; nothing in this function calculates with it.
        return {QStringLiteral("Largest GZ") + unit,
                0,
                armMax,
                decimals,
                QString::fromUtf16(EstimateText),
                QStringLiteral("The largest righting arm of the boat's stability curve. \u201cestimate\u201d: not "
                               "entered; the largest righting moment is taken as 1.5 times the moment at 30°.")};
    case StrengthInput::Partners:
        // The empty braces give no text for the minimum, so partners at 0 are shown as the number
        // 0, a real height at the mast's foot.
        return {QStringLiteral("Partners") + unit,
                0,
                length,
                decimals,
                {},
                heightTip(input, QStringLiteral("Where the deck holds the mast: the unstayed mast bends from here"))};
    case StrengthInput::Tack:
        return {QStringLiteral("Tack") + unit,
                0,
                length,
                decimals,
                {},
                heightTip(input, QStringLiteral("The mainsail's tack, where its load on the luff begins"))};
    case StrengthInput::Head:
        return {QStringLiteral("Head") + unit,
                0,
                length,
                decimals,
                {},
                heightTip(input, QStringLiteral("The mainsail's head, where its load on the luff ends"))};
    case StrengthInput::Chainplate:
        return {QStringLiteral("Chainplate offset") + unit,
                0,
                chainplateMax,
                decimals,
                notSet,
                QStringLiteral("How far the shrouds' chainplates stand out from the centreline. \u201cnot "
                               "set\u201d: not entered yet; the stayed masts and the rig loads are not checked "
                               "without it.")};
    case StrengthInput::Spreaders:
        // Unlike the other heights this one has a text at 0, because a mast may have no spreaders.
        return {QStringLiteral("Spreaders") + unit,
                0,
                length,
                decimals,
                QString::fromUtf16(NoneText),
                heightTip(input, QStringLiteral("The spreaders, which split a stayed mast into two panels"))
                    + QStringLiteral(" \u201cnone\u201d: no spreaders; the stayed mast is one panel up to the "
                                     "hounds.")};
    case StrengthInput::Hounds:
        return {QStringLiteral("Hounds") + unit,
                0,
                length,
                decimals,
                {},
                heightTip(input, QStringLiteral("The hounds, where the shrouds hold a stayed mast"))};
    }
    // Reached only by a value outside the enum. The switch has no default, which lets a compiler
    // warn when a new input lacks its case.
    return {{}, 0, 0, 0, {}, {}};
}

// Must stay in the order of Stepping, since the position in the list is cast to that enum.
QStringList steppingItems() { return {QStringLiteral("Stepped on deck"), QStringLiteral("Stepped on the keel")}; }

// An item's position is what gets stored: "From the sail plan" is third, index 2, which is
// LuffShape::FromSailPlan. Reordering items without the enum would attach texts to the wrong
// meaning, and an enumerator added without an item would be refused by setChoiceIndex.
ChoiceSpec choiceSpec(StrengthChoice choice)
{
    switch (choice) {
    case StrengthChoice::LuffLoad:
        return {QStringLiteral("Luff load"),
                {QStringLiteral("Triangular (jib-headed sail)"), QStringLiteral("Uniform (gaff, lug or gunter sail)"),
                 QStringLiteral("From the sail plan")},
                QStringLiteral("How the sail loads the luff from the tack to the head: falling to nothing at the head "
                               "(a jib-headed sail), evenly (a gaff, lug or gunter sail), or as the sail plan's "
                               "mainsail gives it.")};
    case StrengthChoice::MastType:
        return {QStringLiteral("Mast"),
                {QStringLiteral("Unstayed"), QStringLiteral("Stayed")},
                QStringLiteral("How the mast is built to stand: unstayed, checked in bending from the partners, or "
                               "stayed, checked as columns between its staying points and in crushing at the "
                               "foot.")};
    case StrengthChoice::Stepping:
        return {QStringLiteral("Stayed masts"), steppingItems(),
                QStringLiteral("Where a stayed mast stands: on deck, its lowest panel from the foot, or on the "
                               "keel, held at the partners, its lowest panel from there.")};
    case StrengthChoice::Basis:
        return {
            QStringLiteral("Strength basis"),
            {QStringLiteral("5 % exclusion strength, mean stiffness"), QStringLiteral("Mean strength and stiffness")},
            QStringLiteral("Which of the wood's values the safety factors take: the strength that 95 % of clear "
                           "wood reaches, or the mean.")};
    }
    // With no items in it, this makes setChoiceIndex refuse every index for an unknown choice.
    return {{}, {}, {}};
}

int choiceIndex(const StrengthInputs& inputs, StrengthChoice choice)
{
    switch (choice) {
    case StrengthChoice::LuffLoad: return int(inputs.luff);
    case StrengthChoice::MastType: return int(inputs.mastType);
    case StrengthChoice::Stepping: return int(inputs.stepping);
    case StrengthChoice::Basis: return int(inputs.basis);
    }
    return 0;
}

void setChoiceIndex(StrengthInputs& inputs, StrengthChoice choice, int index)
{
    // Checked before the casts below, which would accept any number. The luff list takes 0 to 2; a
    // 3, or the -1 that a Qt combo box reports without a selection, leaves the inputs as they
    // were.
    if (index < 0 || index >= choiceSpec(choice).items.size())
        return;
    switch (choice) {
    case StrengthChoice::LuffLoad: inputs.luff = LuffShape(index); break;
    case StrengthChoice::MastType: inputs.mastType = MastType(index); break;
    case StrengthChoice::Stepping: inputs.stepping = Stepping(index); break;
    case StrengthChoice::Basis: inputs.basis = StrengthBasis(index); break;
    }
}

// Returns the full figure without rounding it to the box's decimals: 100 in gives 254 cm or 2540
// mm.
double shownValue(StrengthInput input, double internal, TextUnits units)
{
    if (quantityOf(input) == Quantity::Mass)
        return units.metric ? internal * KilogramsPerPound : internal;
    return internal * unitsPerInch(units);
}

// Divides by the factors that shownValue multiplies by. A figure already rounded for display does
// not return exactly: 10.03 in is 25.4762 cm, is shown as 25.5 and comes back as about 10.04 in.
double internalValue(StrengthInput input, double shown, TextUnits units)
{
    if (quantityOf(input) == Quantity::Mass)
        return units.metric ? shown / KilogramsPerPound : shown;
    return shown / unitsPerInch(units);
}

double inputValue(const StrengthInputs& inputs, StrengthInput input)
{
    switch (input) {
    case StrengthInput::Displacement: return inputs.displacement;
    case StrengthInput::GZ30: return inputs.gz30;
    case StrengthInput::GZMax: return inputs.gzMax;
    case StrengthInput::Partners: return inputs.partners;
    case StrengthInput::Tack: return inputs.tack;
    case StrengthInput::Head: return inputs.head;
    case StrengthInput::Chainplate: return inputs.chainplate;
    case StrengthInput::Spreaders: return inputs.spreaders;
    case StrengthInput::Hounds: return inputs.hounds;
    }
    return 0;
}

// Stores the number as given, with no range check and no conversion, so a figure in shown units
// has to pass through internalValue first.
void setInputValue(StrengthInputs& inputs, StrengthInput input, double internal)
{
    switch (input) {
    case StrengthInput::Displacement: inputs.displacement = internal; break;
    case StrengthInput::GZ30: inputs.gz30 = internal; break;
    case StrengthInput::GZMax: inputs.gzMax = internal; break;
    case StrengthInput::Partners: inputs.partners = internal; break;
    case StrengthInput::Tack: inputs.tack = internal; break;
    case StrengthInput::Head: inputs.head = internal; break;
    case StrengthInput::Chainplate: inputs.chainplate = internal; break;
    case StrengthInput::Spreaders: inputs.spreaders = internal; break;
    case StrengthInput::Hounds: inputs.hounds = internal; break;
    }
}

// On a mast of 400 in these shares put the partners at 40, the tack at 80, the spreaders at 200,
// the head at 380 and the hounds at 400.
std::optional<double> followedShare(StrengthInput input)
{
    switch (input) {
    case StrengthInput::Partners: return 0.10;
    case StrengthInput::Tack: return 0.20;
    case StrengthInput::Head: return 0.95;
    case StrengthInput::Spreaders: return 0.50;
    case StrengthInput::Hounds: return 1.00;
    // The displacement, both righting arms and the chainplate offset belong to the boat and do not
    // scale with the mast.
    default: return std::nullopt;
    }
}

} // namespace mastplan
