#pragma once

#include <QFlags>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QUrl;
class QWidget;

namespace platform {

// What the programs ask of the platform's common dialogs, message boxes and
// printer. A real implementation (QtServices) shows Qt's dialogs; a scripted
// one (ScriptedServices) answers from a queue, so every command can be tested
// without a person.

enum class FileDialogFlag {
    // Open dialog: report a chosen name whose extension is not the default one.
    ReportExtensionDiffers = 0x1,
    // Save dialog: names may be long and hold blanks.
    LongFileNames = 0x2,
    // Save dialog: a name of a file that exists is only taken once the user
    // agrees to replace it (the dialog's own question).
    ConfirmOverwrite = 0x4,
};
Q_DECLARE_FLAGS(FileDialogFlags, FileDialogFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(FileDialogFlags)

enum class PrintDialogFlag {
    // The print dialog, without printing a selection.
    NoSelection = 0x1,
    // The print setup dialog: the printer and its settings, no page range.
    Setup = 0x2,
};
Q_DECLARE_FLAGS(PrintDialogFlags, PrintDialogFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(PrintDialogFlags)

struct FileDialogOptions {
    QString filter;      // description and pattern pairs joined by "|"
    int filterIndex = 1; // 1-based pair shown first
    QString defaultExt;  // without the dot
    FileDialogFlags flags;
    QString fileName{}; // name the dialog suggests, empty for none
};

struct FileChoice {
    bool accepted = false; // false: the user cancelled
    QString fileName;      // full path
    QString fileTitle;     // name without its directory
    // After an open dialog asked with ReportExtensionDiffers: that flag when
    // the chosen name has an extension other than the default one (letter case
    // not counting), else none.
    FileDialogFlags flags;
};

// Completes a path the user confirmed, as the dialogs report it: a name
// without an extension gets the default one (an open dialog only when no file
// of the typed name exists), FileTitle is the name alone, and Flags reports a
// differing extension.
FileChoice completeFileChoice(const QString& chosenPath, const FileDialogOptions& options, bool forOpen);

// Message box styles and results.
// OkInformation tells something asked for (an About box), OkExclamation a
// problem.
enum class MessageStyle { OkExclamation, OkInformation, YesNoQuestion, YesNoCancelQuestion };
enum class MessageResult { Ok, Cancel, Yes, No };

// How a print through the print dialog ended.
enum class PrintOutcome { Printed, Cancelled, Failed };

// How a print ended. A print to a file is written as a save writes one: a
// file it could not write, or a file name the print dialog refused, is named
// with the system's reason, for the program's save message.
struct PrintResult {
    PrintOutcome outcome = PrintOutcome::Cancelled;
    QString fileName{}; // the file printed to; empty on a printer
    QString reason{};   // why that file could not be written; empty otherwise

    bool fileFailed() const { return outcome == PrintOutcome::Failed && !reason.isEmpty(); }
};

// Paints a whole document on a printer: sets its page layout if it needs one,
// then paints page after page (QPagedPaintDevice::newPage between them).
// Returns false when painting failed.
using DocumentPainter = std::function<bool(QPagedPaintDevice& device)>;

struct PrintChoice {
    bool accepted = false;
    int copies = 1;
    // A print file name the dialog refused before anything opened it (it is
    // not a regular file), and why; the dialog then ends unconfirmed.
    QString refusedFile{};
    QString refusal{};

    bool refused() const { return !refusal.isEmpty(); }
    PrintResult refusedPrint() const { return {PrintOutcome::Failed, refusedFile, refusal}; }
};

class Services {
public:
    virtual ~Services() = default;

    virtual FileChoice showOpen(QWidget* parent, const FileDialogOptions& options) = 0;
    virtual FileChoice showSave(QWidget* parent, const FileDialogOptions& options) = 0;

    // Modal message box; returns the button the user chose.
    virtual MessageResult msgBox(QWidget* parent, const QString& text, MessageStyle style, const QString& title) = 0;

    // Opens `url` (a local file, with a section as its fragment) in the
    // desktop's program for it; false when none could be started.
    virtual bool openUrl(const QUrl& url) = 0;

    // The print dialog (NoSelection) or the print setup dialog (Setup). What
    // is confirmed there applies to every later print. A print file name that
    // names something other than a regular file is refused before the dialog
    // opens it.
    virtual PrintChoice showPrinter(QWidget* parent, PrintDialogFlags flags) = 0;

    // One print job of one page: the image of `client` (a window's client
    // area with every visible control and its drawing) on the current
    // printer, then the end of the document. False when printing failed.
    virtual bool printForm(QWidget* client) = 0;

    // `copies` pages of the image of `client` on the current printer. On a
    // printer each copy is a print job of its own; when the output is a file,
    // every job would replace that file, so the copies are the pages of one
    // document instead. Fewer than one copy prints nothing. Failed when
    // printing failed; the copies already ended stay printed.
    virtual PrintResult printFormCopies(QWidget* client, int copies)
    {
        for (int copy = 1; copy <= copies; ++copy) {
            if (!printForm(client))
                return {PrintOutcome::Failed};
        }
        return {PrintOutcome::Printed};
    }

    // Print without a dialog: one page of the image of `client` on the
    // system's default printer, looked up at this call. When there is no
    // printer, the print dialog is shown instead, so that the user can print
    // to a file; Cancelled when the user cancels it.
    virtual PrintResult printFormOnDefaultPrinter(QWidget* parent, QWidget* client) = 0;

    // The print dialog on the program's printer (the one Print Setup set up);
    // when the user confirms it, `paint` draws the document on that printer
    // as one print job. Failed, naming the file, when a file name is refused.
    virtual PrintResult printDocument(QWidget* parent, const DocumentPainter& paint) = 0;

protected:
    // Where there is no printer: the print dialog, then as many copies of the
    // image of `client` as the user confirmed there.
    PrintResult printFormThroughDialog(QWidget* parent, QWidget* client)
    {
        const PrintChoice choice = showPrinter(parent, PrintDialogFlag::NoSelection);
        if (choice.refused())
            return choice.refusedPrint();
        if (!choice.accepted)
            return {PrintOutcome::Cancelled};
        return printFormCopies(client, choice.copies);
    }
};

} // namespace platform
