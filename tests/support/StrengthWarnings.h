#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// The warnings of brastow's first worked strength example, as the check
// words them: the solid unstayed mast's bending warnings with the partners
// diameter that reaches each target, and the stayed masts' weak panels.
inline QString brastowBelow25(const char* diameter = "3.616 in")
{
    return QStringLiteral("The solid unstayed mast's safety factor at 30° of heel is below 2.5. "
                          "A diameter of %1 at the partners reaches 2.5.")
        .arg(QString::fromUtf8(diameter));
}
inline QString brastowBelow18(const char* diameter)
{
    return QStringLiteral("The solid unstayed mast's safety factor at the largest righting moment is below 1.8. "
                          "A diameter of %1 at the partners reaches 1.8.")
        .arg(QString::fromUtf8(diameter));
}
inline const QStringList BrastowWeakPanels{"The solid stayed mast's weakest panel has a safety factor below 2.0.",
                                           "The hollow stayed mast's weakest panel has a safety factor below 2.0."};

} // namespace testsupport
