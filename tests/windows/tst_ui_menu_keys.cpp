// The menu bars of both programs from the keyboard alone: F10 and Alt with a
// menu's first letter open the menus, the arrows and Enter choose an item,
// and the captions stay as they are.
#include "brastow/ui/MastsWindow.h"
#include "korvane/ui/HollowMastsWindow.h"
#include "tests/support/Controls.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

namespace {

struct Program {
    std::unique_ptr<testsupport::StrictScriptedServices> services =
        std::make_unique<testsupport::StrictScriptedServices>();
    std::unique_ptr<QMainWindow> window;
};

// Any name other than "korvane" starts brastow.
Program start(const QString& name)
{
    Program program;
    if (name == QLatin1String("korvane"))
        program.window = std::make_unique<korvane::HollowMastsWindow>(*program.services);
    else
        program.window = std::make_unique<brastow::MastsWindow>(*program.services);
    program.window->show();
    // This only requests activation; tests that send keys wait for the window to become active
    // first.
    program.window->activateWindow();
    return program;
}

// Null when no popup is open, or when the open popup is not a menu.
QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// The top-level window other than `main` that is showing, if any.
QWidget* otherWindowShown(QWidget* main)
{
    // Menus are skipped because an open or closing popup is a top-level widget too and would be
    // mistaken for the window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible() && !qobject_cast<QMenu*>(w))
            return w;
    return nullptr;
}

// Opens the menu of Alt and `letter` and chooses the item `downs` below its
// first with the arrows and Enter.
void chooseFromKeyboard(QWidget* window, Qt::Key letter, int downs)
{
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, letter, Qt::AltModifier);
    QTRY_VERIFY(openMenu());
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(openMenu(), Qt::Key_Down);
    QTest::keyClick(openMenu(), Qt::Key_Return);
    QTRY_VERIFY(!openMenu());
}

} // namespace

class MenuKeysTest : public QObject {
    Q_OBJECT
private slots:
    void keysOpenTheMenus_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("menu");
        QTest::newRow("korvane F10") << "korvane" << int(Qt::Key_F10) << int(Qt::NoModifier) << "mnuFile";
        QTest::newRow("korvane Alt+F") << "korvane" << int(Qt::Key_F) << int(Qt::AltModifier) << "mnuFile";
        QTest::newRow("korvane Alt+P") << "korvane" << int(Qt::Key_P) << int(Qt::AltModifier) << "mnuPlan";
        QTest::newRow("brastow F10") << "brastow" << int(Qt::Key_F10) << int(Qt::NoModifier) << "mnuFile";
        QTest::newRow("brastow Alt+F") << "brastow" << int(Qt::Key_F) << int(Qt::AltModifier) << "mnuFile";
        QTest::newRow("brastow Alt+P") << "brastow" << int(Qt::Key_P) << int(Qt::AltModifier) << "mnuPlan";
        QTest::newRow("korvane Alt+H") << "korvane" << int(Qt::Key_H) << int(Qt::AltModifier) << "mnuHelp";
        QTest::newRow("brastow Alt+H") << "brastow" << int(Qt::Key_H) << int(Qt::AltModifier) << "mnuHelp";
    }
    void keysOpenTheMenus()
    {
        QFETCH(QString, program);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, menu);
        Program p = start(program);
        QVERIFY(QTest::qWaitForWindowActive(p.window.get()));
        QVERIFY(!openMenu());
        QTest::keyClick(p.window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(openMenu());
        QCOMPARE(openMenu()->objectName(), menu);
        QTest::keyClick(openMenu(), Qt::Key_Escape);
        QTRY_VERIFY(!openMenu());
    }

    // The titles have no access-key marks, and Help comes last.
    void captionsStayAsTheyWere_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("korvane") << "korvane";
        QTest::newRow("brastow") << "brastow";
    }
    void captionsStayAsTheyWere()
    {
        QFETCH(QString, program);
        Program p = start(program);
        QStringList titles;
        for (QAction* action : p.window->menuBar()->actions())
            titles << action->text();
        QCOMPARE(titles, QStringList({"File", "Plan", "Help"}));
    }

    // The menu opens on its first item, as one opened by its access key does;
    // every Plan item is reached with the arrows and chosen with Enter.
    void planItemsFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("windowName");
        QTest::newRow("korvane Stave Schedule") << "korvane" << 0 << "frmStaveSchedule";
        QTest::newRow("korvane Section Template") << "korvane" << 1 << "frmTemplate";
        QTest::newRow("korvane Strength Check") << "korvane" << 2 << "frmStrength";
        QTest::newRow("brastow Station Table") << "brastow" << 0 << "frmStations";
        QTest::newRow("brastow Strength Check") << "brastow" << 1 << "frmStrength";
    }
    void planItemsFromTheKeyboard()
    {
        QFETCH(QString, program);
        QFETCH(int, downs);
        QFETCH(QString, windowName);
        Program p = start(program);
        chooseFromKeyboard(p.window.get(), Qt::Key_P, downs);
        if (QTest::currentTestFailed())
            return;
        QWidget* shown = otherWindowShown(p.window.get());
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), windowName);
    }

    // Help's items from the keyboard: Enter on the first tells About, the
    // second opens the guide's section.
    void helpItemsFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("urls");
        QTest::newRow("korvane About") << "korvane" << 0 << 1 << 0;
        QTest::newRow("korvane Using the Plan Windows") << "korvane" << 1 << 0 << 1;
        QTest::newRow("brastow About") << "brastow" << 0 << 1 << 0;
        QTest::newRow("brastow Using the Plan Windows") << "brastow" << 1 << 0 << 1;
    }
    void helpItemsFromTheKeyboard()
    {
        QFETCH(QString, program);
        QFETCH(int, downs);
        QFETCH(int, messages);
        QFETCH(int, urls);
        Program p = start(program);
        chooseFromKeyboard(p.window.get(), Qt::Key_H, downs);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(p.services->messages().size() + p.services->urlsOpened().size(), messages + urls);
        QCOMPARE(p.services->messages().size(), messages);
        QCOMPARE(p.services->urlsOpened().size(), urls);
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a source file,
// not a header.
MAST_TEST_MAIN(MenuKeysTest)
#include "tst_ui_menu_keys.moc"
