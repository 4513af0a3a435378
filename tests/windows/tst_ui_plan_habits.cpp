// Every plan window of both programs as a desktop window: the wheel scrolls
// past inputs it does not own, tables copy for a spreadsheet, and the
// keyboard presses, walks and closes. Run on the programs' own start-up
// (fonts, style), each window opened from its Plan menu.
#include "brastow/ui/MastsWindow.h"
#include "korvane/ui/HollowMastsWindow.h"
#include "platform/ui/ProgramStart.h"
#include "tests/support/Controls.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"
#include "tests/support/WheelInput.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <memory>

namespace {

// Opens a chosen plan window in either program and drives it with simulated mouse, wheel and key
// input. start builds the main window, triggers the menu action and waits until the plan window is
// active, because the focus checks depend on that; the tests then find controls by object name in
// the plan window. Program holds the scripted services and the main window for one test row, and
// the main window uses the services by reference. They are declared in that order so the window is
// destroyed first. The destructor fails a test that left scripted answers unused, unless it has
// failed already.
struct Program {
    std::unique_ptr<testsupport::StrictScriptedServices> services =
        std::make_unique<testsupport::StrictScriptedServices>();
    std::unique_ptr<QMainWindow> main;
    // Filled in by start from a lookup in the main window and not deleted here. The control method
    // searches from this window, so it must be set first.
    QWidget* plan = nullptr;

    ~Program()
    {
        if (!QTest::currentTestFailed() && !services->allAnswersUsed())
            QTest::qFail("scripted answers left unused", __FILE__, __LINE__);
    }
    template <class T>
    T* control(const char* name) const
    {
        return testsupport::control<T>(plan, name);
    }
};

// Failures go through qFail and not QVERIFY, because QVERIFY returns without a value and would not
// compile in a function that returns a pointer. The test is marked as failed, but the caller still
// gets its Program.
std::unique_ptr<Program> start(const QString& program, const char* menuItem, const char* window)
{
    auto p = std::make_unique<Program>();
    if (program == QLatin1String("korvane"))
        p->main = std::make_unique<korvane::HollowMastsWindow>(*p->services);
    else
        p->main = std::make_unique<brastow::MastsWindow>(*p->services);
    p->main->show();
    testsupport::control<QAction>(p->main.get(), menuItem)->trigger();
    p->plan = testsupport::control<QWidget>(p->main.get(), window);
    if (!QTest::qWaitForWindowExposed(p->plan))
        QTest::qFail("the plan window was not shown", __FILE__, __LINE__);
    // Being shown is not enough: a widget has the keyboard focus only while its window is the
    // active one, so both states are waited for.
    p->plan->activateWindow();
    if (!QTest::qWaitForWindowActive(p->plan))
        QTest::qFail("the plan window did not become active", __FILE__, __LINE__);
    return p;
}

QString clipboardText() { return QGuiApplication::clipboard()->text(); }

// Scrolls `w` into view when a scroll area holds it, as a user would before
// pointing at it.
void showInView(QWidget* w)
{
    // The climb goes on past the first scroll area, so with nested areas the inner one scrolls
    // first and then those around it.
    for (QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up))
            area->ensureWidgetVisible(w);
    }
}

// Null when no popup is open or when the popup is not a menu, so it can be polled until the menu
// appears.
QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// Right-clicks `at` and chooses `item` ("mnuCopyAll") in the menu it opens.
void chooseFromContextMenu(QWidget* at, const char* item)
{
    showInView(at);
    // The click goes to the native window, in window coordinates. Qt makes the context menu event
    // from a right click that arrives there; one sent straight to the widget would bring mouse
    // events only.
    QTest::mouseClick(at->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      at->mapTo(at->window(), at->rect().center()));
    QTRY_VERIFY(openMenu());
    QMenu* menu = openMenu();
    QStringList names;
    for (QAction* action : menu->actions())
        names << action->objectName();
    // The whole list is compared, so an added, missing or reordered entry fails here, in tables
    // and strength results alike.
    QCOMPARE(names, QStringList({"mnuCopy", "mnuCopyAll"}));
    testsupport::control<QAction>(menu, item)->trigger();
    // Triggering the action from code does not close the popup. Left open, it would be found by
    // the next openMenu and would take later input.
    menu->close();
}

// The text a spreadsheet should get from `rows` of `model`: header, then the
// rows as shown, tab-separated.
QString expectedRows(const QAbstractItemModel& model, const QList<int>& rows)
{
    // Headers A and B with one row 1, 2 give "A\tB\n1\t2\n". The last line ends in a newline too,
    // so n rows always make n + 1 newlines. Columns come from the model, in model order, whatever
    // the view does with them.
    QStringList header, lines;
    for (int c = 0; c < model.columnCount(); ++c)
        header << model.headerData(c, Qt::Horizontal).toString();
    lines << header.join('\t');
    for (int r : rows) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.index(r, c).data().toString();
        lines << cells.join('\t');
    }
    return lines.join('\n') + '\n';
}

QList<int> allRows(const QAbstractItemModel& model)
{
    QList<int> rows;
    for (int r = 0; r < model.rowCount(); ++r)
        rows << r;
    return rows;
}

// The text as shown, so spin boxes of different kinds and lists compare alike. The input must be
// one of these two: for anything else the second cast gives null.
QString valueOf(QWidget* input)
{
    if (auto* box = qobject_cast<QAbstractSpinBox*>(input))
        return box->text();
    return qobject_cast<QComboBox*>(input)->currentText();
}

// Every plan window of both programs, by its menu item.
struct PlanWindowName {
    const char* name;
    const char* program;
    const char* menuItem;
    const char* window;
};
// The list feeds both the wheel test and the closing test, so a window added here is covered by
// both.
const PlanWindowName AllPlanWindows[] = {
    {"korvane stave schedule", "korvane", "mnuStaveSchedule", "frmStaveSchedule"},
    {"korvane section template", "korvane", "mnuSectionTemplate", "frmTemplate"},
    {"korvane strength check", "korvane", "mnuStrengthCheck", "frmStrength"},
    {"korvane sail plan", "korvane", "mnuSailPlan", "frmSailPlan"},
    {"brastow station table", "brastow", "mnuStationTable", "frmStations"},
    {"brastow strength check", "brastow", "mnuStrengthCheck", "frmStrength"},
    {"brastow spars", "brastow", "mnuSpars", "frmSpars"},
    {"brastow sail plan", "brastow", "mnuSailPlan", "frmSailPlan"},
};

// The names must match the QFETCH names in START_PLAN_WINDOW. Kept apart from the rows so that a
// test can add columns of its own after these three; row values are streamed in the order of the
// columns.
void planWindowColumns()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("window");
}

void planWindows()
{
    planWindowColumns();
    for (const PlanWindowName& w : AllPlanWindows)
        QTest::newRow(w.name) << w.program << w.menuItem << w.window;
}

// A macro and not a function, because QFETCH has to declare its variables in the test itself and
// QVERIFY has to return from it. It leaves program, menuItem, window and p in scope; p lives to
// the end of the test, when its destructor checks the scripted answers.
#define START_PLAN_WINDOW()                                                                                            \
    QFETCH(QString, program);                                                                                          \
    QFETCH(QString, menuItem);                                                                                         \
    QFETCH(QString, window);                                                                                           \
    const std::unique_ptr<Program> p = start(program, qPrintable(menuItem), qPrintable(window));                       \
    QVERIFY(p->plan)

} // namespace

class PlanHabitsTest : public QObject {
    Q_OBJECT
    testsupport::SettingsSandbox settings;

private slots:
    void initTestCase() { platform::setUpApplication({QStringLiteral("planhabits"), QString(), QString()}); }

    void wheelChangesOnlyAFocusedInput_data() { planWindows(); }
    void wheelChangesOnlyAFocusedInput()
    {
        START_PLAN_WINDOW();
        QList<QWidget*> inputs;
        // Hidden and disabled inputs are left out, since a user cannot point at the first or
        // change the second.
        for (QWidget* w : p->plan->findChildren<QWidget*>()) {
            if ((qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w)) && w->isVisible() && w->isEnabled())
                inputs << w;
        }
        // Skips this window's row only; the others still run.
        if (inputs.isEmpty())
            QSKIP("the window has no spin box or list");
        int changedWithFocus = 0;
        for (QWidget* input : inputs) {
            // Qt gives spin boxes the WheelFocus policy by default, with which a turn of the wheel
            // would itself fetch the focus. StrongFocus keeps Tab and click but leaves out the
            // wheel.
            QVERIFY2(input->focusPolicy() == Qt::StrongFocus, qPrintable(input->objectName()));
            // Takes the focus off the input tested before, or off whatever had it when the window
            // opened.
            p->plan->setFocus();
            showInView(input);
            const QString before = valueOf(input);
            // One turn one way and two the other, so that the turns do not cancel out. If an
            // unfocused box at 5 did step by one, it would end at 4 or 6 and not back at 5.
            testsupport::turnWheel(input, -1);
            testsupport::turnWheel(input, 1);
            testsupport::turnWheel(input, 1);
            QVERIFY2(valueOf(input) == before, qPrintable(input->objectName() + ": " + valueOf(input)));
            QVERIFY(!input->hasFocus());
            input->setFocus(Qt::MouseFocusReason);
            showInView(input);
            testsupport::turnWheel(input, 1);
            bool changed = valueOf(input) != before;
            // Both directions are tried for the sake of an input at one end. In a box that steps
            // by one and stands at its top of 10, the first turn may do nothing, but the two back
            // lead to 8.
            testsupport::turnWheel(input, -1);
            testsupport::turnWheel(input, -1);
            changed = changed || valueOf(input) != before;
            changedWithFocus += changed;
        }
        // Inputs at the end of their range may not move; the others do.
        QVERIFY(changedWithFocus > 0);
    }

    // The case a user met: the wheel over the Wood list and End allowance on
    // the way down the inputs scrolls them and leaves the weight alone.
    void wheelOverTheScheduleInputsScrollsThem()
    {
        const std::unique_ptr<Program> p = start("korvane", "mnuStaveSchedule", "frmStaveSchedule");
        p->plan->resize(900, 420);
        auto* scroll = p->control<QScrollArea>("scrInputs");
        // The low window leaves the inputs more height than the area can show. The layout follows
        // the resize through the event loop, so the range is polled, not read once.
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        // With the focus in the table, neither of the two inputs owns the wheel.
        p->control<QTableView>("tblSchedule")->setFocus();
        const QString weight = p->control<QLabel>("lblWeight")->text();
        const QString wood = p->control<QComboBox>("cboWood")->currentText();
        const QString end = p->control<QAbstractSpinBox>("spnEndAllowance")->text();
        // Starting from the bottom leaves room for the upward turns. The last check needs that
        // room: it shows that the turns reached the scroll area and were not just swallowed.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        const int bottom = scroll->verticalScrollBar()->value();
        testsupport::turnWheel(p->control<QComboBox>("cboWood"), 1);
        testsupport::turnWheel(p->control<QAbstractSpinBox>("spnEndAllowance"), 1);
        QCOMPARE(p->control<QComboBox>("cboWood")->currentText(), wood);
        QCOMPARE(p->control<QAbstractSpinBox>("spnEndAllowance")->text(), end);
        QCOMPARE(p->control<QLabel>("lblWeight")->text(), weight);
        QVERIFY(scroll->verticalScrollBar()->value() < bottom);
    }

    void ctrlCCopiesTheSelectionWithItsHeader_data()
    {
        planWindowColumns();
        QTest::addColumn<QString>("table");
        QTest::newRow("station table") << "brastow"
                                       << "mnuStationTable"
                                       << "frmStations"
                                       << "tblStations";
        QTest::newRow("stave schedule") << "korvane"
                                        << "mnuStaveSchedule"
                                        << "frmStaveSchedule"
                                        << "tblSchedule";
        QTest::newRow("taper") << "korvane"
                               << "mnuStaveSchedule"
                               << "frmStaveSchedule"
                               << "tblTaper";
        QTest::newRow("brastow bending") << "brastow"
                                         << "mnuStrengthCheck"
                                         << "frmStrength"
                                         << "tblBending";
    }
    void ctrlCCopiesTheSelectionWithItsHeader()
    {
        QFETCH(QString, table);
        START_PLAN_WINDOW();
        auto* view = p->control<QTableView>(qPrintable(table));
        const QAbstractItemModel& model = *view->model();
        QVERIFY(model.rowCount() >= 1);
        // A click on the second row (the first when there is one), Shift+click
        // on the last: those rows.
        const int last = model.rowCount() - 1;
        // With five rows this selects rows 1 to 4, which shows that the copy leaves out row 0.
        // With a single row, first and last are both 0 and the Shift+click lands on the same row.
        const int first = std::min(1, last);
        view->scrollTo(model.index(first, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(model.index(first, 0)).center());
        // Scroll first, then ask for the rectangle: visualRect is relative to the viewport and
        // changes with each scroll.
        view->scrollTo(model.index(last, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          view->visualRect(model.index(last, 0)).center());
        QList<int> rows;
        for (int r = first; r <= last; ++r)
            rows << r;
        // Without this, text left over from an earlier copy could pass for the result of Ctrl+C.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        const QString copied = clipboardText();
        // Only a table that selects whole rows copies every column. In the others the clicks
        // select cells of column 0, so the text is checked for that column's header at its start
        // and, below, for its number of lines.
        if (view->selectionBehavior() == QAbstractItemView::SelectRows)
            QCOMPARE(copied, expectedRows(model, rows));
        else
            QVERIFY2(copied.startsWith(model.headerData(0, Qt::Horizontal).toString()), qPrintable(copied));
        QVERIFY(copied.count('\n') == rows.size() + 1);

        // The partial selection still stands, so this also shows that Copy All does not depend on
        // it.
        chooseFromContextMenu(view->viewport(), "mnuCopyAll");
        QCOMPARE(clipboardText(), expectedRows(model, allRows(model)));
    }

    // The strength check's results as a caption and its value a line.
    void strengthResultsCopyAsCaptionAndValue_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("korvane") << "korvane";
        QTest::newRow("brastow") << "brastow";
    }
    void strengthResultsCopyAsCaptionAndValue()
    {
        QFETCH(QString, program);
        const std::unique_ptr<Program> p = start(program, "mnuStrengthCheck", "frmStrength");
        QList<QLabel*> values;
        // Picks the value labels by shape: a name starting with "lbl", placed directly in a group
        // box, and no buddy, since a label with a buddy is the caption of an input.
        for (QLabel* label : p->plan->findChildren<QLabel*>()) {
            if (label->objectName().startsWith("lbl") && label->buddy() == nullptr && label->isVisible()
                && label->parentWidget()->inherits("QGroupBox"))
                values << label;
        }
        // Guards the loop below, which would pass without checking anything if the filter found no
        // labels.
        QVERIFY(values.size() >= 5);
        chooseFromContextMenu(values.first(), "mnuCopyAll");
        const QStringList lines = clipboardText().split('\n');
        // A value 12 is matched by a line such as "Load\t12": one tab, the value after it and some
        // caption before it. A line "\t12" has no caption and does not count.
        for (QLabel* value : values) {
            bool found = false;
            for (const QString& line : lines)
                found =
                    found || (line.endsWith('\t' + value->text()) && line.count('\t') == 1 && !line.startsWith('\t'));
            QVERIFY2(found, qPrintable(value->objectName() + " " + value->text() + " not in:\n" + clipboardText()));
        }
        // The tables follow, with their headers.
        QVERIFY(clipboardText().contains(expectedRows(*p->control<QTableView>("tblBending")->model(),
                                                      allRows(*p->control<QTableView>("tblBending")->model()))));
    }

    void escAndCtrlWClose_data()
    {
        planWindowColumns();
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        for (const PlanWindowName& w : AllPlanWindows) {
            QTest::newRow(qPrintable(QString("%1, Esc").arg(w.name)))
                << w.program << w.menuItem << w.window << int(Qt::Key_Escape) << int(Qt::NoModifier);
            QTest::newRow(qPrintable(QString("%1, Ctrl+W").arg(w.name)))
                << w.program << w.menuItem << w.window << int(Qt::Key_W) << int(Qt::ControlModifier);
        }
    }
    void escAndCtrlWClose()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        START_PLAN_WINDOW();
        // From whatever control has the focus: the first of the tab order.
        QWidget* first = nullptr;
        // Takes the first match in the order findChildren gives, not by following the tab chain.
        for (QWidget* w : p->plan->findChildren<QWidget*>())
            if (!first && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
                first = w;
        QVERIFY(first);
        first->setFocus(Qt::TabFocusReason);
        QTest::keyClick(first, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The plan window is read again after closing, so the test relies on closing to hide it
        // and not to delete it.
        QTRY_VERIFY(!p->plan->isVisible());
        QVERIFY(p->main->isVisible());
    }

    void enterPressesTheFocusedButton()
    {
        const std::unique_ptr<Program> p = start("brastow", "mnuStationTable", "frmStations");
        auto* button = p->control<QPushButton>("btnExportCsv");
        button->setFocus(Qt::TabFocusReason);
        // The answer is queued before the key press, because the save dialog asks for it while the
        // press is handled. The count of dialogs runs on, so 1 and then 2 means one dialog for
        // each press.
        p->services->queueCancel();
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(p->services->saveDialogs().size(), 1);
        p->services->queueCancel();
        // Enter on the keypad is a key code of its own, apart from Return, so it needs its own
        // check.
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(p->services->saveDialogs().size(), 2);
    }

    // Tab from the taper table's Height to its Diameter, row by row, and out
    // of the table from the last cell; Shift+Tab back in.
    void tabWalksTheTaperCellsAndLeaves()
    {
        const std::unique_ptr<Program> p = start("korvane", "mnuStaveSchedule", "frmStaveSchedule");
        auto* taper = p->control<QTableView>("tblTaper");
        QCOMPARE(taper->model()->rowCount(), 2);
        taper->setFocus(Qt::TabFocusReason);
        QCOMPARE(taper->currentIndex(), taper->model()->index(0, 0));
        // Taking the focus marks no row: Remove Station still means the last one.
        QVERIFY(!taper->selectionModel()->hasSelection());
        QList<QPoint> cells;
        for (int i = 0; i < 3; ++i) {
            // Keys go to whatever has the focus, as they would for a user, and the next line
            // checks that this is still the table.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), taper);
            cells << QPoint(taper->currentIndex().row(), taper->currentIndex().column());
        }
        // Each QPoint holds a row and a column, not x and y. From (0, 0), three Tabs cross two
        // columns and two rows up to the last cell.
        QCOMPARE(cells, QList<QPoint>({{0, 1}, {1, 0}, {1, 1}}));
        QTest::keyClick(taper, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != taper);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnAddStation"));
        // Coming back must land on the cell that was left, (1, 1), and not start again at the
        // first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), taper);
        QCOMPARE(taper->currentIndex(), taper->model()->index(1, 1));
        QTest::keyClick(taper, Qt::Key_Backtab);
        QCOMPARE(taper->currentIndex(), taper->model()->index(1, 0));

        // Typing in a cell: Tab keeps what was typed and goes on, from the
        // last cell out of the table.
        QTest::keyClick(taper, Qt::Key_F2);
        // F2 has opened an editor that now holds the focus. Ctrl+A selects the old text, so that
        // 250 replaces it and is not added to it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "250");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Read from the model through the edit role: this shows that Tab stored the value,
        // whatever format the table displays it in.
        QCOMPARE(taper->model()->index(1, 0).data(Qt::EditRole).toString(), QStringLiteral("250"));
        QCOMPARE(taper->currentIndex(), taper->model()->index(1, 1));
        // No F2 this time: after the Tab the keys go straight to whatever has the focus, and
        // typing must still reach cell (1, 1).
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "3");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(taper->model()->index(1, 1).data(Qt::EditRole).toString(), QStringLiteral("3"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnAddStation"));
    }

    // A table reached by the keyboard frames its current cell.
    void focusedTableShowsItsFocus()
    {
        const std::unique_ptr<Program> p = start("brastow", "mnuStationTable", "frmStations");
        auto* table = p->control<QTableView>("tblStations");
        auto* button = p->control<QPushButton>("btnExportCsv");
        button->setFocus(Qt::TabFocusReason);
        // Taken while the button has the focus, so the focus is what should make the later picture
        // differ.
        const QImage before = table->grab().toImage();
        QVERIFY(!table->hasFocus());
        QTest::keyClick(button, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(table->hasFocus());
        QVERIFY(table->currentIndex().isValid());
        // visualRect counts from the viewport, but the picture covers the whole table with its
        // headers. A cell at (0, 0) in a viewport placed at (30, 25) is at (30, 25) in the
        // picture.
        const QRect cell = table->visualRect(table->currentIndex()).translated(table->viewport()->pos());
        const QImage after = table->grab().toImage();
        int changed = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                changed += before.pixel(x, y) != after.pixel(x, y);
        // A single line one pixel thick along the cell changes at most its width and is not
        // enough. A full frame round a cell of 80 by 20 changes up to 196 pixels, well over 80.
        QVERIFY2(changed > cell.width(), qPrintable(QString::number(changed)));
    }
};

// The test class is declared in a .cpp file, so the code moc generates for it has to be included
// here, after the class.
MAST_TEST_MAIN(PlanHabitsTest)
#include "tst_ui_plan_habits.moc"
