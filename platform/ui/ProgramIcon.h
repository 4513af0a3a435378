#pragma once

#include <QDir>
#include <QIcon>

namespace platform {

// A program's window icon: the renderings of its desktop icon that the build
// embeds as :/icons/<id>/<size>.png (cmake/ProgramIcon.cmake), one per size.
inline QIcon programIcon(const QString& id)
{
    QIcon icon;
    const QDir images(QStringLiteral(":/icons/") + id);
    for (const QString& name : images.entryList({QStringLiteral("*.png")}, QDir::Files))
        icon.addFile(images.filePath(name));
    return icon;
}

} // namespace platform
