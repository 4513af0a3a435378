#include "MastDocument.h"

#include <QDir>
#include <QWidget>

namespace brastow {
namespace {

const QString OpenErrorTitle = QStringLiteral("Open File Error.");

} // namespace

MastDocument::MastDocument(QWidget* window, platform::Services& services, const MastInputControls& controls,
                           std::function<void()> endProgram)
    : window_(window), services_(services), controls_(controls), endProgram_(std::move(endProgram))
{
}

platform::FileDialogOptions MastFileDialogOptions(platform::FileDialogFlags flags)
{
    return {QStringLiteral("Mast Files (*.mst)|*.mst"), 1, QStringLiteral("mst"), flags};
}

void MastDocument::OpenFile()
{
    if (ended_)
        return;
    choice_ = services_.showOpen(window_, MastFileDialogOptions(platform::FileDialogFlag::ReportExtensionDiffers));
    if (!choice_.accepted)
        return;
    OpenChosenFile();
}

void MastDocument::OpenPath(const QString& path)
{
    if (ended_)
        return;
    choice_ = platform::CompleteFileChoice(path, MastFileDialogOptions(platform::FileDialogFlag::ReportExtensionDiffers), true);
    OpenChosenFile();
}

void MastDocument::OpenChosenFile()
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
    services_.msgBox(window_, QStringLiteral("Cannot open this file.  Wrong file type!"), platform::MessageStyle::OkExclamation,
                     QStringLiteral("Open File Error."));
}

bool MastDocument::ReadFile()
{
    const MastFileRead read = ReadMastFile(choice_.fileName);
    if (!read.isRead()) {
        // A file that reads but holds no design ends silently, as it always
        // has; one that cannot be read at all is named with the reason.
        if (read.status != platform::ItemFileRead::Status::Malformed)
            services_.msgBox(window_,
                             QStringLiteral("Cannot open the file \"%1\".\n%2")
                                 .arg(QDir::toNativeSeparators(choice_.fileName), read.reason),
                             platform::MessageStyle::OkExclamation, OpenErrorTitle);
        return false;
    }
    Record = read.record;
    FileIsOpen = 1;
    DocumentPath = choice_.fileName;
    return true;
}

void MastDocument::LoadInput()
{
    // Strictly in file order: each setting runs its control's handler before
    // the next, so the length widens the masthead taper bar's range before
    // the taper start is set, and that widens the foot taper bar's. The first
    // value a control cannot take ends the loading there. Save now writes to
    // this file either way, so the caption names it either way.
    for (int line = 0; line < MastFileLineCount; ++line) {
        if (line == LineYachtType) {
            if (!ApplySetting(controls_, LineYachtType, Record.yachtType)) {
                window_->setWindowTitle(choice_.fileTitle);
                LoadStopped(Record.yachtTypeItem.line, Record.yachtTypeItem.shownText(),
                            RefusalReason(controls_, LineYachtType));
                return;
            }
            continue;
        }
        const platform::FileItem& item = Record.items[static_cast<std::size_t>(line)];
        const std::optional<std::int16_t> value = item.toInt16();
        if (!value || !ApplySetting(controls_, static_cast<MastFileLine>(line), *value)) {
            window_->setWindowTitle(choice_.fileTitle);
            LoadStopped(item.line, item.shownText(),
                        value ? RefusalReason(controls_, static_cast<MastFileLine>(line)) : item.notInt16Reason());
            return;
        }
    }
    window_->setWindowTitle(choice_.fileTitle);
}

void MastDocument::LoadStopped(int fileLine, const QString& text, const QString& why)
{
    services_.msgBox(window_,
                     QStringLiteral("Line %1 of \"%2\" cannot be set: \"%3\" %4.\n"
                                    "The values before it were applied, the rest were not.")
                         .arg(QString::number(fileLine), QDir::toNativeSeparators(DocumentPath), text, why),
                     platform::MessageStyle::OkExclamation, OpenErrorTitle);
}

void MastDocument::EndProgram()
{
    if (ended_)
        return;
    const platform::MessageResult answer = services_.msgBox(window_, QStringLiteral("Do you want to save this file?"),
                                        platform::MessageStyle::YesNoCancelQuestion, QStringLiteral("Save file prompt."));
    if (answer == platform::MessageResult::Yes) {
        // A save that failed has told the user why; the program stays open so
        // the design can still be saved elsewhere. A cancelled dialog ends it.
        const bool failed = FileIsOpen == 1 ? !SaveFile() : SaveAsFile() == SaveAsResult::Failed;
        if (failed)
            return;
    } else if (answer != platform::MessageResult::No) {
        CancelExit = -1;
        return;
    }
    EndNow();
}

void MastDocument::EndNow()
{
    ended_ = true;
    if (endProgram_)
        endProgram_();
}

void MastDocument::Form_Unload(std::int16_t& cancel)
{
    cancel = 0;
    if (ended_)
        return;
    EndProgram();
    // Ending is decided by the answer of this prompt, not by a Cancel left
    // from an earlier one.
    cancel = ended_ ? 0 : -1;
}

} // namespace brastow
