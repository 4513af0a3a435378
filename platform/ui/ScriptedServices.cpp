#include "ScriptedServices.h"

#include "WindowImage.h"

#include <QDebug>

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
    if (files_.isEmpty()) {
        unexpected(forOpen ? QStringLiteral("unscripted open dialog") : QStringLiteral("unscripted save dialog"));
        return {};
    }
    const QString path = files_.dequeue();
    if (path.isEmpty())
        return {};
    return CompleteFileChoice(path, options, forOpen);
}

FileChoice ScriptedServices::showOpen(QWidget*, const FileDialogOptions& options)
{
    openDialogs_.append(options);
    return nextFile(options, true);
}

FileChoice ScriptedServices::showSave(QWidget*, const FileDialogOptions& options)
{
    saveDialogs_.append(options);
    return nextFile(options, false);
}

int ScriptedServices::msgBox(QWidget*, const QString& text, int style, const QString& title)
{
    messages_.append({text, style, title});
    if (style == kOkExclamation)
        return kResultOk;
    if (answers_.isEmpty()) {
        unexpected(QStringLiteral("unscripted question \"%1\"").arg(text));
        return style == kYesNoCancelQuestion ? kResultCancel : kResultNo;
    }
    return answers_.dequeue();
}

PrintChoice ScriptedServices::showPrinter(QWidget*, int flags)
{
    printerDialogs_.append(flags);
    printersOffered_.append(printer_);
    if (printers_.isEmpty()) {
        unexpected(QStringLiteral("unscripted printer dialog"));
        return {};
    }
    const PrinterAnswer answer = printers_.dequeue();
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
    jobs_.append({printer_, WindowImage(client)});
    return true;
}

} // namespace platform
