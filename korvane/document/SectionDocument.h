#pragma once

#include "platform/files/HeldFile.h"
#include "platform/files/SafeSave.h"
#include "korvane/format/SectionFile.h"
#include "SectionInputs.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

class QWidget;

namespace platform {
class Services;
struct FileChoice;
} // namespace platform

namespace korvane {

// korvane's message for a file that a save or a print to a file could not
// write.
inline constexpr platform::SaveFailureWords SaveFailureWording{platform::CannotSaveTheFile, "Save File Error"};

// The File menu's commands of the sections window and its document state.
// `window` gets the caption and parents the dialogs; `client` is the area
// whose image Print sends to the printer.
class SectionDocument {
public:
    SectionDocument(QWidget* window, QWidget* client, platform::Services& services, const SectionInputs& inputs);
    SectionDocument(const SectionDocument&) = delete;
    SectionDocument& operator=(const SectionDocument&) = delete;

    void mnuOpen_Click();
    // Open of a given path, through everything Open runs after its dialog:
    // the path is completed and type-checked as the dialog would report it.
    void openPath(const QString& path);
    void mnuSave_Click();
    void mnuSaveAs_Click();
    // Prints the client area's image; a printer failure passes silently.
    void mnuPrint_Click();
    // Exit's question and the save it asks for. True when the program may end:
    // after No, after a save, or after the save dialog was cancelled; false
    // when a save was asked for and failed, so the user can save elsewhere.
    bool EndProgram();

    // 0 until a section file has been read to its end, then 1.
    std::int16_t FileIsOpen() const { return fileIsOpen_; }
    // The path Save writes to; empty until a complete read or a confirmed Save As.
    const QString& DocumentPath() const { return documentPath_; }

    void setSaveFileFactory(platform::SaveFileFactory factory) { saveFileFactory_ = std::move(factory); }

    // A plan file open in the design file's place: Save, and the save Exit
    // asks for, write it through `save`, until a design file is opened or
    // saved as, which ends it and runs `ended`.
    void holdPlanFile(std::function<bool()> save, std::function<void()> ended)
    {
        plan_.hold(std::move(save), std::move(ended));
    }

private:
    enum class SaveAsOutcome { Saved, Cancelled, Failed };

    void OpenFile();
    void openChosenFile(const platform::FileChoice& choice);
    bool ReadFile(const QString& path);
    void applyStopped(const SectionApplyStop& stop);
    void WrongFileType();
    bool SaveFile();
    SaveAsOutcome SaveAsFile();

    QWidget* window_;
    QWidget* client_;
    platform::Services& services_;
    SectionInputs inputs_;
    platform::SaveFileFactory saveFileFactory_ = platform::defaultSaveFileFactory();

    std::int16_t fileIsOpen_ = 0;
    QString documentPath_;
    SectionFileRecord sectionFileRecord_;
    platform::HeldFile plan_;
};

} // namespace korvane
