#include "QtServices.h"

#include "DesktopState.h"

#include "PrintToFile.h"
#include "WindowImage.h"

#include "platform/files/SafeSave.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>

namespace platform {

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

QPrinter& QtServices::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

QStringList qtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        QString pattern = parts[i + 1];
        // "*.*" means every file; Qt's "*.*" would skip names without a dot.
        if (pattern == QLatin1String("*.*")) {
            pattern = QStringLiteral("*");
            description.replace(QLatin1String("(*.*)"), QLatin1String("(*)"));
        }
        if (!description.contains(QLatin1Char('(')))
            description += QStringLiteral(" (%1)").arg(pattern);
        filters << description;
    }
    return filters;
}

namespace {

// The folder the file dialogs last left, kept between runs beside the plan
// windows' inputs; each dialog starts there.
const QString DialogsGroup = QStringLiteral("fileDialogs");
const QString FolderKey = QStringLiteral("folder");

QString& folderThisRun()
{
    static QString folder;
    return folder;
}

QString startFolder()
{
    if (!folderThisRun().isEmpty())
        return folderThisRun();
    const QString kept = desktopState(DialogsGroup + QLatin1Char('/') + FolderKey);
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : QString();
}

void rememberFolderOf(const QString& chosen)
{
    const QString folder = QFileInfo(chosen).absolutePath();
    folderThisRun() = folder;
    setDesktopState(DialogsGroup + QLatin1Char('/') + FolderKey, folder);
}

} // namespace

static FileChoice showFileDialog(QWidget* parent, const FileDialogOptions& options, bool forOpen)
{
    QFileDialog dialog(parent);
    // A suggested name with its own folder (the design's) goes there; any
    // other dialog starts in the folder the last one left.
    if (const QString folder = startFolder(); !folder.isEmpty() && !QFileInfo(options.fileName).isAbsolute())
        dialog.setDirectory(folder);
    dialog.setAcceptMode(forOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // The open dialog does not insist that the file exists, and the save
    // dialog replaces an existing file without asking unless told to ask.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!forOpen && !options.flags.testFlag(FileDialogFlag::ConfirmOverwrite))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The dialog asks about the name with its extension, the file that
    // will be written.
    if (!forOpen && options.flags.testFlag(FileDialogFlag::ConfirmOverwrite))
        dialog.setDefaultSuffix(options.defaultExt);
    const QStringList filters = qtNameFilters(options.filter);
    dialog.setNameFilters(filters);
    if (options.filterIndex >= 1 && options.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[options.filterIndex - 1]);
    if (!options.fileName.isEmpty())
        dialog.selectFile(options.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    rememberFolderOf(dialog.selectedFiles().constFirst());
    return completeFileChoice(dialog.selectedFiles().constFirst(), options, forOpen);
}

FileChoice QtServices::showOpen(QWidget* parent, const FileDialogOptions& options)
{
    return showFileDialog(parent, options, true);
}

FileChoice QtServices::showSave(QWidget* parent, const FileDialogOptions& options)
{
    return showFileDialog(parent, options, false);
}

MessageResult QtServices::msgBox(QWidget* parent, const QString& text, MessageStyle style, const QString& title)
{
    QMessageBox box(parent);
    box.setText(text);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    switch (style) {
    case MessageStyle::YesNoQuestion:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MessageStyle::YesNoCancelQuestion:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageStyle::OkExclamation:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageStyle::OkInformation:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageResult::Yes;
    case QMessageBox::No: return MessageResult::No;
    case QMessageBox::Ok: return MessageResult::Ok;
    default: return MessageResult::Cancel;
    }
}

bool QtServices::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

QtServices::PrinterChoices QtServices::currentChoices()
{
    const QPrinter& p = printer();
    return {p.outputFormat(), p.printerName(),   p.outputFileName(), p.pageLayout(), p.colorMode(),
            p.duplex(),       p.collateCopies(), p.pageOrder(),      p.copyCount()};
}

void QtServices::applyChoices(const PrinterChoices& choices)
{
    QPrinter& p = printer();
    // The file name first: setting it also switches the output format.
    p.setOutputFileName(choices.outputFileName);
    p.setOutputFormat(choices.outputFormat);
    if (choices.outputFormat == QPrinter::NativeFormat)
        p.setPrinterName(choices.printerName);
    p.setPageLayout(choices.pageLayout);
    p.setColorMode(choices.colorMode);
    p.setDuplex(choices.duplex);
    p.setCollateCopies(choices.collateCopies);
    p.setPageOrder(choices.pageOrder);
    p.setCopyCount(choices.copies);
}

namespace {

// The print dialog, which refuses a print file name that is not a regular
// file before its own check opens the file: opening a named pipe would block
// until something reads it, and a device would take the document. The button
// box tells of a click before it tells the dialog of the acceptance, so the
// name is checked in between.
class FileCheckingPrintDialog : public QPrintDialog {
public:
    FileCheckingPrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent)
    {
        auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        if (!buttons)
            return;
        connect(buttons, &QDialogButtonBox::clicked, this, [this, buttons](QAbstractButton* button) {
            if (buttons->buttonRole(button) != QDialogButtonBox::AcceptRole || !refuseFileName())
                return;
            // Nothing more of this click reaches the dialog's own check.
            buttons->blockSignals(true);
            QMetaObject::invokeMethod(
                buttons, [buttons] { buttons->blockSignals(false); }, Qt::QueuedConnection);
            done(QDialog::Rejected);
        });
    }

    QString refusedFile;
    QString refusal;

private:
    bool refuseFileName()
    {
        // The dialog's file name box is enabled while the output is a file.
        const auto* name = findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!name || !name->isEnabled() || name->text().isEmpty())
            return false;
        refusal = saveRefusal(name->text());
        refusedFile = refusal.isEmpty() ? QString() : name->text();
        return !refusal.isEmpty();
    }
};

} // namespace

PrintChoice QtServices::choosePrinter(QWidget* parent, PrintDialogFlags flags)
{
    const PrinterChoices before = confirmed_.value_or(currentChoices());
    FileCheckingPrintDialog dialog(&printer(), parent);
    // Qt's print dialog switches the printer to the system's default printer
    // while it is made, which would drop a file output or another printer
    // chosen before; the choices last confirmed are put back before it shows.
    applyChoices(before);
    if (flags.testFlag(PrintDialogFlag::Setup)) {
        dialog.setWindowTitle(QObject::tr("Print Setup"));
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        // Setup confirms settings for later; it prints nothing.
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
                ok->setText(QObject::tr("OK"));
            // Nor does it ask about an output file it does not write (the
            // dialog's check would ask to replace it, and create it to try):
            // OK takes the choices, and the print that writes the file checks it.
            QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
            QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        }
    }
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    const int result = runPrintDialog_ ? runPrintDialog_(dialog) : dialog.exec();
    if (result != QDialog::Accepted) {
        // Choosing in the dialog already changes the printer.
        applyChoices(before);
        return {false, 1, dialog.refusedFile, dialog.refusal};
    }
    confirmed_ = currentChoices();
    return {true, printer().copyCount()};
}

PrintChoice QtServices::showPrinter(QWidget* parent, PrintDialogFlags flags)
{
    const PrintChoice choice = choosePrinter(parent, flags);
    if (!choice.accepted)
        return choice;
    // Each copy is a print job of its own; the printer prints one of each.
    printer().setCopyCount(1);
    return choice;
}

// The window at its own size (96 device-independent pixels to the inch),
// made smaller only if the page is too small for it.
static void paintWindowPage(QPainter& painter, QPrinter& target, QWidget* client)
{
    const QRectF printable = target.pageRect(QPrinter::DevicePixel);
    const QRectF page(QPointF(0, 0), printable.size());
    const double natural = target.resolution() / 96.0;
    QRectF area(QPointF(0, 0), QSizeF(client->size()) * natural);
    if (area.width() > page.width() || area.height() > page.height())
        area = page;
    paintWindow(painter, client, area);
}

PrintResult QtServices::print(const DocumentPainter& paint)
{
    QPrinter& target = printer();
    // Any output file name means the printer writes that file, whatever its format.
    if (!target.outputFileName().isEmpty())
        return printToFile(target, paint);
    return {paint(target) ? PrintOutcome::Printed : PrintOutcome::Failed};
}

// The copies as pages of one document on `target`, each the image of `client`.
static DocumentPainter windowPages(QPrinter& target, QWidget* client, int copies)
{
    return [&target, client, copies](QPagedPaintDevice&) {
        QPainter painter;
        if (!painter.begin(&target))
            return false;
        for (int copy = 1; copy <= copies; ++copy) {
            if (copy > 1 && !target.newPage()) {
                painter.end();
                return false;
            }
            paintWindowPage(painter, target, client);
        }
        return painter.end();
    };
}

bool QtServices::printForm(QWidget* client)
{
    return print(windowPages(printer(), client, 1)).outcome == PrintOutcome::Printed;
}

PrintResult QtServices::printFormCopies(QWidget* client, int copies)
{
    if (copies < 1)
        return {PrintOutcome::Printed};
    if (printer().outputFileName().isEmpty())
        return Services::printFormCopies(client, copies);
    return print(windowPages(printer(), client, copies));
}

PrintResult QtServices::printFormOnDefaultPrinter(QWidget* parent, QWidget* client)
{
    // Asked at every print, so that a printer added while the program runs
    // is found.
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (!system.isNull()) {
        QPrinter& target = printer();
        target.setOutputFileName(QString());
        target.setOutputFormat(QPrinter::NativeFormat);
        target.setPrinterName(system.printerName());
        target.setCopyCount(1);
        return {printForm(client) ? PrintOutcome::Printed : PrintOutcome::Failed};
    }
    return printFormThroughDialog(parent, client);
}

PrintResult QtServices::printDocument(QWidget* parent, const DocumentPainter& paint)
{
    const PrintChoice choice = choosePrinter(parent, PrintDialogFlag::NoSelection);
    if (choice.refused())
        return choice.refusedPrint();
    if (!choice.accepted)
        return {PrintOutcome::Cancelled};
    return print(paint);
}

} // namespace platform
