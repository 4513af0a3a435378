#pragma once

#include <QString>

namespace platform {

// The program's own desktop state, apart from the inputs a plan file holds:
// where each plan window was left and the folder the file dialogs last
// left, kept between runs while inputs are remembered (in
// <program>-desktop.ini beside the inputs' store); empty when none is kept.
QString desktopState(const QString& key);
void setDesktopState(const QString& key, const QString& value);

} // namespace platform
