#pragma once

#include "MastFile.h"
#include "MastInputControls.h"

#include "SafeSave.h"
#include "Services.h"

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace brastow {

// The document commands of the mast window: Open, Save, Save As, and the
// save prompt that guards Exit and the closing of the window. It sets the
// window's caption, reads and sets the ten input controls, and asks the
// dialog services; the window runs it from its menu and its close event.
class MastDocument {
public:
    // `endProgram` runs when the program is to end at once (after the save
    // prompt was answered No, or Yes and the save did not fail).
    MastDocument(QWidget* window, platform::Services& services, const MastInputControls& controls,
                 std::function<void()> endProgram);
    MastDocument(const MastDocument&) = delete;
    MastDocument& operator=(const MastDocument&) = delete;

    // Menu commands.
    void mnuOpen_Click() { OpenFile(); }
    void mnuSave_Click();
    void mnuSaveAs_Click() { SaveAsFile(); }
    void mnuExit_Click() { EndProgram(); }
    // The window is being closed: `cancel` comes back non-zero when the window
    // must stay open (the prompt was cancelled, or the save failed).
    void Form_Unload(std::int16_t& cancel);

    // Open: the dialog, the type check, ReadFile, LoadInput.
    void OpenFile();
    // Open of a given path, through everything Open runs after its dialog:
    // the path is completed and type-checked as the dialog would report it.
    void OpenPath(const QString& path);

    // Saves to DocumentPath; false, after telling the user why, when the file
    // could not be written (the earlier file is then kept as it was).
    bool SaveFile();
    enum class SaveAsResult { Saved, Cancelled, Failed };
    SaveAsResult SaveAsFile();
    void WrongFileType();
    // The save prompt; ends the program unless it was cancelled or the save
    // the user asked for failed.
    void EndProgram();

    // Tests hand in a file object whose writes fail part-way.
    void setSaveFileFactory(platform::SaveFileFactory factory) { saveFileFactory_ = std::move(factory); }

    bool hasEnded() const { return ended_; }

    // 1 once a mast file has been read to its end; never goes back to 0.
    std::int16_t FileIsOpen = 0;
    // The path Save writes to: the last file read completely or confirmed in
    // the Save As dialog.
    QString DocumentPath;
    // The MastFileRecord last read; only LoadInput uses it.
    MastFileRecord Record;
    // -1 after the save prompt was answered Cancel.
    std::int16_t CancelExit = 0;

private:
    // Type check, read and apply of the choice the open dialog made.
    void OpenChosenFile();
    bool ReadFile();
    void LoadInput();
    // Tells the user where LoadInput stopped: the file's line, its text, why.
    void LoadStopped(int fileLine, const QString& text, const QString& why);
    void EndNow();

    QWidget* window_;
    platform::Services& services_;
    MastInputControls controls_;
    std::function<void()> endProgram_;
    platform::SaveFileFactory saveFileFactory_ = platform::DefaultSaveFileFactory();
    // What the last file dialog returned (CommonDialog1's FileName, FileTitle, Flags).
    platform::FileChoice choice_;
    bool ended_ = false;
};

// Options of the open and save dialogs for mast files.
platform::FileDialogOptions MastFileDialogOptions(platform::FileDialogFlags flags);

} // namespace brastow
