#include "MastDocument.h"

#include "platform/ui/SaveFailure.h"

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
                     QString::fromUtf8(SaveFailureWording.title));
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
    platform::showSaveFailure(services_, window_, SaveFailureWording, documentPath_, reason);
    return false;
}

MastDocument::SaveAsResult MastDocument::SaveAsFile()
{
    const platform::FileChoice choice =
        services_.showSave(window_, mastFileDialogOptions(platform::FileDialogFlag::LongFileNames));
    if (!choice.accepted)
        return SaveAsResult::Cancelled;
    // The design moves to the new file only once it is written there: after
    // a failure the caption and Save still name the file it is really in.
    QString reason;
    if (!platform::saveFileSafely(choice.fileName, mastFileBytes(currentSettings(controls_)), &reason,
                                  saveFileFactory_)) {
        platform::showSaveFailure(services_, window_, SaveFailureWording, choice.fileName, reason);
        return SaveAsResult::Failed;
    }
    choice_ = choice;
    plan_.end();
    window_->setWindowTitle(choice_.fileTitle);
    documentPath_ = choice_.fileName;
    return SaveAsResult::Saved;
}

} // namespace brastow
