#include "Fonts.h"

#include <QStringList>

namespace platform {

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("System"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
}

static QFont named(const char* family, double points, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont systemFont() { return named("System", 9.75, true); }
QFont sansSerifFont() { return named("MS Sans Serif", 8.25, false); }
QFont titleFont() { return named("Times New Roman", 18, true); }

QFont narrowSystemFont(int stretch)
{
    QFont font = systemFont();
    font.setStretch(stretch);
    return font;
}

} // namespace platform
