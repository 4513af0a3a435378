#include "SectionDocument.h"

#include "Services.h"

#include <QDir>
#include <QWidget>

namespace korvane {
namespace {

platform::FileDialogOptions OpenDialogOptions()
{
    return {QStringLiteral("All Files (*.*)|*.*|Mast Section Files (*.msc)|*.msc"), 2, QStringLiteral("msc"),
            platform::kReportExtensionDiffers};
}

platform::FileDialogOptions SaveDialogOptions()
{
    return {QStringLiteral("All Files (*.*)|*.*|Mast Files (*.msc)|*.msc"), 2, QStringLiteral("msc"),
            platform::kLongFileNames};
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
    if (choice.flags != 0) {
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
    services_.msgBox(window_, QStringLiteral("Cannot open this file. Wrong file type."), platform::kOkExclamation,
                     QStringLiteral("Open File Error"));
}

void SectionDocument::mnuSave_Click()
{
    if (fileIsOpen_ != 0)
        SaveFile();
    else
        services_.msgBox(window_, QStringLiteral("Cannot save file as no file open."), platform::kOkExclamation,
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
                     platform::kOkExclamation, SaveErrorTitle);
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
    const int answer = services_.msgBox(window_, QStringLiteral("Do you want to save this file?"),
                                        platform::kYesNoQuestion, QStringLiteral("Save File Prompt"));
    if (answer != platform::kResultYes)
        return true;
    if (fileIsOpen_ == 1)
        return SaveFile();
    return SaveAsFile() != SaveAsOutcome::Failed;
}

} // namespace korvane
