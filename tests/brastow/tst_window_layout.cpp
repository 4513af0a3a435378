// The mast window as it starts: every control in its place with its design
// values, Form_Load's results before the first show, and each control's
// notification running its own handler.
#include "WindowFixture.h"

#include "CheckBox.h"
#include "ComboBox.h"
#include "Controls.h"
#include "ScrollBar.h"
#include "TestMain.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace brastow;
using testsupport::Control;

class WindowLayoutTest : public WindowTestCase {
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
    const QList<std::pair<const char*, const char*>> rows{
        {"txtMastLength", "48"},    {"txtTaper", "0"},          {"txtFootTaper", "0"},
        {"txtSailArea", "10"},      {"txtMaxDia", "0.9070454"}, {"txtMinDia", "0.5034102"},
        {"txtFootDia", "0.9070454"}, {"txtSMaxDia", "0.6194733"}, {"txtSMinDia", "0.3438077"},
        {"txtHMaxDia", "0.6442522"}, {"txtHMinDia", "0.35756"},  {"txtWeight", "0.2897573"},
        {"txtSWeight", "0.1351517"}, {"txtHWeight", "0.09355521"}, {"txtVertCOG", "19.9668"},
        {"txtSVertCOG", "19.9668"}, {"txtHVertCOG", "19.9668"},
    };
    for (const auto& [box, expected] : rows)
        QTest::newRow(box) << QString::fromLatin1(box) << QString::fromLatin1(expected);
}

void WindowLayoutTest::startUpShowsDefaultResults()
{
    QFETCH(QString, box);
    QFETCH(QString, expected);
    QCOMPARE(f().text(box.toLatin1().constData()), expected);
}

void WindowLayoutTest::resultsAreReadyBeforeFirstShow()
{
    testsupport::StrictScriptedServices services;
    MastsWindow hidden(services);
    QVERIFY(!hidden.isVisible());
    QCOMPARE(Control<QLineEdit>(&hidden, "txtMaxDia")->text(), QStringLiteral("0.9070454"));
    // All nineteen boxes as the calculation alone gives them for the defaults.
    QCOMPARE(f().allTexts(), ReferenceTexts(StartSettings));
}

void WindowLayoutTest::windowFrame()
{
    MastsWindow& w = f().win();
    QCOMPARE(w.objectName(), QStringLiteral("frmMasts"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Solid Unstayed Wooden Pellarin Program"));
    QCOMPARE(w.clientArea()->size(), QSize(946, 689));
    QCOMPARE(w.clientArea()->minimumSize(), w.clientArea()->maximumSize());
    // The window keeps its size: nothing scales.
    w.resize(1400, 1000);
    QCoreApplication::processEvents();
    QCOMPARE(w.clientArea()->size(), QSize(946, 689));
    QCOMPARE(Control<QLineEdit>(&w, "txtHVertCOG")->geometry(), QRect(832, 576, 57, 33));
}

void WindowLayoutTest::fileMenu()
{
    QMenu* file = Control<QMenu>(&f().win(), "mnuFile");
    QVERIFY(file);
    QCOMPARE(file->title(), QStringLiteral("File"));
    // File comes first on the menu bar; the Plan menu follows it.
    QCOMPARE(f().win().menuBar()->actions().value(0), file->menuAction());
    const QStringList names{"mnuOpen", "mnuSave", "mnuSaveAs", "mnuSep1", "mnuPrintSetup", "mnuPrint", "mnuSep2", "mnuExit"};
    const QStringList captions{"Open", "Save", "Save As", "", "Print Setup", "Print", "", "Exit"};
    const QList<QAction*> items = file->actions();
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
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("caption"); // labels only
    const int left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
    const QString system = QStringLiteral("System");
    QTest::newRow("lblHeading") << "lblHeading" << QRect(64, 32, 521, 65) << "Times New Roman" << 18.0 << true << left
                                << "Calculating the Diameters, Weight  and Vertical Center Of Gravity for Round Wooden Masts";
    QTest::newRow("lblNote1") << "lblNote1" << QRect(24, 640, 609, 17) << "MS Sans Serif" << 8.25 << false << left
                              << "Note:  Unstayed mast calculations are based on Skene's hueristic; stayed mast "
                                 "calculations are based on Baader's hueristic. ";
    QTest::newRow("lblMastLength centred") << "lblMastLength" << QRect(8, 152, 153, 41) << system << 9.75 << true
                                           << centre << "Overall Mast Length (Inches/Cm.) = ";
    QTest::newRow("lblWoodType") << "lblWoodType" << QRect(264, 512, 169, 33) << system << 9.75 << true << left
                                 << "SelectType of Wood";
    QTest::newRow("lblSolidStayedMast") << "lblSolidStayedMast" << QRect(736, 256, 81, 41) << system << 9.75 << true
                                        << left << "Solid Stayed Mast";
    QTest::newRow("vsbMastLength") << "vsbMastLength" << QRect(24, 208, 17, 369) << QString() << 0.0 << false << 0 << QString();
    QTest::newRow("vsbFootTaper") << "vsbFootTaper" << QRect(120, 448, 17, 129) << QString() << 0.0 << false << 0 << QString();
    QTest::newRow("hsbSailArea") << "hsbSailArea" << QRect(264, 208, 289, 17) << QString() << 0.0 << false << 0 << QString();
    QTest::newRow("txtMastLength right") << "txtMastLength" << QRect(72, 208, 57, 33) << system << 9.75 << true << right << QString();
    QTest::newRow("txtSailArea right") << "txtSailArea" << QRect(496, 152, 57, 33) << system << 9.75 << true << right << QString();
    QTest::newRow("txtFootDia left") << "txtFootDia" << QRect(640, 448, 57, 33) << system << 9.75 << true << left << QString();
    QTest::newRow("txtHWeight left") << "txtHWeight" << QRect(832, 512, 57, 33) << system << 9.75 << true << left << QString();
    QTest::newRow("txtSWeight right") << "txtSWeight" << QRect(736, 512, 57, 33) << system << 9.75 << true << right << QString();
    QTest::newRow("cboWallThickness") << "cboWallThickness" << QRect(264, 448, 177, 24) << system << 9.75 << true << 0 << QString();
    QTest::newRow("cboYachtType") << "cboYachtType" << QRect(264, 312, 177, 24) << system << 9.75 << true << 0 << QString();
    QTest::newRow("chkJibHead") << "chkJibHead" << QRect(832, 208, 17, 13) << system << 9.75 << true << 0 << QString();
    QTest::newRow("chkUnits") << "chkUnits" << QRect(832, 88, 17, 33) << system << 9.75 << true << 0 << QString();
}

void WindowLayoutTest::placesAndFonts()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(int, alignment);
    QFETCH(QString, caption);
    QWidget* widget = Control<QWidget>(&f().win(), name.toLatin1().constData());
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), f().win().clientArea());
    QCOMPARE(widget->geometry(), pixels);
    QCOMPARE(widget->accessibleName(), name);
    if (name.startsWith(QLatin1String("lbl")) || name.startsWith(QLatin1String("txt")) || name.startsWith(QLatin1String("c"))) {
        const QFont font = widget->font();
        if (family.isEmpty()) {
            QCOMPARE(font, QApplication::font());
        } else {
            QCOMPARE(font.family(), family);
            QCOMPARE(font.pointSizeF(), points);
            QCOMPARE(font.bold(), bold);
        }
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    }
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        QCOMPARE(int(box->alignment() & Qt::AlignHorizontal_Mask), alignment);
}

void WindowLayoutTest::textBoxesAreDisabled()
{
    for (Box box : AllBoxes()) {
        auto* edit = Control<QLineEdit>(&f().win(), ObjectName(box));
        QVERIFY2(edit && !edit->isEnabled() && edit->focusPolicy() == Qt::NoFocus, ObjectName(box));
    }
    auto* units = Control<platform::CheckBox>(&f().win(), "chkUnits");
    QCOMPARE(units->text(), QStringLiteral("Units"));
    QCOMPARE(Control<platform::CheckBox>(&f().win(), "chkRig")->text(), QStringLiteral("Gaff"));
    QCOMPARE(Control<platform::CheckBox>(&f().win(), "chkJibHead")->text(), QStringLiteral("Jib"));
    for (const char* name : {"chkUnits", "chkRig", "chkJibHead"})
        QCOMPARE(Control<platform::CheckBox>(&f().win(), name)->value(), 0);
}

void WindowLayoutTest::barsRunUpwardsWithTheirRanges()
{
    struct Expected {
        const char* name;
        int top, bottom, value;
    };
    // After Form_Load the taper bars' top ends follow the mast length and the
    // masthead taper start.
    for (const Expected& e : {Expected{"vsbMastLength", 480, 48, 48}, Expected{"vsbTaper", 48, 0, 0},
                              Expected{"vsbFootTaper", 0, 0, 0}, Expected{"hsbSailArea", 10, 500, 10}}) {
        auto* bar = Control<platform::ScrollBar>(&f().win(), e.name);
        QCOMPARE(bar->Min(), e.top);
        QCOMPARE(bar->Max(), e.bottom);
        QCOMPARE(bar->value(), e.value);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), 1);
    }
    // The length bar's thumb starts at the bottom and an arrow step moves it up.
    auto* length = Control<platform::ScrollBar>(&f().win(), "vsbMastLength");
    QCOMPARE(length->orientation(), Qt::Vertical);
    QVERIFY(length->invertedAppearance());
    length->setValue(480);
    QCOMPARE(f().text("txtMastLength"), QStringLiteral(" 480"));
    QCOMPARE(Control<platform::ScrollBar>(&f().win(), "vsbTaper")->Min(), 480);
}

void WindowLayoutTest::listItemsInOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("itemData");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("selected");
    QTest::newRow("cboYachtType") << "cboYachtType"
                                  << QStringList{"Light Racing yacht", "Normal Racing Yacht", "Inshore Cruiser",
                                                 "Moderate Cruiser", "Heavy Cruiser", "Ocean Racer", "Heavy Ocean Racer"}
                                  << QList<int>{90, 95, 100, 110, 115, 120, 130} << false << 2;
    QTest::newRow("cboWallThickness") << "cboWallThickness"
                                      << QStringList{"Thin Wall 15% Dia", "Normal Wall 20% Dia", "Thick Wall 25% Dia"}
                                      << QList<int>{15, 20, 25} << true << 1;
    QTest::newRow("cboWoodType") << "cboWoodType"
                                 << QStringList{"Douglas Fir", "Eastern White Spruce", "Eastern Black Spruce ", "Sitka Spruce "}
                                 << QList<int>{34, 26, 30, 27} << false << 1;
}

void WindowLayoutTest::listItemsInOrder()
{
    QFETCH(QString, name);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, itemData);
    QFETCH(bool, editable);
    QFETCH(int, selected);
    auto* list = Control<platform::ComboBox>(&f().win(), name.toLatin1().constData());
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
    // Before Form_Load the field shows its design text; the window runs
    // Form_Load in its constructor, so only the selected item is ever seen.
    auto* wall = Control<platform::ComboBox>(&f().win(), "cboWallThickness");
    QCOMPARE(wall->currentText(), QStringLiteral("Normal Wall 20% Dia"));
    MastsForm bare = BuildMastsForm(new QWidget(f().window.get()));
    QCOMPARE(bare.list(List::cboWallThickness)->currentText(), QStringLiteral("cboWallThickness"));
    QCOMPARE(bare.list(List::cboWallThickness)->ListIndex(), -1);
    QCOMPARE(bare.box(Box::txtMaxDia)->text(), QStringLiteral("0"));
}

void WindowLayoutTest::everyNotificationRunsItsHandler_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("changesResults");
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
    QFETCH(int, line);
    QFETCH(int, value);
    QFETCH(bool, changesResults);
    MastSettings settings = StartSettings;
    settings[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(value);
    f().setThroughControls(settings);
    QCOMPARE(f().settings(), settings);
    QCOMPARE(f().allTexts(), ReferenceTexts(settings));
    QCOMPARE(f().allTexts() != ReferenceTexts(StartSettings), changesResults);
}

void WindowLayoutTest::userClicksRecalculate()
{
    auto* units = Control<platform::CheckBox>(&f().win(), "chkUnits");
    QTest::mouseClick(units, Qt::LeftButton, {}, QPoint(4, units->height() / 2));
    QCOMPARE(units->value(), 1);
    QCOMPARE(f().text("txtMastLength"), QStringLiteral("121.92"));
    QCOMPARE(f().text("txtMaxDia"), QStringLiteral("23.038953769207"));

    auto* sail = Control<platform::ScrollBar>(&f().win(), "hsbSailArea");
    sail->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(sail->value(), 11);
    QCOMPARE(f().text("txtSailArea"), QStringLiteral(" 1.0219"));

    // Typing into the wall-thickness field runs nothing.
    const QString before = f().allTexts();
    auto* wall = Control<platform::ComboBox>(&f().win(), "cboWallThickness");
    wall->lineEdit()->setText(QStringLiteral("my own wall"));
    QCOMPARE(wall->ListIndex(), -1);
    QCOMPARE(f().allTexts(), before);
}

void WindowLayoutTest::resultsShowTheirLeadingDigits()
{
    // A text longer than its box (the metric figures) shows its most
    // significant digits, not its tail.
    auto* maxDia = Control<QLineEdit>(&f().win(), "txtMaxDia");
    QVERIFY(maxDia);
    QCOMPARE(maxDia->text(), QStringLiteral("0.9070454"));
    Control<QCheckBox>(&f().win(), "chkUnits")->setChecked(true);
    QCOMPARE(maxDia->text(), QStringLiteral("23.038953769207"));
    QCOMPARE(maxDia->cursorPosition(), 0);
}

MAST_TEST_MAIN(WindowLayoutTest)
#include "tst_window_layout.moc"
