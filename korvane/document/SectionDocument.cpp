#include "SectionDocument.h"

#include "platform/ui/SaveFailure.h"

#include "platform/ui/Services.h"

#include <QDir>
#include <QWidget>

namespace korvane {
namespace {

platform::FileDialogOptions openDialogOptions()
{
    return {QStringLiteral("All Files (*.*)|*.*|Mast Section Files (*.msc)|*.msc"), 2, QStringLiteral("msc"),
            platform::FileDialogFlag::ReportExtensionDiffers};
}

platform::FileDialogOptions saveDialogOptions()
{
    return {QStringLiteral("All Files (*.*)|*.*|Mast Files (*.msc)|*.msc"), 2, QStringLiteral("msc"),
            platform::FileDialogFlag::LongFileNames};
}

const QString OpenErrorTitle = QStringLiteral("Open File Error");

QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

SectionDocument::SectionDocument(QWidget* window, QWidget* client, platform::Services& services,
                                 const SectionInputs& inputs)
        : window_(window),
          client_(client),
          services_(services),
          inputs_(inputs)
{
}

void SectionDocument::mnuOpen_Click() { OpenFile(); }

void SectionDocument::OpenFile()
{
    const platform::FileChoice choice = services_.showOpen(window_, openDialogOptions());
    if (!choice.accepted)
        return;
    openChosenFile(choice);
}

void SectionDocument::openPath(const QString& path)
{
    openChosenFile(platform::completeFileChoice(path, openDialogOptions(), true));
}

void SectionDocument::openChosenFile(const platform::FileChoice& choice)
{
    if (choice.flags.testFlag(platform::FileDialogFlag::ReportExtensionDiffers)) {
        WrongFileType();
        return;
    }
    if (!ReadFile(choice.fileName))
        return;
    const std::optional<SectionApplyStop> stop = applySectionRecord(sectionFileRecord_, inputs_);
    // Save now writes to this file, whether or not every value applied, so
    // the caption names it either way.
    window_->setWindowTitle(choice.fileTitle);
    if (stop)
        applyStopped(*stop);
}

bool SectionDocument::ReadFile(const QString& path)
{
    const SectionFileRead read = readSectionFile(path);
    if (!read.isRead()) {
        // A file that holds no design (a picture named .msc) is named with
        // what is wrong in it, as one that cannot be read at all is.
        QString reason = read.reason;
        if (read.status == platform::ItemFileRead::Status::Malformed) {
            const platform::FileItem& last = read.refusedLast;
            reason = last.line > 0 ? QStringLiteral("Line %1, \"%2\", %3.")
                                         .arg(QString::number(last.line), last.shownText(), last.notInt16Reason())
                                   : QStringLiteral("It ends before its eighth line.");
        }
        services_.msgBox(window_, QStringLiteral("Cannot open file \"%1\".\n%2").arg(shownPath(path), reason),
                         platform::MessageStyle::OkExclamation, OpenErrorTitle);
        return false;
    }
    plan_.end();
    sectionFileRecord_ = read.record;
    fileIsOpen_ = 1;
    documentPath_ = path;
    return true;
}

void SectionDocument::applyStopped(const SectionApplyStop& stop)
{
    const platform::FileItem& item = sectionFileRecord_.items[static_cast<std::size_t>(stop.item)];
    services_.msgBox(window_,
                     QStringLiteral("Line %1 of \"%2\" cannot be set: \"%3\" %4.\n"
                                    "The values before it were applied, the rest were not.")
                         .arg(QString::number(item.line), shownPath(documentPath_), item.shownText(), stop.why),
                     platform::MessageStyle::OkExclamation, OpenErrorTitle);
}

void SectionDocument::WrongFileType()
{
    services_.msgBox(window_, QStringLiteral("Cannot open this file. Wrong file type."),
                     platform::MessageStyle::OkExclamation, QStringLiteral("Open File Error"));
}

void SectionDocument::mnuSave_Click()
{
    if (fileIsOpen_ != 0 || plan_.isHeld())
        SaveFile();
    else
        services_.msgBox(window_, QStringLiteral("Cannot save file as no file open."),
                         platform::MessageStyle::OkExclamation, QString::fromUtf8(SaveFailureWording.title));
}

void SectionDocument::mnuSaveAs_Click() { SaveAsFile(); }

// The new content goes to a temporary file beside the old one, which it
// replaces only once fully written, so a failed save keeps the earlier file.
// The user is told of the failure, since the design is not saved.
bool SectionDocument::SaveFile()
{
    if (plan_.isHeld())
        return plan_.save();
    QString reason;
    if (platform::saveFileSafely(documentPath_, sectionFileBytes(currentValues(inputs_)), &reason, saveFileFactory_))
        return true;
    platform::showSaveFailure(services_, window_, SaveFailureWording, documentPath_, reason);
    return false;
}

SectionDocument::SaveAsOutcome SectionDocument::SaveAsFile()
{
    const platform::FileChoice choice = services_.showSave(window_, saveDialogOptions());
    if (!choice.accepted)
        return SaveAsOutcome::Cancelled;
    // The design moves to the new file only once it is written there: after
    // a failure the caption and Save still name the file it is really in.
    QString reason;
    if (!platform::saveFileSafely(choice.fileName, sectionFileBytes(currentValues(inputs_)), &reason,
                                  saveFileFactory_)) {
        platform::showSaveFailure(services_, window_, SaveFailureWording, choice.fileName, reason);
        return SaveAsOutcome::Failed;
    }
    plan_.end();
    window_->setWindowTitle(choice.fileTitle);
    documentPath_ = choice.fileName;
    return SaveAsOutcome::Saved;
}

// The default printer is looked up at each Print; without one, the print
// dialog offers a file instead. A printer failure passes silently; a file
// that could not be written is reported as a failed save is.
void SectionDocument::mnuPrint_Click()
{
    const platform::PrintResult printed = services_.printFormOnDefaultPrinter(window_, client_);
    if (printed.fileFailed())
        platform::showSaveFailure(services_, window_, SaveFailureWording, printed.fileName, printed.reason);
}

bool SectionDocument::EndProgram()
{
    const platform::MessageResult answer =
        services_.msgBox(window_, QStringLiteral("Do you want to save this file?"),
                         platform::MessageStyle::YesNoQuestion, QStringLiteral("Save File Prompt"));
    if (answer != platform::MessageResult::Yes)
        return true;
    if (fileIsOpen_ == 1 || plan_.isHeld())
        return SaveFile();
    return SaveAsFile() != SaveAsOutcome::Failed;
}

} // namespace korvane
