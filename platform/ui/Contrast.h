#pragma once

#include <QColor>

namespace platform {

// The contrast ratio of two colours, from 1 (the same) to 21 (black on
// white), as accessibility guidelines define it.
double contrast(const QColor& a, const QColor& b);

// Whether `colour` is dark enough that light text reads better on it than
// dark text.
bool isDark(const QColor& colour);

// `colour` moved toward black (or white, on a dark background) by the least
// amount that makes it stand out from `background` by `ratio`; `colour`
// itself when it already does.
QColor readable(const QColor& colour, const QColor& background, double ratio);

} // namespace platform
