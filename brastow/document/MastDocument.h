#pragma once

#include "brastow/format/MastFile.h"
#include "MastInputControls.h"

#include "platform/files/HeldFile.h"
#include "platform/files/SafeSave.h"
#include "platform/ui/Services.h"

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace brastow {

// brastow's message for a file that a save or a print to a file could not
// write.
inline constexpr platform::SaveFailureWords SaveFailureWording{platform::CannotSaveTheFile, "Save File Error."};

// The document commands of the mast window: Open, Save, Save As, and the
// save prompt that guards Exit and the closing of the window. It sets the
// window's caption, reads and sets the ten input controls, and asks the
// dialog services; the window runs it from its menu and its close event and
// ends the program when EndProgram allows it.
class MastDocument {
public:
    MastDocument(QWidget* window, platform::Services& services, const MastInputControls& controls);
    MastDocument(const MastDocument&) = delete;
    MastDocument& operator=(const MastDocument&) = delete;

    // Menu commands.
    void mnuOpen_Click() { OpenFile(); }
    void mnuSave_Click();
    void mnuSaveAs_Click() { SaveAsFile(); }

    // Open: the dialog, the type check, ReadFile, LoadInput.
    void OpenFile();
    // Open of a given path, through everything Open runs after its dialog:
    // the path is completed and type-checked as the dialog would report it.
    void openPath(const QString& path);

    // Saves to DocumentPath; false, after telling the user why, when the file
    // could not be written (the earlier file is then kept as it was).
    bool SaveFile();
    enum class SaveAsResult { Saved, Cancelled, Failed };
    SaveAsResult SaveAsFile();
    void WrongFileType();
    // The save prompt and the save it asks for. True when the program may
    // end: after No, after a save, or after the save dialog was cancelled;
    // false after Cancel, or when the save the user asked for failed, so the
    // design can still be saved elsewhere.
    bool EndProgram();

    // A plan file open in the design file's place: Save, and the save Exit
    // asks for, write it through `save`, until a design file is opened or
    // saved as, which ends it and runs `ended`.
    void holdPlanFile(std::function<bool()> save, std::function<void()> ended)
    {
        plan_.hold(std::move(save), std::move(ended));
    }
    // Sets the controls from a design record that the headless import took
    // whole, in file order, each through its handler; false at the first
    // value a control refuses, with the controls before it set.
    bool applyRecord(const MastFileRecord& record);

    // Tests hand in a file object whose writes fail part-way.
    void setSaveFileFactory(platform::SaveFileFactory factory) { saveFileFactory_ = std::move(factory); }

    // 1 once a mast file has been read to its end; never goes back to 0.
    std::int16_t FileIsOpen() const { return fileIsOpen_; }
    // The path Save writes to: the last file read completely or confirmed in
    // the Save As dialog.
    const QString& DocumentPath() const { return documentPath_; }
    // -1 after the save prompt was answered Cancel; nothing resets it.
    std::int16_t CancelExit() const { return cancelExit_; }

private:
    // Type check, read and apply of the choice the open dialog made.
    void openChosenFile();
    bool ReadFile();
    void LoadInput();
    // Tells the user where LoadInput stopped: the file's line, its text, why.
    void loadStopped(int fileLine, const QString& text, const QString& why);

    QWidget* window_;
    platform::Services& services_;
    MastInputControls controls_;
    platform::SaveFileFactory saveFileFactory_ = platform::defaultSaveFileFactory();
    // What the last file dialog returned (CommonDialog1's FileName, FileTitle, Flags).
    platform::FileChoice choice_;

    std::int16_t fileIsOpen_ = 0;
    QString documentPath_;
    // The MastFileRecord last read; only LoadInput uses it.
    MastFileRecord mastFileRecord_;
    std::int16_t cancelExit_ = 0;
    platform::HeldFile plan_;

    // The first line of the record its control refuses, or -1.
    int applyUntilRefused(const MastFileRecord& record);
};

// Options of the open and save dialogs for mast files.
platform::FileDialogOptions mastFileDialogOptions(platform::FileDialogFlags flags);

} // namespace brastow
