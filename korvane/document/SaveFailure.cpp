/*
 * Reports a failed save in a message box that names the file and the reason.
 */
#include "SaveFailure.h"

#include "platform/ui/Services.h"

#include <QDir>

namespace korvane {

void showSaveFailure(platform::Services& services, QWidget* parent, const QString& path, const QString& reason)
{
    // Both texts go into one arg call, so a "%2" inside the path is not taken for a place marker.
    services.msgBox(parent, QStringLiteral("Cannot save file \"%1\".\n%2").arg(QDir::toNativeSeparators(path), reason),
                    platform::MessageStyle::OkExclamation, QStringLiteral("Save File Error"));
}

} // namespace korvane
