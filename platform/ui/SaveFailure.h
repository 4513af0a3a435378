#pragma once

#include "platform/files/SafeSave.h"

#include <QString>

class QWidget;

namespace platform {

class Services;

// Tells the user that a save, an export or a print to a file could not write
// `path`: the first line of `words` naming the file, the system's reason on
// the next, under the title of `words`, with an OK button and the
// exclamation icon.
void showSaveFailure(Services& services, QWidget* parent, const SaveFailureWords& words, const QString& path,
                     const QString& reason);

} // namespace platform
