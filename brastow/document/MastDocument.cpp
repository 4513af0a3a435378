#include "MastDocument.h"

#include "brastow/import/MastDesignImport.h"

#include <QDir>
#include <QWidget>

namespace brastow {
namespace {

const QString OpenErrorTitle = QStringLiteral("Open File Error.");

} // namespace

MastDocument::MastDocument(QWidget* window, platform::Services& services, const MastInputControls& controls)
        : window_(window),
          services_(services),
          controls_(controls)
{
}

platform::FileDialogOptions mastFileDialogOptions(platform::FileDialogFlags flags)
{
    return {QStringLiteral("Mast Files (*.mst)|*.mst"), 1, QStringLiteral("mst"), flags};
}

void MastDocument::OpenFile()
{
    choice_ = services_.showOpen(window_, mastFileDialogOptions(platform::FileDialogFlag::ReportExtensionDiffers));
    if (!choice_.accepted)
        return;
    openChosenFile();
}

void MastDocument::openPath(const QString& path)
{
    choice_ = platform::completeFileChoice(
        path, mastFileDialogOptions(platform::FileDialogFlag::ReportExtensionDiffers), true);
    openChosenFile();
}

void MastDocument::openChosenFile()
{
    if (choice_.flags.testFlag(platform::FileDialogFlag::ReportExtensionDiffers)) {
        WrongFileType();
        return;
    }
    if (!ReadFile())
        return;
    LoadInput();
}

void MastDocument::WrongFileType()
{
    services_.msgBox(window_, QStringLiteral("Cannot open this file.  Wrong file type!"),
                     platform::MessageStyle::OkExclamation, QStringLiteral("Open File Error."));
}

bool MastDocument::ReadFile()
{
    const MastFileRead read = readMastFile(choice_.fileName);
    if (!read.isRead()) {
        // Said as the stave schedule's import says it: a file that holds no
        // design (a picture named .mst) is named with what is wrong in it.
        QString reason = read.reason;
        if (read.status == platform::ItemFileRead::Status::Malformed) {
            reason = mastFileFault(read) + QLatin1Char('.');
            reason[0] = reason[0].toUpper();
        }
        services_.msgBox(
            window_,
            QStringLiteral("Cannot open the file \"%1\".\n%2").arg(QDir::toNativeSeparators(choice_.fileName), reason),
            platform::MessageStyle::OkExclamation, OpenErrorTitle);
        return false;
    }
    plan_.end();
    mastFileRecord_ = read.record;
    fileIsOpen_ = 1;
    documentPath_ = choice_.fileName;
    return true;
}

// Strictly in file order: each setting runs its control's handler before
// the next, so the length widens the masthead taper bar's range before the
// taper start is set, and that widens the foot taper bar's. The first value
// a control cannot take ends the loading there.
int MastDocument::applyUntilRefused(const MastFileRecord& record)
{
    for (int line = 0; line < MastFileLineCount; ++line) {
        const std::optional<std::int16_t> value = line == LineYachtType
            ? std::optional(record.yachtType)
            : record.items[static_cast<std::size_t>(line)].toInt16();
        if (!value || !applySetting(controls_, static_cast<MastFileLine>(line), *value))
            return line;
    }
    return -1;
}

bool MastDocument::applyRecord(const MastFileRecord& record) { return applyUntilRefused(record) < 0; }

void MastDocument::LoadInput()
{
    // Save now writes to this file whether or not every value applied, so
    // the caption names it either way.
    const int line = applyUntilRefused(mastFileRecord_);
    window_->setWindowTitle(choice_.fileTitle);
    if (line == LineYachtType) {
        loadStopped(mastFileRecord_.yachtTypeItem.line, mastFileRecord_.yachtTypeItem.shownText(),
                    refusalReason(controls_, LineYachtType));
    } else if (line >= 0) {
        const platform::FileItem& item = mastFileRecord_.items[static_cast<std::size_t>(line)];
        loadStopped(item.line, item.shownText(),
                    item.toInt16() ? refusalReason(controls_, static_cast<MastFileLine>(line)) : item.notInt16Reason());
    }
}

void MastDocument::loadStopped(int fileLine, const QString& text, const QString& why)
{
    services_.msgBox(window_,
                     QStringLiteral("Line %1 of \"%2\" cannot be set: \"%3\" %4.\n"
                                    "The values before it were applied, the rest were not.")
                         .arg(QString::number(fileLine), QDir::toNativeSeparators(documentPath_), text, why),
                     platform::MessageStyle::OkExclamation, OpenErrorTitle);
}

bool MastDocument::EndProgram()
{
    const platform::MessageResult answer =
        services_.msgBox(window_, QStringLiteral("Do you want to save this file?"),
                         platform::MessageStyle::YesNoCancelQuestion, QStringLiteral("Save file prompt."));
    if (answer == platform::MessageResult::Yes) {
        // A save that failed has told the user why; the program stays open so
        // the design can still be saved elsewhere. A cancelled dialog ends it.
        return fileIsOpen_ == 1 || plan_.isHeld() ? SaveFile() : SaveAsFile() != SaveAsResult::Failed;
    }
    if (answer != platform::MessageResult::No) {
        cancelExit_ = -1;
        return false;
    }
    return true;
}

} // namespace brastow
