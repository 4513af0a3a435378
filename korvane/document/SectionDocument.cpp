#include "SectionDocument.h"

#include "Services.h"

#include <QDir>
#include <QWidget>

namespace korvane {
namespace {

platform::FileDialogOptions OpenDialogOptions()
{
    return {QStringLiteral("All Files (*.*)|*.*|Mast Section Files (*.msc)|*.msc"), 2, QStringLiteral("msc"),
            platform::FileDialogFlag::ReportExtensionDiffers};
}

platform::FileDialogOptions SaveDialogOptions()
{
    return {QStringLiteral("All Files (*.*)|*.*|Mast Files (*.msc)|*.msc"), 2, QStringLiteral("msc"),
            platform::FileDialogFlag::LongFileNames};
}

const QString SaveErrorTitle = QStringLiteral("Save File Error");

} // namespace

SectionDocument::SectionDocument(QWidget* window, QWidget* client, platform::Services& services,
                                 const SectionInputs& inputs)
    : window_(window), client_(client), services_(services), inputs_(inputs)
{
}

void SectionDocument::mnuOpen_Click() { OpenFile(); }

void SectionDocument::OpenFile()
{
    const platform::FileChoice choice = services_.showOpen(window_, OpenDialogOptions());
    if (!choice.accepted)
        return;
    if (choice.flags.testFlag(platform::FileDialogFlag::ReportExtensionDiffers)) {
        WrongFileType();
        return;
    }
    if (!ReadFile(choice.fileName))
        return;
    if (ApplySectionRecord(sectionFileRecord_, inputs_))
        window_->setWindowTitle(choice.fileTitle);
}

bool SectionDocument::ReadFile(const QString& path)
{
    const std::optional<SectionFileRecord> record = ReadSectionFile(path);
    if (!record)
        return false;
    sectionFileRecord_ = *record;
    fileIsOpen_ = 1;
    documentPath_ = path;
    return true;
}

void SectionDocument::WrongFileType()
{
    services_.msgBox(window_, QStringLiteral("Cannot open this file. Wrong file type."), platform::MessageStyle::OkExclamation,
                     QStringLiteral("Open File Error"));
}

void SectionDocument::mnuSave_Click()
{
    if (fileIsOpen_ != 0)
        SaveFile();
    else
        services_.msgBox(window_, QStringLiteral("Cannot save file as no file open."), platform::MessageStyle::OkExclamation,
                         SaveErrorTitle);
}

void SectionDocument::mnuSaveAs_Click() { SaveAsFile(); }

// The new content goes to a temporary file beside the old one, which it
// replaces only once fully written, so a failed save keeps the earlier file.
// The user is told of the failure, since the design is not saved.
bool SectionDocument::SaveFile()
{
    QString reason;
    if (platform::SaveFileSafely(documentPath_, SectionFileBytes(CurrentValues(inputs_)), &reason, saveFileFactory_))
        return true;
    services_.msgBox(window_,
                     QStringLiteral("Cannot save file \"%1\".\n%2").arg(QDir::toNativeSeparators(documentPath_), reason),
                     platform::MessageStyle::OkExclamation, SaveErrorTitle);
    return false;
}

SectionDocument::SaveAsOutcome SectionDocument::SaveAsFile()
{
    const platform::FileChoice choice = services_.showSave(window_, SaveDialogOptions());
    if (!choice.accepted)
        return SaveAsOutcome::Cancelled;
    window_->setWindowTitle(choice.fileTitle);
    documentPath_ = choice.fileName;
    return SaveFile() ? SaveAsOutcome::Saved : SaveAsOutcome::Failed;
}

void SectionDocument::mnuPrint_Click() { services_.printForm(client_); }

bool SectionDocument::EndProgram()
{
    const platform::MessageResult answer = services_.msgBox(window_, QStringLiteral("Do you want to save this file?"),
                                        platform::MessageStyle::YesNoQuestion, QStringLiteral("Save File Prompt"));
    if (answer != platform::MessageResult::Yes)
        return true;
    if (fileIsOpen_ == 1)
        return SaveFile();
    return SaveAsFile() != SaveAsOutcome::Failed;
}

} // namespace korvane
