// Print of the sections window on the real print services, on a system
// without a printer: the print dialog offers a PDF file, which gets the page.
#include "tests/platform/RealPrinting.h"

#include "korvane/ui/HollowMastsWindow.h"
#include "tests/support/TestMain.h"

#include <QAction>

using namespace realprinting;

class FilesPrintToFileTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("CUPS_SERVER", QFile::encodeName(cups_.socket())); }
    void withoutAPrinterThePageGoesToAFile();

private:
    PrivateCups cups_; // never started: no printer at all
    QTemporaryDir dir_;
};

void FilesPrintToFileTest::withoutAPrinterThePageGoesToAFile()
{
    const QString pdf = dir_.filePath(QStringLiteral("sections.pdf"));
    AnsweredServices services;
    korvane::HollowMastsWindow window(services);
    window.show();
    services.answers.enqueue(printToOfferedPdf(pdf));
    window.findChild<QAction*>(QStringLiteral("mnuPrint"))->trigger();
    QCOMPARE(services.dialogsShown, 1);
    QCOMPARE(pagesIn(pdf), 1);
    QVERIFY(!window.hasEnded());
}

MAST_TEST_MAIN(FilesPrintToFileTest)
#include "tst_files_print_to_file.moc"
