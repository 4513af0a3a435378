#include "QtServices.h"

#include "WindowImage.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>

namespace platform {

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

QPrinter& QtServices::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

QStringList QtNameFilters(const QString& filter)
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

static FileChoice ShowFileDialog(QWidget* parent, const FileDialogOptions& options, bool forOpen)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(forOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // The open dialog does not insist that the file exists, and the save
    // dialog replaces an existing file without asking.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!forOpen)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = QtNameFilters(options.filter);
    dialog.setNameFilters(filters);
    if (options.filterIndex >= 1 && options.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[options.filterIndex - 1]);
    if (!options.initialName.isEmpty())
        dialog.selectFile(options.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return CompleteFileChoice(dialog.selectedFiles().constFirst(), options, forOpen);
}

FileChoice QtServices::showOpen(QWidget* parent, const FileDialogOptions& options)
{
    return ShowFileDialog(parent, options, true);
}

FileChoice QtServices::showSave(QWidget* parent, const FileDialogOptions& options)
{
    return ShowFileDialog(parent, options, false);
}

int QtServices::msgBox(QWidget* parent, const QString& text, int style, const QString& title)
{
    QMessageBox box(parent);
    box.setText(text);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    switch (style) {
    case kYesNoQuestion:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case kYesNoCancelQuestion:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    default:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return kResultYes;
    case QMessageBox::No: return kResultNo;
    case QMessageBox::Ok: return kResultOk;
    default: return kResultCancel;
    }
}

PrintChoice QtServices::showPrinter(QWidget* parent, int flags)
{
    QPrintDialog dialog(&printer(), parent);
    if (flags & kPrintSetup) {
        dialog.setWindowTitle(QObject::tr("Print Setup"));
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    }
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    PrintChoice choice{true, printer().copyCount()};
    // Each copy is a print job of its own; the printer prints one of each.
    printer().setCopyCount(1);
    return choice;
}

bool QtServices::printForm(QWidget* client)
{
    QPrinter& target = printer();
    QPainter painter;
    if (!painter.begin(&target))
        return false;
    // The window at its own size (96 device-independent pixels to the inch),
    // made smaller only if the page is too small for it.
    const QRectF printable = target.pageRect(QPrinter::DevicePixel);
    const QRectF page(QPointF(0, 0), printable.size());
    const double natural = target.resolution() / 96.0;
    QRectF area(QPointF(0, 0), QSizeF(client->size()) * natural);
    if (area.width() > page.width() || area.height() > page.height())
        area = page;
    PaintWindow(painter, client, area);
    return painter.end();
}

PrintOutcome QtServices::printDocument(QWidget* parent, const DocumentPainter& paint)
{
    QPrintDialog dialog(&printer(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    return paint(printer()) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

} // namespace platform
