/*
 * Measures how well two colours stand apart and, where they don't, shifts one toward black or
 * white until they do. Both contrast and isDark rest on luminance, and readable uses them to pick
 * a direction and to test each step.
 */
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Relative luminance of a colour, as accessibility guidelines define it.
double luminance(const QColor& c)
{
    auto linear = [](double s) { return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

} // namespace

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// At 0.18 black and white stand out about equally: white gives 1.05 / 0.23 = 4.57, black 0.23 /
// 0.05 = 4.6.
bool isDark(const QColor& colour) { return luminance(colour) <= 0.18; }

QColor readable(const QColor& colour, const QColor& background, double ratio)
{
    if (contrast(colour, background) >= ratio)
        return colour;
    const QColor end = isDark(background) ? QColor(Qt::white) : QColor(Qt::black);
    constexpr int steps = 64;
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QColor c = QColor::fromRgbF(colour.redF() + (end.redF() - colour.redF()) * t,
                                          colour.greenF() + (end.greenF() - colour.greenF()) * t,
                                          colour.blueF() + (end.blueF() - colour.blueF()) * t);
        if (contrast(c, background) >= ratio)
            return c;
    }
    // Reached when even pure black or white misses the ratio, so the result can fall short of it.
    return end;
}

} // namespace platform
