// Print Setup and Print of the mast window on the real print services:
// Setup's file output is what Print offers and uses, and the copies are the
// pages of that one file.
#include "tests/platform/RealPrinting.h"

#include "brastow/ui/MastsWindow.h"
#include "tests/support/TestMain.h"

#include <QAction>

using namespace realprinting;

class WindowPrintToFileTest : public QObject {
    Q_OBJECT
private slots:
    // CUPS clients read CUPS_SERVER to find their server, so it is set before either row runs;
    // otherwise the machine's own printers could appear in the dialogs.
    void initTestCase() { qputenv("CUPS_SERVER", QFile::encodeName(cups_.socket())); }
    void cleanup() { cups_.stop(); }
    void setupFileOutputTakesEveryCopy_data();
    void setupFileOutputTakesEveryCopy();

private:
    PrivateCups cups_;
    QTemporaryDir dir_;
};

void WindowPrintToFileTest::setupFileOutputTakesEveryCopy_data()
{
    QTest::addColumn<bool>("printerInstalled");
    QTest::newRow("no printer installed") << false;
    QTest::newRow("a printer installed") << true;
}

void WindowPrintToFileTest::setupFileOutputTakesEveryCopy()
{
    QFETCH(bool, printerInstalled);
    if (printerInstalled) {
        if (!PrivateCups::available())
            QSKIP("cupsd is not installed");
        QVERIFY(cups_.start(QStringLiteral("Workshop")));
    }
    // The bool formats as 0 or 1, giving masts-0.pdf and masts-1.pdf. Both rows share dir_, so one
    // common name would let the first row's file break the second row's check that Setup writes
    // nothing.
    const QString pdf = dir_.filePath(QStringLiteral("masts-%1.pdf").arg(printerInstalled));
    AnsweredServices services;
    brastow::MastsWindow window(services);
    window.show();
    auto trigger = [&](const char* name) { window.findChild<QAction*>(QString::fromLatin1(name))->trigger(); };

    services.answers.enqueue([&](QPrintDialog& dialog) {
        DialogParts parts(dialog);
        // A failed check returns only from this inner lambda, so the dialog is still filled in and
        // its OK button still pressed.
        [&] {
            QVERIFY(parts.complete());
            QCOMPARE(parts.confirm()->text(), QStringLiteral("OK"));
        }();
        parts.choosePdf(pdf);
        return parts.press(QDialogButtonBox::Ok);
    });
    trigger("mnuPrintSetup");
    QVERIFY(!QFile::exists(pdf));

    services.answers.enqueue([&](QPrintDialog& dialog) {
        DialogParts parts(dialog);
        [&] {
            QCOMPARE(parts.printers->currentText(), PdfEntry);
            QCOMPARE(parts.fileName->text(), pdf);
        }();
        parts.copies->setValue(3);
        return parts.press(QDialogButtonBox::Ok);
    });
    trigger("mnuPrint");
    QCOMPARE(services.dialogsShown, 2);
    // Three pages in the one file show that later copies were added to it; a file rewritten for
    // each copy would hold a single page.
    QCOMPARE(pagesIn(pdf), 3);
}

MAST_TEST_MAIN(WindowPrintToFileTest)
#include "tst_window_print_to_file.moc"
