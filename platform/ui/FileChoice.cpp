/*
 * Turns the path picked in a file dialog into a finished FileChoice, adding the default extension
 * where the name has none.
 */
#include "Services.h"

#include <QFileInfo>

namespace platform {

FileChoice completeFileChoice(const QString& chosenPath, const FileDialogOptions& options, bool forOpen)
{
    FileChoice choice;
    choice.accepted = true;
    choice.fileName = chosenPath;
    const QFileInfo typed(chosenPath);
    const bool hasExtension = typed.fileName().contains(QLatin1Char('.'));
    // "plan" with default "txt" becomes "plan.txt", but when opening, an existing file named just
    // "plan" is kept as typed.
    if (!hasExtension && !options.defaultExt.isEmpty() && !(forOpen && typed.exists()))
        choice.fileName += QLatin1Char('.') + options.defaultExt;
    const QFileInfo info(choice.fileName);
    choice.fileTitle = info.fileName();
    // Only an extension the user typed can differ; case is ignored, so "TXT" matches "txt".
    if (forOpen && (options.flags.testFlag(FileDialogFlag::ReportExtensionDiffers)) && hasExtension
        && info.suffix().compare(options.defaultExt, Qt::CaseInsensitive) != 0)
        choice.flags = FileDialogFlag::ReportExtensionDiffers;
    return choice;
}

} // namespace platform
