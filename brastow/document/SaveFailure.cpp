/*
 * Shows a failed write as an exclamation message box on the given parent, worded from the path and
 * the reason.
 */
#include "SaveFailure.h"

#include "platform/files/SafeSave.h"
#include "platform/ui/Services.h"

namespace brastow {

void showSaveFailure(platform::Services& services, QWidget* parent, const QString& path, const QString& reason)
{
    services.msgBox(parent, platform::cannotSaveMessage(path, reason), platform::MessageStyle::OkExclamation,
                    QStringLiteral("Save File Error."));
}

} // namespace brastow
