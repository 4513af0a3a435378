#pragma once

// Printing through the real print services and Qt's print dialog, for tests:
// the dialog answered through its own widgets, PDF pages counted, and a CUPS
// scheduler of the test's own, so that a run sees exactly the printers it
// sets up, whatever the machine has installed.
#include "platform/ui/QtServices.h"
#include "platform/ui/ScriptedServices.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QQueue>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <unistd.h>

namespace realprinting {

using namespace platform;

inline const QString PdfEntry = QStringLiteral("Print to File (PDF)");

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline int pagesIn(const QString& path)
{
    const QByteArray pdf = readAll(path);
    return pdf.startsWith("%PDF-") ? pdfPageCount(pdf) : -1;
}

// A scheduler on a socket in a scratch folder, with one raw printer; the
// documents of its jobs stay in its spool folder to be read. Tests point CUPS_SERVER at the socket before anything
// prints, so while it is stopped they see no printer at all.
class PrivateCups {
public:
    PrivateCups() { QFile::setPermissions(dir_.path(), QFile::Permissions(0x7777)); }
    ~PrivateCups() { stop(); }

    QString socket() const { return dir_.filePath(QStringLiteral("cups.sock")); }
    QString jobDocument(int job) const
    {
        return dir_.filePath(QStringLiteral("spool/d%1-001").arg(job, 5, 10, QLatin1Char('0')));
    }
    static bool available() { return !daemon().isEmpty(); }

    // Starts the scheduler with `printer` as the default printer; false when
    // it did not come up.
    bool start(const QString& printer)
    {
        const QString root = dir_.path();
        for (const char* sub : {"spool", "cache", "state", "log", "tmp", "ppd"}) {
            QDir(root).mkpath(QString::fromLatin1(sub));
            QFile::setPermissions(root + QLatin1Char('/') + QString::fromLatin1(sub), QFile::Permissions(0x7777));
        }
        write(QStringLiteral("cupsd.conf"),
              QStringLiteral("Listen %1\nBrowsing No\nWebInterface No\nLogLevel warn\n"
                             "DefaultAuthType None\nPreserveJobFiles Yes\n<Location />\nOrder allow,deny\n"
                             "Allow all\n</Location>\n")
                  .arg(socket()));
        write(QStringLiteral("cups-files.conf"),
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                             "TempDir %1/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                             "PageLog %1/log/page_log\n%2")
                  .arg(root, geteuid() == 0 ? QStringLiteral("User lp\nGroup lp\n") : QString()));
        write(QStringLiteral("printers.conf"),
              QStringLiteral(
                  "<DefaultPrinter %1>\nInfo %1\nDeviceURI file:///dev/null\nState Idle\nType 4\nAccepting Yes\n"
                  "Shared No\nJobSheets none none\nErrorPolicy abort-job\n</DefaultPrinter>\n")
                  .arg(printer));
        daemon_.setProcessChannelMode(QProcess::MergedChannels);
        daemon_.start(daemon(),
                      {QStringLiteral("-f"), QStringLiteral("-c"), dir_.filePath(QStringLiteral("cupsd.conf")),
                       QStringLiteral("-s"), dir_.filePath(QStringLiteral("cups-files.conf"))});
        if (!daemon_.waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            if (QPrinterInfo::availablePrinterNames().contains(printer))
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    void stop()
    {
        if (daemon_.state() == QProcess::NotRunning)
            return;
        daemon_.terminate();
        if (!daemon_.waitForFinished(5000))
            daemon_.kill();
        daemon_.waitForFinished(2000);
    }

private:
    static QString daemon()
    {
        const QString inPath = QStandardPaths::findExecutable(QStringLiteral("cupsd"));
        return inPath.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")})
                                : inPath;
    }
    void write(const QString& name, const QString& text)
    {
        QFile file(dir_.filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text.toUtf8());
    }

    QTemporaryDir dir_;
    QProcess daemon_;
};

// What a user does in one print dialog; the dialog is shown (not modal)
// while it runs. It returns the dialog's result.
using DialogAnswer = std::function<int(QPrintDialog&)>;

struct DialogParts {
    explicit DialogParts(QPrintDialog& dialog)
            : printers(dialog.findChild<QComboBox*>(QStringLiteral("printers"))),
              fileName(dialog.findChild<QLineEdit*>(QStringLiteral("filename"))),
              copies(dialog.findChild<QSpinBox*>(QStringLiteral("copies"))),
              grayscale(dialog.findChild<QRadioButton*>(QStringLiteral("grayscale"))),
              buttons(dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)),
              dialog_(dialog)
    {
    }
    bool complete() const { return printers && fileName && copies && grayscale && buttons; }
    QPushButton* confirm() const { return buttons->button(QDialogButtonBox::Ok); }
    void choosePdf(const QString& path) const
    {
        printers->setCurrentIndex(printers->findText(PdfEntry));
        fileName->setText(path);
    }
    int press(QDialogButtonBox::StandardButton which) const
    {
        buttons->button(which)->click();
        return dialog_.result();
    }

    QComboBox* printers;
    QLineEdit* fileName;
    QSpinBox* copies;
    QRadioButton* grayscale;
    QDialogButtonBox* buttons;

private:
    QPrintDialog& dialog_;
};

// A user who finds the PDF file offered first, as where there is no printer,
// and prints to `path`.
inline DialogAnswer printToOfferedPdf(const QString& path)
{
    return [path](QPrintDialog& dialog) {
        DialogParts parts(dialog);
        [&] {
            QVERIFY(parts.complete());
            QCOMPARE(parts.printers->currentText(), PdfEntry);
        }();
        parts.fileName->setText(path);
        return parts.press(QDialogButtonBox::Ok);
    };
}

// Answers Yes to each question box while it lives, as soon as the box shows
// (before any timer of the box's own event loop runs).
class YesToQuestions : public QObject {
public:
    YesToQuestions() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show && box->button(QMessageBox::Yes))
            QMetaObject::invokeMethod(box->button(QMessageBox::Yes), &QAbstractButton::click, Qt::QueuedConnection);
        return false;
    }
};

// A user who chooses a PDF file at `path` and prints; where Qt's dialog asks
// whether to replace a file that is already there, the answer is Yes.
inline DialogAnswer printToPdf(const QString& path)
{
    return [path](QPrintDialog& dialog) {
        DialogParts parts(dialog);
        parts.choosePdf(path);
        const YesToQuestions yes;
        return parts.press(QDialogButtonBox::Ok);
    };
}

// Print services whose dialogs are answered in order from a queue; a dialog
// with no answer left fails the test and is cancelled. Message boxes are
// recorded and answered OK, a question fails the test.
struct AnsweredServices : QtServices {
    AnsweredServices()
    {
        setPrintDialogRunner([this](QPrintDialog& dialog) {
            ++dialogsShown;
            if (answers.isEmpty()) {
                QTest::qFail("unexpected print dialog", __FILE__, __LINE__);
                return int(QDialog::Rejected);
            }
            dialog.show();
            const int result = answers.dequeue()(dialog);
            dialog.hide();
            return result;
        });
    }
    MessageResult msgBox(QWidget*, const QString& text, MessageStyle style, const QString&) override
    {
        messages << text;
        if (style == MessageStyle::OkExclamation)
            return MessageResult::Ok;
        QTest::qFail("unexpected question", __FILE__, __LINE__);
        return MessageResult::Cancel;
    }
    QQueue<DialogAnswer> answers;
    int dialogsShown = 0;
    QStringList messages;
};

} // namespace realprinting
