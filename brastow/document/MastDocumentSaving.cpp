#include "MastDocument.h"

#include <QDir>
#include <QWidget>

namespace brastow {

void MastDocument::mnuSave_Click()
{
    if (ended_)
        return;
    if (FileIsOpen != 0) {
        SaveFile();
        return;
    }
    services_.msgBox(window_, QStringLiteral("Cannot save as no file open."), platform::MessageStyle::OkExclamation,
                     QStringLiteral("Save File Error."));
}

bool MastDocument::SaveFile()
{
    // The earlier file is replaced only once the new content is completely
    // written, so a failed save never leaves it emptied.
    QString reason;
    if (platform::SaveFileSafely(DocumentPath, MastFileBytes(CurrentSettings(controls_)), &reason, saveFileFactory_))
        return true;
    services_.msgBox(window_,
                     QStringLiteral("Cannot save the file \"%1\".\n%2").arg(QDir::toNativeSeparators(DocumentPath), reason),
                     platform::MessageStyle::OkExclamation, QStringLiteral("Save File Error."));
    return false;
}

MastDocument::SaveAsResult MastDocument::SaveAsFile()
{
    if (ended_)
        return SaveAsResult::Cancelled;
    choice_ = services_.showSave(window_, MastFileDialogOptions(platform::FileDialogFlag::LongFileNames));
    if (!choice_.accepted)
        return SaveAsResult::Cancelled;
    window_->setWindowTitle(choice_.fileTitle);
    DocumentPath = choice_.fileName;
    return SaveFile() ? SaveAsResult::Saved : SaveAsResult::Failed;
}

} // namespace brastow
