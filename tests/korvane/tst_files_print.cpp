// Print without a dialog on the default printer, and the print dialog when
// the system has no printer.
#include "WindowFixture.h"

#include "tests/support/TestMain.h"

using namespace korvane;
using namespace korvane::test;

class FilesPrintTest : public QObject {
    Q_OBJECT
private slots:
    void withoutAPrinterTheDialogOffersAFile_data();
    void withoutAPrinterTheDialogOffersAFile();
};

void FilesPrintTest::withoutAPrinterTheDialogOffersAFile_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("pages");
    QTest::newRow("confirmed") << true << 1;
    QTest::newRow("cancelled") << false << 0;
}

void FilesPrintTest::withoutAPrinterTheDialogOffersAFile()
{
    QFETCH(bool, confirmed);
    QFETCH(int, pages);
    WindowFixture f;
    f.services.setPrinterInstalled(false);
    f.services.queuePrinter(confirmed, 1, QStringLiteral("Print to File (PDF)"));
    f.choose("mnuPrint");
    QCOMPARE(f.services.printerDialogs(), QList<platform::PrintDialogFlags>{platform::PrintDialogFlag::NoSelection});
    QCOMPARE(f.services.printJobs().size(), pages);
    if (pages > 0)
        QCOMPARE(f.services.printJobs().at(0).page.size(), QSize(713, 590));
    QVERIFY(f.services.messages().isEmpty());
    QCOMPARE(f.texts(), StartTexts);

    // A printer installed since is used at the next Print, without a dialog.
    f.services.setPrinterInstalled(true);
    f.choose("mnuPrint");
    QCOMPARE(f.services.printerDialogs().size(), 1);
    QCOMPARE(f.services.printJobs().size(), pages + 1);
}

MAST_TEST_MAIN(FilesPrintTest)
#include "tst_files_print.moc"
