// The mast window as it starts: every control in its place with its design
// values, Form_Load's results before the first show, and each control's
// notification running its own handler.
#include "WindowFixture.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "tests/support/Controls.h"
#include "CalcFixture.h"
#include "brastow/calc/MastTexts.h"
#include "platform/ui/ScrollBar.h"
#include "tests/support/TestMain.h"
#include "tests/support/TextMeasure.h"
#include "platform/ui/WindowImage.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include <map>
#include <random>

using namespace brastow;
using namespace brastow::test;
using testsupport::control;
using testsupport::textContrast;
using testsupport::widestTextCut;

// Qt Test calls each private slot in turn and runs a slot that has a matching _data function once
// per row. Every test body builds its own WindowFixture, so a changed slider, check box or list
// never carries over into the next test or row. Expected values come from two sources: literals
// for places, captions, ranges and start figures, and referenceTexts, which gives the texts the
// calculation produces for a set of settings. The later tests look at what is really drawn, by
// measuring text widths and reading pixels from painted images.
class WindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void startUpShowsDefaultResults_data();
    void startUpShowsDefaultResults();
    void resultsAreReadyBeforeFirstShow();
    void windowFrame();
    void fileMenu();
    void placesAndFonts_data();
    void placesAndFonts();
    void textBoxesAreDisabled();
    void resultsShowTheirLeadingDigits();
    void imperialAndInputTextsFitTheirBoxes();
    void disabledTextIsReadable_data();
    void disabledTextIsReadable();
    void jibCheckBoxShowsItsWholeIndicator();
    void barsRunUpwardsWithTheirRanges();
    void listItemsInOrder_data();
    void listItemsInOrder();
    void wallThicknessFieldShowsTheSelectedItem();
    void everyNotificationRunsItsHandler_data();
    void everyNotificationRunsItsHandler();
    void userClicksRecalculate();
};

void WindowLayoutTest::startUpShowsDefaultResults_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("expected");
    // The figures are exact display texts, not numbers with a tolerance, so a change of one
    // rounding step or one digit fails a row. Some rows depend on each other: with no foot taper
    // the foot diameter equals the largest diameter, 0.9070454, and each smallest diameter is
    // 0.555 times its largest, as in 0.9070454 * 0.555 = 0.5034102.
    const QList<std::pair<const char*, const char*>> rows{
        {"txtMastLength", "48"},     {"txtTaper", "0"},
        {"txtFootTaper", "0"},       {"txtSailArea", "10"},
        {"txtMaxDia", "0.9070454"},  {"txtMinDia", "0.5034102"},
        {"txtFootDia", "0.9070454"}, {"txtSMaxDia", "0.6194733"},
        {"txtSMinDia", "0.3438077"}, {"txtHMaxDia", "0.6442522"},
        {"txtHMinDia", "0.35756"},   {"txtWeight", "0.2897573"},
        {"txtSWeight", "0.1351517"}, {"txtHWeight", "0.09355521"},
        {"txtVertCOG", "19.9668"},   {"txtSVertCOG", "19.9668"},
        {"txtHVertCOG", "19.9668"},
    };
    for (const auto& [box, expected] : rows)
        QTest::newRow(box) << QString::fromLatin1(box) << QString::fromLatin1(expected);
}

void WindowLayoutTest::startUpShowsDefaultResults()
{
    WindowFixture f;
    QFETCH(QString, box);
    QFETCH(QString, expected);
    QCOMPARE(f.text(box.toLatin1().constData()), expected);
}

// A second window is built directly and never shown, which proves that the constructor alone fills
// the boxes. If the calculation moved to a show event, the text read from the hidden window would
// no longer be the finished result.
void WindowLayoutTest::resultsAreReadyBeforeFirstShow()
{
    WindowFixture f;
    testsupport::StrictScriptedServices services;
    MastsWindow hidden(services);
    QVERIFY(!hidden.isVisible());
    QCOMPARE(control<QLineEdit>(&hidden, "txtMaxDia")->text(), QStringLiteral("0.9070454"));
    // All nineteen boxes as the calculation alone gives them for the defaults.
    QCOMPARE(f.allTexts(), referenceTexts(StartSettings));
}

void WindowLayoutTest::windowFrame()
{
    WindowFixture f;
    MastsWindow& w = f.window;
    QCOMPARE(w.objectName(), QStringLiteral("frmMasts"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Solid Unstayed Wooden Pellarin Program"));
    QCOMPARE(w.clientArea()->size(), QSize(946, 689));
    // Equal minimum and maximum sizes are what fix the client area, so the resize below can
    // enlarge the outer window but not this widget.
    QCOMPARE(w.clientArea()->minimumSize(), w.clientArea()->maximumSize());
    // The window keeps its size: nothing scales.
    w.resize(1400, 1000);
    // Resize and layout work may still be queued after resize, so the events are run first;
    // otherwise the sizes below could be read before a wrong layout had taken effect.
    QCoreApplication::processEvents();
    QCOMPARE(w.clientArea()->size(), QSize(946, 689));
    QCOMPARE(control<QLineEdit>(&w, "txtHVertCOG")->geometry(), QRect(832, 576, 57, 33));
}

void WindowLayoutTest::fileMenu()
{
    WindowFixture f;
    QMenu* file = control<QMenu>(&f.window, "mnuFile");
    QVERIFY(file);
    QCOMPARE(file->title(), QStringLiteral("File"));
    // File comes first on the menu bar; the Plan menu follows it.
    QCOMPARE(f.window.menuBar()->actions().value(0), file->menuAction());
    const QStringList names{"mnuOpen",       "mnuSave",  "mnuSaveAs", "mnuSep1",
                            "mnuPrintSetup", "mnuPrint", "mnuSep2",   "mnuExit"};
    // An empty caption marks a separator. Entries 3 and 6 are empty, matching mnuSep1 and mnuSep2,
    // and the loop checks isSeparator against exactly that, so the two lists must stay the same
    // length and in the same order.
    const QStringList captions{"Open", "Save", "Save As", "", "Print Setup", "Print", "", "Exit"};
    const QList<QAction*> items = file->actions();
    // The count is checked before the loop because QCOMPARE leaves the function on failure; the
    // indexing into names and captions below therefore stays in range.
    QCOMPARE(items.size(), names.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i]->objectName(), names[i]);
        QCOMPARE(items[i]->isSeparator(), captions[i].isEmpty());
        QCOMPARE(items[i]->text(), captions[i]);
        QVERIFY(items[i]->shortcuts().isEmpty());
    }
}

void WindowLayoutTest::placesAndFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QString>("family"); // empty: the platform's default font
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    // Stored as int because QFETCH must name the same type as the column, and the Qt alignment
    // flags would be a type of their own. Zero is a placeholder in rows for bars, lists and check
    // boxes, whose alignment is not compared.
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("caption"); // labels only
    const int left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
    // "System" and "Times New Roman" in their metric-compatible families.
    const QString system = QStringLiteral("Liberation Sans");
    QTest::newRow("lblHeading")
        << "lblHeading" << QRect(64, 32, 521, 65) << "Liberation Serif" << 18.0 << true << left
        << "Calculating the Diameters, Weight  and Vertical Center Of Gravity for Round Wooden Masts";
    QTest::newRow("lblNote1") << "lblNote1" << QRect(24, 640, 609, 17) << "Liberation Sans" << 8.25 << false << left
                              << "Note:  Unstayed mast calculations are based on Skene's hueristic; stayed mast "
                                 "calculations are based on Baader's hueristic. ";
    // The row title may carry a remark such as "centred", as it only labels the test output. The
    // control is found through the name column, which has to be the exact object name.
    QTest::newRow("lblMastLength centred") << "lblMastLength" << QRect(8, 152, 153, 41) << system << 9.75 << true
                                           << centre << "Overall Mast Length (Inches/Cm.) = ";
    QTest::newRow("lblWoodType") << "lblWoodType" << QRect(264, 512, 169, 33) << system << 9.75 << true << left
                                 << "SelectType of Wood";
    QTest::newRow("lblSolidStayedMast") << "lblSolidStayedMast" << QRect(736, 256, 81, 41) << system << 9.75 << true
                                        << left << "Solid Stayed Mast";
    QTest::newRow("vsbMastLength") << "vsbMastLength" << QRect(24, 208, 17, 369) << QString() << 0.0 << false << 0
                                   << QString();
    QTest::newRow("vsbFootTaper") << "vsbFootTaper" << QRect(120, 448, 17, 129) << QString() << 0.0 << false << 0
                                  << QString();
    QTest::newRow("hsbSailArea") << "hsbSailArea" << QRect(264, 208, 289, 17) << QString() << 0.0 << false << 0
                                 << QString();
    QTest::newRow("txtMastLength right") << "txtMastLength" << QRect(72, 208, 57, 33) << system << 9.75 << true << right
                                         << QString();
    QTest::newRow("txtSailArea right") << "txtSailArea" << QRect(496, 152, 57, 33) << system << 9.75 << true << right
                                       << QString();
    QTest::newRow("txtFootDia left") << "txtFootDia" << QRect(640, 448, 57, 33) << system << 9.75 << true << left
                                     << QString();
    QTest::newRow("txtHWeight left") << "txtHWeight" << QRect(832, 512, 57, 33) << system << 9.75 << true << left
                                     << QString();
    QTest::newRow("txtSWeight right") << "txtSWeight" << QRect(736, 512, 57, 33) << system << 9.75 << true << right
                                      << QString();
    QTest::newRow("cboWallThickness") << "cboWallThickness" << QRect(264, 448, 177, 24) << system << 9.75 << true << 0
                                      << QString();
    QTest::newRow("cboYachtType") << "cboYachtType" << QRect(264, 312, 177, 24) << system << 9.75 << true << 0
                                  << QString();
    QTest::newRow("chkJibHead") << "chkJibHead" << QRect(832, 208, 17, 13) << system << 9.75 << true << 0 << QString();
    QTest::newRow("chkUnits") << "chkUnits" << QRect(832, 88, 17, 33) << system << 9.75 << true << 0 << QString();
}

void WindowLayoutTest::placesAndFonts()
{
    WindowFixture f;
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(int, alignment);
    QFETCH(QString, caption);
    QWidget* widget = control<QWidget>(&f.window, name.toLatin1().constData());
    QVERIFY(widget);
    // Geometry is relative to the parent widget, so the expected rectangles only mean client-area
    // pixels while the control is a direct child of the client area. Wrapping a control in another
    // container would break this check first.
    QCOMPARE(widget->parentWidget(), f.window.clientArea());
    QCOMPARE(widget->geometry(), pixels);
    QCOMPARE(widget->accessibleName(), name);
    // The prefixes pick labels, text boxes, check boxes and lists (chk and cbo both start with c).
    // Scroll bars start with vsb or hsb and skip the font check, so their empty family and zero
    // point size are never compared.
    if (name.startsWith(QLatin1String("lbl")) || name.startsWith(QLatin1String("txt"))
        || name.startsWith(QLatin1String("c"))) {
        const QFont font = widget->font();
        if (family.isEmpty()) {
            QCOMPARE(font, QApplication::font());
        } else {
            QCOMPARE(font.family(), family);
            QCOMPARE(font.pointSizeF(), points);
            QCOMPARE(font.bold(), bold);
        }
    }
    // The cast gives null for anything that is not a label, so the caption column counts for
    // labels alone. The mask drops the vertical flags, which would otherwise make a label aligned
    // left and top differ from plain AlignLeft.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    }
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        QCOMPARE(int(box->alignment() & Qt::AlignHorizontal_Mask), alignment);
}

void WindowLayoutTest::textBoxesAreDisabled()
{
    WindowFixture f;
    for (Box box : allBoxes()) {
        auto* edit = control<QLineEdit>(&f.window, objectNameOf(box));
        // The null test comes first, so a missing box fails with its name as the message instead
        // of being dereferenced. Disabled state and focus policy are checked separately because
        // either one could be changed without the other.
        QVERIFY2(edit && !edit->isEnabled() && edit->focusPolicy() == Qt::NoFocus, objectNameOf(box));
    }
    auto* units = control<platform::CheckBox>(&f.window, "chkUnits");
    QCOMPARE(units->text(), QStringLiteral("Units"));
    QCOMPARE(control<platform::CheckBox>(&f.window, "chkRig")->text(), QStringLiteral("Gaff"));
    QCOMPARE(control<platform::CheckBox>(&f.window, "chkJibHead")->text(), QStringLiteral("Jib"));
    for (const char* name : {"chkUnits", "chkRig", "chkJibHead"})
        QCOMPARE(control<platform::CheckBox>(&f.window, name)->value(), 0);
}

// Min is the value at a bar's top end, or its left end for the horizontal bar, and Max the value
// at the other end. On a vertical bar Min may therefore be the larger number: the length bar has
// Min 480 and Max 48. At the start the taper bar's top is 48, the mast length, and the foot taper
// bar's top is 0, the current taper.
void WindowLayoutTest::barsRunUpwardsWithTheirRanges()
{
    WindowFixture f;
    struct Expected {
        const char* name;
        int top, bottom, value;
    };
    // After Form_Load the taper bars' top ends follow the mast length and the
    // masthead taper start.
    for (const Expected& e : {Expected{"vsbMastLength", 480, 48, 48}, Expected{"vsbTaper", 48, 0, 0},
                              Expected{"vsbFootTaper", 0, 0, 0}, Expected{"hsbSailArea", 10, 500, 10}}) {
        auto* bar = control<platform::ScrollBar>(&f.window, e.name);
        QCOMPARE(bar->Min(), e.top);
        QCOMPARE(bar->Max(), e.bottom);
        QCOMPARE(bar->value(), e.value);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), 1);
    }
    // The length bar's thumb starts at the bottom and an arrow step moves it up.
    auto* length = control<platform::ScrollBar>(&f.window, "vsbMastLength");
    QCOMPARE(length->orientation(), Qt::Vertical);
    // A plain vertical Qt bar puts its smallest value at the top. The inverted appearance places
    // 48 at the bottom and 480 at the top, which is what makes an upward step lengthen the mast.
    QVERIFY(length->invertedAppearance());
    length->setValue(480);
    // Text written after a bar change starts with a space, unlike the "48" shown at start. The
    // same change must also lift the top end of the taper bar from 48 to 480, so that the taper
    // can reach the whole length.
    QCOMPARE(f.text("txtMastLength"), QStringLiteral(" 480"));
    QCOMPARE(control<platform::ScrollBar>(&f.window, "vsbTaper")->Min(), 480);
}

// Each item text is paired by position with its number, so both lists must be reordered together.
// The start selections are Inshore Cruiser with 100, the normal wall with 20 and Eastern White
// Spruce with 26. Texts are compared exactly, including the trailing spaces of two wood names, and
// only the wall list accepts typing.
void WindowLayoutTest::listItemsInOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("itemData");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("selected");
    QTest::newRow("cboYachtType") << "cboYachtType"
                                  << QStringList{"Light Racing yacht", "Normal Racing Yacht", "Inshore Cruiser",
                                                 "Moderate Cruiser",   "Heavy Cruiser",       "Ocean Racer",
                                                 "Heavy Ocean Racer"}
                                  << QList<int>{90, 95, 100, 110, 115, 120, 130} << false << 2;
    QTest::newRow("cboWallThickness") << "cboWallThickness"
                                      << QStringList{"Thin Wall 15% Dia", "Normal Wall 20% Dia", "Thick Wall 25% Dia"}
                                      << QList<int>{15, 20, 25} << true << 1;
    QTest::newRow("cboWoodType") << "cboWoodType"
                                 << QStringList{"Douglas Fir", "Eastern White Spruce", "Eastern Black Spruce ",
                                                "Sitka Spruce "}
                                 << QList<int>{34, 26, 30, 27} << false << 1;
}

void WindowLayoutTest::listItemsInOrder()
{
    WindowFixture f;
    QFETCH(QString, name);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, itemData);
    QFETCH(bool, editable);
    QFETCH(int, selected);
    auto* list = control<platform::ComboBox>(&f.window, name.toLatin1().constData());
    QCOMPARE(list->count(), texts.size());
    for (int i = 0; i < list->count(); ++i) {
        QCOMPARE(list->itemText(i), texts[i]);
        QCOMPARE(list->ItemData(i), itemData[i]);
    }
    QCOMPARE(list->isEditable(), editable);
    QCOMPARE(list->ListIndex(), selected);
}

void WindowLayoutTest::wallThicknessFieldShowsTheSelectedItem()
{
    WindowFixture f;
    // Before Form_Load the field shows its design text; the window runs
    // Form_Load in its constructor, so only the selected item is ever seen.
    auto* wall = control<platform::ComboBox>(&f.window, "cboWallThickness");
    QCOMPARE(wall->currentText(), QStringLiteral("Normal Wall 20% Dia"));
    // The bare form is built without running Form_Load, which makes the design state visible: the
    // field shows the control's own name, no item is selected and the result box holds 0. Its
    // parent widget belongs to the fixture's window, so Qt deletes both together.
    MastsForm bare = buildMastsForm(new QWidget(&f.window));
    QCOMPARE(bare.list(List::cboWallThickness)->currentText(), QStringLiteral("cboWallThickness"));
    QCOMPARE(bare.list(List::cboWallThickness)->ListIndex(), -1);
    QCOMPARE(bare.box(Box::txtMaxDia)->text(), QStringLiteral("0"));
}

void WindowLayoutTest::everyNotificationRunsItsHandler_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("value");
    // Tells whether the texts must differ from those at start. The false rows matter as much as
    // the true ones: they pin down input that is accepted and stored but leaves every text as it
    // was, such as check box value 2 or a cleared yacht type of -1.
    QTest::addColumn<bool>("changesResults");
    // Each value lies within the range its control has at start, for example 30 on a taper bar
    // running from 0 to 48. Only one setting changes per row, so a failing row points to one
    // control.
    QTest::newRow("vsbMastLength") << int(LineMastLength) << 100 << true;
    QTest::newRow("vsbTaper") << int(LineTaper) << 30 << true;
    QTest::newRow("vsbFootTaper") << int(LineFootTaper) << 0 << false; // its range is 0 to 0 at start
    QTest::newRow("hsbSailArea") << int(LineSailArea) << 300 << true;
    QTest::newRow("chkUnits") << int(LineUnits) << 1 << true;
    QTest::newRow("chkRig") << int(LineRig) << 1 << true;
    QTest::newRow("chkJibHead") << int(LineJibHead) << 1 << true;
    QTest::newRow("chkRig greyed counts as clear") << int(LineRig) << 2 << false;
    QTest::newRow("cboWallThickness") << int(LineWallThickness) << 0 << true;
    QTest::newRow("cboWoodType") << int(LineWoodType) << 3 << true;
    QTest::newRow("cboYachtType") << int(LineYachtType) << 6 << true;
    QTest::newRow("cboYachtType cleared keeps its factor") << int(LineYachtType) << -1 << false;
}

// A value set through Qt's own setter runs the same handler as the user's
// change: the window then shows what the calculation gives for it.
void WindowLayoutTest::everyNotificationRunsItsHandler()
{
    WindowFixture f;
    QFETCH(int, line);
    QFETCH(int, value);
    QFETCH(bool, changesResults);
    // The row's line number is the index into the settings, so the copy differs from the start
    // state in that one entry only.
    MastSettings settings = StartSettings;
    settings[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(value);
    f.setThroughControls(settings);
    // Checks first that the controls really hold the requested values. A bar that clamped its
    // value would otherwise show up only as a puzzling difference in the texts.
    QCOMPARE(f.settings(), settings);
    QCOMPARE(f.allTexts(), referenceTexts(settings));
    // Without this check a row could pass while proving nothing, because a value that has no
    // effect gives the same texts whether or not its handler ran.
    QCOMPARE(f.allTexts() != referenceTexts(StartSettings), changesResults);
}

void WindowLayoutTest::userClicksRecalculate()
{
    WindowFixture f;
    auto* units = control<platform::CheckBox>(&f.window, "chkUnits");
    // The click is aimed near the left edge at half height, where the indicator is drawn. For the
    // units box, 33 pixels high, that is the point (4, 16).
    QTest::mouseClick(units, Qt::LeftButton, {}, QPoint(4, units->height() / 2));
    QCOMPARE(units->value(), 1);
    // Lengths turn into centimetres, 48 * 2.54 = 121.92, while the diameter grows by about 25.4,
    // from 0.9070454 to 23.03895, so the two kinds of box do not share one factor.
    QCOMPARE(f.text("txtMastLength"), QStringLiteral("121.92"));
    QCOMPARE(f.text("txtMaxDia"), QStringLiteral("23.038953769207"));

    auto* sail = control<platform::ScrollBar>(&f.window, "hsbSailArea");
    // Triggers the same action as a click on the bar's arrow. Metric units are still on from the
    // step above, so one step from 10 to 11 shows 11 * 0.0929 = 1.0219, with the leading space of
    // a bar change.
    sail->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(sail->value(), 11);
    QCOMPARE(f.text("txtSailArea"), QStringLiteral(" 1.0219"));

    // Typing into the wall-thickness field runs nothing.
    const QString before = f.allTexts();
    auto* wall = control<platform::ComboBox>(&f.window, "cboWallThickness");
    wall->lineEdit()->setText(QStringLiteral("my own wall"));
    // Free text matches no item, so the selection becomes -1, yet the results must stay as they
    // were before typing.
    QCOMPARE(wall->ListIndex(), -1);
    QCOMPARE(f.allTexts(), before);
}

void WindowLayoutTest::resultsShowTheirLeadingDigits()
{
    WindowFixture f;
    // A text longer than its box (the metric figures) shows its most
    // significant digits, not its tail.
    auto* maxDia = control<QLineEdit>(&f.window, "txtMaxDia");
    QVERIFY(maxDia);
    QCOMPARE(maxDia->text(), QStringLiteral("0.9070454"));
    control<QCheckBox>(&f.window, "chkUnits")->setChecked(true);
    QCOMPARE(maxDia->text(), QStringLiteral("23.038953769207"));
    // A line edit scrolls to keep its cursor in view, and setText leaves the cursor at the end,
    // which would show the tail of a long text. A cursor at position 0 keeps the first digits
    // visible.
    QCOMPARE(maxDia->cursorPosition(), 0);
    // Each result box carries its whole text as a tooltip, shown on hover
    // although the box is disabled.
    for (Box box : resultBoxes()) {
        auto* edit = control<QLineEdit>(&f.window, objectNameOf(box));
        QCOMPARE(edit->toolTip(), edit->text());
    }
    // The tooltip event is sent straight to the box, so the test depends on neither the real mouse
    // position nor the hover delay. The comparison then retries, as the tip may appear only after
    // further events.
    QHelpEvent hover(QEvent::ToolTip, maxDia->rect().center(), maxDia->mapToGlobal(maxDia->rect().center()));
    QApplication::sendEvent(maxDia, &hover);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("23.038953769207"));
    // The tooltip is shared by the whole application, so it is hidden here to keep it from
    // lingering into the next test.
    QToolTip::hideText();
}

// Every imperial result and every input text, in both units, is visible
// whole in its box's own font. The inputs are taken over their whole ranges;
// the results over random states across the input space and every corner of
// it (smallest and largest sail area and length, no taper and full tapers,
// each list item and check box).
void WindowLayoutTest::imperialAndInputTextsFitTheirBoxes()
{
    WindowFixture f;
    // Collects the distinct texts seen for each box. A set is enough because only widths are
    // measured, and it keeps thousands of repeated states cheap.
    std::map<Box, QSet<QString>> shown;
    for (int v = 0; v <= 480; ++v) {
        const auto value = static_cast<std::int16_t>(v);
        // A value can be written in two ways, by its bar's handler or by the unit switch. The two
        // forms differ in width, as " 480" has a leading space and "121.92" has none, so both are
        // collected in both units.
        for (std::int16_t units : {0, 1}) {
            for (Box box : {Box::txtMastLength, Box::txtTaper, Box::txtFootTaper}) {
                if (box == Box::txtMastLength && v < 48)
                    continue;
                shown[box] << barHandlerText(value, CentimetresPerInch, units)
                           << unitSwitchText(value, CentimetresPerInch, units);
            }
            if (v >= 10)
                shown[Box::txtSailArea] << barHandlerText(value, SquareMetresPerSquareFoot, units)
                                        << unitSwitchText(value, SquareMetresPerSquareFoot, units);
        }
    }
    // The sail area bar reaches 500 while the length and taper values stop at 480, so the last
    // twenty values are added for that box alone.
    for (int v = 481; v <= 500; ++v)
        for (std::int16_t units : {0, 1})
            shown[Box::txtSailArea] << barHandlerText(static_cast<std::int16_t>(v), SquareMetresPerSquareFoot, units)
                                    << unitSwitchText(static_cast<std::int16_t>(v), SquareMetresPerSquareFoot, units);

    // The result texts come from this stand-alone window, driven without the real controls; the
    // fixture's window is used further down only for its boxes and their fonts.
    FakeWindow window;
    auto collect = [&] {
        for (Box box : resultBoxes())
            shown[box] << window.text(box);
        // The log is emptied after each state so that it does not pile up over more than 25,000 of
        // them.
        window.controls.log.clear();
    };
    auto apply = [&](const MastSetup& s) {
        window.apply(s);
        collect();
    };
    // Six two-way choices give 64 cases, times 3 walls, 4 woods and 7 yacht types: 5376 states.
    for (std::int16_t sail : {10, 500})
        for (std::int16_t length : {48, 480})
            for (int taper : {0, 1})
                for (int foot : {0, 1})
                    for (std::int16_t rig : {0, 1})
                        for (std::int16_t jib : {0, 1})
                            for (std::int16_t wall = 0; wall < 3; ++wall)
                                for (std::int16_t wood = 0; wood < 4; ++wood)
                                    for (std::int16_t yacht = 0; yacht < 7; ++yacht) {
                                        MastSetup s;
                                        s.sailArea = sail;
                                        s.length = length;
                                        s.taper = taper ? length : 0;
                                        // The foot taper is bounded by the taper, not by the
                                        // length. With no taper both choices of foot give 0, so
                                        // some corners are visited twice, which does no harm.
                                        s.footTaper = foot ? s.taper : 0;
                                        s.rig = rig;
                                        s.jibHead = jib;
                                        s.wallThickness = wall;
                                        s.woodType = wood;
                                        s.yachtType = yacht;
                                        apply(s);
                                    }
    // The fixed seed makes the sampled states repeat from run to run, so a failure can be
    // reproduced.
    std::mt19937 random(20261222u);
    auto draw = [&](int low, int high) {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(low, high)(random));
    };
    for (int state = 0; state < 20000; ++state) {
        MastSetup s;
        // The order of the draws matters: the length limits the taper, and the taper limits the
        // foot taper. A length of 200 allows a taper of up to 200, and a taper of 50 then allows a
        // foot taper of up to 50.
        s.length = draw(48, 480);
        s.taper = draw(0, s.length);
        s.footTaper = draw(0, s.taper);
        s.sailArea = draw(10, 500);
        s.rig = draw(0, 1);
        s.jibHead = draw(0, 1);
        s.wallThickness = draw(0, 2);
        s.woodType = draw(0, 3);
        s.yachtType = draw(0, 6);
        apply(s);
    }

    // Failures are gathered over all boxes and reported together, so one run names every box that
    // is too narrow.
    QStringList cut;
    for (Box b : inputBoxes() + resultBoxes()) {
        auto* box = control<QLineEdit>(&f.window, objectNameOf(b));
        const QFontMetrics metrics = box->fontMetrics();
        // The results were sampled: each text seen stands also for the texts
        // of its form (its length, its point, its leading zeros) written with
        // the font's widest digits.
        QChar wideDigit = QLatin1Char('0');
        // Finds the widest digit by measuring, because fonts need not give all digits the same
        // width.
        for (char d = '1'; d <= '9'; ++d)
            if (metrics.horizontalAdvance(QLatin1Char(d)) > metrics.horizontalAdvance(wideDigit))
                wideDigit = QLatin1Char(d);
        QSet<QString> texts = shown[b];
        for (QString text : shown[b]) {
            // Replacement starts at the first digit from 1 to 9, so leading zeros and the point
            // keep their places: with 8 as the widest digit, "0.35756" becomes "0.88888". A text
            // without such a digit, like "0", gives -1, which is raised to 0 so that the whole
            // text is replaced.
            const qsizetype lead = text.indexOf(QRegularExpression(QStringLiteral("[1-9]")));
            for (qsizetype i = std::max<qsizetype>(lead, 0); i < text.size(); ++i)
                if (text[i].isDigit())
                    text[i] = wideDigit;
            texts << text;
        }
        if (const QString failure = widestTextCut(box, texts); !failure.isEmpty())
            cut << failure;
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void WindowLayoutTest::disabledTextIsReadable_data()
{
    QTest::addColumn<QString>("box");
    for (Box box : allBoxes())
        QTest::newRow(objectNameOf(box)) << QString::fromLatin1(objectNameOf(box));
}

// The disabled boxes stay disabled, but their text stands out from their
// background by at least 4.5:1, on screen and on the printed page.
void WindowLayoutTest::disabledTextIsReadable()
{
    QFETCH(QString, box);
    WindowFixture f;
    QWidget* client = f.window.clientArea();
    auto* edit = control<QLineEdit>(client, box.toLatin1().constData());
    QVERIFY(!edit->isEnabled());
    QCOMPARE(edit->focusPolicy(), Qt::NoFocus);
    // Inside the frame, where the text is drawn.
    const QRect area = edit->geometry().adjusted(3, 3, -3, -3);

    const QImage screen = platform::windowImage(client);
    const double onScreen = textContrast(screen, area);

    // The page: the window painted at printer scale, as printing does.
    constexpr int scale = 4;
    QImage page(client->size() * scale, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The inner block ends the painter before the page is read, so that all drawing is
        // finished by then.
        QPainter painter(&page);
        platform::paintWindow(painter, client, QRectF(QPointF(0, 0), QSizeF(page.size())));
    }
    // The area has to grow by the same factor as the page: at scale 4 a box at x 640 is looked up
    // at x 2560 plus the inset.
    const double onPaper = textContrast(page, QRect(area.topLeft() * scale, area.size() * scale));
    qInfo("%s \"%s\": contrast %.2f:1 on screen, %.2f:1 printed", qPrintable(box), qPrintable(edit->text()), onScreen,
          onPaper);
    QVERIFY2(onScreen >= 4.5, qPrintable(QString::number(onScreen)));
    QVERIFY2(onPaper >= 4.5, qPrintable(QString::number(onPaper)));
}

// The jib-stay box is lower than the style's indicator: the indicator is
// drawn whole inside it, its bottom edge as well as its top, like the
// indicator of the taller rig box.
void WindowLayoutTest::jibCheckBoxShowsItsWholeIndicator()
{
    WindowFixture f;
    auto* jib = control<platform::CheckBox>(&f.window, "chkJibHead");
    auto* rig = control<platform::CheckBox>(&f.window, "chkRig");
    QCOMPARE(jib->geometry(), QRect(832, 208, 17, 13));
    for (platform::CheckBox* box : {rig, jib}) {
        for (bool checked : {false, true}) {
            box->setChecked(checked);
            const QImage image = box->grab().toImage();
            // The top right pixel lies outside the indicator and so gives the background grey.
            // Comparing against it keeps the test independent of the style's actual colours.
            const int window = qGray(image.pixel(image.width() - 1, 0));
            // Rows that the indicator's frame runs along: ten pixels or more
            // darker than the window behind.
            QList<int> edges;
            for (int y = 0; y < image.height(); ++y) {
                int dark = 0;
                for (int x = 0; x < image.width(); ++x)
                    dark += qGray(image.pixel(x, y)) < window - 8;
                // The sides of the frame darken only a few pixels in each row, so a row needs ten
                // dark ones, out of 17 in the jib box, to count as a horizontal edge.
                if (dark >= 10)
                    edges << y;
            }
            // The first and last such rows must lie at least nine apart. A cut-off bottom edge
            // would leave the top row alone, and a thick top edge would give rows lying too close
            // together, so both cases fail.
            QVERIFY2(edges.size() >= 2 && edges.last() - edges.first() >= 9,
                     qPrintable(QStringLiteral("%1: frame rows %2 in a box %3 px high")
                                    .arg(box->objectName())
                                    .arg(QString::number(edges.size()))
                                    .arg(image.height())));
        }
    }
    // The indicator must fit by the way it is drawn; enlarging the box to make room would fail
    // here.
    QCOMPARE(jib->geometry(), QRect(832, 208, 17, 13));
    // A click on the indicator still toggles it.
    jib->setChecked(false);
    QTest::mouseClick(jib, Qt::LeftButton, {}, QPoint(6, 6));
    QCOMPARE(jib->value(), 1);
}

// The test class is declared in this source file rather than in a header, so the moc output is
// included below it. Without that include the class would have no meta-object, and the test slots
// could not be found.
MAST_TEST_MAIN(WindowLayoutTest)
#include "tst_window_layout.moc"
