#pragma once

#include "platform/settings/InputSettings.h"
#include "platform/settings/InputStore.h"

#include <QTemporaryDir>

namespace testsupport {

// Remembers the plan windows' inputs, as the programs do, in a scratch folder
// instead of the user's settings, for as long as it lives.
struct SettingsSandbox {
    QTemporaryDir dir;
    SettingsSandbox()
    {
        platform::InputStore::instance().setFolder(dir.path());
        platform::rememberInputsBetweenRuns(true);
    }
    ~SettingsSandbox()
    {
        platform::rememberInputsBetweenRuns(false);
        platform::InputStore::instance().setFolder({});
    }
    SettingsSandbox(const SettingsSandbox&) = delete;
    SettingsSandbox& operator=(const SettingsSandbox&) = delete;

    // What a program that ends and starts again does: the inputs are
    // written, forgotten, and read again from the file when next asked for.
    static void restart() { platform::InputStore::instance().restart(); }
    // The settings file.
    static QString file() { return platform::InputStore::instance().filePath(); }
};

} // namespace testsupport
