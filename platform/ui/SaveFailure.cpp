/*
 * Shows a failed write as a message box; the path fills the heading before the reason is appended,
 * so a "%1" in the reason stays untouched.
 */
#include "SaveFailure.h"

#include "Services.h"

#include <QDir>

namespace platform {

void showSaveFailure(Services& services, QWidget* parent, const SaveFailureWords& words, const QString& path,
                     const QString& reason)
{
    const QString heading = QString::fromUtf8(words.heading).arg(QDir::toNativeSeparators(path));
    services.msgBox(parent, heading + QLatin1Char('\n') + reason, MessageStyle::OkExclamation,
                    QString::fromUtf8(words.title));
}

} // namespace platform
