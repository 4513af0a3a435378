/*
 * Formats calculated results and input box values, picking imperial or metric by the units flag.
 * Diameters, centres of gravity and weights share one helper; the hollow weight subtracts its two
 * weights before following the same pattern. The input box texts scale a bar's whole number
 * instead.
 */
#include "MastTexts.h"

#include "platform/numbers/NumberText.h"
#include "platform/numbers/Rounding.h"

namespace brastow {
namespace {

constexpr int SingleDigits = 7;
constexpr int DoubleDigits = 15;

QString resultText(float imperial, double metricFactor, std::int16_t unitsFlag)
{
    // Exactly 1 selects metric; any other flag value gives the imperial text. With factor 25.4, 10
    // inches becomes 254.
    if (unitsFlag == 1)
        return platform::DecimalText(static_cast<double>(imperial) * metricFactor, DoubleDigits);
    return platform::DecimalText(imperial, SingleDigits);
}

} // namespace

QString diameterText(float inches, std::int16_t unitsFlag) { return resultText(inches, MillimetresPerInch, unitsFlag); }

QString centreOfGravityText(float inches, std::int16_t unitsFlag)
{
    return resultText(inches, CentimetresPerInch, unitsFlag);
}

QString weightText(float pounds, std::int16_t unitsFlag) { return resultText(pounds, KilogramsPerPound, unitsFlag); }

QString hollowWeightText(float outerPounds, float borePounds, std::int16_t unitsFlag)
{
    // Both weights are widened before subtracting, so the metric product below starts from a
    // difference not yet rounded to single.
    const double difference = static_cast<double>(outerPounds) - static_cast<double>(borePounds);
    if (unitsFlag == 1)
        return platform::DecimalText(difference * KilogramsPerPound, DoubleDigits);
    return platform::DecimalText(platform::single(difference), SingleDigits);
}

QString barHandlerText(std::int16_t value, double metricFactor, std::int16_t unitsFlag)
{
    if (unitsFlag == 1)
        return platform::SpacedText(value * metricFactor);
    return platform::SpacedText(static_cast<int>(value));
}

QString unitSwitchText(std::int16_t value, double metricFactor, std::int16_t unitsFlag)
{
    if (unitsFlag == 1)
        return platform::DecimalText(value * metricFactor, DoubleDigits);
    return platform::DecimalText(static_cast<int>(value));
}

} // namespace brastow
