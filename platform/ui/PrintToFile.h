#pragma once

#include "platform/ui/Services.h"

class QPrinter;

namespace platform {

// Prints `paint` on `printer`, whose output is a file, the way a save
// writes a file: a name that is not a regular file is refused before
// anything opens it, and the printed document then replaces the file through
// the safe save (a temporary file in the same folder, checked and synced,
// then moved over it). On failure the earlier file stays as it was, nothing
// is left beside it, and the result names the file and the system's reason.
// A document that could not be drawn fails without a reason.
PrintResult printToFile(QPrinter& printer, const DocumentPainter& paint);

} // namespace platform
