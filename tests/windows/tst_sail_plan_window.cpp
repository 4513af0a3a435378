// The sail plan window of both programs' Plan menus on their real main
// windows: the worked sails typed into the table from the keyboard in each
// unit, faults named, units there and back, the sails kept between runs, the
// rows' limits, the exports and their failures, and the drawing to scale on
// paper.
#include "brastow/ui/MastsWindow.h"
#include "korvane/calc/SectionControls.h"
#include "korvane/ui/HollowMastsWindow.h"
#include "platform/ui/CheckBox.h"
#include "tests/support/Controls.h"
#include "tests/support/PdfText.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/StrengthView.h"
#include "tests/support/TestMain.h"
#include "ProgramWindow.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

using testwindows::Program;

namespace {

// The values are the table's own column numbers and also index the cell lists the tests pass
// around. Sail to Tack are entered, which makes eight cells; the last three, from Area on, are
// worked out by the program. A column moved in the model has to move here too.
enum Column { Sail, Shape, Luff, Foot, Leech, Head, Angle, Tack, Area, CeHeight, CeAft };

// The sail plan window opened from the Plan menu, driven as a user drives it.
struct SailPlan {
    // The window is found by name beneath the main window once the menu action has run. If it is
    // not there, window and table both stay null, so a test that wants a clear failure checks
    // window before it uses anything else.
    explicit SailPlan(Program& program) : p(program)
    {
        testsupport::control<QAction>(p.main.get(), "mnuSailPlan")->trigger();
        window = testsupport::control<QWidget>(p.main.get(), "frmSailPlan");
        if (!window)
            return;
        table = control<QTableView>("tblSails");
        // The tester belongs to the window and goes with it. Until then it watches the model
        // through each edit, added row and unit switch, and reports an inconsistent index or
        // signal as a failure of the running test.
        new QAbstractItemModelTester(table->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, window);
    }

    template <class T>
    T* control(const char* name) const
    {
        return testsupport::control<T>(window, name);
    }
    QAbstractItemModel* model() const { return table->model(); }
    void click(const char* button) const { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }

    // Clicks the cell, opens its editor with F2, types the text over what
    // it holds and presses Enter.
    void type(int row, int column, const QString& text) const
    {
        // The cell is scrolled into view first because a table with eleven columns may be wider
        // than its window, and the click is aimed at the cell's rectangle in the viewport. The
        // check of the current cell catches a click that landed elsewhere before any text goes
        // into the wrong cell.
        const QModelIndex cell = model()->index(row, column);
        table->scrollTo(cell);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        QCOMPARE(table->currentIndex(), cell);
        QTest::keyClick(table, Qt::Key_F2);
        QWidget* editor = openEditor();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits an edit closed by Enter from its event queue.
        QCoreApplication::processEvents();
    }
    // Editors are direct children of the viewport, so the search does not descend into the parts
    // of a composite editor. Hidden children are passed over because a closed editor can linger
    // until its deferred deletion. Null means that no editor is open.
    QWidget* openEditor() const
    {
        for (QWidget* e : table->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (e->isVisible())
                return e;
        return nullptr;
    }
    // A sail added and typed cell by cell; a list cell as a paste gives it.
    void addSail(const QStringList& cells) const
    {
        // The new row is taken to be the last one, so this needs a plan with room for another
        // sail: with the table full, the click adds nothing and the last sail would be
        // overwritten.
        click("btnAddSail");
        const int row = model()->rowCount() - 1;
        // The shape goes in before the sides because it decides whether the head and angle can be
        // edited at all.
        for (int c = Sail; c <= Shape; ++c)
            QVERIFY(model()->setData(model()->index(row, c), cells[c]));
        // Empty cells are skipped, not typed as empty text. A triangular sail passes them for its
        // head and angle, which have no editor to open. The list must still hold all eight
        // entries, as it is indexed up to Tack.
        for (int c = Luff; c <= Tack; ++c) {
            if (!cells[c].isEmpty())
                type(row, c, cells[c]);
        }
    }
    QStringList row(int r) const
    {
        QStringList texts;
        for (int c = 0; c < model()->columnCount(); ++c)
            texts << model()->index(r, c).data().toString();
        return texts;
    }
    QStringList results(int r) const { return row(r).mid(Area); }
    QString label(const char* name) const { return control<QLabel>(name)->text(); }
    QStringList totals() const
    {
        return {label("lblTotalArea"), label("lblCombinedCEHeight"), label("lblCombinedCEAft")};
    }
    void exportTo(const char* button, const QString& path) const
    {
        // The answer is queued before the click, since the export asks for its file name while the
        // click is being handled.
        p.services.queueSave(path);
        click(button);
    }

    // Held by reference, so the Program must be declared before the SailPlan and outlive it. The
    // window and table pointers below are borrowed from the program's main window and are not
    // deleted here.
    Program& p;
    QWidget* window = nullptr;
    QTableView* table = nullptr;
};

// The angle lies between luff and foot at the tack. It puts the clew 107.6 in aft and 9.4 in up,
// 172.3 in from the throat. The triangles on either side of that diagonal measure 7746 and 7878 sq
// in, together 15625, and divided by 144 that is the 108.51 sq ft below. Weighting their centroids
// by area gives 86.3 in up and 46.8 in aft.
const QStringList Gaff{"Mainsail", "Four-sided", "144.0", "108.0", "204.0", "92.0", "85", "0"};
const QStringList GaffResults{"108.51", "86.3", "46.8"};

// A file that cannot be opened reads as empty, so an export that wrote nothing fails the caller's
// comparison of contents.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SailPlanWindowTest : public QObject {
    Q_OBJECT
private slots:
    void planMenuOpensOneWindow_data();
    void planMenuOpensOneWindow();
    void workedSails_data();
    void workedSails();
    void badSidesAreNamed();
    void unitsThereAndBack_data();
    void unitsThereAndBack();
    void sailsAreKeptBetweenRuns();
    void rowsAndTheirLimits();
    void listCellFromTheKeyboard();
    void exports();
    void failedExportsAndPrint_data();
    void failedExportsAndPrint();
    void drawingIsToScaleOnPaper_data();
    void drawingIsToScaleOnPaper();
    void luffLoadFromTheSailPlan();

    // Runs before each data row as well as each test, so no row sees sails or choices stored by
    // another. cleanup() drops the sandbox after the test body has returned, when the programs
    // declared in it are already gone.
    void init() { settings_ = std::make_unique<testsupport::SettingsSandbox>(); }
    void cleanup() { settings_.reset(); }

private:
    std::unique_ptr<testsupport::SettingsSandbox> settings_;
};

void SailPlanWindowTest::planMenuOpensOneWindow_data()
{
    QTest::addColumn<bool>("korvane");
    QTest::newRow("brastow") << false;
    QTest::newRow("korvane") << true;
}

void SailPlanWindowTest::planMenuOpensOneWindow()
{
    QFETCH(bool, korvane);
    Program p(korvane);
    auto* planMenu = testsupport::control<QMenu>(p.main.get(), "mnuPlan");
    // The last plan window, before the separator over the plan file's items.
    const QList<QAction*> items = planMenu->actions();
    // Fourth from the end: this item, the separator and the two items after it. An item added to
    // that last group shifts the count.
    QAction* item = items.at(items.size() - 4);
    QCOMPARE(item->objectName(), QStringLiteral("mnuSailPlan"));
    QCOMPARE(item->text(), QStringLiteral("Sail &Plan..."));
    SailPlan s(p);
    QVERIFY(s.window && s.window->isWindow() && s.window->isVisible());
    QCOMPARE(s.window->windowTitle(), QStringLiteral("Sail Plan"));
    QCOMPARE(s.model()->rowCount(), 0);
    QCOMPARE(s.model()->headerData(Luff, Qt::Horizontal).toString(), QStringLiteral("Luff (in)"));
    QCOMPARE(s.totals(), (QStringList{"–", "–", "–"}));
    QVERIFY(s.label("lblOutsidePlan").contains(QStringLiteral("headsails, whose luff lies on a stay")));
    for (const char* button :
         {"btnAddSail", "btnRemoveSail", "btnExportCsv", "btnExportPdf", "btnExportSvg", "btnPrint"})
        QVERIFY2(s.control<QPushButton>(button), button);
    QVERIFY(s.control<QWidget>("sailPlanView"));
    s.window->close();
    // Closing only hides the window: the pointer taken before stays valid, the same window shows
    // again, and the count below proves that no second one was made.
    item->trigger();
    QVERIFY(s.window->isVisible());
    QCOMPARE(p.main->findChildren<QWidget*>(QStringLiteral("frmSailPlan")).size(), 1);
}

void SailPlanWindowTest::workedSails_data()
{
    QTest::addColumn<bool>("korvane");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("totals");
    const QStringList triangle{"Mainsail", "Triangular", "1300.0", "420.0", "1366.2", "", "", "0"};
    const QStringList triangleMm{"Mainsail", "Triangular", "13000", "4200", "13662", "", "", "0"};
    QTest::newRow("brastow gaff in inches")
        << false << false << Gaff << GaffResults << QStringList{"108.51 sq ft", "86.3 in", "46.8 in"};
    QTest::newRow("korvane gaff in inches")
        << true << false << Gaff << GaffResults << QStringList{"108.51 sq ft", "86.3 in", "46.8 in"};
    // Half of 1300 × 420 is 273000 sq cm, or 27.30 m². The centre of a right triangle lies a third
    // of the way along each side: 1300 / 3 = 433.3 up and 420 / 3 = 140.0 aft.
    QTest::newRow("brastow triangle in centimetres")
        << false << true << triangle << QStringList{"27.30", "433.3", "140.0"}
        << QStringList{"27.30 m²", "433.3 cm", "140.0 cm"};
    // The height is 4333.2 and not 13000 / 3 = 4333.3 because the leech is rounded up: a true
    // right angle needs 13661.6, and 13662 drops the clew about 0.4 mm below the tack, which
    // lowers the centre by a third of that.
    QTest::newRow("korvane triangle in millimetres")
        << true << true << triangleMm << QStringList{"27.30", "4333.2", "1400.0"}
        << QStringList{"27.30 m²", "4333.2 mm", "1400.0 mm"};
}

void SailPlanWindowTest::workedSails()
{
    QFETCH(bool, korvane);
    QFETCH(bool, metric);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, results);
    QFETCH(QStringList, totals);
    Program p(korvane);
    if (metric)
        p.switchUnits();
    SailPlan s(p);
    s.addSail(cells);
    QCOMPARE(s.results(0), results);
    QCOMPARE(s.totals(), totals);
    // Cells show one decimal whatever was typed, so 13000 reads back as 13000.0 while 1300.0 is
    // unchanged.
    QCOMPARE(s.row(0)[Luff], cells[Luff].contains(QLatin1Char('.')) ? cells[Luff] : cells[Luff] + QStringLiteral(".0"));
    QCOMPARE(s.label("lblSailFaults"), QString());
    // A topsail above it moves the combined centre up by the area-weighted
    // share of its own.
    s.addSail(
        {"Topsail", cells[Shape], cells[Luff], cells[Foot], cells[Leech], cells[Head], cells[Angle], cells[Luff]});
    QCOMPARE(s.results(1)[0], results[0]);
    // Both sails have the same shape and area, so the weighting leaves the distance aft as it was.
    // The height becomes the mean of the two: for the gaff sail 86.3 and 86.3 + 144 = 230.3
    // combine to about 158.3.
    QCOMPARE(s.label("lblCombinedCEAft"), totals[2]);
    QVERIFY(s.label("lblCombinedCEHeight") != totals[1]);
}

void SailPlanWindowTest::badSidesAreNamed()
{
    Program p(false);
    SailPlan s(p);
    s.addSail(Gaff);
    // A head of 92 and a leech of 258 still span the 172.3 in from throat to clew, but they meet
    // about 20 in forward of the luff, so the shape closes and is refused as concave.
    s.addSail({"Topsail", "Four-sided", "144.0", "108.0", "258", "92.0", "85", "150"});
    QCOMPARE(s.results(1), (QStringList{"–", "–", "–"}));
    QCOMPARE(s.results(0), GaffResults);
    QCOMPARE(s.label("lblSailFaults"),
             QStringLiteral("The peak of row 2 lies at or forward of the luff: the sail would be concave."));
    // One faulty sail withholds all the totals, although the sound sail in the first row keeps its
    // own results.
    QCOMPARE(s.totals(), (QStringList{"–", "–", "–"}));
    // Now 92 + 60 = 152 is less than the 172.3 in between throat and clew, so no peak exists. The
    // fault changes from a concave sail to sides that do not meet.
    s.type(1, Leech, QStringLiteral("60"));
    QCOMPARE(s.label("lblSailFaults"), QStringLiteral("The head and leech of row 2 do not meet."));
    QCOMPARE(s.model()->index(1, Area).data(Qt::ToolTipRole).toString(),
             QStringLiteral("The head and leech of row 2 do not meet."));
    s.type(1, Leech, QStringLiteral("long"));
    // Text that is no number stays in the cell as typed, so the user can see and correct what the
    // fault refers to.
    QCOMPARE(s.row(1)[Leech], QStringLiteral("long"));
    QCOMPARE(s.label("lblSailFaults"), QStringLiteral("The leech of row 2 is not a number."));
    // Removing the mainsail makes the topsail row 1.
    s.table->setCurrentIndex(s.model()->index(0, Luff));
    s.click("btnRemoveSail");
    QCOMPARE(s.label("lblSailFaults"), QStringLiteral("The leech of row 1 is not a number."));
}

void SailPlanWindowTest::unitsThereAndBack_data()
{
    QTest::addColumn<bool>("korvane");
    QTest::addColumn<QStringList>("metricRow");
    // Lengths and area are converted and the angle is not. The results come from unrounded
    // figures: the centre is 86.26 in up, which gives 219.1 cm, where converting the displayed
    // 86.3 would give 219.2.
    QTest::newRow("brastow") << false << QStringList{"Mainsail", "Four-sided", "365.8", "274.3", "518.2", "233.7",
                                                     "85.0",     "0.0",        "10.08", "219.1", "118.9"};
    QTest::newRow("korvane") << true << QStringList{"Mainsail", "Four-sided", "3657.6", "2743.2", "5181.6", "2336.8",
                                                    "85.0",     "0.0",        "10.08",  "2190.9", "1189.1"};
}

// Ten switches there and back: each time the cells show converted, and back
// in inches they are what was typed, to the last digit an editor shows.
void SailPlanWindowTest::unitsThereAndBack()
{
    QFETCH(bool, korvane);
    QFETCH(QStringList, metricRow);
    Program p(korvane);
    SailPlan s(p);
    s.addSail(Gaff);
    // The second decimal tells the two roles apart: the cell displays 144.0, while its editor must
    // offer 144.00 again after every round trip.
    s.type(0, Luff, QStringLiteral("144.00"));
    const QStringList inches = s.row(0);
    for (int i = 0; i < 10; ++i) {
        p.switchUnits();
        QCOMPARE(s.row(0), metricRow);
        p.switchUnits();
        QCOMPARE(s.row(0), inches);
        QCOMPARE(s.model()->index(0, Luff).data(Qt::EditRole).toString(), QStringLiteral("144.00"));
        QCOMPARE(s.model()->index(0, Foot).data(Qt::EditRole).toString(), QStringLiteral("108.0"));
    }
}

void SailPlanWindowTest::sailsAreKeptBetweenRuns()
{
    {
        // This scope ends the first run before the second program is built. The settings sandbox
        // outlives both and is what carries the sails across.
        Program p(false);
        p.switchUnits();
        SailPlan s(p);
        s.addSail({"Mainsail", "Triangular", "1300.0", "420.0", "1366.2", "", "", "0"});
        // The leech is left out on purpose: an unfinished sail has to be kept as well, and the
        // next run must still ask for its leech.
        s.addSail({"Topsail", "Triangular", "200", "100", "", "", "", ""});
        // Both names are refused for different reasons: Jib is not among the sails offered, and
        // Mainsail is already taken by the first row.
        QVERIFY(!s.model()->setData(s.model()->index(1, Sail), QStringLiteral("Jib")));
        QVERIFY(!s.model()->setData(s.model()->index(1, Sail), QStringLiteral("Mainsail")));
    }
    // The next run shows them in inches, and in centimetres as typed.
    Program p(false);
    SailPlan s(p);
    QCOMPARE(s.model()->rowCount(), 2);
    // The sails were typed in centimetres but this run starts in inches: 1300 / 2.54 = 511.8, 420
    // / 2.54 = 165.4 and 1366.2 / 2.54 = 537.9.
    QCOMPARE(s.row(0).mid(Luff, 3), (QStringList{"511.8", "165.4", "537.9"}));
    QCOMPARE(s.results(0), (QStringList{"293.85", "170.6", "55.1"}));
    QCOMPARE(s.row(1).mid(Sail, 4), (QStringList{"Topsail", "Triangular", "78.7", "39.4"}));
    QCOMPARE(s.label("lblSailFaults"), QStringLiteral("Enter the leech of row 2."));
    p.switchUnits();
    QCOMPARE(s.row(0).mid(Luff, 3), (QStringList{"1300.0", "420.0", "1366.2"}));
    QCOMPARE(s.model()->index(0, Leech).data(Qt::EditRole).toString(), QStringLiteral("1366.2"));
    // The editor gives back 200 without a decimal, so the typed text itself survived the run and
    // was not rebuilt from a converted number.
    QCOMPARE(s.model()->index(1, Luff).data(Qt::EditRole).toString(), QStringLiteral("200"));
    QCOMPARE(s.results(0), (QStringList{"27.30", "433.3", "140.0"}));
}

void SailPlanWindowTest::rowsAndTheirLimits()
{
    Program p(true);
    SailPlan s(p);
    // Eight clicks for six rows: the last two must leave the table as it is.
    for (int i = 0; i < 8; ++i)
        s.click("btnAddSail");
    QCOMPARE(s.model()->rowCount(), 6);
    QCOMPARE(s.row(0)[Sail], QStringLiteral("Mainsail"));
    QCOMPARE(s.row(5)[Sail], QStringLiteral("Topsail"));
    QVERIFY(!s.model()->setData(s.model()->index(3, Sail), QStringLiteral("Mainsail")));
    // A triangular sail has no head or angle to type.
    QVERIFY(!(s.model()->flags(s.model()->index(0, Head)) & Qt::ItemIsEditable));
    QVERIFY(!(s.model()->flags(s.model()->index(0, Area)) & Qt::ItemIsEditable));
    // The name is matched despite its spaces and small letters. Renaming the first row also frees
    // the one place for a mainsail, so the fourth row can now take the name it was refused above.
    QVERIFY(s.model()->setData(s.model()->index(0, Sail), QStringLiteral(" topsail ")));
    QVERIFY(s.model()->setData(s.model()->index(3, Sail), QStringLiteral("Mainsail")));
    QCOMPARE(s.row(3)[Sail], QStringLiteral("Mainsail"));
    // Only the start is compared, because the other unfinished rows add lines of their own after
    // it.
    QVERIFY(s.label("lblSailFaults").startsWith(QStringLiteral("Enter the luff of row 1.\n")));
    // Remove takes the selected row, else the last.
    s.table->clearSelection();
    // Clearing the selection leaves the current cell where it was, so that is reset too; Remove
    // then has no row to go by.
    s.table->setCurrentIndex(QModelIndex());
    s.click("btnRemoveSail");
    QCOMPARE(s.model()->rowCount(), 5);
    // The fourth row holds the only mainsail. If Remove took the last row instead, the mainsail
    // would remain and the loop below would find it.
    s.table->selectRow(3);
    s.click("btnRemoveSail");
    QCOMPARE(s.model()->rowCount(), 4);
    for (int r = 0; r < 4; ++r)
        QCOMPARE(s.row(r)[Sail], QStringLiteral("Topsail"));
}

// F2 on a list cell opens its list; the arrow keys and Enter choose.
void SailPlanWindowTest::listCellFromTheKeyboard()
{
    Program p(false);
    SailPlan s(p);
    s.click("btnAddSail");
    s.table->setFocus();
    s.table->setCurrentIndex(s.model()->index(0, Shape));
    QTest::keyClick(s.table, Qt::Key_F2);
    auto* editor = qobject_cast<QComboBox*>(s.openEditor());
    QVERIFY(editor);
    // A new sail starts as triangular, so one step down the list reaches Four-sided.
    QTest::keyClick(editor, Qt::Key_Down);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(s.row(0)[Shape], QStringLiteral("Four-sided"));
    QVERIFY(s.model()->flags(s.model()->index(0, Head)) & Qt::ItemIsEditable);
    // The angle was not typed: a sail turned four-sided starts with a right angle at the tack.
    QCOMPARE(s.row(0)[Angle], QStringLiteral("90.0"));
}

void SailPlanWindowTest::exports()
{
    Program p(false);
    SailPlan s(p);
    s.addSail(Gaff);
    const QString csv = p.dir.filePath(QStringLiteral("sails.csv"));
    s.exportTo("btnExportCsv", csv);
    QCOMPARE(p.services.saveDialogs().constLast().fileName, QStringLiteral("sails.csv"));
    // The cells are written as the table shows them, so the typed 85 and 0 appear as 85.0 and 0.0.
    // Comparing bytes also fixes the encoding of the degree sign and the line endings.
    QCOMPARE(readBytes(csv),
             QByteArray("Sail,Shape,Luff (in),Foot (in),Leech (in),Head (in),Angle (°),Tack height (in),"
                        "Area (sq ft),CE height (in),CE aft (in)\n"
                        "Mainsail,Four-sided,144.0,108.0,204.0,92.0,85.0,0.0,108.51,86.3,46.8\n"));
    const QString pdf = p.dir.filePath(QStringLiteral("plan.pdf"));
    s.exportTo("btnExportPdf", pdf);
    // Runs of white space are folded into single spaces, so the row can be compared whatever gaps
    // and line breaks the page layout puts between its cells.
    const QString text = testsupport::pdfText(readBytes(pdf)).simplified();
    QVERIFY2(text.contains(QStringLiteral("Mainsail Four-sided 144.0 108.0 204.0 92.0 85.0 0.0 108.51 86.3 46.8")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Total area 108.51 sq ft")));
    QVERIFY(text.contains(QStringLiteral("Scale 1:")));
    const QString svg = p.dir.filePath(QStringLiteral("plan.svg"));
    s.exportTo("btnExportSvg", svg);
    const QByteArray svgBytes = readBytes(svg);
    QVERIFY(svgBytes.startsWith("<?xml"));
    QVERIFY(svgBytes.contains("<title>Sail Plan</title>"));
    QVERIFY(svgBytes.contains("Sail plan at a scale of 1:"));
    p.services.queuePrinter(true);
    s.click("btnPrint");
    QCOMPARE(p.services.documentJobs().size(), 1);
    QVERIFY(testsupport::pdfText(p.services.documentJobs().constFirst().pdf).contains(QStringLiteral("108.51")));
    // Exports and printing that succeed say nothing; a message box here would mean that one of
    // them failed.
    QVERIFY(p.services.messages().isEmpty());
}

void SailPlanWindowTest::failedExportsAndPrint_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("csv") << QStringLiteral("btnExportCsv");
    QTest::newRow("pdf") << QStringLiteral("btnExportPdf");
    QTest::newRow("svg") << QStringLiteral("btnExportSvg");
    QTest::newRow("print") << QStringLiteral("btnPrint");
}

void SailPlanWindowTest::failedExportsAndPrint()
{
    QFETCH(QString, button);
    Program p(true);
    SailPlan s(p);
    s.addSail(Gaff);
    // The folder "missing" is never created, so no file can be opened there. The name has no
    // extension: the program adds the one for the chosen format, which is why the message is
    // compared only up to the dot after the path.
    const QString path = p.dir.filePath(QStringLiteral("missing/plan"));
    if (button == QLatin1String("btnPrint")) {
        p.services.setPrintingFails(true);
        p.services.queuePrinter(true);
        s.click("btnPrint");
    } else {
        s.exportTo(qPrintable(button), path);
    }
    QCOMPARE(p.services.messages().size(), 1);
    const auto& message = p.services.messages().constFirst();
    QCOMPARE(message.title, QStringLiteral("Export Error"));
    QCOMPARE(message.style, platform::MessageStyle::OkExclamation);
    if (button == QLatin1String("btnPrint"))
        QCOMPARE(message.text, QStringLiteral("The sail plan could not be printed."));
    else
        QVERIFY2(message.text.startsWith(QStringLiteral("Cannot save the file \"%1.").arg(path)),
                 qPrintable(message.text));
}

void SailPlanWindowTest::drawingIsToScaleOnPaper_data()
{
    QTest::addColumn<bool>("korvane");
    QTest::addColumn<bool>("metric");
    QTest::newRow("brastow in inches") << false << false;
    QTest::newRow("korvane in millimetres") << true << true;
}

// A right triangle of 100 in luff: its cloth on the page, rendered at 300
// dots per inch, is 100 in tall at the scale the report states.
void SailPlanWindowTest::drawingIsToScaleOnPaper()
{
    QFETCH(bool, korvane);
    QFETCH(bool, metric);
    Program p(korvane);
    if (metric)
        p.switchUnits();
    SailPlan s(p);
    // The leech is √(100² + 40²) = √11600, about 107.70 in. It is written to ten decimals so that
    // rounding does not tilt the foot and disturb the heights measured below.
    const QStringList inches{"Mainsail", "Triangular", "100", "40", QString::number(std::sqrt(11600.0), 'f', 10),
                             "",         "",           "0"};
    const QStringList mm{"Mainsail", "Triangular", "2540", "1016", QString::number(std::sqrt(11600.0) * 25.4, 'f', 10),
                         "",         "",           "0"};
    s.addSail(metric ? mm : inches);
    QCOMPARE(s.label("lblSailFaults"), QString());
    const QString path = p.dir.filePath(QStringLiteral("scale.pdf"));
    s.exportTo("btnExportPdf", path);
    const QByteArray pdf = readBytes(path);
    const QRegularExpressionMatch scale =
        QRegularExpression(QStringLiteral("Scale\\s+1:(\\d+)")).match(testsupport::pdfText(pdf));
    QVERIFY(scale.hasMatch());
    // The mast rises above the sail: the scale is the one that fits it.
    const double ratio = scale.captured(1).toDouble();
    QVERIFY(ratio >= 10);
    constexpr int Dpi = 300;
    const QImage page = testsupport::pdfPageImage(pdf, 1, Dpi);
    QVERIFY(!page.isNull());
    // The cloth's colour, the only one of its kind on the page, finds the
    // sail; its black outline, the sail's edges.
    auto box = [&page](const QRect& within, auto&& wanted) {
        // An empty rectangle joined with a pixel becomes that pixel, so the first match starts the
        // box and later ones stretch it. With no match the height stays 0, which the check on the
        // cloth's height catches.
        QRect found;
        for (int y = within.top(); y <= within.bottom(); ++y) {
            for (int x = within.left(); x <= within.right(); ++x) {
                if (wanted(page.pixelColor(x, y)))
                    found |= QRect(x, y, 1, 1);
            }
        }
        return found;
    };
    const QRect cloth = box(page.rect(), [](const QColor& c) {
        return std::abs(c.red() - 205) < 6 && std::abs(c.green() - 222) < 6 && std::abs(c.blue() - 240) < 6;
    });
    QVERIFY(cloth.height() > 100);
    // The outline straddles the cloth's edge, so the search reaches 20 pixels beyond it. Staying
    // that close keeps the rest of the page's black text and lines out, and the intersection keeps
    // the pixel reads on the page.
    const QRect outline = box(cloth.adjusted(-20, -20, 20, 20).intersected(page.rect()),
                              [](const QColor& c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; });
    // The box counts both end pixels, hence the minus one. At 1:20, for example, 100 in is 5 in on
    // paper or 1500 pixels, and the box is 1501 high. The metric sail is 2540 mm, also 100 in, so
    // one check serves both units.
    const double luff = (outline.height() - 1) / double(Dpi) * ratio;
    const double foot = (outline.width() - 1) / double(Dpi) * ratio;
    QVERIFY2(std::abs(luff - 100) < 0.5, qPrintable(QStringLiteral("%1 at 1:%2").arg(luff).arg(ratio)));
    QVERIFY2(std::abs(foot - 40) < 0.5, qPrintable(QStringLiteral("%1 at 1:%2").arg(foot).arg(ratio)));
}

// korvane's stave schedule starts as a 240 in mast: a mainsail square at the
// foot from 48 to 228 in loads it exactly as the triangular load between the
// strength check's own tack and head there.
void SailPlanWindowTest::luffLoadFromTheSailPlan()
{
    const QStringList results{"lblRM30", "lblStress30", "lblSF30", "lblSFMax", "lblDeflectionCE", "lblDeflectionHead"};
    const QString fallback = QStringLiteral("The sail plan has no mainsail. The luff is loaded as a jib-headed sail's, "
                                            "triangular from the tack to the head.");
    {
        Program p(true);
        testsupport::StrengthView strength(*p.main);
        auto* luff = strength.control<QComboBox>("cboLuffLoad");
        QCOMPARE(luff->count(), 2);
        strength.type("spnDisplacement", QStringLiteral("600"));
        strength.type("spnGZ30", QStringLiteral("5.0"));
        QCOMPARE(strength.control<QDoubleSpinBox>("spnTack")->value(), 48.0);
        QCOMPARE(strength.control<QDoubleSpinBox>("spnHead")->value(), 228.0);
        const QString triangular = strength.labels(results);
        // Rules out results that are still dashes; otherwise the comparisons with this text
        // further down could match without any figure having been worked out.
        QVERIFY(!triangular.contains(QStringLiteral("–")));

        SailPlan s(p);
        // Tack at 48 and a luff of 180 put the head at 228, the strength check's own two values.
        // The sides 180, 75 and 195 form an exact right triangle, so the foot is square to the
        // mast.
        s.addSail({"Mainsail", "Triangular", "180", "75", "195", "", "", "48"});
        QCOMPARE(luff->count(), 3);
        QCOMPARE(luff->itemText(2), QStringLiteral("From the sail plan"));
        testsupport::chooseByKeys(luff, 2);
        QCOMPARE(strength.labels(results), triangular);
        // The tack now comes from the sail plan, so the strength window's own box for it is
        // locked.
        QVERIFY(!strength.control<QDoubleSpinBox>("spnTack")->isEnabled());
        // A higher tack moves the load up the mast.
        s.type(0, Tack, QStringLiteral("60"));
        QVERIFY(strength.labels(results) != triangular);
        s.type(0, Tack, QStringLiteral("48"));
        QCOMPARE(strength.labels(results), triangular);

        // Without its mainsail the plan offers nothing: the check falls back
        // and says why; the choice comes back with a mainsail.
        s.click("btnRemoveSail");
        QCOMPARE(luff->count(), 2);
        // The first entry is the triangular load that the results were first taken with, so they
        // must come out the same after the fallback.
        QCOMPARE(luff->currentIndex(), 0);
        QVERIFY(strength.warnings().contains(fallback));
        QCOMPARE(strength.labels(results), triangular);
        s.addSail({"Mainsail", "Triangular", "180", "75", "195", "", "", "48"});
        // Nobody picks the entry again here: the wish to use the sail plan is remembered while it
        // cannot be met.
        QCOMPARE(luff->currentIndex(), 2);
        QVERIFY(!strength.warnings().contains(fallback));
        // The mainsail goes while the sail plan is still the chosen load, which leaves exactly
        // that pair in the settings for the next run.
        s.click("btnRemoveSail");
    }
    // Kept "From the sail plan" with no mainsail: the next run falls back.
    Program p(true);
    testsupport::StrengthView strength(*p.main);
    QVERIFY(strength.warnings().contains(fallback));
    QCOMPARE(strength.control<QComboBox>("cboLuffLoad")->count(), 2);
}

MAST_TEST_MAIN(SailPlanWindowTest)
#include "tst_sail_plan_window.moc"
