#pragma once

#include "Services.h"

#include <QPageLayout>
#include <QPrinter>

#include <functional>
#include <memory>
#include <optional>

class QPrintDialog;

namespace platform {

// The services on Qt's own dialogs. One printer object lives as long as the
// program, so what the user confirms in Print Setup or Print is what every
// later print uses. It is made on first use: setting up the printing system
// costs start-up time and memory that a program which never prints should not pay.
class QtServices : public Services {
public:
    QtServices();
    ~QtServices() override;

    FileChoice showOpen(QWidget* parent, const FileDialogOptions& options) override;
    FileChoice showSave(QWidget* parent, const FileDialogOptions& options) override;
    MessageResult msgBox(QWidget* parent, const QString& text, MessageStyle style, const QString& title) override;
    bool openUrl(const QUrl& url) override;
    PrintChoice showPrinter(QWidget* parent, PrintDialogFlags flags) override;
    bool printForm(QWidget* client) override;
    PrintResult printFormCopies(QWidget* client, int copies) override;
    PrintResult printFormOnDefaultPrinter(QWidget* parent, QWidget* client) override;
    PrintResult printDocument(QWidget* parent, const DocumentPainter& paint) override;

    // The program's one printer, as the dialogs left it.
    QPrinter& printer();

    // Runs a print dialog that is ready to show and returns its result
    // (QDialog::Accepted or Rejected). QDialog::exec unless replaced, which
    // lets a test answer the real dialog through its own widgets.
    using PrintDialogRunner = std::function<int(QPrintDialog& dialog)>;
    void setPrintDialogRunner(PrintDialogRunner runner) { runPrintDialog_ = std::move(runner); }

private:
    // What the user chose in a print dialog; the copies are offered again by
    // the next dialog, while the printer itself prints one of each job.
    struct PrinterChoices {
        QPrinter::OutputFormat outputFormat = QPrinter::NativeFormat;
        QString printerName;
        QString outputFileName;
        QPageLayout pageLayout;
        QPrinter::ColorMode colorMode = QPrinter::Color;
        QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
        bool collateCopies = true;
        QPrinter::PageOrder pageOrder = QPrinter::FirstPageFirst;
        int copies = 1;
    };
    PrinterChoices currentChoices();
    void applyChoices(const PrinterChoices& choices);
    // Shows the print dialog (PrintDialogFlag::Setup: its setup form) on the
    // printer; accepted when the user confirmed it. The copies are the
    // printer's.
    PrintChoice choosePrinter(QWidget* parent, PrintDialogFlags flags);
    // Paints on the printer as one job; a file output goes through
    // printToFile.
    PrintResult print(const DocumentPainter& paint);

    std::unique_ptr<QPrinter> printer_;
    std::optional<PrinterChoices> confirmed_;
    PrintDialogRunner runPrintDialog_;
};

// "Description|pattern|Description|pattern" as Qt name filters.
QStringList qtNameFilters(const QString& filter);

} // namespace platform
