// Print Setup and Print: one print job per copy, each the image of the
// client area, on the printer the last confirmed dialog chose.
#include "WindowFixture.h"

#include "platform/ui/CheckBox.h"
#include "tests/support/Controls.h"
#include "tests/support/TestMain.h"
#include "platform/ui/WindowImage.h"

#include <QTest>

using namespace brastow;
using namespace brastow::test;
using testsupport::control;

namespace {

// The window, where printing must show no message at all.
struct PrintingFixture : WindowFixture {
    // Runs when a test body ends, also when a failed check returned early, so tests on this
    // fixture need no line of their own to check for silence. The currentTestFailed guard keeps an
    // earlier failure from being followed by a second one. The base part, which holds services,
    // still exists here because it is destroyed afterwards.
    ~PrintingFixture()
    {
        if (!QTest::currentTestFailed() && !services.messages().isEmpty())
            QTest::qFail("printing showed a message", __FILE__, __LINE__);
    }
};

} // namespace

class WindowPrintingTest : public QObject {
    Q_OBJECT
private slots:
    void threeCopiesGiveThreeJobs();
    void fewerThanOneCopyPrintsNothing_data();
    void fewerThanOneCopyPrintsNothing();
    void cancelledPrintDialogPrintsNothing();
    void printerChosenInSetupIsUsedByLaterPrints();
    void printingFailureEndsSilently();
    void pageShowsTheWindowAsItLooks();
};

void WindowPrintingTest::threeCopiesGiveThreeJobs()
{
    PrintingFixture f;
    f.services.queuePrinter(true, 3);
    f.choose("mnuPrint");
    // The list has one element: the dialog opens once for the whole set of copies, not once for
    // each job.
    QCOMPARE(f.services.printerDialogs(), QList<platform::PrintDialogFlags>{platform::PrintDialogFlag::NoSelection});
    const auto& jobs = f.services.printJobs();
    QCOMPARE(jobs.size(), 3);
    // Taken after the jobs were made, so the comparison also relies on printing leaving the client
    // area unchanged.
    const QImage window = platform::windowImage(f.window.clientArea());
    QCOMPARE(window.size(), QSize(946, 689));
    for (const auto& job : jobs)
        QCOMPARE(job.page, window);
}

void WindowPrintingTest::fewerThanOneCopyPrintsNothing_data()
{
    QTest::addColumn<int>("copies");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -2;
}

void WindowPrintingTest::fewerThanOneCopyPrintsNothing()
{
    PrintingFixture f;
    QFETCH(int, copies);
    f.services.queuePrinter(true, copies);
    f.choose("mnuPrint");
    QVERIFY(f.services.printJobs().isEmpty());
}

void WindowPrintingTest::cancelledPrintDialogPrintsNothing()
{
    PrintingFixture f;
    const QString before = f.allTexts();
    // The refused dialog still carries 3 copies, so code that used the count without checking the
    // answer would leave jobs behind.
    f.services.queuePrinter(false, 3);
    f.choose("mnuPrint");
    QVERIFY(f.services.printJobs().isEmpty());
    QCOMPARE(f.allTexts(), before);
}

void WindowPrintingTest::printerChosenInSetupIsUsedByLaterPrints()
{
    PrintingFixture f;
    f.services.queuePrinter(true, 1, QStringLiteral("Workshop Laser"));
    f.choose("mnuPrintSetup");
    QCOMPARE(f.services.printerDialogs(), QList<platform::PrintDialogFlags>{platform::PrintDialogFlag::Setup});
    QVERIFY(f.services.printJobs().isEmpty());

    // A cancelled setup changes nothing.
    f.services.queuePrinter(false, 1, QStringLiteral("Office Inkjet"));
    f.choose("mnuPrintSetup");

    // No printer is named in this answer, so the one offered has to carry through to both jobs. It
    // must be the name from the first, accepted setup and not the cancelled Office Inkjet.
    f.services.queuePrinter(true, 2);
    f.choose("mnuPrint");
    QCOMPARE(f.services.printersOffered().constLast(), QStringLiteral("Workshop Laser"));
    QCOMPARE(f.services.printJobs().size(), 2);
    for (const auto& job : f.services.printJobs())
        QCOMPARE(job.printer, QStringLiteral("Workshop Laser"));
}

void WindowPrintingTest::printingFailureEndsSilently()
{
    PrintingFixture f;
    const QString before = f.allTexts();
    // Has to be set before the print is triggered. The checks below cover the jobs, the texts and
    // the window staying open; the silence itself is checked by the fixture's destructor.
    f.services.setPrintingFails(true);
    f.services.queuePrinter(true, 3);
    f.choose("mnuPrint");
    QVERIFY(f.services.printJobs().isEmpty());
    QCOMPARE(f.allTexts(), before);
    QVERIFY(!f.window.hasEnded());
}

void WindowPrintingTest::pageShowsTheWindowAsItLooks()
{
    PrintingFixture f;
    f.services.queuePrinter(true, 1);
    f.choose("mnuPrint");
    // Changing a check box between the two prints alters the client area, so the pages differ only
    // if the image is taken anew for each print.
    control<platform::CheckBox>(&f.window, "chkUnits")->setCheckState(Qt::Checked);
    f.services.queuePrinter(true, 1);
    f.choose("mnuPrint");
    const auto& jobs = f.services.printJobs();
    QCOMPARE(jobs.size(), 2);
    QVERIFY(jobs[0].page != jobs[1].page);
    QCOMPARE(jobs[1].page, platform::windowImage(f.window.clientArea()));
}

MAST_TEST_MAIN(WindowPrintingTest)
#include "tst_window_printing.moc"
