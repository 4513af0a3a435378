#pragma once

#include "platform/files/SafeSave.h"
#include "platform/ui/Services.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

namespace platform {

// How an export placed through the save dialog ended.
struct ExportOutcome {
    bool cancelled = false; // the dialog was cancelled; nothing was written
    QString path;           // the file chosen
    QString reason;         // why the file could not be written; empty when it was

    bool failed() const { return !cancelled && !reason.isEmpty(); }
};

// Asks for a file through the save dialog, which asks before it takes the
// name of a file that exists, then makes the bytes and writes
// them there through a safe save, so a failed export keeps any earlier file.
// Bytes that come back empty could not be made: that fails with
// `emptyReason`, and nothing is written.
ExportOutcome exportThroughDialog(Services& services, QWidget* parent, const FileDialogOptions& options,
                                  const std::function<QByteArray()>& content, const QString& emptyReason,
                                  const SaveFileFactory& factory = defaultSaveFileFactory());

} // namespace platform
