#include "DesktopState.h"

#include "platform/settings/InputSettings.h"

#include "platform/settings/InputStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace platform {

namespace {

// Beside the store of the remembered inputs, in the same folder.
QSettings stateFile()
{
    const QString folder = QFileInfo(InputStore::instance().filePath()).absolutePath();
    return QSettings(folder + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral("-desktop.ini"),
                     QSettings::IniFormat);
}

} // namespace

QString desktopState(const QString& key)
{
    if (!remembersInputs())
        return {};
    const QString value = stateFile().value(key).toString();
    // A place or a folder name is short; anything longer was not written here.
    return value.size() <= 4096 ? value : QString();
}

void setDesktopState(const QString& key, const QString& value)
{
    if (remembersInputs())
        stateFile().setValue(key, value);
}

} // namespace platform
