#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace platform {

// What the programs ask of the platform's common dialogs, message boxes and
// printer. A real implementation (QtServices) shows Qt's dialogs; a scripted
// one (ScriptedServices) answers from a queue, so every command can be tested
// without a person.

inline constexpr int kReportExtensionDiffers = 1024; // open dialog flag
inline constexpr int kLongFileNames = 2097152;       // save dialog flag
inline constexpr int kPrintNoSelection = 4;          // print dialog flag
inline constexpr int kPrintSetup = 64;               // print setup dialog flag

struct FileDialogOptions {
    QString filter;     // description and pattern pairs joined by "|"
    int filterIndex = 1; // 1-based pair shown first
    QString defaultExt; // without the dot
    int flags = 0;
    QString initialName{}; // file name the dialog proposes, empty for none
};

struct FileChoice {
    bool accepted = false; // false: the user cancelled
    QString fileName;      // full path
    QString fileTitle;     // name without its directory
    // After an open dialog asked with kReportExtensionDiffers: that flag when
    // the chosen name has an extension other than the default one (letter case
    // not counting), else 0.
    int flags = 0;
};

// Completes a path the user confirmed, as the dialogs report it: a name
// without an extension gets the default one (an open dialog only when no file
// of the typed name exists), FileTitle is the name alone, and Flags reports a
// differing extension.
FileChoice CompleteFileChoice(const QString& chosenPath, const FileDialogOptions& options, bool forOpen);

// Message box styles and results.
enum MessageStyle { kOkExclamation = 48, kYesNoQuestion = 36, kYesNoCancelQuestion = 35 };
enum MessageResult { kResultOk = 1, kResultCancel = 2, kResultYes = 6, kResultNo = 7 };

// How a print through the print dialog ended.
enum class PrintOutcome { Printed, Cancelled, Failed };

// Paints a whole document on a printer: sets its page layout if it needs one,
// then paints page after page (QPagedPaintDevice::newPage between them).
// Returns false when painting failed.
using DocumentPainter = std::function<bool(QPagedPaintDevice& device)>;

struct PrintChoice {
    bool accepted = false;
    int copies = 1;
};

class Services {
public:
    virtual ~Services() = default;

    virtual FileChoice showOpen(QWidget* parent, const FileDialogOptions& options) = 0;
    virtual FileChoice showSave(QWidget* parent, const FileDialogOptions& options) = 0;

    // Modal message box; returns one of MessageResult.
    virtual int msgBox(QWidget* parent, const QString& text, int style, const QString& title) = 0;

    // The print dialog (kPrintNoSelection) or the print setup dialog
    // (kPrintSetup). What is confirmed there applies to every later print.
    virtual PrintChoice showPrinter(QWidget* parent, int flags) = 0;

    // One print job of one page: the image of `client` (a window's client
    // area with every visible control and its drawing) on the current
    // printer, then the end of the document. False when printing failed.
    virtual bool printForm(QWidget* client) = 0;

    // The print dialog on the program's printer (the one Print Setup set up);
    // when the user confirms it, `paint` draws the document on that printer
    // as one print job.
    virtual PrintOutcome printDocument(QWidget* parent, const DocumentPainter& paint) = 0;
};

} // namespace platform
