#pragma once

#include "Services.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace platform {

// Services that answer from queues instead of asking a person. Each call is
// recorded. A call with no queued answer is reported through `onUnexpected`
// (tests make that a failure) and answered as a cancel.
class ScriptedServices : public Services {
public:
    struct Message {
        QString text;
        MessageStyle style = MessageStyle::OkExclamation;
        QString title;
    };
    struct PrintJob {
        QString printer; // the printer chosen in the last confirmed dialog
        QImage page;
    };
    // A document printed through printDocument, painted into a PDF in
    // memory so tests can read its pages and text.
    struct DocumentJob {
        QString printer;
        QByteArray pdf;
        int pages = 0;
    };

    // Answers, consumed in order.
    void queueOpen(const QString& path) { files_.enqueue(path); }
    void queueSave(const QString& path) { files_.enqueue(path); }
    void queueCancel() { files_.enqueue(QString()); }
    void queueAnswer(MessageResult result) { answers_.enqueue(result); }
    // Confirms (or cancels) the next print or print setup dialog; a
    // non-empty printer name becomes the printer of later print jobs.
    void queuePrinter(bool accepted, int copies = 1, const QString& printer = QString());
    void setPrintingFails(bool fails) { printingFails_ = fails; }
    // Whether the system has a default printer for Print without a dialog;
    // without one, printFormOnDefaultPrinter shows the print dialog.
    void setPrinterInstalled(bool installed) { printerInstalled_ = installed; }
    // Whether the desktop has a program to open a URL with.
    void setUrlOpens(bool opens) { urlOpens_ = opens; }

    // What happened.
    const QList<FileDialogOptions>& openDialogs() const { return openDialogs_; }
    const QList<FileDialogOptions>& saveDialogs() const { return saveDialogs_; }
    const QList<Message>& messages() const { return messages_; }
    const QList<QUrl>& urlsOpened() const { return urls_; }                           // every URL asked for
    const QList<PrintDialogFlags>& printerDialogs() const { return printerDialogs_; } // their flags
    const QStringList& printersOffered() const { return printersOffered_; }
    const QList<PrintJob>& printJobs() const { return jobs_; }
    const QList<DocumentJob>& documentJobs() const { return documentJobs_; }
    QString currentPrinter() const { return printer_; }
    bool allAnswersUsed() const { return files_.isEmpty() && answers_.isEmpty() && printers_.isEmpty(); }

    std::function<void(const QString&)> onUnexpected;

    // The question a save dialog asked to confirm replacing a file asks
    // before it takes the name of `path`, a file that exists (as Qt's dialog
    // asks it); it is recorded among the messages.
    static QString overwriteQuestion(const QString& path);

    FileChoice showOpen(QWidget* parent, const FileDialogOptions& options) override;
    FileChoice showSave(QWidget* parent, const FileDialogOptions& options) override;
    MessageResult msgBox(QWidget* parent, const QString& text, MessageStyle style, const QString& title) override;
    bool openUrl(const QUrl& url) override;
    PrintChoice showPrinter(QWidget* parent, PrintDialogFlags flags) override;
    bool printForm(QWidget* client) override;
    PrintResult printFormOnDefaultPrinter(QWidget* parent, QWidget* client) override;
    PrintResult printDocument(QWidget* parent, const DocumentPainter& paint) override;

private:
    struct PrinterAnswer {
        bool accepted;
        int copies;
        QString printer;
    };
    FileChoice nextFile(const FileDialogOptions& options, bool forOpen);
    void unexpected(const QString& what);

    QQueue<QString> files_;
    QQueue<MessageResult> answers_;
    QQueue<PrinterAnswer> printers_;
    bool printingFails_ = false;
    bool printerInstalled_ = true;
    bool urlOpens_ = true;
    QString printer_ = QStringLiteral("Default Printer");

    QList<FileDialogOptions> openDialogs_;
    QList<FileDialogOptions> saveDialogs_;
    QList<Message> messages_;
    QList<QUrl> urls_;
    QList<PrintDialogFlags> printerDialogs_;
    QStringList printersOffered_;
    QList<PrintJob> jobs_;
    QList<DocumentJob> documentJobs_;
};

// The number of pages of a PDF that Qt's PDF writer wrote.
int pdfPageCount(const QByteArray& pdf);

} // namespace platform
