#pragma once

#include <QString>

#include <cmath>

namespace korvane::test {

// True when `value` shows as the printed figure: it lies within half a unit
// of the printed figure's last decimal.
inline bool matchesPrinted(double value, const QString& printed)
{
    const int dot = printed.indexOf(u'.');
    const int decimals = dot < 0 ? 0 : int(printed.size()) - dot - 1;
    const double halfUnit = 0.5 * std::pow(10.0, -decimals);
    return std::fabs(value - printed.toDouble()) <= halfUnit;
}

} // namespace korvane::test
