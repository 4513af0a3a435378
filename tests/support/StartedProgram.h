#pragma once

// Either program's main window as main() starts it (its name, the bold
// caption font of the windows, the style, remembering inputs), shown, for
// the tests that must meet what the user meets. Only for tests that link
// both programs' window libraries.

#include "brastow/app/BrastowProgram.h"
#include "brastow/ui/MastsWindow.h"
#include "korvane/app/KorvaneProgram.h"
#include "korvane/ui/HollowMastsWindow.h"

#include <memory>

namespace testsupport {

inline std::unique_ptr<QWidget> startProgram(bool korvane, platform::Services& services)
{
    platform::setUpApplication(korvane ? korvane::program() : brastow::program());
    std::unique_ptr<QWidget> window;
    if (korvane)
        window = std::make_unique<korvane::HollowMastsWindow>(services);
    else
        window = std::make_unique<brastow::MastsWindow>(services);
    window->show();
    return window;
}

} // namespace testsupport
