// The stave schedule window, driven through the sections window's Plan menu
// and its own controls the way a user reaches them.
#include "brastow/format/MastFile.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ScrollBarParts.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportLayout.h"
#include "WindowFixture.h"
#include "korvane/schedule/ScheduleTexts.h"
#include "korvane/schedule/TaperCsv.h"
#include "korvane/ui/StaveScheduleWindow.h"
#include "tests/support/RealFiles.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QSpinBox>
#include <QAbstractItemModelTester>
#include <QTableView>

using namespace korvane;
using namespace korvane::test;

using testsupport::pointOn;

namespace {

// The worked example's design: length 216, masthead taper from 144, no foot
// taper, sail area 100, imperial, no gaff, jib stay not to the masthead,
// "Normal Wall 20% Dia", "Sitka Spruce ", "Inshore Cruiser".
const brastow::MastSettings ExampleDesign{216, 144, 0, 100, 0, 0, 0, 1, 3, 2};

struct ScheduleFixture : WindowFixture {
    // Belongs to the sections window, among whose children it is found, so the fixture must not
    // delete it.
    StaveScheduleWindow* schedule = nullptr;

    ScheduleFixture()
    {
        window.show();
        // Choosing the entry brings the schedule window into being, so the search for it has to
        // come after.
        choose("mnuStaveSchedule");
        schedule = window.findChild<StaveScheduleWindow*>(QStringLiteral("frmStaveSchedule"));
        // Every change the window makes to its tables keeps their models sound.
        for (QAbstractItemModel* model : {taper(), table()})
            new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, schedule);
    }

    template <class T>
    T* in(const char* name)
    {
        return testsupport::control<T>(schedule, name);
    }
    QTableView* taperView() { return in<QTableView>("tblTaper"); }
    QAbstractItemModel* taper() { return taperView()->model(); }
    QAbstractItemModel* table() { return in<QTableView>("tblSchedule")->model(); }
    static QString text(const QAbstractItemModel* model, int r, int c) { return model->index(r, c).data().toString(); }
    QString label(const char* name) { return in<QLabel>(name)->text(); }
    void click(const char* button) { QTest::mouseClick(in<QPushButton>(button), Qt::LeftButton); }

    // The ten texts of a schedule row in column order: height, diameter, stave width, width taper,
    // stave thickness, inner cut, outer uncut, wall, wall in percent and note. Tests index into
    // the list by these positions.
    QStringList row(int r)
    {
        QStringList texts;
        for (int c = 0; c < table()->columnCount(); ++c)
            texts << text(table(), r, c);
        return texts;
    }

    // Writes the settings as a mast file and imports it by the button. The name needs the .mst
    // ending, since the import refuses others.
    void importDesign(const brastow::MastSettings& settings, const QString& name = QStringLiteral("design.mst"))
    {
        // The answer must be queued first, because the click opens the file dialog that takes it.
        services.queueOpen(write(name, brastow::mastFileBytes(settings)));
        click("btnImportMast");
    }

    void chooseEntry(const char* combo, int index) { testsupport::chooseByKeys(in<QComboBox>(combo), index); }

    // Opens the editor of a cell of the taper table with F2.
    QLineEdit* openEditor(int r, int c)
    {
        QTableView* t = taperView();
        t->setFocus();
        // F2 edits the current cell, so the cell has to be made current before the key is sent.
        t->setCurrentIndex(taper()->index(r, c));
        QTest::keyClick(t, Qt::Key_F2);
        // A closed editor can linger as a hidden child of the viewport until Qt deletes it from
        // the event loop, so the visible one is the one just opened.
        for (QLineEdit* e : t->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        // Null tells the caller that the cell opened no editor; callers check it before sending
        // keys.
        return nullptr;
    }

    // Types into a cell of the taper table and commits with Enter.
    void typeCell(int r, int c, const QString& text)
    {
        QLineEdit* editor = openEditor(r, c);
        // On failure QVERIFY returns from this helper, not from the test that called it; the test
        // is marked failed but runs on.
        QVERIFY(editor);
        // Selects the old text so that the typing replaces it instead of adding to it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits an edit closed by Enter from its event queue.
        QCoreApplication::processEvents();
    }
};

// The texts a view's delegate paints, cell by cell, as they reach the style.
class PaintedTexts : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            item && element == CE_ItemViewItem)
            texts[{item->index.row(), item->index.column()}] = item->text;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // What `view` paints in the cell at row `r`, column `c` now.
    QString of(QAbstractItemView* view, int r, int c)
    {
        // Drops the texts of an earlier paint, so a cell not painted this time yields an empty
        // string and not a stale one.
        texts.clear();
        // The delegate takes its style from the view, so it is set on the view although the
        // viewport is what gets painted. The view does not take ownership of it.
        view->setStyle(this);
        // Grabbing renders the viewport at once, which runs the delegate without waiting for a
        // paint event. Cells scrolled out of sight are not painted.
        view->viewport()->grab();
        // A null style returns the view to the application's style, so it keeps no pointer to this
        // object.
        view->setStyle(nullptr);
        return texts.value({r, c});
    }

private:
    // Mutable because drawControl is const in QStyle and still has to record.
    mutable QHash<std::pair<int, int>, QString> texts;
};

const QStringList SymmetricalTop{"216.0", "1.423", "0.589", "0.393", "0.528",
                                 "0.219", "0.000", "0.513", "36.1",  "wall over 25 %"};

} // namespace

class ScheduleWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensFromThePlanMenu();
    void workedExampleAfterImport();
    void followsTheSectionsWindow();
    void asymmetricalStavesCutToTheDrawnJoint();
    void hostileCells();
    void refusedImports_data();
    void refusedImports();
    void stationsAddedAndRemoved();
    void csvBytes();
    void exportsListTheRowsLeftOut();
    void pdfAndPrint();
    void longReportPages_data();
    void longReportPages();
    void inputsAreRememberedBetweenRuns();
    void taperFilesOpenAndSave();
    void importAsksBeforeReplacingTypedStations();
    void fitsALaptopScreen();
    void tabReachesEveryControl();
    void unitsRoundTripKeepsWhatWasTyped();
    void rememberedInputsComeBackAsTyped();
    void addStationStopsAtATaperFile();
    void openedValuesOutsideTheBoundsAreMarkedSo();
    void settingsThatCannotBeUsedAreToldOnce();
    void columnHeadersSayWhatTheyAre();
    void taperShowsTheScheduleDecimals_data();
    void taperShowsTheScheduleDecimals();
};

void ScheduleWindowTest::opensFromThePlanMenu()
{
    ScheduleFixture f;
    QMenu* plan = f.window.planMenu();
    QCOMPARE(plan->title(), QStringLiteral("Plan"));
    // Actions count from 0, so Plan is the second menu of the bar.
    QCOMPARE(f.window.menuBar()->actions().at(1), plan->menuAction());
    QCOMPARE(f.control<QAction>("mnuStaveSchedule")->text(), QStringLiteral("&Stave Schedule..."));
    QVERIFY(f.schedule);
    QVERIFY(f.schedule->isVisible());
    // The sections window must stay usable beside the schedule, because the schedule follows its
    // options and bars.
    QVERIFY(!f.schedule->isModal());
    QCOMPARE(f.schedule->windowTitle(), QStringLiteral("Stave Schedule"));
    QCOMPARE(f.window.staveScheduleWindow(), f.schedule);

    // Two stations at the sections window's diameter, 0 and 240 in.
    QCOMPARE(f.taper()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Height"));
    QCOMPARE(f.taper()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Diameter"));
    QCOMPARE(f.taper()->rowCount(), 2);
    QCOMPARE(f.text(f.taper(), 1, 0), QStringLiteral("240.0"));
    // The foot of the starting mast: a 20 % wall on a diameter of 2.000 is 0.400, and eight staves
    // are 2 x tan 22.5 deg = 0.828 wide. The width taper is measured from this row, so it is 0.000
    // here.
    QCOMPARE(f.row(0), QStringList({"0.0", "2.000", "0.828", "0.000", "0.446", "0.185", "0.000", "0.400", "20.0", ""}));
    QCOMPARE(f.in<QComboBox>("cboThickness")->currentText(), QStringLiteral("Constant stave thickness"));
    QCOMPARE(f.in<QComboBox>("cboWood")->currentText(), QStringLiteral("Eastern White Spruce"));
    QCOMPARE(f.in<QSpinBox>("spnScarfRatio")->text(), QStringLiteral("12:1"));
    QCOMPARE(f.in<QDoubleSpinBox>("spnBoardLength")->value(), 144.0);

    // Choosing it again raises the same window; closing it leaves the
    // sections window as it was.
    f.schedule->close();
    f.choose("mnuStaveSchedule");
    // Closing hides the window and keeps it, so a second choice must not leave two of them.
    QCOMPARE(f.window.findChildren<StaveScheduleWindow*>().size(), 1);
    QVERIFY(f.schedule->isVisible());
    f.schedule->close();
    QCOMPARE(f.texts(), StartTexts);
}

void ScheduleWindowTest::workedExampleAfterImport()
{
    ScheduleFixture f;
    QSignalSpy changed(f.schedule, &StaveScheduleWindow::rowsChanged);
    f.importDesign(ExampleDesign);
    QVERIFY(changed.count() >= 1);
    QCOMPARE(f.table()->rowCount(), 12);
    const QStringList body{"2.371", "0.982", "0.000", "0.528", "0.219", "0.000", "0.474", "20.0", ""};
    QCOMPARE(f.row(0), QStringList{"0.0"} + body);
    QCOMPARE(f.row(7), QStringList{"144.0"} + body);
    QCOMPARE(f.row(8),
             QStringList({"151.2", "2.276", "0.943", "0.039", "0.528", "0.219", "0.000", "0.478", "21.0", ""}));
    QCOMPARE(f.row(11), SymmetricalTop);
    QCOMPARE(f.schedule->rows().size(), std::size_t(12));
    QVERIFY(!f.schedule->rows().back().solid);

    QCOMPARE(f.in<QComboBox>("cboWood")->currentText(), QStringLiteral("Sitka Spruce "));
    const QStringList cutting{f.label("lblStaves"),         f.label("lblStaveLength"),   f.label("lblScarfLength"),
                              f.label("lblPieces"),         f.label("lblStockPerStave"), f.label("lblStripWidth"),
                              f.label("lblRoughThickness"), f.label("lblBoardWidth"),    f.label("lblVolume")};
    QCOMPARE(cutting, QStringList({"9", "218.00", "6.34", "2", "224.34", "1.17", "0.65", "10.53", "10.72"}));
    QCOMPARE(f.label("lblWeight"), QStringLiteral("9.23"));
    QCOMPARE(f.label("lblCentre"), QStringLiteral("100.4"));
    QCOMPARE(f.label("lblDesignWeight"), QStringLiteral("8.43 lb, Sitka Spruce"));
    QCOMPARE(f.label("lblDesignCentre"), QStringLiteral("97.3"));
    // The design's weight stays the design's, named by its wood, whatever
    // wood the schedule weighs its own mast in.
    f.chooseEntry("cboWood", 0);
    QCOMPARE(f.label("lblDesignWeight"), QStringLiteral("8.43 lb, Sitka Spruce"));
    f.chooseEntry("cboWood", 3);

    f.chooseEntry("cboThickness", 1);
    QCOMPARE(f.row(11),
             QStringList({"216.0", "1.423", "0.589", "0.393", "0.317", "0.131", "0.000", "0.285", "20.0", ""}));
    QCOMPARE(f.label("lblWeight"), QStringLiteral("8.91"));
    QCOMPARE(f.label("lblCentre"), QStringLiteral("97.1"));
    f.chooseEntry("cboThickness", 0);

    // The metric box of the sections window turns every length and input.
    QTest::mouseClick(f.metrics(), Qt::LeftButton);
    QCOMPARE(f.row(11),
             QStringList({"5486", "36.137", "14.968", "9.979", "13.421", "5.559", "0.000", "13.038", "36.1",
                          "wall over 25 %"}));
    QCOMPARE(f.in<QDoubleSpinBox>("spnBoardLength")->value(), 3600.0);
    QCOMPARE(f.in<QDoubleSpinBox>("spnKerf")->value(), 3.0);
    // 216 in and the metric default of 25 mm at each end.
    QCOMPARE(f.label("lblStaveLength"), QStringLiteral("5536"));
    QCOMPARE(f.label("lblWeight"), QStringLiteral("4.19"));
    QCOMPARE(f.label("lblDesignCentre"), QStringLiteral("2471"));
    QTest::mouseClick(f.metrics(), Qt::LeftButton);
    QCOMPARE(f.row(11), SymmetricalTop);
    QCOMPARE(f.label("lblVolume"), QStringLiteral("10.72"));
}

void ScheduleWindowTest::followsTheSectionsWindow()
{
    ScheduleFixture f;
    f.importDesign(ExampleDesign);
    QSignalSpy changed(f.schedule, &StaveScheduleWindow::rowsChanged);
    QTest::mouseClick(f.option(Option::OptMinInsert), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.row(11),
             QStringList(
                 {"216.0", "1.423", "0.544", "0.363", "0.528", "0.196", "0.054", "0.513", "36.1", "wall over 25 %"}));
    QTest::mouseClick(f.option(Option::OptAsymmetricalLayout), Qt::LeftButton);
    QCOMPARE(f.row(11).mid(2, 6), QStringList({"0.525", "0.393", "0.528", "0.000", "0.155", "0.513"}));

    QCOMPARE(f.label("lblCutOutAngle"), QStringLiteral("45.000 deg"));
    QTest::mouseClick(f.option(Option::optNoInsert), Qt::LeftButton);
    QCOMPARE(f.label("lblCutOutAngle"), QStringLiteral("22.5 deg"));
    QTest::mouseClick(f.option(Option::OptAsymmetricalLayout), Qt::LeftButton);

    // One more section, by the arrow of the sections bar: nine staves plus
    // the spare, and a saw angle of 360 / 9.
    platform::ScrollBar* sections = f.bar(Bar::hsbSections);
    QTest::mouseClick(sections, Qt::LeftButton, {}, pointOn(sections, QStyle::SC_ScrollBarAddLine));
    QCOMPARE(sections->value(), 9);
    QCOMPARE(f.label("lblStaves"), QStringLiteral("10"));
    QCOMPARE(f.label("lblCutOutAngle"), QStringLiteral("40.000 deg"));

    // A wall of 25 % on a taper from 3 in to 1.5 in closes the bore at the top.
    platform::ScrollBar* wall = f.bar(Bar::hsbWallThickness);
    QTest::mouseClick(wall, Qt::LeftButton, {}, pointOn(wall, QStyle::SC_ScrollBarAddPage));
    QCOMPARE(wall->value(), 25);
    QTest::mouseClick(f.option(Option::optSymmetricalLayout), Qt::LeftButton);
    f.schedule->setStations({{0, 3.0}, {120, 1.5}});
    QCOMPARE(f.row(1).last(), QStringLiteral("solid"));
    QVERIFY(f.schedule->rows().back().solid);
    QVERIFY(!f.schedule->rows().front().solid);
}

// Five asymmetrical staves of a 2 in mast, 20 % wall, are 1.195 in wide (the
// joint the template draws): the schedule's row, the main window's box and
// the cutting list's strip, with its allowance and kerf, all take that width.
void ScheduleWindowTest::asymmetricalStavesCutToTheDrawnJoint()
{
    ScheduleFixture f;
    f.schedule->setStations({{0, 2.0}, {100, 1.5}});
    QTest::mouseClick(f.option(Option::OptAsymmetricalLayout), Qt::LeftButton);
    QTest::keyClick(f.bar(Bar::hsbSections), Qt::Key_Home);
    QCOMPARE(f.WindowFixture::text(Box::txtSectionWidth), QStringLiteral("1.195"));
    QCOMPARE(f.WindowFixture::text(Box::txtOuterUncut), QStringLiteral("0.356"));
    QCOMPARE(f.row(0).mid(1, 6), QStringList({"2.000", "1.195", "0.000", "0.515", "0.000", "0.356"}));
    QCOMPARE(f.label("lblStripWidth"), QStringLiteral("1.38"));
}

void ScheduleWindowTest::hostileCells()
{
    ScheduleFixture f;
    f.importDesign(ExampleDesign);
    f.typeCell(3, 0, QStringLiteral("abc"));
    QCOMPARE(f.label("lblScheduleStatus"), QStringLiteral("Row 4: the height is not a number."));
    QVERIFY(f.taper()->index(3, 0).data(Qt::BackgroundRole).isValid());
    // The bad row stays in the taper table and is left out of the schedule, so 12 rows become 11.
    QCOMPARE(f.table()->rowCount(), 11);
    // A good height clears the status and the mark and brings the row back, with no button to
    // press.
    f.typeCell(3, 0, QStringLiteral("64.8"));
    QCOMPARE(f.label("lblScheduleStatus"), QString());
    QVERIFY(!f.taper()->index(3, 0).data(Qt::BackgroundRole).isValid());
    QCOMPARE(f.table()->rowCount(), 12);

    // 40 is above the limit of 36 in. The next entry, -2, falls under the same rule as 0 and gets
    // its message.
    f.typeCell(5, 1, QStringLiteral("40"));
    QCOMPARE(f.label("lblScheduleStatus"), QStringLiteral("Row 6: the diameter is above 36 in."));
    f.typeCell(5, 1, QStringLiteral("-2"));
    QCOMPARE(f.label("lblScheduleStatus"), QStringLiteral("Row 6: the diameter must be above 0."));
    // Repairs row 6 before row 3 is spoiled, so the status below has one row to name.
    f.typeCell(5, 1, QStringLiteral("2.3712"));
    // Row 1 already stands at 0, and the lower of the two equal heights is the one reported.
    f.typeCell(2, 0, QStringLiteral("0"));
    QCOMPARE(f.label("lblScheduleStatus"), QStringLiteral("Row 3: another station has the same height."));
    f.typeCell(2, 0, QStringLiteral("-5"));
    QCOMPARE(f.label("lblScheduleStatus"), QStringLiteral("Row 3: the height is negative."));
    QCOMPARE(f.table()->rowCount(), 11);
    // One row is missing, so the top is now at index 10. Its figures are unchanged because a
    // dropped station between foot and top has no part in them.
    QCOMPARE(f.row(10), SymmetricalTop);

    // With fewer than two valid stations there is no schedule.
    f.schedule->setStations({{0, 2.0}, {100, 1.5}});
    // Leaves a single valid station, and the results have to go blank instead of showing those of
    // the last good taper.
    f.typeCell(1, 1, QStringLiteral("x"));
    QCOMPARE(f.table()->rowCount(), 0);
    QVERIFY(f.schedule->rows().empty());
    QCOMPARE(f.label("lblWeight"), QString());
    QCOMPARE(f.label("lblStaves"), QString());
    // Compared by its end, since the status may name the bad row first.
    QVERIFY(f.label("lblScheduleStatus").endsWith(QStringLiteral("At least two valid stations are needed.")));
    // Bad cells are told in the status line; no message box may interrupt the typing.
    QVERIFY(f.services.messages().isEmpty());
}

void ScheduleWindowTest::refusedImports_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("nine lines") << QByteArray("216\r\n144\r\n0\r\n100\r\n0\r\n0\r\n0\r\n1\r\n3\r\n") << "short.mst"
                                << "Cannot import the mast design \"short.mst\": it ends before its tenth line.";
    QTest::newRow("taper above length")
        << brastow::mastFileBytes({100, 144, 0, 100, 0, 0, 0, 1, 3, 2}) << "taper.mst"
        << "Cannot import the mast design \"taper.mst\": line 2, 144, is outside the range 0 to 100 of the "
           "masthead taper start.";
    QTest::newRow("wood past the list")
        << brastow::mastFileBytes({216, 144, 0, 100, 0, 0, 0, 1, 9, 2}) << "wood.mst"
        << "Cannot import the mast design \"wood.mst\": line 9, 9, is not a position in the list of types of "
           "wood (-1 to 3).";
    QTest::newRow("word in a number line")
        << QByteArray("216\r\n144\r\n0\r\nsail\r\n0\r\n0\r\n0\r\n1\r\n3\r\n2\r\n") << "word.mst"
        << "Cannot import the mast design \"word.mst\": line 4 is not a number.";
    QTest::newRow("another extension")
        << brastow::mastFileBytes(ExampleDesign) << "design.txt"
        << "Cannot import the mast design \"design.txt\": it is not a mast file (.mst) or a brastow plan (.mastplan).";
}

void ScheduleWindowTest::refusedImports()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, message);
    ScheduleFixture f;
    // Kept from before the import, to show afterwards that the schedule did not move.
    const QStringList before = f.row(1);
    f.services.queueOpen(f.write(name, bytes));
    f.click("btnImportMast");
    // QCOMPARE leaves the test on a mismatch, so the message is read below only when there is
    // exactly one.
    QCOMPARE(f.services.messages().size(), 1);
    QCOMPARE(f.services.messages()[0].text, message);
    QCOMPARE(f.services.messages()[0].title, QStringLiteral("Import Mast Design"));
    QCOMPARE(f.taper()->rowCount(), 2);
    QCOMPARE(f.row(1), before);
    // The wood is still the starting one, so a file refused at a late line has left none of its
    // earlier values behind.
    QCOMPARE(f.in<QComboBox>("cboWood")->currentText(), QStringLiteral("Eastern White Spruce"));
    QCOMPARE(f.label("lblDesignWeight"), QString());
}

void ScheduleWindowTest::stationsAddedAndRemoved()
{
    ScheduleFixture f;
    f.click("btnAddStation");
    QCOMPARE(f.taper()->rowCount(), 3);
    // A new station goes 12 in above the highest one: 240 + 12 = 252.
    QCOMPARE(f.text(f.taper(), 2, 0), QStringLiteral("252.0"));
    QCOMPARE(f.table()->rowCount(), 3);
    // With no row selected and none current, Remove still takes one station for each click, down
    // to an empty table.
    f.taperView()->clearSelection();
    f.taperView()->setCurrentIndex({});
    f.click("btnRemoveStation");
    f.click("btnRemoveStation");
    QCOMPARE(f.taper()->rowCount(), 1);
    // One station makes no schedule, so the table is empty while the taper still holds a row.
    QCOMPARE(f.table()->rowCount(), 0);
    f.click("btnRemoveStation");
    // The taper is already empty at this click, which must change nothing.
    f.click("btnRemoveStation");
    QCOMPARE(f.taper()->rowCount(), 0);
    // On an empty taper the first new station stands at the foot and the second 12 in above it,
    // enough for a schedule of two rows.
    f.click("btnAddStation");
    f.click("btnAddStation");
    QCOMPARE(f.table()->rowCount(), 2);
    QCOMPARE(f.row(1).first(), QStringLiteral("12.0"));
}

void ScheduleWindowTest::csvBytes()
{
    ScheduleFixture f;
    f.schedule->setStations({{0, 2.0}, {120, 1.5}});
    const QString path = f.path(QStringLiteral("staves.csv"));
    f.services.queueSave(path);
    f.click("btnExportCsv");
    QCOMPARE(f.services.saveDialogs().size(), 1);
    QCOMPARE(f.services.saveDialogs()[0].defaultExt, QStringLiteral("csv"));
    QCOMPARE(f.services.saveDialogs()[0].fileName, QStringLiteral("staves.csv"));
    QCOMPARE(
        WindowFixture::read(path),
        QByteArray("Height (in),Diameter (in),Stave width (in),Width taper (in),Stave thickness (in),Inner cut (in),"
                   "Outer uncut (in),Wall (in),Wall %,Note\n"
                   "0.0,2.000,0.828,0.000,0.446,0.185,0.000,0.400,20.0,\n"
                   "120.0,1.500,0.621,0.207,0.446,0.185,0.000,0.421,28.0,wall over 25 %\n"));
    // A file that cannot be written is told, and nothing else changes.
    const QString missing = f.path(QStringLiteral("missing/folder/staves.csv"));
    f.services.queueSave(missing);
    f.click("btnExportCsv");
    QCOMPARE(f.services.messages().size(), 1);
    QVERIFY(f.services.messages()[0].text.startsWith(
        QStringLiteral("Cannot save the file \"%1\".\n").arg(QDir::toNativeSeparators(missing))));
    QCOMPARE(f.services.messages()[0].title, QStringLiteral("Export Error"));
}

// A taper row that is not a station is left out of the schedule, and the
// exports say so with the reason, as the line under the schedule does.
void ScheduleWindowTest::exportsListTheRowsLeftOut()
{
    ScheduleFixture f;
    f.schedule->setStations({{0, 2.0}, {120, 1.5}});
    f.click("btnAddStation");
    f.typeCell(2, 0, QStringLiteral("sixty"));
    f.typeCell(2, 1, QStringLiteral("-1"));
    QCOMPARE(f.table()->rowCount(), 2);
    const QString csv = f.path(QStringLiteral("staves.csv"));
    f.services.queueSave(csv);
    f.click("btnExportCsv");
    const QList<QByteArray> lines = WindowFixture::read(csv).split('\n');
    QCOMPARE(lines.size(), 5); // the header, two stations, the row left out, the end
    QCOMPARE(lines[3],
             QByteArray(
                 "sixty,-1.000,,,,,,,,\"left out, row 3: the height is not a number; the diameter must be above 0\""));

    const QString pdf = f.path(QStringLiteral("staves.pdf"));
    f.services.queueSave(pdf);
    f.click("btnExportPdf");
    const QString text = testsupport::pdfText(WindowFixture::read(pdf));
    QVERIFY2(text.contains(QStringLiteral("Taper rows left out")), qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression(
                 QStringLiteral("3 +sixty +-1\\.000 +the height is not a number; the diameter must be above 0"))),
             qPrintable(text));
    QVERIFY(f.services.messages().isEmpty());
}

void ScheduleWindowTest::pdfAndPrint()
{
    ScheduleFixture f;
    f.importDesign(ExampleDesign);
    const QString path = f.path(QStringLiteral("staves.pdf"));
    f.services.queueSave(path);
    f.click("btnExportPdf");
    const QByteArray pdf = WindowFixture::read(path);
    QVERIFY(pdf.startsWith("%PDF"));
    const QString text = testsupport::pdfText(pdf);
    for (const char* expected :
         {"Stave Schedule", "Symmetrical Layout", "Constant stave thickness", "Taper", "Cutting list",
          "Weight as built", "Sitka Spruce", "224.34", "10.72", "9.23", "100.4", "8.43", "97.3"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    QVERIFY(text.contains(QRegularExpression(QStringLiteral(
        "216\\.0 +1\\.423 +0\\.589 +0\\.393 +0\\.528 +0\\.219 +0\\.000 +0\\.513 +36\\.1 +wall over 25 %"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("151\\.2 +2\\.276 +0\\.943 +0\\.039"))));
    // The cutting list's own inputs stand beside its results.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Board length +144\\.0+ in"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Scarf ratio +12:1"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Saw cut-out angle +45\\.000 deg"))));

    f.services.queuePrinter(true);
    f.click("btnPrint");
    QCOMPARE(f.services.documentJobs().size(), 1);
    QVERIFY(f.services.documentJobs()[0].pages >= 1);
    QVERIFY(testsupport::pdfText(f.services.documentJobs()[0].pdf).contains(QStringLiteral("224.34")));
    f.services.queuePrinter(false);
    f.click("btnPrint");
    QCOMPARE(f.services.documentJobs().size(), 1);
    QVERIFY(f.services.messages().isEmpty());

    // A print that fails is told, not passed over.
    f.services.setPrintingFails(true);
    f.services.queuePrinter(true);
    f.click("btnPrint");
    QCOMPARE(f.services.messages().size(), 1);
    QCOMPARE(f.services.messages()[0].text, QStringLiteral("The stave schedule could not be printed."));
    QCOMPARE(f.services.messages()[0].title, QStringLiteral("Export Error"));
}

void ScheduleWindowTest::longReportPages_data()
{
    QTest::addColumn<int>("stations");
    // Several lengths move the page breaks to different places in the report, so a heading or
    // block cut by a break in one of them is found.
    for (int stations : {30, 45, 60, 75, 90})
        QTest::newRow(qPrintable(QStringLiteral("%1 stations").arg(stations))) << stations;
}

// A taper of many stations runs the report over pages: each page is headed
// by the window's title, the cutting list stays on one page with its heading,
// headings are bold and the fields regular, every label apart from its value.
void ScheduleWindowTest::longReportPages()
{
    QFETCH(int, stations);
    ScheduleFixture f;
    QByteArray taper = "Height (in),Diameter (in)\n";
    for (int i = 0; i < stations; ++i)
        taper += QByteArray::number(i * 216.0 / (stations - 1), 'f', 1) + ','
            + QByteArray::number(5.0 - 2.0 * i / (stations - 1), 'f', 3) + '\n';
    f.services.queueOpen(f.write(QStringLiteral("long.csv"), taper));
    f.click("btnOpenTaper");
    QCOMPARE(f.taper()->rowCount(), stations);
    const QString path = f.path(QStringLiteral("long.pdf"));
    f.services.queueSave(path);
    f.click("btnExportPdf");
    f.services.queuePrinter(true);
    f.click("btnPrint");
    QCOMPARE(f.services.documentJobs().size(), 1);
    const QStringList cutting{"Spare staves",  "Board length",     "Scarf ratio",
                              "Saw kerf",      "Width allowance",  "Thickness allowance",
                              "Staves to cut", "Pieces per stave", "Volume (board feet)"};
    const QStringList labels =
        QStringList{"Number of sections", "Construction", "Minimum wall thickness", "Staves", "Units", "Wood"}
        + cutting;
    // The file exported and the document printed.
    for (const QByteArray& pdf : {WindowFixture::read(path), f.services.documentJobs()[0].pdf}) {
        const testsupport::ReportLayout layout = testsupport::readReportLayout(
            pdf,
            {f.schedule->windowTitle(), {"Design", "Taper", "Schedule", "Cutting list", "Weight as built"}, labels});
        QVERIFY2(layout.faults.isEmpty(), qPrintable(layout.faults.join(QLatin1Char('\n'))));
        QVERIFY2(layout.pages >= 2, qPrintable(QString::number(layout.pages)));
        const QList<int> headingPage = testsupport::pagesOf(pdf, QStringLiteral("Cutting list"));
        for (const QString& label : cutting)
            QCOMPARE(testsupport::pagesOf(pdf, label), headingPage);
        qInfo("%d pages, smallest gap between a label and its value %.2f pt", layout.pages, layout.smallestLabelGap);
    }
}

// Closing korvane and starting it again shows the same plan: the taper as
// typed, the thickness rule, the cutting list's inputs and the wood.
void ScheduleWindowTest::inputsAreRememberedBetweenRuns()
{
    testsupport::SettingsSandbox sandbox;
    QList<QStringList> schedule;
    {
        ScheduleFixture f;
        f.typeCell(1, 0, QStringLiteral("180.25"));
        f.click("btnAddStation");
        f.typeCell(2, 1, QStringLiteral("1.3"));
        f.chooseEntry("cboThickness", 1);
        f.chooseEntry("cboWood", 0);
        testsupport::typeInto(f.in<QAbstractSpinBox>("spnKerf"), QStringLiteral("0.1"));
        testsupport::typeInto(f.in<QAbstractSpinBox>("spnSpares"), QStringLiteral("3"));
        for (int r = 0; r < f.table()->rowCount(); ++r)
            schedule << f.row(r);
    }
    sandbox.restart();
    ScheduleFixture f;
    QCOMPARE(f.taper()->rowCount(), 3);
    QCOMPARE(f.taper()->index(1, 0).data(Qt::EditRole).toString(), QStringLiteral("180.25"));
    QCOMPARE(f.taper()->index(2, 0).data(Qt::EditRole).toString(), QStringLiteral("192.25"));
    QCOMPARE(f.taper()->index(2, 1).data(Qt::EditRole).toString(), QStringLiteral("1.3"));
    QCOMPARE(f.in<QComboBox>("cboThickness")->currentIndex(), 1);
    QCOMPARE(f.in<QComboBox>("cboWood")->currentIndex(), 0);
    QCOMPARE(f.in<QDoubleSpinBox>("spnKerf")->value(), 0.1);
    QCOMPARE(f.in<QSpinBox>("spnSpares")->value(), 3);
    QList<QStringList> shown;
    for (int r = 0; r < f.table()->rowCount(); ++r)
        shown << f.row(r);
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown, schedule);
}

void ScheduleWindowTest::taperFilesOpenAndSave()
{
    ScheduleFixture f;
    f.schedule->setStations({{0, 2.0}, {120, 1.5}});
    const QString saved = f.path(QStringLiteral("taper.csv"));
    f.services.queueSave(saved);
    f.click("btnSaveTaper");
    QCOMPARE(WindowFixture::read(saved), QByteArray("Height (in),Diameter (in)\n0,2\n120,1.5\n"));

    // A spreadsheet's taper in millimetres comes into the inches table.
    f.services.queueOpen(f.write(QStringLiteral("sheet.csv"), "Height (mm);Diameter (mm)\r\n0;50.8\r\n3048;38.1\r\n"));
    f.click("btnOpenTaper");
    QCOMPARE(f.taper()->rowCount(), 2);
    QCOMPARE(f.taper()->index(1, 0).data(Qt::EditRole).toDouble(), 3048 / double(25.4f));
    QCOMPARE(f.table()->rowCount(), 2);

    // A file that cannot be used is refused whole, naming file, line and reason.
    const std::vector<std::pair<double, double>> before{{0, 50.8 / double(25.4f)},
                                                        {3048 / double(25.4f), 38.1 / double(25.4f)}};
    f.services.queueOpen(f.write(QStringLiteral("bad.csv"), "0,2\n120,1e1\n"));
    f.click("btnOpenTaper");
    QCOMPARE(f.services.messages().size(), 1);
    QCOMPARE(f.services.messages()[0].text,
             QStringLiteral(
                 "Cannot open the taper \"bad.csv\": line 2: the diameter \"1e1\" is not a plain decimal number."));
    QCOMPARE(f.taper()->rowCount(), 2);
    QCOMPARE(f.taper()->index(0, 1).data(Qt::EditRole).toDouble(), before[0].second);
}

// Stations typed (or opened) and not saved are replaced only on Yes.
void ScheduleWindowTest::importAsksBeforeReplacingTypedStations()
{
    ScheduleFixture f;
    f.typeCell(1, 0, QStringLiteral("200"));
    f.services.queueAnswer(platform::MessageResult::No);
    f.importDesign(ExampleDesign);
    QCOMPARE(f.services.messages().size(), 1);
    QCOMPARE(f.services.messages()[0].text,
             QStringLiteral("Replace the 2 stations of the taper with the imported mast's?"));
    QCOMPARE(f.services.messages()[0].style, platform::MessageStyle::YesNoQuestion);
    QCOMPARE(f.taper()->rowCount(), 2);
    QCOMPARE(f.taper()->index(1, 0).data(Qt::EditRole).toString(), QStringLiteral("200"));
    f.services.queueAnswer(platform::MessageResult::Yes);
    f.importDesign(ExampleDesign);
    QVERIFY(f.taper()->rowCount() > 2);
    // An imported taper is replaced by the next import without a question.
    f.importDesign(ExampleDesign);
    QCOMPARE(f.services.messages().size(), 2);
}

// On a 1366 x 768 screen the window's minimum height leaves room for a
// window frame and a panel; at that height the schedule, the status line and
// every button are inside the window.
void ScheduleWindowTest::fitsALaptopScreen()
{
    ScheduleFixture f;
    const QSize minimum = f.schedule->minimumSizeHint();
    qInfo("stave schedule minimum size %dx%d", minimum.width(), minimum.height());
    // Of the 768 pixels, 700 may go to the window, which leaves 68 for the frame and the panel.
    QVERIFY2(minimum.height() <= 700, qPrintable(QString::number(minimum.height())));
    QVERIFY(minimum.width() <= 1366);
    // Never narrower than the minimum, or Qt would not give the size asked for.
    f.schedule->resize(std::max(minimum.width(), 980), 700);
    // Lets the layout settle at the new size before positions are measured.
    QCoreApplication::processEvents();
    const QRect inside = f.schedule->rect();
    for (QWidget* w : f.schedule->findChildren<QPushButton*>()) {
        // A button's own coordinates are relative to its parent, so they are mapped to the window
        // before the comparison.
        const QRect at(w->mapTo(f.schedule, QPoint(0, 0)), w->size());
        // Buttons inside the scrolling inputs are left out, since they can be scrolled into view
        // and need not fit.
        if (!w->parentWidget()->inherits("QScrollArea") && !f.in<QWidget>("scrInputs")->isAncestorOf(w))
            QVERIFY2(inside.contains(at), qPrintable(w->objectName()));
    }
    for (const char* name : {"tblSchedule", "lblScheduleStatus", "lblCutOutAngle"}) {
        QWidget* w = f.in<QWidget>(name);
        // Checks a strip one pixel high along the widget's upper edge: it must begin inside the
        // window at its full width, and how far down it reaches is left open.
        QVERIFY2(inside.contains(QRect(w->mapTo(f.schedule, QPoint(0, 0)), QSize(w->width(), 1))), name);
    }
    QVERIFY(f.in<QSplitter>("splSchedule"));
}

// Tab reaches every enabled control of the window once, each table as one
// stop (the taper table after its cells), buttons too.
void ScheduleWindowTest::tabReachesEveryControl()
{
    ScheduleFixture f;
    // Qt moves the keyboard focus in an active window, so the walk with Tab cannot start before
    // this.
    QVERIFY(QTest::qWaitForWindowActive(f.schedule));
    const QStringList order = testsupport::tabOrder(f.schedule, f.taperView());
    qInfo("stave schedule tab order: %s", qPrintable(order.join(QStringLiteral(", "))));
    // A table that used Tab to go from cell to cell would show up more than once or hold the
    // focus; one entry means Tab passes on.
    QCOMPARE(order.count(QStringLiteral("tblTaper")), 1);
    QCOMPARE(order.count(QStringLiteral("tblSchedule")), 1);
    for (const QString& stop : testsupport::tabStops(f.schedule))
        QVERIFY2(order.contains(stop), qPrintable(stop));
    // Named here one by one, so the check of these buttons does not depend on what tabStops
    // reports.
    for (const char* button : {"btnAddStation", "btnRemoveStation", "btnOpenTaper", "btnSaveTaper", "btnImportMast",
                               "btnExportCsv", "btnExportPdf", "btnPrint"})
        QVERIFY2(order.contains(QLatin1String(button)), button);
}

// Ticking and unticking the metric box ten times returns every input to
// exactly what was typed, in either unit.
void ScheduleWindowTest::unitsRoundTripKeepsWhatWasTyped()
{
    ScheduleFixture f;
    const QList<std::pair<const char*, QString>> typed{{"spnBoardLength", "100.3"},   {"spnKerf", "0.1"},
                                                       {"spnWidthAllowance", "0.07"}, {"spnThicknessAllowance", "0.03"},
                                                       {"spnEndAllowance", "1.3"},    {"spnSpares", "2"},
                                                       {"spnScarfRatio", "9"}};
    for (const auto& [name, text] : typed)
        testsupport::typeInto(f.in<QAbstractSpinBox>(name), text);
    f.typeCell(1, 0, QStringLiteral("180.3"));
    f.typeCell(1, 1, QStringLiteral("2.123"));
    auto shown = [&] {
        QStringList texts;
        for (const auto& [name, text] : typed)
            texts << f.in<QAbstractSpinBox>(name)->text();
        texts << f.taper()->index(1, 0).data(Qt::EditRole).toString()
              << f.taper()->index(1, 1).data(Qt::EditRole).toString();
        return texts;
    };
    const QStringList inches = shown();
    QCOMPARE(inches.mid(0, 2), (QStringList{"100.3000 in", "0.1000 in"}));
    const double strip = f.schedule->cuttingList().stripWidth;
    for (int i = 0; i < 10; ++i) {
        QTest::mouseClick(f.metrics(), Qt::LeftButton);
        QTest::mouseClick(f.metrics(), Qt::LeftButton);
        QCOMPARE(shown(), inches);
    }
    QCOMPARE(f.schedule->cuttingList().stripWidth, strip); // from the typed kerf, unrounded

    // Typed in millimetres, the same holds starting from the other unit.
    QTest::mouseClick(f.metrics(), Qt::LeftButton);
    testsupport::typeInto(f.in<QAbstractSpinBox>("spnKerf"), QStringLiteral("2.7"));
    f.typeCell(1, 1, QStringLiteral("54.3"));
    const QStringList millimetres = shown();
    for (int i = 0; i < 10; ++i) {
        QTest::mouseClick(f.metrics(), Qt::LeftButton);
        QTest::mouseClick(f.metrics(), Qt::LeftButton);
        QCOMPARE(shown(), millimetres);
    }
}

// The schedule's inputs as shown now: every input box and the typed cells
// of the taper.
static QStringList shownInputs(ScheduleFixture& f)
{
    QStringList texts;
    for (const char* name : {"spnBoardLength", "spnKerf", "spnWidthAllowance", "spnThicknessAllowance",
                             "spnEndAllowance", "spnSpares", "spnScarfRatio"})
        texts << f.in<QAbstractSpinBox>(name)->text();
    for (int r = 0; r < f.taper()->rowCount(); ++r)
        texts << f.taper()->index(r, 0).data(Qt::EditRole).toString()
              << f.taper()->index(r, 1).data(Qt::EditRole).toString();
    return texts << f.in<QComboBox>("cboThickness")->currentText() << f.in<QComboBox>("cboWood")->currentText();
}

// Inputs restored at start count as typed, in the unit they were typed in:
// a kerf of 0.1 in comes back as 0.1000 in after a switch of units and back
// (not as 0.0984 in through the millimetre box), and so does every input,
// typed in either unit, after ten switches.
void ScheduleWindowTest::rememberedInputsComeBackAsTyped()
{
    testsupport::SettingsSandbox sandbox;
    QStringList inches, millimetres;
    double strip = 0;
    {
        ScheduleFixture f;
        testsupport::typeInto(f.in<QAbstractSpinBox>("spnKerf"), QStringLiteral("0.1"));
        testsupport::typeInto(f.in<QAbstractSpinBox>("spnWidthAllowance"), QStringLiteral("0.07"));
        f.typeCell(1, 0, QStringLiteral("180.123456789"));
        f.chooseEntry("cboThickness", 1);
        QTest::mouseClick(f.metrics(), Qt::LeftButton);
        testsupport::typeInto(f.in<QAbstractSpinBox>("spnBoardLength"), QStringLiteral("2999.9"));
        testsupport::typeInto(f.in<QAbstractSpinBox>("spnEndAllowance"), QStringLiteral("33.3"));
        f.typeCell(1, 1, QStringLiteral("54.3"));
        testsupport::typeInto(f.in<QAbstractSpinBox>("spnSpares"), QStringLiteral("4"));
        millimetres = shownInputs(f);
        QTest::mouseClick(f.metrics(), Qt::LeftButton);
        inches = shownInputs(f);
        strip = f.schedule->cuttingList().stripWidth;
    }
    QCOMPARE(inches[1], QStringLiteral("0.1000 in"));
    sandbox.restart();
    ScheduleFixture f;
    QCOMPARE(shownInputs(f), inches);
    QCOMPARE(f.schedule->cuttingList().stripWidth, strip);
    for (int i = 0; i < 10; ++i) {
        QTest::mouseClick(f.metrics(), Qt::LeftButton);
        QCOMPARE(shownInputs(f), millimetres);
        QTest::mouseClick(f.metrics(), Qt::LeftButton);
        QCOMPARE(shownInputs(f), inches);
    }
    QCOMPARE(f.schedule->cuttingList().stripWidth, strip);
}

// The taper takes as many stations as a taper file holds: at 1,000 Add
// Station is disabled and says why, and Save Taper writes the 1,000.
void ScheduleWindowTest::addStationStopsAtATaperFile()
{
    ScheduleFixture f;
    std::vector<schedule::Station> stations;
    for (int i = 0; i < 999; ++i)
        stations.push_back({double(i) / 5, 2.0 - i * 0.001});
    f.schedule->setStations(stations);
    auto* add = f.in<QPushButton>("btnAddStation");
    QVERIFY(add->isEnabled());
    QVERIFY(add->toolTip().isEmpty());
    f.click("btnAddStation");
    QCOMPARE(f.taper()->rowCount(), 1000);
    QVERIFY(!add->isEnabled());
    QCOMPARE(add->toolTip(), QStringLiteral("The taper holds at most 1000 stations, as a taper file does."));
    f.click("btnAddStation");
    QCOMPARE(f.taper()->rowCount(), 1000);

    const QString saved = f.path(QStringLiteral("taper.csv"));
    f.services.queueSave(saved);
    f.click("btnSaveTaper");
    QCOMPARE(WindowFixture::read(saved).count('\n'), 1001);
    QVERIFY(schedule::readTaperFile(saved, false).read);

    f.click("btnRemoveStation");
    QVERIFY(add->isEnabled());
    QVERIFY(add->toolTip().isEmpty());
}

// A taper file holding a diameter of 0.0000001 shows it at the table's
// decimals, marks it as below the smallest diameter (not as "not a
// number"), and Save Taper writes the row as it was read.
void ScheduleWindowTest::openedValuesOutsideTheBoundsAreMarkedSo()
{
    ScheduleFixture f;
    f.services.queueOpen(
        f.write(QStringLiteral("tiny.csv"), "Height (in),Diameter (in)\n0,2\n240,0.0000001\n120,1.5\n"));
    f.click("btnOpenTaper");
    QCOMPARE(f.text(f.taper(), 1, 1), QStringLiteral("0.000"));
    QCOMPARE(f.taper()->index(1, 1).data(Qt::EditRole).toString(), QStringLiteral("0.0000001"));
    QCOMPARE(f.taper()->index(1, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("the diameter is below 0.001 in"));
    QCOMPARE(f.label("lblScheduleStatus"), QStringLiteral("Row 2: the diameter is below 0.001 in."));
    const QString saved = f.path(QStringLiteral("again.csv"));
    f.services.queueSave(saved);
    f.click("btnSaveTaper");
    QCOMPARE(WindowFixture::read(saved), QByteArray("Height (in),Diameter (in)\n0,2\n240,0.0000001\n120,1.5\n"));
}

// A named pipe as the settings file: the schedule opens at once, says once
// that its inputs are not remembered, works, and the pipe is never written.
void ScheduleWindowTest::settingsThatCannotBeUsedAreToldOnce()
{
    testsupport::SettingsSandbox sandbox;
    QVERIFY(testsupport::makeFifo(sandbox.file()));
    QElapsedTimer clock;
    clock.start();
    ScheduleFixture f;
    f.schedule->open();
    qInfo("opened in %.1f ms", clock.nsecsElapsed() / 1e6);
    QVERIFY(clock.elapsed() < 1000);
    auto* note = f.in<QLabel>("lblInputsNote");
    QVERIFY(note->isVisible());
    QVERIFY2(note->text().startsWith(QStringLiteral("Inputs are not remembered between runs: \"") + sandbox.file()),
             qPrintable(note->text()));
    f.typeCell(1, 0, QStringLiteral("180"));
    QCOMPARE(f.taper()->index(1, 0).data(Qt::EditRole).toString(), QStringLiteral("180"));
    QVERIFY(!f.table()->index(1, 0).data().toString().isEmpty());
    platform::InputStore::instance().flush();
    QCOMPARE(f.schedule->findChildren<QLabel*>(QStringLiteral("lblInputsNote")).size(), 1);
    QVERIFY(QFileInfo(sandbox.file()).isFile() == false);
}

// Every column header of the schedule carries a tool tip saying what the
// column is.
void ScheduleWindowTest::columnHeadersSayWhatTheyAre()
{
    ScheduleFixture f;
    QHeaderView* header = f.in<QTableView>("tblSchedule")->horizontalHeader();
    QStringList tips;
    for (int c = 0; c < f.table()->columnCount(); ++c) {
        const QString tip = f.table()->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
        QVERIFY2(!tip.isEmpty(), qPrintable(f.table()->headerData(c, Qt::Horizontal).toString()));
        QVERIFY(!tips.contains(tip));
        tips << tip;
        // The header shows the tip of the section under the pointer.
        const int x = header->sectionViewportPosition(c) + header->sectionSize(c) / 2;
        QCOMPARE(header->logicalIndexAt(x), c);
        QCOMPARE(header->model()->headerData(header->logicalIndexAt(x), Qt::Horizontal, Qt::ToolTipRole).toString(),
                 tip);
    }
    QVERIFY(tips[3].contains(QLatin1String("unslotted edge")));
}

void ScheduleWindowTest::taperShowsTheScheduleDecimals_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("diameter in inches") << false << 1 << "2.12345"
                                        << "2.123";
    QTest::newRow("diameter in inches rounds up") << false << 1 << "1.9996"
                                                  << "2.000";
    QTest::newRow("height in inches") << false << 0 << "180.27"
                                      << "180.3";
    QTest::newRow("whole height in inches") << false << 0 << "200"
                                            << "200.0";
    QTest::newRow("diameter in millimetres") << true << 1 << "54.3217"
                                             << "54.3";
    QTest::newRow("height in millimetres") << true << 0 << "4572.06"
                                           << "4572.1";
    QTest::newRow("not a number shows as typed") << false << 1 << "1e1"
                                                 << "1e1";
}

// A number typed into the taper is shown at the schedule's decimals; the
// editor opens on it in full, and the schedule, the taper file and the next
// run take it in full, in either unit.
void ScheduleWindowTest::taperShowsTheScheduleDecimals()
{
    QFETCH(bool, metric);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    testsupport::SettingsSandbox sandbox;
    // Declared before the fixtures, so it outlives the views it is set on.
    PaintedTexts painted;
    // Empty for 1e1, which chooses the other branch of the file check below.
    const std::optional<double> value = schedule::plainDecimal(typed);
    {
        ScheduleFixture f;
        if (metric)
            QTest::mouseClick(f.metrics(), Qt::LeftButton);
        f.typeCell(1, column, typed);
        QCOMPARE(f.text(f.taper(), 1, column), shown);
        // The model's display text was compared just above; this compares what the delegate
        // paints, which could still differ from it.
        QCOMPARE(painted.of(f.taperView(), 1, column), shown);

        QLineEdit* editor = f.openEditor(1, column);
        QVERIFY(editor);
        QCOMPARE(editor->text(), typed);
        // Escape closes the editor without a commit, so opening it cannot have changed the cell.
        QTest::keyClick(editor, Qt::Key_Escape);

        const QString saved = f.path(QStringLiteral("taper.csv"));
        f.services.queueSave(saved);
        f.click("btnSaveTaper");
        const QList<QByteArray> lines = WindowFixture::read(saved).split('\n');
        // The file is written in the unit shown, and its header has to say so.
        QCOMPARE(lines[0].startsWith("Height (mm)"), metric);
        if (value) {
            QCOMPARE(QString::fromLatin1(lines[2].split(',').value(column)), typed);
            const schedule::Station top = f.schedule->stations().back();
            // Stations are handed out in inches whatever the table shows, so 54.3217 mm is divided
            // by the factor of its unit.
            QCOMPARE(column == 0 ? top.height : top.diameter, *value / schedule::unitFactor(metric));
        } else {
            QCOMPARE(lines.size(), 3); // the header, the foot and the end of the last line
        }

        // A switch of units and back shows the same again.
        QTest::mouseClick(f.metrics(), Qt::LeftButton);
        QTest::mouseClick(f.metrics(), Qt::LeftButton);
        QCOMPARE(f.text(f.taper(), 1, column), shown);
        // After two switches the editor's text is still the typed one, not a number worked back
        // from the other unit.
        QCOMPARE(f.taper()->index(1, column).data(Qt::EditRole).toString(), typed);
    }
    ScheduleFixture f;
    // A new run starts in inches even if the last one ended in millimetres, so the box is ticked
    // again before the typed text can be compared.
    if (metric)
        QTest::mouseClick(f.metrics(), Qt::LeftButton);
    QCOMPARE(f.taper()->index(1, column).data(Qt::EditRole).toString(), typed);
    QCOMPARE(painted.of(f.taperView(), 1, column), shown);
}

MAST_TEST_MAIN(ScheduleWindowTest)
#include "tst_schedule_window.moc"
