#pragma once

#include <QString>

class QWidget;

namespace platform {
class Services;
}

namespace brastow {

// The one message for a file that could not be written, by a save or by a
// print to a file: the file's name and the system's reason.
void showSaveFailure(platform::Services& services, QWidget* parent, const QString& path, const QString& reason);

} // namespace brastow
