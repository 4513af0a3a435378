/*
 * Checks the rules that complete a chosen file name and translate dialog filters, then the two
 * service classes that sit behind the dialogs. ScriptedServices takes its answers from a queue
 * filled beforehand and records what was offered and printed, so its tests queue first, call next
 * and read the records last. QtServices is run with its printer set straight to a PDF file, which
 * lets printForm work without a dialog. The tests share no state: each makes its own services,
 * windows and folders.
 */
#include "platform/ui/QtServices.h"
#include "platform/ui/ScriptedServices.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>
#include <QTest>
#include <QFile>
#include <QWidget>

using namespace platform;

class ServicesTest : public QObject {
    Q_OBJECT
private slots:
    void completesChosenFiles_data();
    void completesChosenFiles();
    void openKeepsAnExistingNameWithoutExtension();
    void qtFiltersMatchEveryFileForStarDotStar();
    void scriptedReportsUnexpectedDialogs();
    void scriptedPrinterFromSetupIsUsedLater();
    void qtPrinterPrintsTheWindowToPdf();
    void qtPrinterFailureIsReported();
};

// The rows turn on the extension "msc" that the test passes as default. A name without one gains
// it, for saving and for opening, while a name that has one is kept as typed. Just an open with
// another extension, such as a.mst, is reported as different.
void ServicesTest::completesChosenFiles_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("forOpen");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("fileTitle");
    QTest::addColumn<bool>("extensionDiffers");
    QTest::newRow("save appends extension") << "/tmp/x/mast" << false << "/tmp/x/mast.msc"
                                            << "mast.msc" << false;
    QTest::newRow("save keeps extension") << "/tmp/x/mast.txt" << false << "/tmp/x/mast.txt"
                                          << "mast.txt" << false;
    QTest::newRow("open same extension") << "/tmp/x/a.msc" << true << "/tmp/x/a.msc"
                                         << "a.msc" << false;
    // Extensions are compared without regard to case, but the name keeps its capitals.
    QTest::newRow("open extension in capitals") << "/tmp/x/a.MSC" << true << "/tmp/x/a.MSC"
                                                << "a.MSC" << false;
    QTest::newRow("open other extension") << "/tmp/x/a.mst" << true << "/tmp/x/a.mst"
                                          << "a.mst" << true;
    // No such file exists, so the extension is added; openKeepsAnExistingNameWithoutExtension
    // covers the name that does exist.
    QTest::newRow("open no extension passes") << "/tmp/none/a" << true << "/tmp/none/a.msc"
                                              << "a.msc" << false;
    // The dot in x.d belongs to the folder. A search for it through the whole path would take the
    // name as having an extension and add none.
    QTest::newRow("dot in folder only") << "/tmp/x.d/a" << true << "/tmp/x.d/a.msc"
                                        << "a.msc" << false;
}

void ServicesTest::completesChosenFiles()
{
    QFETCH(QString, chosen);
    QFETCH(bool, forOpen);
    QFETCH(QString, fileName);
    QFETCH(QString, fileTitle);
    QFETCH(bool, extensionDiffers);
    const FileDialogOptions options{QStringLiteral("All Files (*.*)|*.*|Mast Section Files (*.msc)|*.msc"), 2,
                                    QStringLiteral("msc"),
                                    forOpen ? FileDialogFlag::ReportExtensionDiffers : FileDialogFlag::LongFileNames};
    const FileChoice choice = completeFileChoice(chosen, options, forOpen);
    QVERIFY(choice.accepted);
    QCOMPARE(choice.fileName, fileName);
    QCOMPARE(choice.fileTitle, fileTitle);
    // Compares the whole set of flags, so a save that merely handed back the LongFileNames it was
    // given would fail.
    QCOMPARE(choice.flags,
             extensionDiffers ? FileDialogFlags(FileDialogFlag::ReportExtensionDiffers) : FileDialogFlags());
}

// A file that exists under the bare name wins over completion: design stays design and does not
// become design.mst. The missing extension is not reported as different either, although the
// options ask for that report.
void ServicesTest::openKeepsAnExistingNameWithoutExtension()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("design"));
    // An empty file will do, since it is the existence of the name that matters.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const FileChoice choice =
        completeFileChoice(path, {QString(), 1, QStringLiteral("mst"), FileDialogFlag::ReportExtensionDiffers}, true);
    QCOMPARE(choice.fileName, path);
    QCOMPARE(choice.flags, FileDialogFlags());
}

void ServicesTest::qtFiltersMatchEveryFileForStarDotStar()
{
    // The input alternates labels and patterns, split by bars. In Qt a pattern *.* needs a dot in
    // the name and would hide files without one, so it has to become a plain *, while *.msc passes
    // unchanged.
    QCOMPARE(qtNameFilters(QStringLiteral("All Files (*.*)|*.*|Mast Files (*.msc)|*.msc")),
             (QStringList{"All Files (*)", "Mast Files (*.msc)"}));
    QCOMPARE(qtNameFilters(QStringLiteral("Mast Files (*.mst)|*.mst")), QStringList{"Mast Files (*.mst)"});
}

// Nothing is queued, so each of the three calls must report itself once through onUnexpected and
// return the answer that does nothing: not accepted for the dialogs, Cancel for the message.
void ServicesTest::scriptedReportsUnexpectedDialogs()
{
    ScriptedServices services;
    QStringList unexpected;
    services.onUnexpected = [&](const QString& what) { unexpected << what; };
    QVERIFY(!services.showOpen(nullptr, {}).accepted);
    QCOMPARE(services.msgBox(nullptr, QStringLiteral("Save?"), MessageStyle::YesNoCancelQuestion, QString()),
             MessageResult::Cancel);
    QVERIFY(!services.showPrinter(nullptr, PrintDialogFlag::NoSelection).accepted);
    QCOMPARE(unexpected.size(), 3);
}

void ServicesTest::scriptedPrinterFromSetupIsUsedLater()
{
    ScriptedServices services;
    QWidget client;
    client.resize(100, 80);
    // Answers are used in the order queued: Setup takes Workshop, and the Print after it takes the
    // answer with 2 copies and no printer name. That second dialog must therefore have been
    // offered Workshop from Setup.
    services.queuePrinter(true, 1, QStringLiteral("Workshop"));
    services.queuePrinter(true, 2);
    QVERIFY(services.showPrinter(nullptr, PrintDialogFlag::Setup).accepted);
    const PrintChoice choice = services.showPrinter(nullptr, PrintDialogFlag::NoSelection);
    QCOMPARE(choice.copies, 2);
    QCOMPARE(services.printersOffered().last(), QStringLiteral("Workshop"));
    QVERIFY(services.printForm(&client));
    QCOMPARE(services.printJobs().size(), 1);
    QCOMPARE(services.printJobs()[0].printer, QStringLiteral("Workshop"));
    // The recorded page is the window's image at the window's own size, 100 by 80.
    QCOMPARE(services.printJobs()[0].page.size(), QSize(100, 80));
    // A failed print returns false and records no job, so the count stays at 1.
    services.setPrintingFails(true);
    QVERIFY(!services.printForm(&client));
    QCOMPARE(services.printJobs().size(), 1);
}

void ServicesTest::qtPrinterPrintsTheWindowToPdf()
{
    // With no printer installed, Qt's print dialog offers a PDF file; the
    // page is the window image, one job per call.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QtServices services;
    services.printer().setOutputFormat(QPrinter::PdfFormat);
    services.printer().setOutputFileName(pdf);
    QWidget client;
    client.resize(713, 590);
    QVERIFY(services.printForm(&client));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A PDF file starts with these five bytes. The size check after it rules out a file that holds
    // little more than this header.
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(file.size() > 500);
}

void ServicesTest::qtPrinterFailureIsReported()
{
    QtServices services;
    services.printer().setOutputFormat(QPrinter::PdfFormat);
    // The folder is missing, so the PDF file cannot be created, and printForm must say so by
    // returning false.
    services.printer().setOutputFileName(QStringLiteral("/nonexistent-folder/page.pdf"));
    QWidget client;
    client.resize(100, 100);
    QVERIFY(!services.printForm(&client));
}

MAST_TEST_MAIN(ServicesTest)
#include "tst_ui_services.moc"
