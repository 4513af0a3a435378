#include "FileExport.h"

namespace platform {

ExportOutcome exportThroughDialog(Services& services, QWidget* parent, const FileDialogOptions& options,
                                  const std::function<QByteArray()>& content, const QString& emptyReason,
                                  const SaveFileFactory& factory)
{
    // An export replaces only the file the user agreed to replace.
    FileDialogOptions asked = options;
    asked.flags |= FileDialogFlag::ConfirmOverwrite;
    const FileChoice choice = services.showSave(parent, asked);
    ExportOutcome outcome;
    if (!choice.accepted) {
        outcome.cancelled = true;
        return outcome;
    }
    outcome.path = choice.fileName;
    const QByteArray bytes = content();
    if (bytes.isEmpty())
        outcome.reason = emptyReason;
    else
        saveFileSafely(choice.fileName, bytes, &outcome.reason, factory); // names a reason whenever it fails
    return outcome;
}

} // namespace platform
