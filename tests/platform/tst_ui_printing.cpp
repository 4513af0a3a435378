// The real print services on Qt's print dialog, printing PDF files whose
// pages are counted.
#include "RealPrinting.h"
#include "tests/support/TestMain.h"

#include <QPainter>

using namespace platform;
using namespace realprinting;

// Drives the print services through Setup and Print, then counts the pages of the PDF files and
// the printer job that come out. A test queues answers, and each answer is a function that works
// the real QPrintDialog and returns its result, so the dialog code runs inside the showPrinter or
// print call that follows the enqueue. What Setup chose is kept in the services object, which is
// why a test makes its calls on one object. Printers come from a private CUPS scheduler:
// initTestCase points the process at its socket, needPrinter starts it for the tests that want a
// printer, and cleanup stops it again.
class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test runs this after each test function and each data row, so a printer started for one
    // row is gone before the next, and tests that expect no printer do not depend on their place
    // in the order.
    void cleanup() { cups_.stop(); }

    void setupChoicesAreWhatPrintOffers_data();
    void setupChoicesAreWhatPrintOffers();
    void copiesToAFileAreOnePageEach_data();
    void copiesToAFileAreOnePageEach();
    void setupKeepsTheCopiesAndAsksNothingAboutTheFile();
    void printWithoutAPrinterShowsTheDialog();
    void printFindsAPrinterAddedWhileRunning();

private:
    void needPrinter(const QString& name);

    PrivateCups cups_;
    // Shared by all the tests, so each must use file names of its own: a PDF left by one could
    // otherwise be counted as the output of another.
    QTemporaryDir dir_;
    // The window whose image is printed. It gets its size once, in initTestCase, and the tests
    // leave it unchanged.
    QWidget client_;
};

void PrintingTest::initTestCase()
{
    // Set before anything asks for printers, so that lookups go to the private socket and not to
    // the machine's own scheduler.
    qputenv("CUPS_SERVER", QFile::encodeName(cups_.socket()));
    client_.resize(713, 590);
    // No scheduler runs on the socket yet, so a name in this list would be a printer from outside
    // the test. A failure here keeps the other tests from running on wrong ground.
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
    // The bool becomes a number in the name, setup-0.pdf or setup-1.pdf, so the two rows do not
    // share a file.
    const QString pdf = dir_.filePath(QStringLiteral("setup-%1.pdf").arg(printerInstalled));
    AnsweredServices services;

    services.answers.enqueue([&](QPrintDialog& dialog) {
        DialogParts parts(dialog);
        // Leaves before the parts are used when one is missing. Rejecting the dialog also lets the
        // waiting showPrinter call return instead of staying open.
        if (!parts.complete())
            return int(QDialog::Rejected);
        // The QCOMPARE and QVERIFY macros leave by a plain return, which does not compile in a
        // function that returns int, hence the void lambda called on the spot. A failure ends just
        // this inner lambda; the dialog is still answered, and currentTestFailed() stops the test
        // after the call.
        [&] {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Setup"));
            QCOMPARE(parts.confirm()->text(), QStringLiteral("OK"));
        }();
        parts.choosePdf(pdf);
        parts.grayscale->setChecked(true);
        return parts.press(QDialogButtonBox::Ok);
    });
    QVERIFY(services.showPrinter(nullptr, PrintDialogFlag::Setup).accepted);
    QCOMPARE(services.dialogsShown, 1);
    QVERIFY(!QTest::currentTestFailed());

    // The second dialog is asked of the same services object, so it should open with the file and
    // the greyscale setting of the first, and with a Print button instead of OK.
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
    const PrintChoice choice = services.showPrinter(nullptr, PrintDialogFlag::NoSelection);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(choice.accepted);
    QCOMPARE(choice.copies, 3);
    QCOMPARE(services.printer().outputFileName(), pdf);
    QCOMPARE(services.printer().colorMode(), QPrinter::GrayScale);
    // The number of copies is passed on by the caller from the dialog's choice: 3 copies in one
    // PDF file make 3 pages.
    QCOMPARE(services.printFormCopies(&client_, choice.copies).outcome, PrintOutcome::Printed);
    QCOMPARE(pagesIn(pdf), 3);

    // A cancelled dialog changes nothing; the painted document goes to the
    // same file.
    services.answers.enqueue([](QPrintDialog& dialog) {
        DialogParts parts(dialog);
        parts.printers->setCurrentIndex(0);
        return parts.press(QDialogButtonBox::Cancel);
    });
    // The callback reports success without painting, so the Cancelled outcome can come from the
    // dialog alone. The answer moved to the first printer entry before cancelling, and the next
    // dialog must still show the PDF entry and the old file name.
    QCOMPARE(services.printDocument(nullptr, [](QPagedPaintDevice&) { return true; }).outcome, PrintOutcome::Cancelled);
    services.answers.enqueue([&](QPrintDialog& dialog) {
        DialogParts parts(dialog);
        [&] {
            QCOMPARE(parts.printers->currentText(), PdfEntry);
            QCOMPARE(parts.fileName->text(), pdf);
        }();
        return parts.press(QDialogButtonBox::Ok);
    });
    // The file still holds the 3 pages of the earlier print; with it gone, the count of 2 below
    // has to come from this document.
    QFile::remove(pdf);
    // One newPage() between two texts makes two pages. painter.end() finishes the painting and
    // gives the callback its result.
    const PrintResult printed = services.printDocument(nullptr, [](QPagedPaintDevice& device) {
        QPainter painter(&device);
        painter.drawText(100, 100, QStringLiteral("one"));
        device.newPage();
        painter.drawText(100, 100, QStringLiteral("two"));
        return painter.end();
    });
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(printed.outcome, PrintOutcome::Printed);
    QCOMPARE(pagesIn(pdf), 2);
}

void PrintingTest::copiesToAFileAreOnePageEach_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("pages"); // -1: no file written
    // Asking for no copies counts as printed, yet must leave no file behind.
    QTest::newRow("none") << 0 << -1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("four") << 4 << 4;
}

void PrintingTest::copiesToAFileAreOnePageEach()
{
    QFETCH(int, copies);
    QFETCH(int, pages);
    const QString pdf = dir_.filePath(QStringLiteral("copies-%1.pdf").arg(copies));
    // The output is set directly on the printer, so this test goes through no dialog.
    QtServices services;
    services.printer().setOutputFormat(QPrinter::PdfFormat);
    services.printer().setOutputFileName(pdf);
    QCOMPARE(services.printFormCopies(&client_, copies).outcome, PrintOutcome::Printed);
    QCOMPARE(pagesIn(pdf), pages);

    // The folder does not exist, so 1 or 4 copies must fail. With 0 copies there is nothing to
    // write, and the same path still gives Printed.
    services.printer().setOutputFileName(dir_.filePath(QStringLiteral("missing-folder/copies.pdf")));
    QCOMPARE(services.printFormCopies(&client_, copies).outcome,
             copies < 1 ? PrintOutcome::Printed : PrintOutcome::Failed);
}

// Without any printer, Print shows the print dialog, which offers a PDF
// file; cancelling it prints nothing.
// Setup over a file that exists: no question (the guard fails a test on any
// modal dialog), the file as it was, and the copies offered by the next Print.
void PrintingTest::setupKeepsTheCopiesAndAsksNothingAboutTheFile()
{
    const QString pdf = dir_.filePath(QStringLiteral("kept.pdf"));
    {
        // The inner block closes the file, which puts its bytes on disk before the dialog meets
        // it.
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    const QString absent = dir_.filePath(QStringLiteral("absent.pdf"));
    AnsweredServices services;
    // Two Setups on one object, first over the existing file and then over a name not in use, so
    // the later Print must offer the second. The answer captures the loop variable by reference,
    // which holds because it runs within the same pass.
    for (const QString& output : {pdf, absent}) {
        services.answers.enqueue([&](QPrintDialog& dialog) {
            DialogParts parts(dialog);
            if (!parts.complete())
                return int(QDialog::Rejected);
            parts.choosePdf(output);
            parts.copies->setValue(4);
            return parts.press(QDialogButtonBox::Ok);
        });
        QVERIFY(services.showPrinter(nullptr, PrintDialogFlag::Setup).accepted);
        QVERIFY(!QTest::currentTestFailed());
    }
    QCOMPARE(readAll(pdf), QByteArray("earlier"));
    QVERIFY(!QFile::exists(absent)); // not even made to try it

    services.answers.enqueue([&](QPrintDialog& dialog) {
        DialogParts parts(dialog);
        [&] {
            QVERIFY(parts.complete());
            QCOMPARE(parts.fileName->text(), absent);
            // This answer leaves the copies box alone, so the 4 checked here and in the returned
            // choice was carried over from Setup.
            QCOMPARE(parts.copies->value(), 4);
        }();
        return parts.press(QDialogButtonBox::Ok);
    });
    const PrintChoice choice = services.showPrinter(nullptr, PrintDialogFlag::NoSelection);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(choice.copies, 4);
    QCOMPARE(services.printer().copyCount(), 1); // each copy is a job of its own
}

void PrintingTest::printWithoutAPrinterShowsTheDialog()
{
    const QString pdf = dir_.filePath(QStringLiteral("no-printer.pdf"));
    AnsweredServices services;
    services.answers.enqueue([](QPrintDialog& dialog) { return DialogParts(dialog).press(QDialogButtonBox::Cancel); });
    QCOMPARE(services.printFormOnDefaultPrinter(nullptr, &client_).outcome, PrintOutcome::Cancelled);
    QCOMPARE(services.dialogsShown, 1);
    // A cancelled print must not write the file that the next answer chooses.
    QVERIFY(!QFile::exists(pdf));

    // The same object must ask again after a cancel: this answer is what names the PDF file, and
    // one page in it shows that the answer was used.
    services.answers.enqueue(printToOfferedPdf(pdf));
    QCOMPARE(services.printFormOnDefaultPrinter(nullptr, &client_).outcome, PrintOutcome::Printed);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(pagesIn(pdf), 1);
}

// A printer added while the program runs is found at the next Print, which
// then prints on it without a dialog.
void PrintingTest::printFindsAPrinterAddedWhileRunning()
{
    AnsweredServices services;
    // Printing once with no printer makes the services look for one and find none. If they held on
    // to that result, the print after needPrinter would miss the new printer.
    services.answers.enqueue([](QPrintDialog& dialog) { return DialogParts(dialog).press(QDialogButtonBox::Cancel); });
    QCOMPARE(services.printFormOnDefaultPrinter(nullptr, &client_).outcome, PrintOutcome::Cancelled);

    needPrinter(QStringLiteral("Bench"));
    QCOMPARE(services.printFormOnDefaultPrinter(nullptr, &client_).outcome, PrintOutcome::Printed);
    // Still the one dialog from the cancelled print, so the second print went ahead without
    // asking.
    QCOMPARE(services.dialogsShown, 1);
    QCOMPARE(services.printer().printerName(), QStringLiteral("Bench"));
    // Native format means that the job went to the printer and not to a PDF file.
    QCOMPARE(services.printer().outputFormat(), QPrinter::NativeFormat);
    // The printer's first job is the window on one page.
    QTRY_COMPARE_WITH_TIMEOUT(pagesIn(cups_.jobDocument(1)), 1, 15000);
}

MAST_TEST_MAIN(PrintingTest)
#include "tst_ui_printing.moc"
