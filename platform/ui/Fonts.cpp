#include "Fonts.h"

#include <QStringList>

namespace platform {

void InstallFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("System"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
}

static QFont Named(const char* family, double points, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont SystemFont() { return Named("System", 9.75, true); }
QFont SansSerifFont() { return Named("MS Sans Serif", 8.25, false); }
QFont TitleFont() { return Named("Times New Roman", 18, true); }

QFont NarrowSystemFont(int stretch)
{
    QFont font = SystemFont();
    font.setStretch(stretch);
    return font;
}

} // namespace platform
