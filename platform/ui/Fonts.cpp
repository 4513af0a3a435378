/*
 * Builds each font from a family name, a point size and a weight; narrowSystemFont takes
 * systemFont and changes only its stretch, so the two stay alike otherwise.
 */
#include "Fonts.h"

namespace platform {

static QFont named(const char* family, double points, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont systemFont() { return named("Liberation Sans", 9.75, true); }
QFont sansSerifFont() { return named("Liberation Sans", 8.25, false); }
QFont titleFont() { return named("Liberation Serif", 18, true); }

QFont narrowSystemFont(int stretch)
{
    QFont font = systemFont();
    font.setStretch(stretch);
    return font;
}

} // namespace platform
