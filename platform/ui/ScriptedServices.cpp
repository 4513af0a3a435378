/*
 * Stands in for the dialogs and the printer so that commands run unattended: file paths, message
 * answers and printer answers wait in three separate queues. Dialog calls are logged before an
 * answer is taken, so cancelled ones show up too. `printer_` links dialogs to printing: a
 * confirmed printer answer may change it, and later jobs are recorded under its current name.
 * Pages are kept as images, documents as PDF bytes in memory.
 */
#include "ScriptedServices.h"

#include "WindowImage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QDebug>
#include <QPdfWriter>

namespace platform {

void ScriptedServices::queuePrinter(bool accepted, int copies, const QString& printer)
{
    printers_.enqueue({accepted, copies, printer});
}

void ScriptedServices::unexpected(const QString& what)
{
    if (onUnexpected)
        onUnexpected(what);
    else
        qWarning("ScriptedServices: %s", qPrintable(what));
}

FileChoice ScriptedServices::nextFile(const FileDialogOptions& options, bool forOpen)
{
    // Open and save dialogs draw on the same queue, so paths must be queued in the order the
    // dialogs appear. An empty queue is reported, whereas an empty path is a scripted cancel and
    // passes silently.
    if (files_.isEmpty()) {
        unexpected(forOpen ? QStringLiteral("unscripted open dialog") : QStringLiteral("unscripted save dialog"));
        return {};
    }
    const QString path = files_.dequeue();
    if (path.isEmpty())
        return {};
    return completeFileChoice(path, options, forOpen);
}

FileChoice ScriptedServices::showOpen(QWidget*, const FileDialogOptions& options)
{
    openDialogs_.append(options);
    return nextFile(options, true);
}

FileChoice ScriptedServices::showSave(QWidget* parent, const FileDialogOptions& options)
{
    saveDialogs_.append(options);
    const FileChoice choice = nextFile(options, false);
    // The dialog's own question over an existing file, answered from the
    // answer queue; No leaves the dialog as a cancel would.
    if (choice.accepted && options.flags.testFlag(FileDialogFlag::ConfirmOverwrite)
        && QFileInfo::exists(choice.fileName)
        && msgBox(parent, overwriteQuestion(choice.fileName), MessageStyle::YesNoQuestion, QString())
            != MessageResult::Yes)
        return {};
    return choice;
}

QString ScriptedServices::overwriteQuestion(const QString& path)
{
    return QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
}

MessageResult ScriptedServices::msgBox(QWidget*, const QString& text, MessageStyle style, const QString& title)
{
    messages_.append({text, style, title});
    // Boxes with only an OK button take nothing from the queue, so answers are queued for
    // questions alone.
    if (style == MessageStyle::OkExclamation || style == MessageStyle::OkInformation)
        return MessageResult::Ok;
    if (answers_.isEmpty()) {
        unexpected(QStringLiteral("unscripted question \"%1\"").arg(text));
        return style == MessageStyle::YesNoCancelQuestion ? MessageResult::Cancel : MessageResult::No;
    }
    return answers_.dequeue();
}

bool ScriptedServices::openUrl(const QUrl& url)
{
    urls_.append(url);
    return urlOpens_;
}

PrintChoice ScriptedServices::showPrinter(QWidget*, PrintDialogFlags flags)
{
    printerDialogs_.append(flags);
    // Logged before the answer is applied: this is the printer the dialog starts from, not the one
    // chosen in it.
    printersOffered_.append(printer_);
    if (printers_.isEmpty()) {
        unexpected(QStringLiteral("unscripted printer dialog"));
        return {};
    }
    const PrinterAnswer answer = printers_.dequeue();
    // A cancelled answer leaves `printer_` alone, even when it names a printer.
    if (!answer.accepted)
        return {};
    if (!answer.printer.isEmpty())
        printer_ = answer.printer;
    return {true, answer.copies};
}

bool ScriptedServices::printForm(QWidget* client)
{
    if (printingFails_)
        return false;
    jobs_.append({printer_, windowImage(client)});
    return true;
}

PrintResult ScriptedServices::printFormOnDefaultPrinter(QWidget* parent, QWidget* client)
{
    if (printerInstalled_)
        return {printForm(client) ? PrintOutcome::Printed : PrintOutcome::Failed};
    // Calls back into showPrinter and then printForm once per copy, so an answer with 3 copies
    // records three jobs.
    return printFormThroughDialog(parent, client);
}

PrintResult ScriptedServices::printDocument(QWidget* parent, const DocumentPainter& paint)
{
    const PrintChoice choice = showPrinter(parent, PrintDialogFlag::NoSelection);
    if (!choice.accepted)
        return {PrintOutcome::Cancelled};
    // Checked after the dialog, so a failing print still uses up a printer answer.
    if (printingFails_)
        return {PrintOutcome::Failed};
    DocumentJob job{printer_, {}, 0};
    {
        // The writer is declared after the buffer it writes to, so it is destroyed first; both are
        // gone before the pages are counted.
        QBuffer buffer(&job.pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        if (!paint(writer))
            return {PrintOutcome::Failed};
    }
    job.pages = pdfPageCount(job.pdf);
    documentJobs_.append(job);
    return {PrintOutcome::Printed};
}

int pdfPageCount(const QByteArray& pdf)
{
    // Each page object of Qt's PDF writer is one "/Type /Page" entry; the
    // page tree is "/Type /Pages".
    int count = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1)) {
        // The search text is 11 characters long, so at + 11 is the character after it. One "/Type
        // /Pages" and two "/Type /Page" entries give three matches and a count of 2.
        if (pdf.mid(at + 11, 1) != "s")
            ++count;
    }
    return count;
}

} // namespace platform
