// The real print services on Qt's print dialog, printing PDF files whose
// pages are counted. The dialog is answered through its own widgets. The
// printers the tests see are those of a CUPS scheduler of their own, so a
// run does not depend on what the machine has installed.
#include "QtServices.h"
#include "ScriptedServices.h"
#include "TestMain.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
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

using namespace platform;

namespace {

// The text of the entry in Qt's print dialog that writes a PDF file. It is matched exactly, both
// to choose the entry and to check which one is current.
const QString PdfEntry = QStringLiteral("Print to File (PDF)");

// A file that cannot be opened and an empty file both give empty bytes.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives -1 for a file that is missing, unreadable or not a PDF. That lets a test expect "no file
// written" as a number, and lets another poll until a spool file has appeared.
int PagesIn(const QString& path)
{
    const QByteArray pdf = ReadAll(path);
    return pdf.startsWith("%PDF-") ? PdfPageCount(pdf) : -1;
}

// A scheduler on a socket in a scratch folder, with one raw printer; the
// documents of its jobs stay in its spool folder to be read. Tests point CUPS_SERVER at the socket before anything
// prints, so while it is stopped they see no printer at all.
class PrivateCups {
public:
    PrivateCups()
    {
        // QTemporaryDir makes a folder that its owner alone can enter. A scheduler started by root
        // runs its helpers as lp, and these need to reach the files below.
        QFile::setPermissions(dir_.path(), QFile::Permissions(0x7777));
    }
    ~PrivateCups() { stop(); }

    // Depends on the folder alone, so the path can go into CUPS_SERVER before the scheduler has
    // been started.
    QString socket() const { return dir_.filePath(QStringLiteral("cups.sock")); }
    // Job 1 gives "spool/d00001-001": the job number padded to five digits, then the number of the
    // document within the job.
    QString jobDocument(int job) const { return dir_.filePath(QStringLiteral("spool/d%1-001").arg(job, 5, 10, QLatin1Char('0'))); }
    static bool available() { return !Daemon().isEmpty(); }

    // Starts the scheduler with `printer` as the default printer; false when
    // it did not come up.
    bool start(const QString& printer)
    {
        const QString root = dir_.path();
        // These are the folders that cups-files.conf names below, made before the scheduler looks
        // for them. A later start finds them in place and keeps what they hold.
        for (const char* sub : {"spool", "cache", "state", "log", "tmp", "ppd"}) {
            QDir(root).mkpath(QString::fromLatin1(sub));
            QFile::setPermissions(root + QLatin1Char('/') + QString::fromLatin1(sub), QFile::Permissions(0x7777));
        }
        // The socket is the one address listened on. PreserveJobFiles keeps each document after
        // its job is done; without it there would be nothing left for jobDocument to point at.
        write(QStringLiteral("cupsd.conf"), QStringLiteral("Listen %1\nBrowsing No\nWebInterface No\nLogLevel warn\n"
                                                           "DefaultAuthType None\nPreserveJobFiles Yes\n<Location />\nOrder allow,deny\n"
                                                           "Allow all\n</Location>\n")
                                                .arg(socket()));
        // %1 is the scratch folder throughout. The user and group lines are added only when the
        // test runs as root, since another user cannot switch to lp.
        write(QStringLiteral("cups-files.conf"),
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                             "TempDir %1/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                             "PageLog %1/log/page_log\n%2")
                  .arg(root, geteuid() == 0 ? QStringLiteral("User lp\nGroup lp\n") : QString()));
        // The printer's output goes to /dev/null, so what was printed has to be read from the
        // spool folder.
        write(QStringLiteral("printers.conf"),
              QStringLiteral("<DefaultPrinter %1>\nInfo %1\nDeviceURI file:///dev/null\nState Idle\nType 4\nAccepting Yes\n"
                             "Shared No\nJobSheets none none\nErrorPolicy abort-job\n</DefaultPrinter>\n")
                  .arg(printer));
        daemon_.setProcessChannelMode(QProcess::MergedChannels);
        // With -f cupsd stays in the foreground. Otherwise it would detach itself, and stop()
        // could no longer reach it through daemon_.
        daemon_.start(Daemon(),
                      {QStringLiteral("-f"), QStringLiteral("-c"), dir_.filePath(QStringLiteral("cupsd.conf")),
                       QStringLiteral("-s"), dir_.filePath(QStringLiteral("cups-files.conf"))});
        if (!daemon_.waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        // A started process is not yet a listening one. The printer list is asked through Qt, as
        // the tests see it, every 100 ms for up to 10 seconds.
        while (clock.elapsed() < 10000) {
            if (QPrinterInfo::availablePrinterNames().contains(printer))
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    // Does nothing when no scheduler runs, so both the cleanup after a test and the destructor can
    // call it.
    void stop()
    {
        if (daemon_.state() == QProcess::NotRunning)
            return;
        daemon_.terminate();
        // The scheduler gets 5 seconds to end by itself before it is killed; the last wait then
        // collects the killed process.
        if (!daemon_.waitForFinished(5000))
            daemon_.kill();
        daemon_.waitForFinished(2000);
    }

private:
    // cupsd usually lives in /usr/sbin, which is often not in an ordinary user's search path. An
    // empty result means it was found in neither place, and available() turns that into false.
    static QString Daemon()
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

    // Declared before daemon_ and so destroyed after it: the folder outlives the process that
    // works in it.
    QTemporaryDir dir_;
    QProcess daemon_;
};

// What a user does in one print dialog; the dialog is shown (not modal)
// while it runs. It returns the dialog's result.
using DialogAnswer = std::function<int(QPrintDialog&)>;

// Finds the widgets of Qt's own dialog by their object names. A widget that is not found leaves a
// null pointer, which complete() reports. The dialog owns the widgets, so the parts are of use
// only while it exists.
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
    // Has to hold before a caller uses all the parts, as the methods below and the tests use the
    // pointers without a check of their own.
    bool complete() const { return printers && fileName && copies && grayscale && buttons; }
    QPushButton* confirm() const { return buttons->button(QDialogButtonBox::Ok); }
    void choosePdf(const QString& path) const
    {
        // The entry is chosen before the path is set, so whatever the dialog does to the file name
        // on that change cannot overwrite the path.
        printers->setCurrentIndex(printers->findText(PdfEntry));
        fileName->setText(path);
    }
    int press(QDialogButtonBox::StandardButton which) const
    {
        // click() runs the connected handlers before it returns, so the dialog's result is already
        // set on the next line.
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

// Print services whose dialogs are answered in order from a queue; a dialog
// with no answer left fails the test and is cancelled.
struct AnsweredServices : QtServices {
    AnsweredServices()
    {
        // The runner keeps a pointer to this object, so the object has to stay where it was built
        // for as long as dialogs may be run.
        setPrintDialogRunner([this](QPrintDialog& dialog) {
            // Counted before the queue is looked at, so a dialog nobody expected is counted too.
            ++dialogsShown;
            if (answers.isEmpty()) {
                // qFail records the failure but does not leave the function, hence the explicit
                // rejection that follows.
                QTest::qFail("unexpected print dialog", __FILE__, __LINE__);
                return int(QDialog::Rejected);
            }
            dialog.show();
            const int result = answers.dequeue()(dialog);
            dialog.hide();
            return result;
        });
    }
    // Answers often capture a test's local variables by reference, so they must be used up before
    // those go out of scope.
    QQueue<DialogAnswer> answers;
    int dialogsShown = 0;
};

} // namespace

// The tests share one scheduler, one scratch folder and one window. cleanup() stops the scheduler
// after each data row, so every test starts without a printer and asks for one through
// needPrinter.
class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { cups_.stop(); }

    void setupChoicesAreWhatPrintOffers_data();
    void setupChoicesAreWhatPrintOffers();
    void copiesToAFileAreOnePageEach_data();
    void copiesToAFileAreOnePageEach();
    void printWithoutAPrinterShowsTheDialog();
    void printFindsAPrinterAddedWhileRunning();

private:
    void needPrinter(const QString& name);

    // Documents stay in the spool folder from one test to the next. The check of job 1 in the last
    // test relies on the earlier tests having printed to PDF files only.
    PrivateCups cups_;
    QTemporaryDir dir_;
    QWidget client_;
};

void PrintingTest::initTestCase()
{
    // Has to come before the first look at the printers. No scheduler listens on the socket yet,
    // so the list must be empty; the check below proves that the machine's own printers are out of
    // sight.
    qputenv("CUPS_SERVER", QFile::encodeName(cups_.socket()));
    client_.resize(713, 590);
    QVERIFY(QPrinterInfo::availablePrinterNames().isEmpty());
}

void PrintingTest::needPrinter(const QString& name)
{
    if (!PrivateCups::available())
        QSKIP("cupsd is not installed");
    QVERIFY2(cups_.start(name), "the test's own CUPS scheduler did not start");
}

void PrintingTest::setupChoicesAreWhatPrintOffers_data()
{
    QTest::addColumn<bool>("printerInstalled");
    QTest::newRow("no printer installed") << false;
    QTest::newRow("a printer installed") << true;
}

// Print Setup chooses a PDF file and greyscale; the next Print, and the
// print of a painted document after it, offer and use them.
void PrintingTest::setupChoicesAreWhatPrintOffers()
{
    QFETCH(bool, printerInstalled);
    if (printerInstalled)
        needPrinter(QStringLiteral("Workshop"));
    // The flag becomes 0 or 1 in the name, so the two rows write to different files in the shared
    // folder.
    const QString pdf = dir_.filePath(QStringLiteral("setup-%1.pdf").arg(printerInstalled));
    AnsweredServices services;

    services.answers.enqueue([&](QPrintDialog& dialog) {
        DialogParts parts(dialog);
        if (!parts.complete())
            return int(QDialog::Rejected);
        // A failed QCOMPARE returns without a value, which a function returning int does not
        // allow. The inner lambda takes that return, and the dialog still gets its answer.
        [&] {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Setup"));
            QCOMPARE(parts.confirm()->text(), QStringLiteral("OK"));
        }();
        parts.choosePdf(pdf);
        parts.grayscale->setChecked(true);
        return parts.press(QDialogButtonBox::Ok);
    });
    QVERIFY(services.showPrinter(nullptr, kPrintSetup).accepted);
    QCOMPARE(services.dialogsShown, 1);
    // Checks that failed inside an answer did not stop this function, so it stops here.
    QVERIFY(!QTest::currentTestFailed());

    // Nothing but the copies is set in this dialog: the entry, the path and greyscale must have
    // come from the setup. The button's text tells a real print from a setup.
    services.answers.enqueue([&](QPrintDialog& dialog) {
        DialogParts parts(dialog);
        [&] {
            QVERIFY(parts.complete());
            QCOMPARE(parts.printers->currentText(), PdfEntry);
            QCOMPARE(parts.fileName->text(), pdf);
            QVERIFY(parts.grayscale->isChecked());
            QCOMPARE(parts.confirm()->text(), QStringLiteral("&Print"));
        }();
        parts.copies->setValue(3);
        return parts.press(QDialogButtonBox::Ok);
    });
    const PrintChoice choice = services.showPrinter(nullptr, kPrintNoSelection);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(choice.accepted);
    QCOMPARE(choice.copies, 3);
    QCOMPARE(services.printer().outputFileName(), pdf);
    QCOMPARE(services.printer().colorMode(), QPrinter::GrayScale);
    QVERIFY(services.printFormCopies(&client_, choice.copies));
    // Each copy of the form is a page of its own in the file, so three copies make three pages.
    QCOMPARE(PagesIn(pdf), 3);

    // A cancelled dialog changes nothing; the painted document goes to the
    // same file.
    services.answers.enqueue([](QPrintDialog& dialog) {
        DialogParts parts(dialog);
        // Picks the first entry and then cancels. The next dialog must open on the PDF entry
        // again, so a cancelled choice is not kept.
        parts.printers->setCurrentIndex(0);
        return parts.press(QDialogButtonBox::Cancel);
    });
    QCOMPARE(services.printDocument(nullptr, [](QPagedPaintDevice&) { return true; }), PrintOutcome::Cancelled);
    services.answers.enqueue([&](QPrintDialog& dialog) {
        DialogParts parts(dialog);
        [&] {
            QCOMPARE(parts.printers->currentText(), PdfEntry);
            QCOMPARE(parts.fileName->text(), pdf);
        }();
        return parts.press(QDialogButtonBox::Ok);
    });
    // The answer queued above runs inside printDocument, after this line. Without the old file
    // Qt's dialog has no overwriting to ask about, and the pages counted below can only come from
    // the new print.
    QFile::remove(pdf);
    const PrintOutcome printed = services.printDocument(nullptr, [](QPagedPaintDevice& device) {
        QPainter painter(&device);
        painter.drawText(100, 100, QStringLiteral("one"));
        device.newPage();
        painter.drawText(100, 100, QStringLiteral("two"));
        // end() finishes the painting before the device goes back to the service, and its result
        // is passed on.
        return painter.end();
    });
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(printed, PrintOutcome::Printed);
    QCOMPARE(PagesIn(pdf), 2);
}

void PrintingTest::copiesToAFileAreOnePageEach_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("pages"); // -1: no file written
    QTest::newRow("none") << 0 << -1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("four") << 4 << 4;
}

void PrintingTest::copiesToAFileAreOnePageEach()
{
    QFETCH(int, copies);
    QFETCH(int, pages);
    const QString pdf = dir_.filePath(QStringLiteral("copies-%1.pdf").arg(copies));
    QtServices services;
    services.printer().setOutputFormat(QPrinter::PdfFormat);
    services.printer().setOutputFileName(pdf);
    // No copies at all counts as success and writes no file, which the table expects as -1.
    QVERIFY(services.printFormCopies(&client_, copies));
    QCOMPARE(PagesIn(pdf), pages);

    services.printer().setOutputFileName(dir_.filePath(QStringLiteral("missing-folder/copies.pdf")));
    // The folder does not exist, so one or four copies must report failure, while none still
    // succeeds because there is nothing to write.
    QCOMPARE(services.printFormCopies(&client_, copies), copies < 1);
}

// Without any printer, Print shows the print dialog, which offers a PDF
// file; cancelling it prints nothing.
void PrintingTest::printWithoutAPrinterShowsTheDialog()
{
    const QString pdf = dir_.filePath(QStringLiteral("no-printer.pdf"));
    AnsweredServices services;
    services.answers.enqueue([](QPrintDialog& dialog) { return DialogParts(dialog).press(QDialogButtonBox::Cancel); });
    QCOMPARE(services.printFormOnDefaultPrinter(nullptr, &client_), PrintOutcome::Cancelled);
    QCOMPARE(services.dialogsShown, 1);
    QVERIFY(!QFile::exists(pdf));

    services.answers.enqueue([&](QPrintDialog& dialog) {
        DialogParts parts(dialog);
        [&] {
            QVERIFY(parts.complete());
            // With no printer the dialog opens on the PDF entry by itself, so only the path is
            // filled in here.
            QCOMPARE(parts.printers->currentText(), PdfEntry);
        }();
        parts.fileName->setText(pdf);
        return parts.press(QDialogButtonBox::Ok);
    });
    QCOMPARE(services.printFormOnDefaultPrinter(nullptr, &client_), PrintOutcome::Printed);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(PagesIn(pdf), 1);
}

// A printer added while the program runs is found at the next Print, which
// then prints on it without a dialog.
void PrintingTest::printFindsAPrinterAddedWhileRunning()
{
    AnsweredServices services;
    services.answers.enqueue([](QPrintDialog& dialog) { return DialogParts(dialog).press(QDialogButtonBox::Cancel); });
    // The first Print happens while there is no printer, so the same services object has to notice
    // the one that is started next.
    QCOMPARE(services.printFormOnDefaultPrinter(nullptr, &client_), PrintOutcome::Cancelled);

    needPrinter(QStringLiteral("Bench"));
    // The queue is empty now: a dialog at this point would fail the test, and the count below has
    // to stay at 1.
    QCOMPARE(services.printFormOnDefaultPrinter(nullptr, &client_), PrintOutcome::Printed);
    QCOMPARE(services.dialogsShown, 1);
    QCOMPARE(services.printer().printerName(), QStringLiteral("Bench"));
    QCOMPARE(services.printer().outputFormat(), QPrinter::NativeFormat);
    // The printer's first job is the window on one page.
    QTRY_COMPARE_WITH_TIMEOUT(PagesIn(cups_.jobDocument(1)), 1, 15000);
}

MAST_TEST_MAIN(PrintingTest)
#include "tst_ui_Printing.moc"
