#pragma once

#include <QString>

#include <cstdint>

namespace brastow {

// Conversion factors from the calculation's imperial units to the metric
// display, each applied in double precision at the moment of display.
inline constexpr double MillimetresPerInch = 25.4; // diameters
inline constexpr double CentimetresPerInch = 2.54; // lengths, centre of gravity
inline constexpr double SquareMetresPerSquareFoot = 0.0929;
inline constexpr double KilogramsPerPound = 0.4536;

// Texts of the results: a single value with 7 significant digits in inches or
// pounds, or its metric product (a double) with 15.
QString diameterText(float inches, std::int16_t unitsFlag);
QString centreOfGravityText(float inches, std::int16_t unitsFlag);
QString weightText(float pounds, std::int16_t unitsFlag);
// The hollow weight is the difference of two single weights: rounded to
// single once more for the imperial text, taken in double for the metric one.
QString hollowWeightText(float outerPounds, float borePounds, std::int16_t unitsFlag);

// Input box text as the scroll-bar handlers write it: a sign position, then
// the bar's value or, in metric display, the value times `metricFactor`
// (" 48", " .929").
QString barHandlerText(std::int16_t value, double metricFactor, std::int16_t unitsFlag);
// Input box text as unit switching writes it: plain digits, no sign position
// ("48", "0.929").
QString unitSwitchText(std::int16_t value, double metricFactor, std::int16_t unitsFlag);

} // namespace brastow
