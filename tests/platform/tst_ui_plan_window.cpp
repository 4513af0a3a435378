// The frame of the plan windows: where it opens, when it does its work, how
// it ends, and how its exports and prints tell a failure.
#include "platform/ui/PlanWindow.h"
#include "platform/ui/PlanPlacement.h"

#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QPagedPaintDevice>
#include <QScreen>
#include <QTemporaryDir>

using platform::PlanWindow;

namespace {

// The two signals a plan window follows, as both programs' main windows
// give them.
class MainWindow : public QWidget {
    Q_OBJECT
signals:
    void designChanged();
    void programEnded();
};

// Counts its refreshes; exports `bytes` and prints as told.
class CountingWindow : public PlanWindow {
public:
    // The three strings are the object name, the title and the name used in failure messages, as
    // the tests below check.
    CountingWindow(MainWindow& main, platform::Services& services)
            : PlanWindow(main, services,
                         {QStringLiteral("frmCounting"), QStringLiteral("Counting"), QStringLiteral("counting table")})
    {
        // Connects the window to both signals of the main window. Without it neither changes nor
        // the program's end would reach it.
        follow(main);
        resize(300, 200);
    }
    void exportBytes(const QByteArray& bytes)
    {
        // The bytes are made by a callback, and an empty result counts as a failure to draw the
        // document.
        exportFile(QStringLiteral("csv"), QStringLiteral("count.csv"), [bytes] { return bytes; });
    }
    void print()
    {
        // The drawing itself always succeeds, so a failed print here comes from the scripted
        // services.
        printDocument([](QPagedPaintDevice&) { return true; });
    }

    int refreshes = 0;

protected:
    void refresh() override { ++refreshes; }
};

// Members are destroyed in reverse order: the main window goes before the services and deletes the
// plan window, its child. The pointer is therefore never deleted here.
struct Fixture {
    Fixture()
    {
        main.setGeometry(QRect(QPoint(20, 30), QSize(200, 150)));
        main.show();
    }
    testsupport::StrictScriptedServices services;
    MainWindow main;
    CountingWindow* window = new CountingWindow(main, services);
};

} // namespace

class PlanWindowTest : public QObject {
    Q_OBJECT
private slots:
    void placedBesideTheMainWindowOnItsScreen_data();
    void placedBesideTheMainWindowOnItsScreen();
    void opensBesideTheMainWindowAndIsKeptByIt();
    void hiddenWindowCatchesUpWhenShown();
    void closesWhenTheProgramEnds();
    void failuresAreToldAlikeInEveryPlanWindow();
};

void PlanWindowTest::placedBesideTheMainWindowOnItsScreen_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QList<QRect>>("others");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("placed");
    const QSize small(200, 100);
    const QList<QRect> none;
    // Every row uses a 1366x768 screen and a gap of 8 px between windows: 500 + 8 = 508, and 508 +
    // 600 = 1108 still fits.
    QTest::newRow("right of it") << QRect(0, 0, 500, 400) << none << QSize(600, 500) << small
                                 << QRect(508, 0, 600, 500);
    // The right has only 1366 - 1208 = 158 px free, so it goes left: 700 - 8 - 600 = 92.
    QTest::newRow("left of it when the right is short")
        << QRect(700, 100, 500, 400) << none << QSize(600, 500) << small << QRect(92, 100, 600, 500);
    // Free widths are 292 on the left and 1366 - 1008 = 358 on the right. The wider one is taken,
    // as it is above the minimum of 200.
    QTest::newRow("narrowed to the wider side when neither side fits")
        << QRect(300, 0, 700, 400) << none << QSize(600, 500) << small << QRect(1008, 0, 358, 500);
    QTest::newRow("narrowed to the left when it is the wider side")
        << QRect(400, 0, 700, 400) << none << QSize(600, 500) << small << QRect(0, 0, 392, 500);
    // The same sides of 292 and 358 are both under the minimum width of 400. Below there is 768 -
    // 408 = 360 px of height, and 1366 - 600 = 766 sets it against the right edge.
    QTest::newRow("below it, shortened, when it cannot be that narrow")
        << QRect(300, 0, 700, 400) << none << QSize(600, 500) << QSize(400, 100) << QRect(766, 408, 600, 360);
    // Below the main window only 768 - 608 = 160 px are left, less than half the height of 500, so
    // it overlaps at full size.
    QTest::newRow("over the wider side when there is no free room")
        << QRect(300, 0, 700, 600) << none << QSize(600, 500) << QSize(400, 100) << QRect(766, 0, 600, 500);
    // The left side's 292 px would meet the minimum of 200 but not half of 600, so the width stays
    // whole and the window overlaps.
    QTest::newRow("never narrowed below half its size")
        << QRect(300, 0, 900, 600) << none << QSize(600, 500) << small << QRect(0, 0, 600, 500);
    // Starting at 600 it would end at 1100, so the top moves up to 768 - 500 = 268.
    QTest::newRow("raised to end on the screen")
        << QRect(0, 600, 500, 100) << none << QSize(600, 500) << small << QRect(508, 268, 600, 500);
    QTest::newRow("cut to a small screen")
        << QRect(0, 0, 500, 400) << none << QSize(1500, 900) << QSize(1400, 100) << QRect(0, 0, 1366, 768);
    // The other window ends at 408 + 400 = 808, so the next free place starts at 816 and ends at
    // 1316.
    QTest::newRow("beside another plan window") << QRect(0, 0, 400, 400) << QList<QRect>{{408, 0, 400, 500}}
                                                << QSize(500, 500) << small << QRect(816, 0, 500, 500);
    // The other window fills the right side. The new one lies inside the main window against its
    // right edge, 700 - 400 = 300, and covers about a quarter of it.
    QTest::newRow("over the main window, not over another plan window")
        << QRect(0, 0, 700, 700) << QList<QRect>{{708, 0, 658, 768}} << QSize(400, 300) << small
        << QRect(300, 0, 400, 300);
    // At 700x700 it would hide the whole main window. It goes 32 px right of and below the other
    // plan window instead, with its width cut to 1366 - 740 = 626.
    QTest::newRow("a step from another plan window rather than over most of the main window")
        << QRect(0, 0, 700, 700) << QList<QRect>{{708, 0, 658, 768}} << QSize(700, 700) << small
        << QRect(740, 32, 626, 700);
    // The step starts from the first other window: 308 + 32 = 340. The cut to 1026x736 goes below
    // the minimum size, because staying on the screen comes first.
    QTest::newRow("a step below and right of the others, cut to the screen")
        << QRect(0, 0, 300, 700) << QList<QRect>{{308, 0, 1058, 700}, {0, 0, 1366, 200}} << QSize(1200, 760)
        << QSize(1200, 760) << QRect(340, 32, 1026, 736);
}

void PlanWindowTest::placedBesideTheMainWindowOnItsScreen()
{
    QFETCH(QRect, main);
    QFETCH(QList<QRect>, others);
    QFETCH(QSize, size);
    QFETCH(QSize, minimum);
    QFETCH(QRect, placed);
    // The screen is passed in as a plain rectangle, so the results do not depend on the display
    // the test runs on.
    QCOMPARE(platform::placePlanWindow({QRect(0, 0, 1366, 768), main, others}, size, minimum), placed);
}

void PlanWindowTest::opensBesideTheMainWindowAndIsKeptByIt()
{
    Fixture f;
    QVERIFY(!f.window->isVisible());
    f.window->open();
    QVERIFY(f.window->isVisible());
    QVERIFY(f.window->isWindow());
    QCOMPARE(f.window->parentWidget(), &f.main);
    QCOMPARE(f.window->objectName(), QStringLiteral("frmCounting"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Counting"));
    const QRect frame = f.window->frameGeometry();
    // Frame geometry includes the title bar and borders, so the decorations must not overlap
    // either.
    QVERIFY(!frame.intersects(f.main.frameGeometry()));
    QVERIFY(f.main.screen()->availableGeometry().contains(frame));

    // Moved by the user, it stays where it was put when opened again.
    f.window->move(frame.topLeft() + QPoint(40, 10));
    const QPoint moved = f.window->pos();
    f.window->close();
    f.window->open();
    // Only the first opening chooses a place; a later one must not undo the user's move.
    QCOMPARE(f.window->pos(), moved);
}

void PlanWindowTest::hiddenWindowCatchesUpWhenShown()
{
    Fixture f;
    emit f.main.designChanged();
    // A window not yet shown leaves the change pending, and the first opening does the work.
    QCOMPARE(f.window->refreshes, 0);
    f.window->open();
    QCOMPARE(f.window->refreshes, 1);
    emit f.main.designChanged();
    QCOMPARE(f.window->refreshes, 2);

    f.window->close();
    emit f.main.designChanged();
    emit f.main.designChanged();
    QCOMPARE(f.window->refreshes, 2);
    // Does the pending work while still hidden, two changes in one refresh, so the opening after
    // it has nothing left to do.
    f.window->catchUp();
    QCOMPARE(f.window->refreshes, 3);
    f.window->open();
    QCOMPARE(f.window->refreshes, 3);
}

void PlanWindowTest::closesWhenTheProgramEnds()
{
    Fixture f;
    f.window->open();
    emit f.main.programEnded();
    QVERIFY(!f.window->isVisible());
}

void PlanWindowTest::failuresAreToldAlikeInEveryPlanWindow()
{
    Fixture f;
    QTemporaryDir dir;
    // The folder does not exist, so opening the file for writing fails.
    const QString missing = dir.filePath(QStringLiteral("missing/count.csv"));
    f.services.queueSave(missing);
    f.window->exportBytes("1,2\n");
    QCOMPARE(f.services.saveDialogs().first().filter, QStringLiteral("CSV Files (*.csv)|*.csv"));
    QCOMPARE(f.services.saveDialogs().first().fileName, QStringLiteral("count.csv"));
    QCOMPARE(f.services.messages().size(), 1);
    // Only the first line of the message is compared; the text after the line break is left open.
    QVERIFY(f.services.messages()[0].text.startsWith(
        QStringLiteral("Cannot save the file \"%1\".\n").arg(QDir::toNativeSeparators(missing))));
    QCOMPARE(f.services.messages()[0].title, QStringLiteral("Export Error"));
    QCOMPARE(f.services.messages()[0].style, platform::MessageStyle::OkExclamation);

    // Bytes that cannot be made are told with the document's name.
    const QString file = dir.filePath(QStringLiteral("count.csv"));
    f.services.queueSave(file);
    f.window->exportBytes({});
    QCOMPARE(f.services.messages()[1].text,
             QStringLiteral("Cannot save the file \"%1\".\nThe counting table could not be drawn.")
                 .arg(QDir::toNativeSeparators(file)));
    // Failing to make the bytes must not leave an empty file behind.
    QVERIFY(!QFile::exists(file));

    f.services.setPrintingFails(true);
    f.services.queuePrinter(true);
    f.window->print();
    QCOMPARE(f.services.messages()[2].text, QStringLiteral("The counting table could not be printed."));
    // Prints share the title of failed exports. The index is 2 because the messages of the whole
    // test add up in one list.
    QCOMPARE(f.services.messages()[2].title, QStringLiteral("Export Error"));
}

MAST_TEST_MAIN(PlanWindowTest)
#include "tst_ui_plan_window.moc"
