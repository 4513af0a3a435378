// The shell of both programs' main windows: a plan window registered with one
// line gets its Plan menu item, is made once and kept, follows every change
// of the main window and closes when the program ends; handlers run nested
// tell the plan windows once.
#include "platform/ui/MainWindowShell.h"
#include "platform/ui/PlanWindow.h"

#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

namespace {

// A plan window with nothing but a count of its refreshes.
class CountingWindow : public platform::PlanWindow {
public:
    // One name serves as object name, title and document name. The class does not connect itself
    // to the main window, so the refreshes counted after a change show that registering it did.
    CountingWindow(QWidget& main, platform::Services& services, const QString& name)
            : PlanWindow(main, services, {name, name, name})
    {
        resize(200, 100);
        ++made;
    }
    int refreshes = 0;
    // Shared by the derived class as well, so it counts the windows of both types together.
    static inline int made = 0;

protected:
    void refresh() override { ++refreshes; }
};

// A type of its own, because the shell is asked for its plan windows by type.
class OtherWindow : public CountingWindow {
public:
    using CountingWindow::CountingWindow;
};

// A main window with one input, whose handler may run another inside it.
class ShellWindow : public platform::MainWindowShell {
public:
    // The makers keep a reference to the services and run later, when a window is first needed, so
    // the services must outlive this window. The tests declare them first for that reason.
    explicit ShellWindow(platform::Services& services)
    {
        menuBar()->addMenu(QStringLiteral("File"))->setObjectName(QStringLiteral("mnuFile"));
        addPlanWindow<CountingWindow>("mnuCounting", QStringLiteral("&Counting..."), [this, &services] {
            return new CountingWindow(*this, services, QStringLiteral("frmCounting"));
        });
        addPlanWindow<OtherWindow>(
            "mnuOther", QStringLiteral("&Other..."),
            [this, &services] { return new OtherWindow(*this, services, QStringLiteral("frmOther")); },
            {.made = [this] { ++otherMade; }, .beforeOpen = [this] { ++otherOpening; }});
        setGeometry(20, 30, 200, 150);
    }
    void change(int nested)
    {
        // Each level runs its handler inside the one before: change(3) nests four, for 3, 2, 1 and
        // 0.
        runHandler([this, nested] {
            if (nested > 0)
                change(nested - 1);
        });
    }
    void end() { endProgramNow(); }
    // Finds the action by the object name given at registration. It returns null for an unknown
    // name, and the tests use the result unchecked.
    QAction* item(const char* name) { return findChild<QAction*>(QString::fromLatin1(name)); }
    int otherMade = 0;
    int otherOpening = 0;
};

} // namespace

class MainWindowShellTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function, so the static count starts at zero every time.
    void init() { CountingWindow::made = 0; }
    void registeredWindowIsOneMenuItemMadeOnceAndKept();
    void registeredWindowFollowsTheMainWindow();
    void nestedHandlersTellOnceAndNothingRunsAfterTheEnd();
};

void MainWindowShellTest::registeredWindowIsOneMenuItemMadeOnceAndKept()
{
    testsupport::StrictScriptedServices services;
    ShellWindow main(services);
    main.show();
    const QList<QAction*> menus = main.menuBar()->actions();
    // File and Plan: both registered windows share the one Plan menu, which the shell adds itself.
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[1]->menu(), main.planMenu());
    QCOMPARE(main.planMenu()->objectName(), QStringLiteral("mnuPlan"));
    QCOMPARE(main.planMenu()->actions().size(), 2);
    QCOMPARE(main.planMenu()->actions()[0], main.item("mnuCounting"));
    // Asking for a window does not make it; it is null until its menu item or madePlanWindow needs
    // it.
    QCOMPARE(main.planWindow<CountingWindow>(), nullptr);
    QCOMPARE(CountingWindow::made, 0);

    main.item("mnuCounting")->trigger();
    auto* counting = main.planWindow<CountingWindow>();
    QVERIFY(counting && counting->isVisible());
    QCOMPARE(counting->parentWidget(), &main);
    // Closing only hides the window. The next trigger must show the same object, so pointers to it
    // stay good.
    counting->close();
    main.item("mnuCounting")->trigger();
    QCOMPARE(main.planWindow<CountingWindow>(), counting);
    QVERIFY(counting->isVisible());
    QCOMPARE(CountingWindow::made, 1);

    // Made hidden when another window needs it; its hooks run as told.
    QCOMPARE(main.planWindow<OtherWindow>(), nullptr);
    OtherWindow* other = main.madePlanWindow<OtherWindow>();
    QVERIFY(other && !other->isVisible());
    QCOMPARE(main.otherMade, 1);
    // Making the window runs only the made hook. The other hook waits for an opening.
    QCOMPARE(main.otherOpening, 0);
    main.item("mnuOther")->trigger();
    main.item("mnuOther")->trigger();
    QCOMPARE(main.planWindow<OtherWindow>(), other);
    QCOMPARE(main.otherMade, 1);
    // The hook runs on each trigger, even the second, when the window is already showing.
    QCOMPARE(main.otherOpening, 2);
    QCOMPARE(CountingWindow::made, 2);
}

void MainWindowShellTest::registeredWindowFollowsTheMainWindow()
{
    testsupport::StrictScriptedServices services;
    ShellWindow main(services);
    main.show();
    main.item("mnuCounting")->trigger();
    CountingWindow* counting = main.planWindow<CountingWindow>();
    // Opening refreshes too, so the checks count from here and not from zero.
    const int shown = counting->refreshes;
    main.change(0);
    QCOMPARE(counting->refreshes, shown + 1);

    // Hidden, it does nothing until shown again.
    counting->close();
    main.change(0);
    main.change(0);
    QCOMPARE(counting->refreshes, shown + 1);
    main.item("mnuCounting")->trigger();
    // Two changes came while it was hidden, but reopening catches up with a single refresh.
    QCOMPARE(counting->refreshes, shown + 2);

    main.end();
    QVERIFY(!counting->isVisible());
}

void MainWindowShellTest::nestedHandlersTellOnceAndNothingRunsAfterTheEnd()
{
    testsupport::StrictScriptedServices services;
    ShellWindow main(services);
    main.show();
    QSignalSpy changed(&main, &platform::MainWindowShell::designChanged);
    QSignalSpy ended(&main, &platform::MainWindowShell::programEnded);
    main.change(3);
    // Four handlers ran, and the signal came once for all of them.
    QCOMPARE(changed.count(), 1);

    main.end();
    QVERIFY(main.hasEnded());
    QVERIFY(!main.isVisible());
    main.end();
    QCOMPARE(ended.count(), 1);
    // After the end a handler no longer signals a change, and a menu item no longer makes its
    // window.
    main.change(0);
    main.item("mnuCounting")->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(main.planWindow<CountingWindow>(), nullptr);
}

MAST_TEST_MAIN(MainWindowShellTest)
#include "tst_ui_main_window_shell.moc"
