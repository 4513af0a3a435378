// The sections window as the user meets it: its elements and their places,
// fonts, focus order and menu, and how its inputs answer the mouse and the
// keyboard.
#include "platform/ui/CircleShape.h"
#include "CalcFixture.h"
#include "WindowFixture.h"
#include "tests/support/ScrollBarParts.h"
#include "tests/support/TextMeasure.h"
#include "tests/support/TestMain.h"

#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include <map>

using namespace korvane;
using namespace korvane::test;

using testsupport::pointOn;

namespace {

// Twips of the window's table as device-independent pixels.
QRect px(int left, int top, int width, int height) { return QRect(left / 15, top / 15, width / 15, height / 15); }

// Labels and buttons share no base class with a text(), so each is tried in turn. Anything else,
// such as a line edit or scroll bar, gives a null string, which compares equal to the empty
// caption of a table row without one.
QString captionOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return {};
}

} // namespace

// Each test function builds its own WindowFixture, so no test sees settings left by another and
// they can run in any order.
class WindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithItsResultsAndFocus();
    // Qt Test pairs a slot with the one of the same name ending in _data: that one fills the
    // table, then the test runs once per row. Renaming only one of the two breaks the pair.
    void elementsStandWhereTheTableSays_data();
    void elementsStandWhereTheTableSays();
    void instructionsEndWithTheContactAddress();
    void fontsResolve_data();
    void fontsResolve();
    void everyTextFitsItsBox();
    void tabOrderFollowsTheTable();
    void fileMenuHasItsItemsInOrder();
    void optionButtonsFormOneGroupOfFour();
    void scrollBarClicksStepAndStopAtTheEnds();
    void programSetValueRunsTheHandler();
    void typingIntoAResultBoxChangesNothing();
};

void WindowLayoutTest::startsWithItsResultsAndFocus()
{
    WindowFixture f;
    QCOMPARE(f.window.objectName(), QStringLiteral("frmHollowMasts"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Hollow Mast Sections"));
    QCOMPARE(f.window.centralWidget(), f.window.client());
    QCOMPARE(f.window.client()->size(), QSize(713, 590));
    // Equal minimum and maximum sizes mean the client area cannot be resized, so the fixed places
    // in the table hold for as long as the window lives.
    QCOMPARE(f.window.client()->minimumSize(), f.window.client()->maximumSize());
    QCOMPARE(f.texts(), StartTexts);
    QCOMPARE(f.values(), StartValues);
    QCOMPARE(f.lines().size(), 64); // drawn before the window is first shown

    f.window.show();
    // QApplication::focusWidget() gives null while no window of the program is active, so the
    // focus can only be checked after this wait.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QCOMPARE(QApplication::focusWidget(), f.bar(Bar::hsbMastDiameter));
    // The inner circle follows the 20 percent wall from the start.
    QCOMPARE(f.control<platform::CircleShape>("shpInnerCircle")->frame(),
             (platform::TwipsFrame{1440, 2640, 1800, 1800}));
}

// The name of each row is also the object name of the element: the test finds the widget by its
// data tag. A row therefore needs the exact spelling, including the capital in OptMinInsert beside
// the small letter in optNoInsert.
void WindowLayoutTest::elementsStandWhereTheTableSays_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    // Streams the values in the order the columns were added; Qt Test checks their types against
    // the columns. The caption may be left out for elements that show no fixed text.
    auto row = [](const char* name, const char* kind, QRect r, const char* caption = "") {
        QTest::newRow(name) << QString::fromLatin1(kind) << r << QString::fromLatin1(caption);
    };
    row("txtGlueSurface", "QLineEdit", px(2280, 6720, 735, 360));
    row("OptAsymmetricalLayout", "platform::OptionButton", px(7920, 1560, 2535, 255), "Asymmetrical Layout");
    row("OptMinInsert", "platform::OptionButton", px(6480, 1560, 1455, 255), "Min. Insert");
    row("optSymmetricalLayout", "platform::OptionButton", px(7920, 1200, 2415, 255), "Symmetrical Layout");
    row("optNoInsert", "platform::OptionButton", px(6480, 1200, 1425, 240), "No Insert");
    row("txtOuterUncut", "QLineEdit", px(6840, 6720, 735, 360));
    row("txtInnerCut", "QLineEdit", px(9600, 6720, 735, 360));
    row("txtAngle", "QLineEdit", px(9600, 6000, 735, 360));
    row("chkMetrics", "platform::CheckBox", px(120, 6360, 3255, 255), "Check for metric calculations");
    row("txtSections", "QLineEdit", px(6840, 6000, 735, 360));
    // A worked row: 5040 / 15 = 336, 5640 / 15 = 376, 5295 / 15 = 353 and 255 / 15 = 17, so the
    // bar is expected at (336, 376) with a size of 353 by 17 pixels. px() divides whole numbers,
    // so a twip value that is no multiple of 15 would lose its remainder.
    row("hsbSections", "platform::ScrollBar", px(5040, 5640, 5295, 255));
    row("txtSectionWidth", "QLineEdit", px(2280, 7200, 735, 360));
    row("txtPercentage", "QLineEdit", px(9600, 4440, 735, 360));
    row("txtSectionThickness", "QLineEdit", px(5640, 7200, 735, 360));
    row("txtWallThickness", "QLineEdit", px(9600, 7200, 735, 360));
    row("hsbWallThickness", "platform::ScrollBar", px(5040, 3960, 5295, 255));
    row("txtMastDiameter", "QLineEdit", px(9600, 2880, 735, 360));
    row("hsbMastDiameter", "platform::ScrollBar", px(5040, 2520, 5295, 255));
    row("lblGlueSurface", "QLabel", px(120, 6720, 1455, 615), "Relative Glue Surface = ");
    row("lblConstructionType", "QLabel", px(5040, 1200, 1335, 615), "Type of Construction");
    row("lblOuterUncut", "QLabel", px(5040, 6600, 1335, 495), "Outer Uncut (In./mm)= ");
    row("lblInnerUncut", "QLabel", px(7920, 6600, 1455, 495), "Inner cut (In./mm)= ");
    row("lblAngle", "QLabel", px(7920, 6000, 1575, 495), "Cut out Angle (Deg) = ");
    row("lblNoSections", "QLabel", px(5040, 6000, 1695, 375), "No. of sections = ");
    row("lblSections", "QLabel", px(5040, 5160, 3015, 255), "No. of Sections Setting");
    // The inner circle's start frame follows from this one. A wall of 20 percent takes 600 of the
    // 3000 twips on each side: 840 + 600 = 1440, 2040 + 600 = 2640, and 3000 - 1200 = 1800 remain
    // as width and height.
    row("shpOuterCircle", "platform::CircleShape", px(840, 2040, 3000, 3000));
    row("lblThickness", "QLabel", px(5040, 3480, 2655, 375), "Wall Thickness Setting");
    row("lblDiameter", "QLabel", px(5040, 2040, 2415, 255), "Mast Diameter Setting");
    row("lblMaxSectionWidth", "QLabel", px(120, 7320, 2175, 255), "Sec. Width (In/mm) =");
    row("lblPercent", "QLabel", px(5040, 4320, 3975, 615),
        "Min. Wall Thickness as a Percent of Mast Diameter ( % ) = ");
    row("lblDimensions", "QLabel", px(120, 5760, 3255, 255), "Calculated Section Dimensions");
    row("lblSectionThickness", "QLabel", px(3120, 7320, 2535, 255), "Sec. Thickness (In/mm) = ");
    row("lblWallThickness", "QLabel", px(6480, 7320, 3135, 255), "Min. Mast Wall Thick (In/mm) =");
    row("lblMastDiameter", "QLabel", px(5040, 2880, 2415, 375), "Mast Diameter (In./mm) = ");
    row("lblTitle", "QLabel", px(120, 120, 7695, 855),
        "Width and Thickness of Hollow Mast Sections (When Building Round Hollow Masts )");
}

void WindowLayoutTest::elementsStandWhereTheTableSays()
{
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    WindowFixture f;
    auto* element = f.control<QWidget>(QTest::currentDataTag());
    // geometry() is relative to the parent, so the table's numbers only mean a place in the window
    // if the parent is the client area itself.
    QCOMPARE(element->parentWidget(), f.window.client());
    // className() gives the full name, namespace included, of the class that declares Q_OBJECT. A
    // plain Qt button in place of platform::OptionButton would fail here even with the right place
    // and caption.
    QCOMPARE(QString::fromLatin1(element->metaObject()->className()), kind);
    QCOMPARE(element->geometry(), geometry);
    QCOMPARE(captionOf(element), caption);
    QCOMPARE(element->accessibleName(), QString::fromLatin1(QTest::currentDataTag()));
    // Read-only but enabled is a deliberate pair of checks: a disabled box would refuse the focus,
    // and the tab order and typing tests need the boxes to take it.
    if (auto* box = qobject_cast<QLineEdit*>(element)) {
        QVERIFY(box->isReadOnly());
        QVERIFY(box->isEnabled());
    }
    if (auto* bar = qobject_cast<platform::ScrollBar*>(element))
        QCOMPARE(bar->orientation(), Qt::Horizontal);
}

// This label is tested apart from the table because only parts of its long text are compared: the
// beginning, one passage in the middle and the end.
void WindowLayoutTest::instructionsEndWithTheContactAddress()
{
    WindowFixture f;
    auto* label = f.control<QLabel>("lblInstructions");
    QCOMPARE(label->geometry(), px(600, 7800, 9255, 975));
    QVERIFY(label->wordWrap());
    const QString text = label->text();
    QVERIFY(text.startsWith(QStringLiteral("Select the Type of Construction desired.  Select the mast diameter desired "
                                           "using the Mast Diameter Scroll Bar.   Then select")));
    QVERIFY(text.contains(QStringLiteral("tapering the \"unslotted\" sides of each section.  Section lengths")));
    // section() from field 1 returns everything behind the phrase, so the address must be the very
    // last thing in the text; one trailing full stop would fail. Without the phrase the result is
    // empty, which fails as well.
    QCOMPARE(text.section(QStringLiteral("Comments appreciated "), 1), QStringLiteral(KORVANE_CONTACT_EMAIL));
}

void WindowLayoutTest::fontsResolve_data()
{
    // "Times New Roman", "MS Sans Serif" and "System" in their metric-compatible families.
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("lblTitle") << "Liberation Serif" << 18.0 << true;
    QTest::newRow("lblInstructions") << "Liberation Sans" << 8.25 << false;
    QTest::newRow("lblDiameter") << "Liberation Sans" << 9.75 << true;
    QTest::newRow("txtMastDiameter") << "Liberation Sans" << 9.75 << true;
    QTest::newRow("optNoInsert") << "Liberation Sans" << 9.75 << true;
    QTest::newRow("chkMetrics") << "Liberation Sans" << 9.75 << true;
}

// Two things are checked for each element: the font it asks for and the font it really gets.
void WindowLayoutTest::fontsResolve()
{
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    WindowFixture f;
    const QFont font = f.control<QWidget>(QTest::currentDataTag())->font();
    QCOMPARE(font.family(), family);
    // QFont only holds the request, while QFontInfo tells which font was matched. If the family is
    // not installed, the first comparison still passes and a substitute shows up only here.
    const QFontInfo resolved(font);
    QCOMPARE(resolved.family(), family);
    QCOMPARE(resolved.pointSizeF(), points);
    QCOMPARE(resolved.bold(), bold);
}

// Every text each result box can show, over the whole input space in both
// units, is visible whole in the box's own font.
void WindowLayoutTest::everyTextFitsItsBox()
{
    // A set per box keeps each distinct text once, so the many states that give the same text cost
    // only one measurement.
    std::map<Box, QSet<QString>> shown;
    SectionFixture calc;
    calc.controls.recordCalls = false;
    // The loops include both ends of each bar's range and take them from the design constants, so
    // a change to a range widens or narrows this test with it.
    for (int d = design::MastDiameterBar.min; d <= design::MastDiameterBar.max; ++d)
        for (int w = design::WallThicknessBar.min; w <= design::WallThicknessBar.max; ++w)
            for (int n = design::SectionsBar.min; n <= design::SectionsBar.max; ++n) {
                // The unit and option of the previous pass are still in force at this point. That
                // does no harm, since no text is read until both have been set again in the inner
                // loops.
                calc.setInputs(d, w, n);
                // Each triple of settings is read in ten states, two units times five option
                // indexes.
                for (int unit : {0, 1}) {
                    calc.setMetrics(unit);
                    for (int option : {-1, 0, 1, 2, 3}) {
                        calc.selectIndex(option);
                        for (Box b : allBoxes)
                            shown[b].insert(calc.text(b));
                    }
                }
            }

    WindowFixture f;
    // Failures are gathered rather than reported one by one, so a single run names each box that
    // is too narrow.
    QStringList cut;
    for (Box b : allBoxes) {
        auto* box = f.control<QLineEdit>(objectNameOf(b));
        // An empty string means that the texts fit; otherwise it is the message for this box.
        if (const QString failure = testsupport::widestTextCut(box, shown[b]); !failure.isEmpty())
            cut << failure;
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void WindowLayoutTest::tabOrderFollowsTheTable()
{
    WindowFixture f;
    const QStringList expected{
        "hsbMastDiameter", "txtMastDiameter",       "hsbWallThickness", "txtWallThickness", "txtSectionThickness",
        "txtPercentage",   "txtSectionWidth",       "hsbSections",      "txtSections",      "chkMetrics",
        "txtAngle",        "txtInnerCut",           "txtOuterUncut",    "optNoInsert",      "optSymmetricalLayout",
        "OptMinInsert",    "OptAsymmetricalLayout", "txtGlueSurface"};
    QStringList chain;
    QWidget* w = f.bar(Bar::hsbMastDiameter);
    // Qt's focus chain is a ring, so the walk ends when it is back at its first widget. The
    // condition has to stand at the end, because at the start it would already be met and the
    // chain would stay empty.
    do {
        // The ring also holds widgets that Tab never stops at, such as labels, and widgets outside
        // the client area. Both are passed over so that only the table's elements are compared.
        if ((w->focusPolicy() & Qt::TabFocus) && w->parentWidget() == f.window.client())
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != f.bar(Bar::hsbMastDiameter));
    QCOMPARE(chain, expected);
    for (QLabel* label : f.window.client()->findChildren<QLabel*>())
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QCOMPARE(f.control<QWidget>("shpOuterCircle")->focusPolicy(), Qt::NoFocus);
}

void WindowLayoutTest::fileMenuHasItsItemsInOrder()
{
    WindowFixture f;
    QStringList menus;
    for (QAction* menu : f.window.menuBar()->actions())
        menus << menu->text();
    QCOMPARE(menus, (QStringList{"File", "Plan", "Help"}));
    auto* file = f.control<QMenu>("mnuFile");
    QCOMPARE(file->title(), QStringLiteral("File"));
    QStringList names, captions;
    for (QAction* item : file->actions()) {
        names << item->objectName();
        // A separator is written as a dash, which keeps its place in the list visible when the
        // captions are compared.
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QVERIFY(item->shortcut().isEmpty());
    }
    QCOMPARE(names, (QStringList{"mnuOpen", "mnuSave", "mnuSaveAs", "mnuSpace1", "mnuPrint", "mnuSpace2", "mnuExit"}));
    // The letters behind the ampersands are the keys that pick an item in the open menu: O, S, A,
    // P and X. Save As takes the A since Save already has the S, and a new item needs a letter of
    // its own.
    QCOMPARE(captions, (QStringList{"&Open", "&Save", "S&ave As", "-", "&Print", "-", "E&xit"}));
}

void WindowLayoutTest::optionButtonsFormOneGroupOfFour()
{
    WindowFixture f;
    for (Option o : AllOptions)
        QCOMPARE(f.option(o)->parentWidget(), f.window.client());
    // Without a position, mouseClick() presses in the middle of the widget.
    QTest::mouseClick(f.option(Option::OptMinInsert), Qt::LeftButton);
    QVERIFY(f.option(Option::OptMinInsert)->isChecked());
    QVERIFY(!f.option(Option::optSymmetricalLayout)->isChecked());
    QCOMPARE(f.text(Box::txtGlueSurface), QStringLiteral("1.308"));
    // Clicking the selected button keeps it; one of four stays selected.
    QTest::mouseClick(f.option(Option::OptMinInsert), Qt::LeftButton);
    // Each isChecked() adds 0 or 1. A second click that switched the button off would give 0, and
    // a button outside the group that stayed on would give 2.
    int selected = 0;
    for (Option o : AllOptions)
        selected += f.option(o)->isChecked();
    QCOMPARE(selected, 1);
    QVERIFY(f.option(Option::OptMinInsert)->isChecked());
    // The right pair belongs to the same group as the left one.
    QTest::mouseClick(f.option(Option::OptAsymmetricalLayout), Qt::LeftButton);
    QVERIFY(!f.option(Option::OptMinInsert)->isChecked());
    QCOMPARE(f.text(Box::txtGlueSurface), QStringLiteral("1.506"));
}

void WindowLayoutTest::scrollBarClicksStepAndStopAtTheEnds()
{
    WindowFixture f;
    platform::ScrollBar* diameter = f.bar(Bar::hsbMastDiameter);
    // pointOn() supplies a point on the named part of the bar, so the click goes through the bar's
    // own hit test as a user's would. The value counts eighths of an inch: 24 / 8 = 3.000 here,
    // and one line further 25 / 8 = 3.125.
    QTest::mouseClick(diameter, Qt::LeftButton, {}, pointOn(diameter, QStyle::SC_ScrollBarAddPage));
    QCOMPARE(diameter->value(), 24);
    QCOMPARE(f.text(Box::txtMastDiameter), QStringLiteral("3.000"));
    QTest::mouseClick(diameter, Qt::LeftButton, {}, pointOn(diameter, QStyle::SC_ScrollBarAddLine));
    QCOMPARE(diameter->value(), 25);
    QCOMPARE(f.text(Box::txtMastDiameter), QStringLiteral("3.125"));
    // Two pages down from 25 bring the bar to 16, its lower end, from which the next click must
    // not move it.
    QTest::mouseClick(diameter, Qt::LeftButton, {}, pointOn(diameter, QStyle::SC_ScrollBarSubPage));
    QTest::mouseClick(diameter, Qt::LeftButton, {}, pointOn(diameter, QStyle::SC_ScrollBarSubPage));
    QCOMPARE(diameter->value(), 16);

    // The spies are made only now, so the clicks above are not counted.
    HandlerSpies spies(f);
    QTest::mouseClick(diameter, Qt::LeftButton, {}, pointOn(diameter, QStyle::SC_ScrollBarSubLine));
    QCOMPARE(diameter->value(), 16);
    diameter->setValue(144);
    QCOMPARE(f.text(Box::txtMastDiameter), QStringLiteral("18.000"));
    QTest::mouseClick(diameter, Qt::LeftButton, {}, pointOn(diameter, QStyle::SC_ScrollBarAddLine));
    QTest::mouseClick(diameter, Qt::LeftButton, {}, pointOn(diameter, QStyle::SC_ScrollBarAddPage));
    QCOMPARE(diameter->value(), 144);
    // One run of the handler is expected, from setValue(144). The click at the lower end and the
    // two at the upper end leave the value as it was and so must not run it.
    QCOMPARE(spies.bars[0]->count(), 1);
}

// No mouse or key is used here: a value set by code must reach the handlers just as a user's input
// does.
void WindowLayoutTest::programSetValueRunsTheHandler()
{
    WindowFixture f;
    f.bar(Bar::hsbMastDiameter)->setValue(17);
    QCOMPARE(f.text(Box::txtMastDiameter), QStringLiteral("2.125"));
    f.bar(Bar::hsbSections)->setValue(5);
    QCOMPARE(f.text(Box::txtSections), QStringLiteral("5"));
    // Five sections are drawn with 40 lines, eight for each.
    QCOMPARE(f.lines().size(), 40);
    f.metrics()->setChecked(true);
    // The diameter is still 17 eighths of an inch: 17 / 8 = 2.125, and 2.125 * 25.4 = 53.975 mm.
    QCOMPARE(f.text(Box::txtMastDiameter), QStringLiteral("53.975"));
    f.option(Option::optNoInsert)->setChecked(true);
    QCOMPARE(f.text(Box::txtGlueSurface), QStringLiteral("1.000"));
}

void WindowLayoutTest::typingIntoAResultBoxChangesNothing()
{
    WindowFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    auto* box = f.control<QLineEdit>("txtMastDiameter");
    box->setFocus();
    // Without this check the test could pass for the wrong reason, with the box never having had
    // the focus.
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClicks(box, "99");
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    // All boxes are compared, not only the one typed into, so a key press that set off a new
    // calculation would show as well.
    QCOMPARE(f.texts(), StartTexts);
}

// The moc file is included below because the class with Q_OBJECT stands in this .cpp file; without
// it the class's meta-object would be missing at link time.
MAST_TEST_MAIN(WindowLayoutTest)
#include "tst_window_layout.moc"
