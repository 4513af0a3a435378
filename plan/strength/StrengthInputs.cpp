#include "StrengthInputs.h"

#include "platform/numbers/MastBounds.h"

#include <algorithm>
#include <cmath>

namespace mastplan {

namespace {

constexpr double KilogramsPerPound = 0.45359237;

enum class Quantity { Mass, Height, Arm };

Quantity quantityOf(StrengthInput input)
{
    switch (input) {
    case StrengthInput::Displacement:
        return Quantity::Mass;
    case StrengthInput::GZ30:
    case StrengthInput::GZMax:
    case StrengthInput::Chainplate:
        return Quantity::Arm;
    default:
        return Quantity::Height;
    }
}

// Units shown of a length per inch, as the station table converts.
double unitsPerInch(TextUnits units)
{
    if (!units.metric)
        return 1;
    return units.metricLength == MetricLength::Millimetres ? 25.4 : 2.54;
}

// Units shown of a metric length per centimetre.
double unitsPerCentimetre(TextUnits units) { return units.metricLength == MetricLength::Millimetres ? 10 : 1; }

QString lengthUnit(TextUnits units)
{
    if (!units.metric)
        return QStringLiteral("in");
    return units.metricLength == MetricLength::Millimetres ? QStringLiteral("mm") : QStringLiteral("cm");
}

int lengthDecimals(TextUnits units) { return units.metric && units.metricLength == MetricLength::Millimetres ? 0 : 1; }

// The largest value with `decimals` decimals that does not exceed x.
double floorTo(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::floor(x * scale + 1e-9) / scale;
}

} // namespace

SpinBoxSpec spinBoxSpec(StrengthInput input, TextUnits units)
{
    const QString unit = QStringLiteral(" (%1)").arg(lengthUnit(units));
    const int decimals = lengthDecimals(units);
    const double length = floorTo(platform::MaxMastLengthInches * unitsPerInch(units), decimals);
    const QString notSet = QString::fromUtf16(NotSetText);
    // The arms' largest values: 200 in or 500 cm (5000 mm); the chainplate
    // 400 in or 1000 cm (10000 mm).
    const double armMax = units.metric ? 500 * unitsPerCentimetre(units) : 200;
    const double chainplateMax = units.metric ? 1000 * unitsPerCentimetre(units) : 400;
    switch (input) {
    case StrengthInput::Displacement:
        return {units.metric ? QStringLiteral("Displacement (kg)") : QStringLiteral("Displacement (lb)"),
                0, units.metric ? 500000.0 : 1000000.0, units.metric ? 1 : 0, notSet};
    case StrengthInput::GZ30:
        return {QStringLiteral("GZ at 30° of heel") + unit, 0, armMax, decimals, notSet};
    case StrengthInput::GZMax:
        return {QStringLiteral("Largest GZ") + unit, 0, armMax, decimals,
                QString::fromUtf16(EstimateText)};
    case StrengthInput::Partners:
        return {QStringLiteral("Partners") + unit, 0, length, decimals, {}};
    case StrengthInput::Tack:
        return {QStringLiteral("Tack") + unit, 0, length, decimals, {}};
    case StrengthInput::Head:
        return {QStringLiteral("Head") + unit, 0, length, decimals, {}};
    case StrengthInput::Chainplate:
        return {QStringLiteral("Chainplate offset") + unit, 0, chainplateMax, decimals, notSet};
    case StrengthInput::Spreaders:
        return {QStringLiteral("Spreaders") + unit, 0, length, decimals,
                QString::fromUtf16(NoneText)};
    case StrengthInput::Hounds:
        return {QStringLiteral("Hounds") + unit, 0, length, decimals, {}};
    }
    return {{}, 0, 0, 0, {}};
}

QStringList steppingItems()
{
    return {QStringLiteral("Stepped on deck"), QStringLiteral("Stepped on the keel")};
}

ChoiceSpec choiceSpec(StrengthChoice choice)
{
    switch (choice) {
    case StrengthChoice::LuffLoad:
        return {QStringLiteral("Luff load"),
                {QStringLiteral("Triangular (jib-headed sail)"), QStringLiteral("Uniform (gaff, lug or gunter sail)"),
                 QStringLiteral("From the sail plan")}};
    case StrengthChoice::MastType:
        return {QStringLiteral("Mast"), {QStringLiteral("Unstayed"), QStringLiteral("Stayed")}};
    case StrengthChoice::Stepping:
        return {QStringLiteral("Stayed masts"), steppingItems()};
    case StrengthChoice::Basis:
        return {QStringLiteral("Strength basis"),
                {QStringLiteral("5 % exclusion strength, mean stiffness"), QStringLiteral("Mean strength and stiffness")}};
    }
    return {{}, {}};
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
    if (index < 0 || index >= choiceSpec(choice).items.size())
        return;
    switch (choice) {
    case StrengthChoice::LuffLoad: inputs.luff = LuffShape(index); break;
    case StrengthChoice::MastType: inputs.mastType = MastType(index); break;
    case StrengthChoice::Stepping: inputs.stepping = Stepping(index); break;
    case StrengthChoice::Basis: inputs.basis = StrengthBasis(index); break;
    }
}

double shownValue(StrengthInput input, double internal, TextUnits units)
{
    if (quantityOf(input) == Quantity::Mass)
        return units.metric ? internal * KilogramsPerPound : internal;
    return internal * unitsPerInch(units);
}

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

std::optional<double> followedShare(StrengthInput input)
{
    switch (input) {
    case StrengthInput::Partners: return 0.10;
    case StrengthInput::Tack: return 0.20;
    case StrengthInput::Head: return 0.95;
    case StrengthInput::Spreaders: return 0.50;
    case StrengthInput::Hounds: return 1.00;
    default: return std::nullopt;
    }
}

} // namespace mastplan
