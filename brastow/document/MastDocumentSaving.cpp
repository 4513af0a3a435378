#include "MastDocument.h"

#include "SaveFailure.h"

#include <QDir>
#include <QWidget>

namespace brastow {

void MastDocument::mnuSave_Click()
{
    if (fileIsOpen_ != 0 || plan_.isHeld()) {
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
    if (plan_.isHeld())
        return plan_.save();
    QString reason;
    if (platform::saveFileSafely(documentPath_, mastFileBytes(currentSettings(controls_)), &reason, saveFileFactory_))
        return true;
    showSaveFailure(services_, window_, documentPath_, reason);
    return false;
}

MastDocument::SaveAsResult MastDocument::SaveAsFile()
{
    choice_ = services_.showSave(window_, mastFileDialogOptions(platform::FileDialogFlag::LongFileNames));
    if (!choice_.accepted)
        return SaveAsResult::Cancelled;
    plan_.end();
    window_->setWindowTitle(choice_.fileTitle);
    documentPath_ = choice_.fileName;
    return SaveFile() ? SaveAsResult::Saved : SaveAsResult::Failed;
}

} // namespace brastow
