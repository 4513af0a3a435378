#pragma once

#include "platform/settings/InputSettings.h"

#include <QSettings>
#include <QTemporaryDir>

namespace testsupport {

// Remembers the plan windows' inputs, as the programs do, in a scratch folder
// instead of the user's settings, for as long as it lives.
struct SettingsSandbox {
    QTemporaryDir dir;
    SettingsSandbox()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        platform::rememberInputsBetweenRuns(true);
    }
    ~SettingsSandbox() { platform::rememberInputsBetweenRuns(false); }
    SettingsSandbox(const SettingsSandbox&) = delete;
    SettingsSandbox& operator=(const SettingsSandbox&) = delete;
};

} // namespace testsupport
