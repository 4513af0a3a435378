#pragma once

#include <QDir>
#include <QIcon>

class QWidget;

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

// Makes programIcon(id) the application's window icon once `window` has
// drawn its first frame (or after a second if it is not shown on screen by
// then), so that decoding the images does not hold up the first frame.
// Call after window.show().
void setProgramIconOnceDrawn(QWidget& window, const QString& id);

} // namespace platform
