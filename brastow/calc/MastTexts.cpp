#include "MastTexts.h"

#include "NumberText.h"
#include "Rounding.h"

namespace brastow {
namespace {

constexpr int SingleDigits = 7;
constexpr int DoubleDigits = 15;

QString ResultText(float imperial, double metricFactor, std::int16_t unitsFlag)
{
    if (unitsFlag == 1)
        return platform::DecimalText(static_cast<double>(imperial) * metricFactor, DoubleDigits);
    return platform::DecimalText(imperial, SingleDigits);
}

} // namespace

QString DiameterText(float inches, std::int16_t unitsFlag)
{
    return ResultText(inches, MillimetresPerInch, unitsFlag);
}

QString CentreOfGravityText(float inches, std::int16_t unitsFlag)
{
    return ResultText(inches, CentimetresPerInch, unitsFlag);
}

QString WeightText(float pounds, std::int16_t unitsFlag)
{
    return ResultText(pounds, KilogramsPerPound, unitsFlag);
}

QString HollowWeightText(float outerPounds, float borePounds, std::int16_t unitsFlag)
{
    const double difference = static_cast<double>(outerPounds) - static_cast<double>(borePounds);
    if (unitsFlag == 1)
        return platform::DecimalText(difference * KilogramsPerPound, DoubleDigits);
    return platform::DecimalText(platform::Single(difference), SingleDigits);
}

QString BarHandlerText(std::int16_t value, double metricFactor, std::int16_t unitsFlag)
{
    if (unitsFlag == 1)
        return platform::SpacedText(value * metricFactor);
    return platform::SpacedText(static_cast<int>(value));
}

QString UnitSwitchText(std::int16_t value, double metricFactor, std::int16_t unitsFlag)
{
    if (unitsFlag == 1)
        return platform::DecimalText(value * metricFactor, DoubleDigits);
    return platform::DecimalText(static_cast<int>(value));
}

} // namespace brastow
