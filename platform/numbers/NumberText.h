#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace platform {

// Halfway rule, used by every routine below: a value is rounded from its exact
// binary value (not from a shorter decimal form), and a value lying exactly
// halfway between two candidates goes away from zero. So 0.5625 shows as
// "0.563" with three decimals and 23.8125 as "23.813", as a person rounding by
// hand would write them. The decimal separator is always a full stop,
// whatever the locale.

// x rounded to `significantDigits` significant digits, in plain decimal
// notation: "-" if negative, the integer digits ("0" below 1), and a full stop
// with the fractional digits only when the rounded value has a fraction, no
// trailing zeros. Never an exponent, blank or thousands separator.
// 0.9070454239845276 at 7 digits gives "0.9070454"; 2.4000000953674316 gives "2.4".
QString DecimalText(double x, int significantDigits);

// A whole number, exactly: 48 gives "48".
QString DecimalText(int wholeNumber);

// The text with a sign position: a blank for zero or more, "-" for negative,
// then the digits. A double is rounded to 15 significant digits, and a value
// below 1 loses its leading zero: 0.929 gives " .929", 0 gives " 0".
QString SpacedText(double x);
QString SpacedText(int wholeNumber);

// Number formatting with a pattern of the form "0", "0.0", "0.000", ...: at
// least one digit before the separator and exactly as many after it as the
// pattern has zeros there. No thousands separators. A result that rounds to
// zero shows no minus sign.
QString formatNumber(double x, QStringView pattern);

// The same with the number of decimals given directly.
QString fixedText(double x, int decimals);

// A plain decimal number: digits with at most one point and an optional
// sign, blanks around it; no exponent, no thousands separators, no words
// such as "inf". Nothing for any other text.
std::optional<double> plainDecimal(const QString& text);

} // namespace platform
