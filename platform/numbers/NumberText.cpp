#include "NumberText.h"

#include <QByteArrayView>
#include <QLocale>
#include <QVarLengthArray>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace platform {
namespace {

// True when x lies exactly halfway between two neighbours at `decimals`
// decimal places (a negative count rounds to tens, hundreds, ...).
bool isExactTie(double x, int decimals)
{
    const double a = std::fabs(x);
    if (a == 0.0 || !std::isfinite(a))
        return false;
    if (decimals >= 0) {
        // a = mantissa * 2^exponent with an odd mantissa; a * 2 * 10^decimals is
        // an odd integer exactly when the powers of two cancel.
        int e = 0;
        const double m = std::frexp(a, &e);
        auto mantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
        const int zeros = std::countr_zero(mantissa);
        return (e - 53) + zeros + 1 + decimals == 0;
    }
    if (decimals < -22 || a != std::floor(a))
        return false;
    const double step = std::pow(10.0, -decimals); // exact up to 10^22
    return std::fmod(a, step) == step / 2;
}

// Moves an exact tie one ulp away from zero so that the correctly rounding
// (ties to even) formatter below rounds it away from zero instead.
double awayFromZeroAtTie(double x, int decimals)
{
    if (!isExactTie(x, decimals))
        return x;
    return std::nextafter(x, std::copysign(std::numeric_limits<double>::infinity(), x));
}

std::string toChars(double x, std::chars_format format, int precision)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, format, precision);
    return std::string(buffer, result.ptr);
}

// Decimal exponent of the leading digit of a finite, non-zero x.
int leadingExponent(double x)
{
    const std::string s = toChars(std::fabs(x), std::chars_format::scientific, 20);
    return std::atoi(s.c_str() + s.find('e') + 1);
}

QString nonFiniteText(double x)
{
    return std::isnan(x) ? QStringLiteral("NaN") : (x < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity"));
}

// Plain decimal text of x at n significant digits; `leadingZero` false drops
// the 0 before the full stop of a value below 1.
QString significantText(double x, int n, bool leadingZero)
{
    if (!std::isfinite(x))
        return nonFiniteText(x);
    if (x == 0.0)
        return QStringLiteral("0");
    n = std::max(1, n);
    const double rounded = awayFromZeroAtTie(x, n - 1 - leadingExponent(x));
    const std::string sci = toChars(std::fabs(rounded), std::chars_format::scientific, n - 1);
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (sci[i] != '.')
            digits += sci[i];
    const int exponent = std::atoi(sci.c_str() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = x < 0 ? "-" : "";
    if (exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            text += digits + std::string(integerDigits - digits.size(), '0');
        } else {
            text += digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
        }
    } else {
        text += leadingZero ? "0." : ".";
        text += std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return QString::fromStdString(text);
}

} // namespace

QString DecimalText(double x, int significantDigits) { return significantText(x, significantDigits, true); }

QString DecimalText(int wholeNumber) { return QString::number(wholeNumber); }

QString SpacedText(double x)
{
    const QString digits = significantText(std::fabs(x), 15, false);
    return (x < 0 ? QLatin1Char('-') : QLatin1Char(' ')) + digits;
}

QString SpacedText(int wholeNumber)
{
    return (wholeNumber < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(std::abs(wholeNumber));
}

QString fixedText(double x, int decimals)
{
    if (!std::isfinite(x))
        return nonFiniteText(x);
    decimals = std::clamp(decimals, 0, 30);
    std::string text = toChars(awayFromZeroAtTie(x, decimals), std::chars_format::fixed, decimals);
    if (text.front() == '-' && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return QString::fromStdString(text);
}

QString formatNumber(double x, QStringView pattern)
{
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : static_cast<int>(pattern.size() - point - 1);
    return fixedText(x, decimals);
}

std::optional<double> plainDecimal(const QString& text)
{
    // Checked by hand rather than by a regular expression: every table cell
    // is read through here on each edit and each switch of units.
    const QString trimmed = text.trimmed();
    const qsizetype size = trimmed.size();
    auto isDigit = [&](qsizetype i) { return trimmed[i] >= u'0' && trimmed[i] <= u'9'; };
    qsizetype i = 0;
    if (i < size && (trimmed[i] == u'+' || trimmed[i] == u'-'))
        ++i;
    const qsizetype integerStart = i;
    while (i < size && isDigit(i))
        ++i;
    const bool integerDigits = i > integerStart;
    bool fractionDigits = false;
    if (i < size && trimmed[i] == u'.') {
        const qsizetype fractionStart = ++i;
        while (i < size && isDigit(i))
            ++i;
        fractionDigits = i > fractionStart;
    }
    if (i != size || !(integerDigits || fractionDigits))
        return std::nullopt;
    // The text is ASCII now: read as bytes, it gives what the C locale reads,
    // without the locale's tokenizing of each character.
    QVarLengthArray<char, 64> ascii(size);
    for (qsizetype k = 0; k < size; ++k)
        ascii[k] = char(trimmed[k].unicode());
    bool ok = false;
    const double value = QByteArrayView(ascii.data(), size).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace platform
