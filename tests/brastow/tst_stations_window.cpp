// The station table window of the Plan menu on the real mast window: where
// its stations fall, the rows it shows for the tapered design, its end rows
// against the main window's boxes, and its live update after each kind of
// input change, made the way a user makes it.
#include "StationFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/SettingsSandbox.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "brastow/format/MastFile.h"
#include "platform/numbers/NumberText.h"
#include "platform/ui/ScrollBar.h"
#include "brastow/plan/StationTable.h"
#include "tests/support/ScrollBarParts.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QDoubleSpinBox>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

using namespace brastow;
using namespace brastow::test;
using testsupport::control;

using testsupport::pointOn;

namespace {

// Rows of the tapered design in inches, as the table shows them, shared by several tests. The
// number in a name is the row's height.
const QStringList Tapered0{"0.0", "5.938", "3.626", "3.771", "2.263", "0.754"};
const QStringList Tapered36{"36.0", "6.567", "4.010", "4.171", "2.502", "0.834"};
// The five diameters without a height. They hold for each station from 60 to 300 in, where the
// mast is a cylinder, so index 0 here is column 1 of a row.
const QStringList TaperedBody{"6.986", "4.266", "4.437", "2.662", "0.887"};
const QStringList Tapered324{"324.0", "6.608", "4.036", "4.197", "2.518", "0.839"};
const QStringList Tapered360{"360.0", "6.043", "3.690", "3.838", "2.303", "0.768"};

// True when `rowText` is `boxText` rounded to `decimals`. A box shows 7 or 15
// significant digits; when those end in a 5 just past the row's last decimal,
// the exact value may lie on either side of it, and both roundings agree
// with the box.
bool showsTheSame(const QString& rowText, const QString& boxText, int decimals)
{
    // The plain case: the box, rounded to the row's decimals, reads like the row.
    const double box = boxText.toDouble();
    if (rowText == platform::fixedText(box, decimals))
        return true;
    // Only a box whose digits past the row's last decimal are exactly "5" gets a second try. A box
    // without a point, or with no more digits than the row, leaves nothing to compare with "5" and
    // is refused.
    const qsizetype point = boxText.indexOf(QLatin1Char('.'));
    if (point < 0 || boxText.mid(point + 1 + decimals) != QLatin1String("5"))
        return false;
    // A quarter of the last place is enough to tip a tie downwards. With box "1.2345" and 3
    // decimals, 1.2345 - 0.00025 = 1.23425 gives "1.234", so a row reading that is accepted too.
    const double unit = std::pow(10.0, -decimals);
    return rowText == platform::fixedText(box - unit / 4, decimals);
}

} // namespace

// The tests change the main window and then read the table directly, with no refresh in between,
// so each such check also tests the live update. StationView stands for the open table window, and
// its row, header and heights give the texts on show.
class StationsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void planMenuOpensOneWindow();
    void closingChangesNothingInTheMainWindow();
    void placement_data();
    void placement();
    void taperedRows_data();
    void taperedRows();
    void startUpRowsAreTheBoxes();
    void endRowsAreTheBoxesAcrossASweep();
    void followsABarClick();
    void followsAListAndACheckBox();
    void followsTheUnits();
    void followsAnOpen();
    void intervalKeepsItsLengthAcrossUnits();
    void stationRuleIsRememberedBetweenRuns();
    void tabReachesEveryControl();
    void profileTicksEveryStationToScale();
};

// Checks where the menu item sits, then the state of a newly opened window: its rules, ranges,
// button texts and a table that cannot be edited.
void StationsWindowTest::planMenuOpensOneWindow()
{
    WindowFixture f;
    const QList<QAction*> menus = f.window.menuBar()->actions();
    // The counts are compared before the lists are indexed, as a failed QCOMPARE leaves the test.
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->text(), QStringLiteral("File"));
    QCOMPARE(menus[1]->text(), QStringLiteral("Plan"));
    QCOMPARE(menus[2]->text(), QStringLiteral("Help"));
    const QList<QAction*> items = menus[1]->menu()->actions();
    QCOMPARE(items.size(), 7);
    QCOMPARE(items[0]->objectName(), QStringLiteral("mnuStationTable"));
    QCOMPARE(items[0]->text(), QStringLiteral("Station Table..."));

    StationView view(f);
    QVERIFY(view.window);
    QVERIFY(view.window->isWindow());
    QVERIFY(view.window->isVisible());
    // The window must not be modal, or the user could not change the design while watching the
    // table.
    QVERIFY(!view.window->isModal());
    QCOMPARE(view.window->windowTitle(), QStringLiteral("Station Table"));
    QCOMPARE(view.control<QComboBox>("cboStationMode")->currentText(), QStringLiteral("Equal divisions of the length"));
    QCOMPARE(view.control<QComboBox>("cboStationMode")->itemText(1), QStringLiteral("Fixed interval from the foot"));
    // Ten divisions and a 12 in interval are the defaults that other tests rely on when they type
    // nothing.
    QCOMPARE(view.control<QSpinBox>("spnDivisions")->value(), 10);
    QCOMPARE(view.control<QSpinBox>("spnDivisions")->minimum(), 1);
    QCOMPARE(view.control<QSpinBox>("spnDivisions")->maximum(), 100);
    QCOMPARE(view.control<QDoubleSpinBox>("spnInterval")->value(), 12.0);
    QCOMPARE(view.control<QDoubleSpinBox>("spnInterval")->decimals(), 2);
    QCOMPARE(view.control<QPushButton>("btnExportCsv")->text(), QStringLiteral("Export CSV..."));
    QCOMPARE(view.control<QPushButton>("btnExportPdf")->text(), QStringLiteral("Export PDF..."));
    QCOMPARE(view.control<QPushButton>("btnPrint")->text(), QStringLiteral("Print..."));
    QVERIFY(view.control<QWidget>("profileView")->isVisible());
    QCOMPARE(view.control<QTableView>("tblStations")->editTriggers(), QAbstractItemView::NoEditTriggers);

    // Opening it again, hidden or not, brings back the same window.
    view.window->close();
    // The window is hidden by close and not deleted, so the pointer in view stays usable.
    QVERIFY(!view.window->isVisible());
    f.choose("mnuStationTable");
    QVERIFY(view.window->isVisible());
    f.choose("mnuStationTable");
    // Searched by name under the main window: a second window made by either of the two openings
    // would be counted here.
    QCOMPARE(f.window.findChildren<QWidget*>(QStringLiteral("frmStations")).size(), 1);
}

// Takes the main window's texts and title before the table opens, changes the table's own rule,
// closes it and compares. The number of divisions belongs to the table alone and must not leak
// into the design.
void StationsWindowTest::closingChangesNothingInTheMainWindow()
{
    WindowFixture f;
    f.setThroughControls(TaperedSettings);
    const QString texts = f.allTexts();
    const QString title = f.window.windowTitle();
    StationView view(f);
    view.type("spnDivisions", QStringLiteral("7"));
    view.window->close();
    QCOMPARE(f.allTexts(), texts);
    QCOMPARE(f.window.windowTitle(), title);
    QCOMPARE(f.settings(), TaperedSettings);
    QVERIFY(f.window.isVisible());
}

// Each row gives a design, a rule, the text typed for it and the heights expected. A design begins
// with the length, the start of the masthead taper, the end of the foot taper and the sail area.
void StationsWindowTest::placement_data()
{
    QTest::addColumn<MastSettings>("settings");
    // 0 is equal divisions and 1 is a fixed interval; it also decides which box gets the typed
    // text.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("heights");
    // Masthead taper from 100 on a 100 in mast and foot taper to 0: both fall on the ends and add
    // no station.
    const MastSettings plain{100, 100, 0, 100, 0, 0, 0, 1, 1, 2};
    QTest::newRow("tenths, no tapers") << plain << 0 << QStringLiteral("10")
                                       << QStringList{"0.0",  "10.0", "20.0", "30.0", "40.0", "50.0",
                                                      "60.0", "70.0", "80.0", "90.0", "100.0"};
    // One division gives only the two ends, so 15 and 70 can come from nothing but the tapers.
    QTest::newRow("one division, both taper starts added")
        << MastSettings{100, 70, 15, 100, 0, 0, 0, 1, 1, 2} << 0 << QStringLiteral("1")
        << QStringList{"0.0", "15.0", "70.0", "100.0"};
    // 360 / 6 = 60 in, so the taper starts at 60 and 300 are stations already: 7 rows, not 9.
    QTest::newRow("taper starts on stations merge")
        << TaperedSettings << 0 << QStringLiteral("6")
        << QStringList{"0.0", "60.0", "120.0", "180.0", "240.0", "300.0", "360.0"};
    // 33.33 and 66.67 in are shown with one decimal.
    QTest::newRow("thirds of 100") << plain << 0 << QStringLiteral("3") << QStringList{"0.0", "33.3", "66.7", "100.0"};
    // Steps of 50 run to 350 and the masthead at 360 is added after a shorter last step. The taper
    // start at 60 gets a row of its own, while the one at 300 falls on a step.
    QTest::newRow("interval that does not divide the length")
        << TaperedSettings << 1 << QStringLiteral("50")
        << QStringList{"0.0", "50.0", "60.0", "100.0", "150.0", "200.0", "250.0", "300.0", "350.0", "360.0"};
    // No step fits into 48 in, which leaves the foot, the masthead and the two taper starts.
    QTest::newRow("interval longer than the mast")
        << MastSettings{48, 30, 10, 10, 0, 0, 0, 1, 1, 2} << 1 << QStringLiteral("1000")
        << QStringList{"0.0", "10.0", "30.0", "48.0"};
    // The lambda is called on the spot to list 0.0 to 48.0, 49 heights.
    QTest::newRow("shortest interval") << MastSettings{48, 48, 0, 10, 0, 0, 0, 1, 1, 2} << 1 << QStringLiteral("1")
                                       << [] {
                                              QStringList all;
                                              for (int z = 0; z <= 48; ++z)
                                                  all << QStringLiteral("%1.0").arg(z);
                                              return all;
                                          }();
    QTest::newRow("start-up design, tapered all the way")
        << StartSettings << 0 << QStringLiteral("4") << QStringList{"0.0", "12.0", "24.0", "36.0", "48.0"};
    // Both tapers meet at 45 in, which adds one row and not two to the thirds at 30 and 60.
    QTest::newRow("foot taper up to the masthead taper")
        << MastSettings{90, 45, 45, 10, 0, 0, 0, 1, 1, 2} << 0 << QStringLiteral("3")
        << QStringList{"0.0", "30.0", "45.0", "60.0", "90.0"};
    // Here the tapers meet at the masthead itself, so they add nothing to the halves.
    QTest::newRow("foot taper to the masthead") << MastSettings{90, 90, 90, 10, 0, 0, 0, 1, 1, 2} << 0
                                                << QStringLiteral("2") << QStringList{"0.0", "45.0", "90.0"};
    // The design's lengths stay in inches while the interval is typed in centimetres. 360 in is
    // 914.4 cm, and the tapers at 60 and 300 in are 152.4 and 762.0 cm. Ten steps from 0 to 900,
    // the masthead and two tapers make 13 rows.
    QTest::newRow("metric interval, 1 m on a 360 in mast")
        << MastSettings{360, 300, 60, 300, 1, 0, 1, 1, 3, 3} << 1 << QStringLiteral("100")
        << QStringList{"0.0",   "100.0", "152.4", "200.0", "300.0", "400.0", "500.0",
                       "600.0", "700.0", "762.0", "800.0", "900.0", "914.4"};
}

void StationsWindowTest::placement()
{
    WindowFixture f;
    QFETCH(MastSettings, settings);
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QStringList, heights);
    f.setThroughControls(settings);
    StationView view(f);
    // The rule is chosen before typing, because the box of the rule not in use is disabled.
    view.chooseMode(mode);
    view.type(mode == 0 ? "spnDivisions" : "spnInterval", typed);
    QCOMPARE(view.heights(), heights);
}

// An empty `typed` keeps the default of ten divisions. Otherwise the text is an interval.
void StationsWindowTest::taperedRows_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<QStringList>>("rows");
    QList<QStringList> tenths{Tapered0, Tapered36};
    // All of these lie on the cylinder or at its two ends, so they differ in height only.
    for (const char* z : {"60.0", "72.0", "108.0", "144.0", "180.0", "216.0", "252.0", "288.0", "300.0"})
        tenths << QStringList{QString::fromLatin1(z)} + TaperedBody;
    tenths << Tapered324 << Tapered360;
    QTest::newRow("ten divisions") << false << 0 << QString() << tenths;

    QList<QStringList> every50;
    // Ten rows: eight steps from 0 to 350, the taper start at 60 and the masthead.
    for (int r = 0; r < 10; ++r)
        every50 << QStringList();
    // The two rows spelled out lie inside the tapers, 50 in below the end of the foot taper and
    // 350 in above the start of the masthead taper, where the diameters change with height.
    every50[1] = {"50.0", "6.811", "4.160", "4.326", "2.596", "0.865"};
    every50[8] = {"350.0", "6.200", "3.786", "3.938", "2.363", "0.788"};
    QTest::newRow("every 50 in") << false << 1 << QStringLiteral("50") << every50;

    QList<QStringList> metric{QStringList(), {"91.4", "166.8", "101.9", "105.9", "63.6", "21.2"}};
    // Two rows are there already, so eleven more make the 13 of the tapered design.
    for (int r = 2; r < 13; ++r)
        metric << QStringList();
    QTest::newRow("metric, ten divisions") << true << 0 << QString() << metric;
}

// Rows left empty in the data are only counted.
void StationsWindowTest::taperedRows()
{
    // Sets the units along with the design, opens the table and compares the header, the number of
    // rows and then the rows given.
    WindowFixture f;
    QFETCH(bool, metric);
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QList<QStringList>, rows);
    MastSettings settings = TaperedSettings;
    settings[LineUnits] = metric ? 1 : 0;
    f.setThroughControls(settings);
    StationView view(f);
    view.chooseMode(mode);
    if (!typed.isEmpty())
        view.type("spnInterval", typed);
    // Heights go from inches to centimetres, but diameters to millimetres.
    const QStringList header = metric ? QStringList{"Height (cm)",        "Solid unstayed (mm)", "Solid stayed (mm)",
                                                    "Hollow stayed (mm)", "Bore (mm)",           "Wall (mm)"}
                                      : QStringList{"Height (in)",        "Solid unstayed (in)", "Solid stayed (in)",
                                                    "Hollow stayed (in)", "Bore (in)",           "Wall (in)"};
    QCOMPARE(view.header(), header);
    // The count comes first, so that a row index in the loop means the same station in both lists.
    QCOMPARE(view.rowCount(), int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        if (!rows[r].isEmpty())
            QCOMPARE(view.row(r), rows[r]);
    }
}

// Nothing is entered, so this pins the table of a freshly started program: ten divisions of 48 in,
// with no added row for a taper start.
void StationsWindowTest::startUpRowsAreTheBoxes()
{
    WindowFixture f;
    StationView view(f);
    QCOMPARE(view.rowCount(), 11);
    QCOMPARE(view.row(0), (QStringList{"0.0", "0.907", "0.619", "0.644", "0.387", "0.129"}));
    QCOMPARE(view.row(10), (QStringList{"48.0", "0.503", "0.344", "0.358", "0.215", "0.072"}));
}

// Whatever the design and the units, the foot row shows the three foot
// diameters of the main window and the masthead row its masthead diameters.
void StationsWindowTest::endRowsAreTheBoxesAcrossASweep()
{
    // The table is opened once, before the first design, so all 60 designs have to reach a window
    // that is already open.
    WindowFixture f;
    StationView view(f);
    // A fixed seed and a generator written out here give the same designs on each run, so the
    // design number in a failure message is enough to find it again. The arithmetic is unsigned
    // and wraps at 32 bits by rule.
    std::uint32_t seed = 12345;
    auto next = [&seed](int n) {
        // The low bits of such a generator repeat after short cycles, so they are shifted out
        // before the remainder is taken. The result lies in 0 to n - 1, and n must not be 0.
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % std::uint32_t(n));
    };
    for (int i = 0; i < 60; ++i) {
        // 48 + (0 to 432) gives lengths from 48 to 480 in.
        const std::int16_t length = std::int16_t(48 + next(433));
        // Every fifth design has no masthead taper. The others start it anywhere from 0 to the
        // length.
        const std::int16_t taper = i % 5 == 0 ? length : std::int16_t(next(length + 1));
        // The foot taper ends at or below the masthead taper's start, which keeps foot <= taper <=
        // length. Every seventh design has none, and designs 0 and 35 have neither taper.
        const std::int16_t foot = i % 7 == 0 ? std::int16_t(0) : std::int16_t(next(taper + 1));
        // Values in braces are evaluated from left to right, so the draws come in the order
        // written and the sequence stays repeatable.
        const MastSettings settings{length,
                                    taper,
                                    foot,
                                    std::int16_t(10 + next(491)),
                                    std::int16_t(next(2)),
                                    std::int16_t(next(2)),
                                    std::int16_t(next(2)),
                                    std::int16_t(next(3)),
                                    std::int16_t(next(4)),
                                    std::int16_t(next(7))};
        f.setThroughControls(settings);
        // Reads the design back from the window first. If a control had refused or limited a
        // value, the comparisons below would be about another mast.
        QCOMPARE(f.settings(), settings);
        // The end rows must not depend on how many stations lie between them.
        view.type("spnDivisions", QString::number(1 + next(100)));
        const bool metric = settings[LineUnits] == 1;
        // Millimetres are shown with one decimal and inches with three.
        const int decimals = metric ? 1 : 3;
        const QStringList first = view.row(0);
        const QStringList last = view.row(view.rowCount() - 1);
        const QString at = QStringLiteral("design %1: %2 / %3").arg(i).arg(first.join(' '), last.join(' '));
        QCOMPARE(first.value(0), QStringLiteral("0.0"));
        // No diameter box holds the height, so it is worked out from the length: 360 gives "360",
        // or "914.40" in centimetres, and both are rounded to one decimal.
        QVERIFY2(
            showsTheSame(last.value(0), metric ? QString::number(length * 2.54, 'f', 2) : QString::number(length), 1),
            qPrintable(at));
        // Both lists follow the order of the table's columns 1 to 3, unstayed, stayed and hollow,
        // so index k goes with column k + 1.
        const char* foots[] = {"txtFootDia", "txtSFootDia", "txtHFootDia"};
        const char* heads[] = {"txtMinDia", "txtSMinDia", "txtHMinDia"};
        for (int k = 0; k < 3; ++k) {
            QVERIFY2(showsTheSame(first.value(k + 1), f.text(foots[k]), decimals),
                     qPrintable(at + QStringLiteral(" vs ") + f.text(foots[k])));
            QVERIFY2(showsTheSame(last.value(k + 1), f.text(heads[k]), decimals),
                     qPrintable(at + QStringLiteral(" vs ") + f.text(heads[k])));
        }
    }
}

void StationsWindowTest::followsABarClick()
{
    WindowFixture f;
    f.setThroughControls(TaperedSettings);
    StationView view(f);
    QCOMPARE(view.row(12), Tapered360);
    // An arrow of the length bar moves the mast length by an inch.
    auto* length = control<platform::ScrollBar>(&f.window, "vsbMastLength");
    // A click on the bar's own arrow takes the same path as a user's, unlike setting the value
    // from code.
    QTest::mouseClick(length, Qt::LeftButton, {}, pointOn(length, QStyle::SC_ScrollBarSubLine));
    const int newLength = length->value();
    // The arrow may count up or down. The test takes the new length from the bar and accepts 359
    // or 361.
    QCOMPARE(std::abs(newLength - 360), 1);
    QCOMPARE(view.rowCount(), 13);
    QCOMPARE(view.row(12).value(0), QStringLiteral("%1.0").arg(newLength));
    // Row 1 is the first tenth of the new length, 35.9 or 36.1 in, so the stations were placed
    // anew and not just the masthead row.
    QCOMPARE(view.row(1).value(0), platform::fixedText(newLength / 10.0, 1));
    QVERIFY(showsTheSame(view.row(12).value(1), f.text("txtMinDia"), 3));
    QVERIFY(view.row(12) != Tapered360);

    auto* sail = control<platform::ScrollBar>(&f.window, "hsbSailArea");
    // Row 6 is the middle station, near 180 in and on the cylinder, so its unstayed diameter must
    // agree with the largest one in the main window.
    const QStringList before = view.row(6);
    QTest::mouseClick(sail, Qt::LeftButton, {}, pointOn(sail, QStyle::SC_ScrollBarAddLine));
    // The tapered design has 300 sq ft, and a single step to 301 must already show in the row.
    QCOMPARE(sail->value(), 301);
    QVERIFY(view.row(6) != before);
    QVERIFY(showsTheSame(view.row(6).value(1), f.text("txtMaxDia"), 3));
}

void StationsWindowTest::followsAListAndACheckBox()
{
    WindowFixture f;
    f.setThroughControls(TaperedSettings);
    StationView view(f);
    auto* yacht = control<platform::ComboBox>(&f.window, "cboYachtType");
    QTest::keyClick(yacht, Qt::Key_Down);
    QCOMPARE(yacht->currentText(), QStringLiteral("Heavy Cruiser"));
    // Row 5 is the station at 144 in, on the cylinder, so it carries the largest diameters.
    QVERIFY(showsTheSame(view.row(5).value(1), f.text("txtMaxDia"), 3));
    QVERIFY(view.row(5).value(1) != TaperedBody[0]);

    // The wall type changes the hollow mast, its bore and its wall.
    auto* wall = control<platform::ComboBox>(&f.window, "cboWallThickness");
    wall->setFocus();
    QTest::keyClick(wall, Qt::Key_Up);
    QCOMPARE(wall->currentIndex(), 0);
    const QStringList body = view.row(5);
    QVERIFY(showsTheSame(body.value(3), f.text("txtHMaxDia"), 3));
    const double hollow = body.value(3).toDouble();
    // The bore is now 0.7 and the wall 0.15 of the outer diameter, where the tapered design has
    // 0.6 and 0.2; bore plus two walls makes 1 either way. The limit of 0.0015 leaves room for the
    // rounding of both figures, at most 0.0005 + 0.7 x 0.0005 = 0.00085.
    QVERIFY(std::abs(body.value(4).toDouble() - hollow * 0.7) < 0.0015);
    QVERIFY(std::abs(body.value(5).toDouble() - hollow * 0.15) < 0.0015);

    // The jib stay no longer at the masthead: a larger masthead.
    const QString head = view.row(12).value(2);
    auto* jib = control<platform::CheckBox>(&f.window, "chkJibHead");
    QTest::mouseClick(jib, Qt::LeftButton, {}, QPoint(4, jib->height() / 2));
    QCOMPARE(jib->value(), 0);
    QVERIFY(view.row(12).value(2).toDouble() < head.toDouble());
    QVERIFY(showsTheSame(view.row(12).value(2), f.text("txtSMinDia"), 3));
}

void StationsWindowTest::followsTheUnits()
{
    WindowFixture f;
    f.setThroughControls(TaperedSettings);
    StationView view(f);
    auto* units = control<platform::CheckBox>(&f.window, "chkUnits");
    // The click goes near the left edge at mid height, where the box itself is drawn, not to the
    // middle of the control. The value is checked next to be sure the click took effect.
    QTest::mouseClick(units, Qt::LeftButton, {}, QPoint(4, units->height() / 2));
    QCOMPARE(units->value(), 1);
    QCOMPARE(view.header().value(0), QStringLiteral("Height (cm)"));
    QCOMPARE(view.header().value(5), QStringLiteral("Wall (mm)"));
    QCOMPARE(view.row(1), (QStringList{"91.4", "166.8", "101.9", "105.9", "63.6", "21.2"}));
    QCOMPARE(view.row(12).value(0), QStringLiteral("914.4"));
    QTest::mouseClick(units, Qt::LeftButton, {}, QPoint(4, units->height() / 2));
    // Back in inches the row must read exactly as before: showing metric figures must not round
    // the design itself.
    QCOMPARE(view.row(1), Tapered36);
    QCOMPARE(view.header().value(1), QStringLiteral("Solid unstayed (in)"));
}

// Opens the table over the start-up design with its 11 rows, then loads a file in the main window.
// The 13 rows of the tapered design can appear only if the open table follows the load.
void StationsWindowTest::followsAnOpen()
{
    WindowFixture f;
    StationView view(f);
    QCOMPARE(view.rowCount(), 11);
    f.open(f.write(QStringLiteral("tapered.mst"), mastFileBytes(TaperedSettings)));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("tapered.mst"));
    QCOMPARE(view.rowCount(), 13);
    QCOMPARE(view.row(0), Tapered0);
    QCOMPARE(view.row(11), Tapered324);
    QCOMPARE(view.row(12), Tapered360);
}

// 12 in shows as 30.48 cm; what the user typed in one unit comes back
// unchanged after a switch there and back.
void StationsWindowTest::intervalKeepsItsLengthAcrossUnits()
{
    WindowFixture f;
    StationView view(f);
    view.chooseMode(1);
    auto* interval = view.control<QDoubleSpinBox>("spnInterval");
    QVERIFY(interval->isEnabled());
    QVERIFY(!view.control<QSpinBox>("spnDivisions")->isEnabled());
    // The default 12 in divides the 48 in start-up mast evenly, giving five stations.
    QCOMPARE(view.heights(), (QStringList{"0.0", "12.0", "24.0", "36.0", "48.0"}));
    auto* units = control<platform::CheckBox>(&f.window, "chkUnits");
    QTest::mouseClick(units, Qt::LeftButton, {}, QPoint(4, units->height() / 2));
    QCOMPARE(interval->value(), 30.48);
    QCOMPARE(interval->minimum(), 1.0);
    // The upper limit is converted, 1000 in x 2.54 = 2540 cm, while the lower one is 1 in either
    // unit.
    QCOMPARE(interval->maximum(), 2540.0);
    // The stations stay where they were: 48 in is 121.92 cm, shown as 121.9.
    QCOMPARE(view.heights(), (QStringList{"0.0", "30.5", "61.0", "91.4", "121.9"}));

    view.type("spnInterval", QStringLiteral("12.34"));
    // The second step is 2 x 12.34 = 24.68, shown as 24.7.
    QCOMPARE(view.heights().mid(0, 3), (QStringList{"0.0", "12.3", "24.7"}));
    QTest::mouseClick(units, Qt::LeftButton, {}, QPoint(4, units->height() / 2));
    // 12.34 / 2.54 = 4.858, which the two decimals of the box show as 4.86.
    QCOMPARE(interval->value(), 4.86);
    QCOMPARE(interval->maximum(), 1000.0);
    QTest::mouseClick(units, Qt::LeftButton, {}, QPoint(4, units->height() / 2));
    QCOMPARE(interval->value(), 12.34);

    // 1 cm is below the shortest interval in inches: it becomes 1 in.
    view.type("spnInterval", QStringLiteral("1"));
    // The mast is 121.92 cm long: steps from 0 to 121 make 122 rows, and the masthead adds one.
    QCOMPARE(view.rowCount(), 123);
    QTest::mouseClick(units, Qt::LeftButton, {}, QPoint(4, units->height() / 2));
    // 1 cm is 0.39 in, below the minimum of 1 in, so the interval is raised. The table follows it
    // with 49 rows, from 0 to 48 in.
    QCOMPARE(interval->value(), 1.0);
    QCOMPARE(view.rowCount(), 49);
}

// Closing the program and starting it again shows the same station rule;
// the interval typed in centimetres comes back exactly.
void StationsWindowTest::stationRuleIsRememberedBetweenRuns()
{
    // The sandbox is made before the first window and outlives both runs, so the second can find
    // what the first stored.
    testsupport::SettingsSandbox sandbox;
    {
        // The inner scope ends the first run: the view and then the main window are destroyed
        // before the restart below.
        WindowFixture f;
        StationView view(f);
        // The divisions are typed while their rule is still in force; after chooseMode(1) their
        // box is disabled.
        view.type("spnDivisions", QStringLiteral("7"));
        view.chooseMode(1);
        auto* units = control<platform::CheckBox>(&f.window, "chkUnits");
        QTest::mouseClick(units, Qt::LeftButton, {}, QPoint(4, units->height() / 2));
        view.type("spnInterval", QStringLiteral("12.34"));
    }
    sandbox.restart();
    WindowFixture f;
    StationView view(f);
    QCOMPARE(view.control<QComboBox>("cboStationMode")->currentIndex(), 1);
    QCOMPARE(view.control<QSpinBox>("spnDivisions")->value(), 7);
    QVERIFY(!view.control<QSpinBox>("spnDivisions")->isEnabled());
    auto* interval = view.control<QDoubleSpinBox>("spnInterval");
    QVERIFY(interval->isEnabled());
    // The second run begins in inches, so the 12.34 cm typed before shows as 4.86 until the units
    // are switched.
    QCOMPARE(interval->value(), 4.86);
    // In inches the steps are 4.858 and 9.717, shown as 4.9 and 9.7.
    QCOMPARE(view.heights().mid(0, 3), (QStringList{"0.0", "4.9", "9.7"}));
    auto* units = control<platform::CheckBox>(&f.window, "chkUnits");
    QTest::mouseClick(units, Qt::LeftButton, {}, QPoint(4, units->height() / 2));
    QCOMPARE(interval->value(), 12.34);
    // Ten switches of units and back show it exactly each time.
    for (int i = 0; i < 10; ++i) {
        QTest::mouseClick(units, Qt::LeftButton, {}, QPoint(4, units->height() / 2));
        QCOMPARE(interval->value(), 4.86);
        QTest::mouseClick(units, Qt::LeftButton, {}, QPoint(4, units->height() / 2));
        QCOMPARE(interval->value(), 12.34);
    }
}

// Tab walks the whole window with the real key, the table one stop, and
// reaches every enabled control, the buttons too.
void StationsWindowTest::tabReachesEveryControl()
{
    WindowFixture f;
    StationView view(f);
    // Key presses go to the active window, so the walk has to wait until this one is active.
    QVERIFY(QTest::qWaitForWindowActive(view.window));
    const QStringList order = testsupport::tabOrder(view.window, view.control<QWidget>("cboStationMode"));
    // Logged on passing runs as well, so the order can be read without a failure.
    qInfo("station table tab order: %s", qPrintable(order.join(QStringLiteral(", "))));
    // Tab must leave the table and not step from cell to cell, or it would be counted more than
    // once or hold the walk.
    QCOMPARE(order.count(QStringLiteral("tblStations")), 1);
    for (const QString& stop : testsupport::tabStops(view.window))
        QVERIFY2(order.contains(stop), qPrintable(stop));
    // The buttons are named outright because some platforms leave buttons out of the Tab order. If
    // tabStops left them out too, the loop above would not miss them.
    for (const char* button : {"btnExportCsv", "btnExportPdf", "btnPrint"})
        QVERIFY2(order.contains(QLatin1String(button)), button);
}

namespace {

// Dark means below the middle of the 0 to 255 grey scale, so faint smoothed edges count as
// background. The point must lie inside the image.
bool isDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// Runs of dark pixels along a row or a column: their starts and ends.
QList<std::pair<int, int>> darkRuns(const QImage& image, bool alongRow, int at)
{
    // Both ends of a run are included: dark pixels at 3, 4, 5 and 9 give {3, 5} and {9, 9}. `at`
    // is the row's y or the column's x, and the runs come in rising order.
    QList<std::pair<int, int>> runs;
    const int length = alongRow ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
        if (!isDark(image, alongRow ? i : at, alongRow ? at : i))
            continue;
        // A dark pixel right after the last run's end extends that run; any other starts a new
        // one.
        if (!runs.isEmpty() && runs.back().second == i - 1)
            runs.back().second = i;
        else
            runs.append({i, i});
    }
    return runs;
}

} // namespace

namespace {

// A horizontal line at y from x0 to x1, both included. y stays -1 when no line was found.
struct Axis {
    int y = -1, x0 = 0, x1 = 0;
};

// The axis is the longest dark line across.
Axis findAxis(const QImage& image)
{
    Axis axis;
    for (int y = 0; y < image.height(); ++y) {
        for (const auto& [start, end] : darkRuns(image, true, y)) {
            // Strictly longer, so of several equal rows the topmost is kept. A single dark pixel
            // has length 0 and is never taken, which leaves y at -1 for a blank image.
            if (end - start > axis.x1 - axis.x0)
                axis = {y, start, end};
        }
    }
    return axis;
}

} // namespace

// The axis under the masts carries one tick per station, and the masts'
// widths across keep the proportions of their diameters.
void StationsWindowTest::profileTicksEveryStationToScale()
{
    // Finds the axis in a picture of the profile and measures everything else from it: ticks just
    // below, mast outlines above. Steps of 50 in give 10 stations, the taper start at 60 among
    // them.
    WindowFixture f;
    f.setThroughControls(TaperedSettings);
    StationView view(f);
    view.chooseMode(1);
    view.type("spnInterval", QStringLiteral("50"));
    QCOMPARE(view.rowCount(), 10);
    auto* profile = view.control<QWidget>("profileView");
    const QImage image = profile->grab().toImage();

    const Axis axis = findAxis(image);
    QVERIFY(axis.y > 0);
    // A line across more than half the width is taken for the axis, since ticks and lettering are
    // far shorter.
    QVERIFY2(axis.x1 - axis.x0 > image.width() / 2, qPrintable(QString::number(axis.x1 - axis.x0)));
    // Two pixels below the axis only the ticks are dark, so each run is one station.
    QCOMPARE(darkRuns(image, true, axis.y + 2).size(), 10);

    // Across the cylinder at 230 in: three outlines, each a top and a bottom
    // edge, above the axis.
    const int x = axis.x0 + int((axis.x1 - axis.x0) * 230.0 / 360.0);
    QList<std::pair<int, int>> edges = darkRuns(image, false, x);
    // Drops the axis, the pixel row just above it and whatever lies below, which leaves the masts'
    // edges.
    edges.erase(std::remove_if(edges.begin(), edges.end(), [&axis](const auto& r) { return r.first >= axis.y - 1; }),
                edges.end());
    QCOMPARE(edges.size(), 6);
    // Edges are in order from the top, two to a mast: unstayed, stayed, hollow. Measuring from the
    // start of one edge to the start of the next keeps the thickness of the lines out of the
    // result.
    const double unstayed = edges[1].first - edges[0].first;
    const double stayed = edges[3].first - edges[2].first;
    const double hollow = edges[5].first - edges[4].first;
    // Ratios need no knowledge of the drawing's scale. The expected one is about 1.637, and the
    // allowance is there because edges fall on whole pixels.
    QVERIFY2(std::abs(unstayed / stayed - 6.985686 / 4.266307) < 0.08, qPrintable(QString::number(unstayed / stayed)));
    QVERIFY2(std::abs(hollow / stayed - 1.04) < 0.06, qPrintable(QString::number(hollow / stayed)));

    // Without a foot taper its start is no station, and the screen shows it.
    QCoreApplication::processEvents();
    auto* foot = control<platform::ScrollBar>(&f.window, "vsbFootTaper");
    foot->setValue(0);
    // The foot taper's end moves from 60 in to the foot itself, so the extra station is gone.
    QCOMPARE(view.rowCount(), 9);
    // Lets the pending repaint reach the screen before the screen is read.
    QCoreApplication::processEvents();
    const QPoint at = profile->mapTo(view.window, QPoint(0, 0));
    // Taken from the screen this time. grab() would paint the widget afresh and so hide a repaint
    // that was never asked for.
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(view.window->winId(), at.x(), at.y(), profile->width(), profile->height())
                             .toImage();
    // The picture is measured in pixels, so equal sizes mean the whole profile was captured, at
    // one pixel per unit.
    QCOMPARE(shown.size(), profile->size());
    QCOMPARE(darkRuns(shown, true, findAxis(shown).y + 2).size(), 9);
}

MAST_TEST_MAIN(StationsWindowTest)
#include "tst_stations_window.moc"
