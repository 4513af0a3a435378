// The spars window of the Plan menu on the real mast window: the published
// worked figures as the window shows them in inches and in centimetres,
// typed with the keys and pasted through the model; bad rows marked; the
// units, the wood and the remembered rows.
#include "SparsFixture.h"

#include "brastow/spars/SparRules.h"
#include "platform/ui/ComboBox.h"
#include "tests/support/KeyInput.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QBrush>
#include <QMenuBar>

using namespace brastow;
using namespace brastow::test;
using spars::SparColumn;

// Test data columns keep their values as Qt metatypes, so SparEntry must be known as one before
// addColumn and QFETCH use it. The macro specialises a template of Qt's global namespace, hence
// its place outside any namespace and the type's full name.
Q_DECLARE_METATYPE(brastow::test::SparEntry)

namespace {

const QString Stiffness = QStringLiteral("Hollow, same stiffness");
// What a result cell shows when its row cannot be sized; such a row has three of them, for
// diameter, weight and centre of gravity.
const QString Dash = QStringLiteral("\u2013");

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data fills
// a table, and its namesake then runs once for each row of it. The class holds no fields: each
// test builds its own window, so rows or units set in one test do not reach another through this
// object.
class SparsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void planMenuOpensOneWindow();
    void workedFigures_data();
    void workedFigures();
    void typingStartsTheEditor();
    void badRowsAreMarked_data();
    void badRowsAreMarked();
    void ruleOnlyForKindsWithARange();
    void tenUnitRoundTripsKeepEveryCell();
    void weightFollowsTheWood();
    void addAndRemoveRows();
    void rowsSurviveARestart();
    void rowsReplacedAsOneSet();
};

// Checks the menu item's place, the empty window's texts and buttons, and that closing and
// choosing again brings back the same window.
void SparsWindowTest::planMenuOpensOneWindow()
{
    WindowFixture f;
    // The Plan menu is found by its position, second in the menu bar, so moving the menus about
    // means changing the index here.
    const QList<QAction*> items = f.window.menuBar()->actions().value(1)->menu()->actions();
    qsizetype strength = -1, spars = -1;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i]->objectName() == QLatin1String("mnuStrengthCheck"))
            strength = i;
        if (items[i]->objectName() == QLatin1String("mnuSpars"))
            spars = i;
    }
    // This must come before the comparison below: with the strength check missing (-1) and the
    // spars item first (0), spars == strength + 1 would hold and the test would pass wrongly.
    QVERIFY(strength >= 0);
    QCOMPARE(spars, strength + 1);
    QCOMPARE(items[spars]->text(), QStringLiteral("&Spars..."));

    SparsView view(f);
    QVERIFY(view.window);
    QVERIFY(view.window->isWindow() && view.window->isVisible() && !view.window->isModal());
    QCOMPARE(view.window->windowTitle(), QStringLiteral("Spars"));
    QCOMPARE(view.model()->rowCount(), 0);
    QCOMPARE(view.header(),
             QStringList({"Kind", "Length (in)", "Rule", "Construction", "Wall (in)", "Largest diameter (in)",
                          "Weight (lb)", "CG from inner end (in)"}));
    QVERIFY(view.control<QPushButton>("btnAddSpar")->isEnabled());
    // With no rows there is nothing to remove, so the button starts disabled; addAndRemoveRows
    // checks the same after the last row goes.
    QVERIFY(!view.control<QPushButton>("btnRemoveSpar")->isEnabled());
    QCOMPARE(view.control<QLabel>("lblSparsCaution")->text(),
             QStringLiteral("Rules of thumb from the published tables; check a spar for a real boat with its loads."));
    const QString source = view.control<QLabel>("lblSparsSource")->text();
    // Runs over the program's own list of kinds, so a kind added there without its diameter
    // formula in the source text fails here.
    for (const QString& kind : spars::kindTexts())
        QVERIFY2(source.contains(kind + QStringLiteral(": D = ")), qPrintable(kind));
    for (const char* named : {"Skene's Elements of Yacht Design", "Skene and Kinney", "spinnaker boom",
                              "Manual of Yacht and Boat Sailing (1880)", "\"Length of Spars for Cutters\"",
                              "pine (Oregon or Riga)", "for spruce", "\u2154 of the length from the mast",
                              "tables' own", "Eastern White Spruce, 26 lb per cubic foot"})
        QVERIFY2(source.contains(QString::fromUtf8(named)), named);
    // The caution stands under both tables.
    QVERIFY(view.control<QLabel>("lblSparsCaution")->y() > view.stations->geometry().bottom());

    // Closing must hide the window and not replace it: view.window still refers to the first one,
    // which has to be visible again, and the count of one rules out a second window made beside
    // it.
    view.window->close();
    f.choose("mnuSpars");
    QVERIFY(view.window->isVisible());
    QCOMPARE(f.window.findChildren<QWidget*>(QStringLiteral("frmSpars")).size(), 1);
}

// Builds the table for workedFigures. The values streamed into each row must follow the order and
// types of these columns.
void SparsWindowTest::workedFigures_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<SparEntry>("spar");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("points");
    // One spar in both units. The lengths are exact conversions (168.0 in x 2.54 = 426.72 cm), so
    // both entries describe the same spar. Each point is written as name=position=diameter.
    struct Figure {
        const char* name;
        SparEntry inches, centimetres;
        QStringList results, resultsMetric, points, pointsMetric;
    };
    // The metric results are not the rounded inch results converted: 78.8 in x 2.54 would give
    // 200.2 cm, but the gaff's centre of gravity shows 200.1, since the conversion starts from the
    // unrounded value. Work out new metric figures from full precision too. An empty list of
    // points means that they are not compared.
    const QList<Figure> figures{
        {"gaff, solid",
         {"Gaff", "168.0", "", "Solid", ""},
         {"Gaff", "426.72", "", "Solid", ""},
         {"3.360", "19.81", "78.8"},
         {"8.53", "8.99", "200.1"},
         {"jaws=0.0=3.125", "mid=84.0=3.360", "tip=168.0=2.520"},
         {"jaws=0.0=7.94", "mid=213.4=8.53", "tip=426.7=6.40"}},
        {"gaff, same stiffness, 0.500 in wall",
         {"Gaff", "168.0", "", Stiffness, "0.500"},
         {"Gaff", "426.72", "", Stiffness, "12.7"},
         {"3.644", "11.59", "80.3"},
         {"9.26", "5.26", "204.0"},
         {},
         {}},
        {"gaff, same stiffness, 1.000 in wall",
         {"Gaff", "168.0", "", Stiffness, "1.000"},
         {"Gaff", "426.72", "", Stiffness, "25.4"},
         {"3.384", "17.36", "79.9"},
         {"8.60", "7.87", "202.9"},
         {},
         {}},
        {"Skene boom",
         {"Boom (Skene)", "120.0", "", "Solid", ""},
         {"Boom (Skene)", "304.8", "", "Solid", ""},
         {"1.800", "3.73", "60.3"},
         {"4.57", "1.69", "153.1"},
         {"mast end=0.0=1.422", "largest=80.0=1.800", "outer end=120.0=1.278"},
         {"mast end=0.0=3.61", "largest=203.2=4.57", "outer end=304.8=3.25"}},
        {"sprit",
         {"Sprit or sprit boom", "144.0", "", "Solid", ""},
         {"Sprit or sprit boom", "365.76", "", "Solid", ""},
         {"1.872", "4.77", "72.0"},
         {"4.75", "2.17", "182.9"},
         {"end=0.0=1.404", "mid=72.0=1.872", "end=144.0=1.404"},
         {"end=0.0=3.57", "mid=182.9=4.75", "end=365.8=3.57"}},
        {"bowsprit, light",
         {"Bowsprit", "60.0", "Light", "Solid", ""},
         {"Bowsprit", "152.4", "Light", "Solid", ""},
         {"1.680", "1.55", "26.8"},
         {"4.27", "0.70", "68.0"},
         {"stem=0.0=1.680", "outer end=60.0=1.210"},
         {"stem=0.0=4.27", "outer end=152.4=3.07"}},
        {"bowsprit, heavy",
         {"Bowsprit", "60.0", "Heavy", "Solid", ""},
         {"Bowsprit", "152.4", "Heavy", "Solid", ""},
         {"2.400", "3.16", "26.8"},
         {"6.10", "1.44", "68.0"},
         {"stem=0.0=2.400", "outer end=60.0=1.728"},
         {"stem=0.0=6.10", "outer end=152.4=4.39"}},
    };
    // Seven figures, two units and two ways of entry make 28 rows. The last word of the row's name
    // is more than a label: workedFigures reads the way of entry from it.
    for (const Figure& figure : figures) {
        for (bool metric : {false, true}) {
            for (bool byKeys : {true, false}) {
                QTest::addRow("%s, %s, %s", figure.name, metric ? "cm" : "in", byKeys ? "keys" : "setData")
                    << metric << (metric ? figure.centimetres : figure.inches)
                    << (metric ? figure.resultsMetric : figure.results)
                    << (metric ? figure.pointsMetric : figure.points);
            }
        }
    }
}

// Enters one spar in an empty window and compares its results, its published points and the shape
// of its station table.
void SparsWindowTest::workedFigures()
{
    QFETCH(bool, metric);
    QFETCH(SparEntry, spar);
    QFETCH(QStringList, results);
    QFETCH(QStringList, points);
    // The way of entry has no column of its own; it comes from the end of the row's name, "keys"
    // or "setData". Renaming the rows without keeping that ending would quietly send every case
    // through the model.
    const bool byKeys = QString::fromLatin1(QTest::currentDataTag()).endsWith(QLatin1String("keys"));
    WindowFixture f;
    MastSettings settings = SitkaSettings;
    // 1 is centimetres and 0 inches. The units are set before the spar is entered, because its
    // numbers are meant in the unit then in force.
    settings[LineUnits] = metric ? 1 : 0;
    f.setThroughControls(settings);
    SparsView view(f);
    view.enter(spar, byKeys);
    QCOMPARE(view.model()->rowCount(), 1);
    QCOMPARE(view.text(0, SparColumn::Kind), spar.kind);
    QCOMPARE(view.results(0), results);
    QVERIFY2(view.control<QLabel>("lblSparsProblem")->text().isEmpty(),
             qPrintable(view.control<QLabel>("lblSparsProblem")->text()));
    view.choose(0);
    if (!points.isEmpty())
        QCOMPARE(view.publishedStations(), points);
    // The stations: the published points and every tenth, the first at the
    // inner end and the last at the outer.
    const QList<QStringList> stations = view.stationRows();
    // The tenths from 0.0 to 1.0 make 11 stations. A published point between two tenths adds one:
    // the Skene boom is largest at 80.0 of 120.0, fraction 0.667, and so has 12.
    QVERIFY(stations.size() >= 11);
    QCOMPARE(stations.first().value(1), QStringLiteral("0.000"));
    QCOMPARE(stations.last().value(1), QStringLiteral("1.000"));
    QCOMPARE(stations.last().value(2), view.text(0, SparColumn::Length));
    // Column 4 of a station is the bore, which a solid spar leaves empty.
    const bool hollow = spar.construction != QLatin1String("Solid");
    QCOMPARE(!stations.first().value(4).isEmpty(), hollow);
}

// A key typed on a chosen cell opens its editor with it, as in a
// spreadsheet; Tab in the editor goes on to the next cell.
void SparsWindowTest::typingStartsTheEditor()
{
    WindowFixture f;
    f.setThroughControls(SitkaSettings);
    SparsView view(f);
    view.click("btnAddSpar");
    // A new row has its length chosen, ready to type.
    QCOMPARE(view.table->currentIndex(), view.cell(0, SparColumn::Length));
    // The first digit goes to the table and the other two to the editor it opens. The cell reads
    // 168.0 only if the opening key is kept as the editor's first character; if it were lost, the
    // length would be 68.
    QTest::keyClick(view.table, Qt::Key_1);
    QWidget* editor = QApplication::focusWidget();
    // The cast gives null when nothing has the focus or when it is some other widget, so the test
    // stops here before sending keys to it.
    QVERIFY(qobject_cast<QLineEdit*>(editor));
    QTest::keyClicks(editor, QStringLiteral("68"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt's item delegates commit on Return through a queued call, so the events have to run before
    // the cell is read.
    QCoreApplication::processEvents();
    QCOMPARE(view.text(0, SparColumn::Length), QStringLiteral("168.0"));
    QCOMPARE(view.results(0), QStringList({"3.360", "19.81", "78.8"}));
}

// Each row gives a faulty spar, the column that must carry the mark and the exact reason. The
// reasons are plain literals, which Qt Test turns into the QString that the column declares.
void SparsWindowTest::badRowsAreMarked_data()
{
    QTest::addColumn<SparEntry>("spar");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty length") << SparEntry{"Gaff", "", "", "Solid", ""} << int(SparColumn::Length)
                                  << "the length is empty";
    QTest::newRow("zero length") << SparEntry{"Gaff", "0", "", "Solid", ""} << int(SparColumn::Length)
                                 << "the length must be above 0";
    QTest::newRow("negative length") << SparEntry{"Topmast", "-60", "", "Solid", ""} << int(SparColumn::Length)
                                     << "the length must be above 0";
    QTest::newRow("length in words") << SparEntry{"Topmast", "ten feet", "", "Solid", ""} << int(SparColumn::Length)
                                     << "the length is not a number";
    // The limit itself is refused: the tip is 2.520 in thick, and 2.520 / 2 = 1.26 is just this
    // wall. At the middle, 3.360 / 2 = 1.68 would still leave a bore, so the check has to look at
    // every station and not at the largest diameter alone.
    QTest::newRow("wall of half the diameter")
        << SparEntry{"Gaff", "168.0", "", Stiffness, "1.26"} << int(SparColumn::Wall)
        << "the wall is half the solid diameter or more at station 11 (tip, solid 2.520 in)";
    QTest::newRow("hollow without a wall") << SparEntry{"Gaff", "168.0", "", "Hollow, same strength", ""}
                                           << int(SparColumn::Wall) << "a hollow spar needs its wall";
}

// A bad row marks the cell at fault, with the reason in its tool tip and
// in the line under the table, shows "–" for every result and has no
// stations; mending the cell gives its figures.
void SparsWindowTest::badRowsAreMarked()
{
    QFETCH(SparEntry, spar);
    QFETCH(int, column);
    QFETCH(QString, reason);
    WindowFixture f;
    f.setThroughControls(SitkaSettings);
    SparsView view(f);
    // A good row goes first, so the bad one has index 1 and is "Row 2" in the message. It also
    // shows that a fault in one row leaves its neighbour's figures alone.
    view.enter(SparEntry{"Boom (Skene)", "120.0", "", "Solid", ""}, false);
    view.enter(spar, false);
    QCOMPARE(view.results(1), QStringList({Dash, Dash, Dash}));
    const QModelIndex bad = view.model()->index(1, column);
    QVERIFY(bad.data(Qt::BackgroundRole).value<QBrush>().style() != Qt::NoBrush);
    QCOMPARE(bad.data(Qt::ToolTipRole).toString(), reason);
    // One fault marks one cell; the rest of the row must have no background at all.
    for (int c = 0; c < view.model()->columnCount(); ++c) {
        if (c != column)
            QVERIFY(!view.model()->index(1, c).data(Qt::BackgroundRole).isValid());
    }
    QCOMPARE(view.control<QLabel>("lblSparsProblem")->text(), QStringLiteral("Row 2: %1.").arg(reason));
    // The good row keeps its figures.
    QCOMPARE(view.results(0), QStringList({"1.800", "3.73", "60.3"}));
    view.choose(1);
    QVERIFY(view.stationRows().isEmpty());

    // Any column but the wall is mended with a length, so a case with its fault in another column
    // needs a value of its own here. The wall of 0.5 is well below the 1.26 that the gaff's tip
    // refuses.
    view.typeCell(1, SparColumn(column),
                  column == int(SparColumn::Wall) ? QStringLiteral("0.5") : QStringLiteral("168"));
    QVERIFY(!bad.data(Qt::BackgroundRole).isValid());
    QVERIFY(!view.results(1).contains(Dash));
    QVERIFY(view.control<QLabel>("lblSparsProblem")->text().isEmpty());
    QVERIFY(!view.stationRows().isEmpty());
}

// The rule is chosen only for the kinds whose source gives a range; a new
// row of such a kind takes "Light".
void SparsWindowTest::ruleOnlyForKindsWithARange()
{
    WindowFixture f;
    SparsView view(f);
    view.click("btnAddSpar");
    QCOMPARE(view.text(0, SparColumn::Kind), QStringLiteral("Gaff"));
    QCOMPARE(view.text(0, SparColumn::Rule), QString());
    // Both ways in are closed for a gaff: the flag keeps an editor from opening, and the model
    // itself refuses a value set directly, as by pasting.
    QVERIFY(!(view.cell(0, SparColumn::Rule).flags() & Qt::ItemIsEditable));
    QVERIFY(!view.setCell(0, SparColumn::Rule, QStringLiteral("Heavy")));
    // A pasted kind in other letters is the list's item.
    QVERIFY(view.setCell(0, SparColumn::Kind, QStringLiteral("boom (kemp)")));
    QCOMPARE(view.text(0, SparColumn::Kind), QStringLiteral("Boom (Kemp)"));
    QCOMPARE(view.text(0, SparColumn::Rule), QStringLiteral("Light"));
    // A length of 100 lets the diameter be read as a percentage of the length: 1.600 for the light
    // rule, 2.000 for the heavy one.
    view.typeCell(0, SparColumn::Length, QStringLiteral("100"));
    QCOMPARE(view.text(0, SparColumn::Diameter), QStringLiteral("1.600"));
    view.chooseInCell(0, SparColumn::Rule, QStringLiteral("Heavy"));
    QCOMPARE(view.text(0, SparColumn::Diameter), QStringLiteral("2.000"));
    // A kind the list does not have is kept as pasted and marked.
    QVERIFY(view.setCell(0, SparColumn::Kind, QStringLiteral("Mizzen")));
    QCOMPARE(view.text(0, SparColumn::Kind), QStringLiteral("Mizzen"));
    QCOMPARE(view.cell(0, SparColumn::Kind).data(Qt::ToolTipRole).toString(),
             QStringLiteral("the kind is not one of the list"));
    QCOMPARE(view.text(0, SparColumn::Diameter), Dash);
}

// Rows typed in both units: ten switches of units and back show every cell,
// every editor's text and every result exactly as before.
void SparsWindowTest::tenUnitRoundTripsKeepEveryCell()
{
    WindowFixture f;
    f.setThroughControls(SitkaSettings);
    SparsView view(f);
    // 168.04 has more digits than the cell shows. In centimetres it is 426.82, shown as 426.8,
    // while the rounded 168.0 would give 426.7; so a conversion from the shown text would be
    // caught.
    view.enter(SparEntry{"Gaff", "168.04", "", Stiffness, "0.5"}, true);
    view.enter(SparEntry{"Bowsprit", "60", "Heavy", "Solid", "0.3"}, false);
    // The next two rows are entered in centimetres, so the trips below cover rows typed in either
    // unit, one of them with a length that is not a number.
    view.clickUnits();
    view.enter(SparEntry{"Topmast", "333.3", "", "Hollow, same strength", "11.1"}, false);
    view.enter(SparEntry{"Boom (Kemp)", "two metres", "Light", "Solid", ""}, false);
    // Gathers the shown rows first and the editors' texts after them. With four rows, index 4 + r
    // is therefore the editor's text of row r, as in the checks below.
    auto everything = [&view] {
        QList<QStringList> all = view.rows();
        for (int r = 0; r < view.model()->rowCount(); ++r) {
            QStringList edits;
            for (int c = 0; c < view.model()->columnCount(); ++c)
                edits << view.model()->index(r, c).data(Qt::EditRole).toString();
            all << edits;
        }
        return all;
    };
    const QList<QStringList> metric = everything();
    QCOMPARE(view.text(0, SparColumn::Length), QStringLiteral("426.8"));
    QCOMPARE(view.text(0, SparColumn::Wall), QStringLiteral("12.7"));
    view.clickUnits();
    const QList<QStringList> imperial = everything();
    QCOMPARE(imperial[0].mid(0, 5), QStringList({"Gaff", "168.0", "", Stiffness, "0.500"}));
    QCOMPARE(imperial[4 + 0].value(1), QStringLiteral("168.04"));
    // Typed as 333.3 cm: 333.3 / 2.54 = 131.2205, so the editor keeps four decimals where the cell
    // shows one.
    QCOMPARE(imperial[4 + 2].value(1), QStringLiteral("131.2205"));
    QCOMPARE(imperial[3].value(1), QStringLiteral("two metres"));
    // Every trip is compared with the first pair of snapshots, not with the trip before, so a
    // small rounding drift cannot pass by growing step by step.
    for (int trip = 0; trip < 10; ++trip) {
        view.clickUnits();
        QCOMPARE(everything(), metric);
        view.clickUnits();
        QCOMPARE(everything(), imperial);
    }
    // Confirming an editor's text unchanged keeps the cell as typed.
    view.clickUnits();
    view.typeCell(0, SparColumn::Length, view.cell(0, SparColumn::Length).data(Qt::EditRole).toString());
    view.clickUnits();
    QCOMPARE(everything(), imperial);
}

// The weight is for the mast window's wood, its density from brastow's
// wood table; the diameters are the rules' own.
void SparsWindowTest::weightFollowsTheWood()
{
    WindowFixture f;
    f.setThroughControls(SitkaSettings);
    SparsView view(f);
    view.enter(SparEntry{"Gaff", "168", "", "Solid", ""}, false);
    QCOMPARE(view.results(0), QStringList({"3.360", "19.81", "78.8"}));
    QVERIFY(
        view.control<QLabel>("lblSparsSource")->text().contains(QStringLiteral("Sitka Spruce, 27 lb per cubic foot")));
    testsupport::chooseByKeys(testsupport::control<QComboBox>(&f.window, "cboWoodType"), 0);
    // Only the weight changes, in the ratio of the densities: 19.81 x 34 / 27 = 24.95.
    QCOMPARE(view.results(0), QStringList({"3.360", "24.95", "78.8"}));
    QVERIFY(
        view.control<QLabel>("lblSparsSource")->text().contains(QStringLiteral("Douglas Fir, 34 lb per cubic foot")));

    // The README's picture: MAST_SPARS_SCREENSHOT=<path.png>.
    if (const QString path = qEnvironmentVariable("MAST_SPARS_SCREENSHOT"); !path.isEmpty()) {
        // The wood is chosen again because the check above left Douglas Fir selected.
        testsupport::chooseByKeys(testsupport::control<QComboBox>(&f.window, "cboWoodType"), 3);
        view.enter(SparEntry{"Gaff", "168", "", Stiffness, "0.5"}, false);
        view.enter(SparEntry{"Boom (Skene)", "120", "", "Solid", ""}, false);
        view.enter(SparEntry{"Bowsprit", "60", "Heavy", "Solid", ""}, false);
        view.choose(1);
        QVERIFY(view.window->grab().save(path));
    }
}

// Fills the table to its limit and empties it again, watching the buttons at both ends.
void SparsWindowTest::addAndRemoveRows()
{
    WindowFixture f;
    SparsView view(f);
    for (int i = 0; i < spars::MaxSparRows; ++i)
        view.click("btnAddSpar");
    QCOMPARE(view.model()->rowCount(), spars::MaxSparRows);
    QVERIFY(!view.control<QPushButton>("btnAddSpar")->isEnabled());
    // The length marks row 4. After row 3 is removed the mark must stand in row 3, which shows
    // that the chosen row went and not the last one.
    view.setCell(4, SparColumn::Length, QStringLiteral("55"));
    view.choose(3);
    view.click("btnRemoveSpar");
    QCOMPARE(view.model()->rowCount(), spars::MaxSparRows - 1);
    QCOMPARE(view.text(3, SparColumn::Length), QStringLiteral("55.0"));
    QVERIFY(view.control<QPushButton>("btnAddSpar")->isEnabled());
    // No row is chosen again inside the loop, so it ends only if Remove keeps working after each
    // removal.
    while (view.model()->rowCount() > 0)
        view.click("btnRemoveSpar");
    QVERIFY(!view.control<QPushButton>("btnRemoveSpar")->isEnabled());
    QVERIFY(view.control<QLabel>("lblSparsProblem")->text().isEmpty());
}

// The rows are kept as typed, in the unit typed, and come back after the
// program ends and starts again, with their figures.
void SparsWindowTest::rowsSurviveARestart()
{
    // Declared before both windows, so it outlives them and the second reads what the first
    // stored. The first window is in a block of its own because it must be gone before the
    // restart.
    testsupport::SettingsSandbox sandbox;
    QList<QStringList> shown;
    {
        WindowFixture f;
        f.setThroughControls(SitkaSettings);
        SparsView view(f);
        view.enter(SparEntry{"Gaff", "168.0", "", Stiffness, "0.500"}, true);
        view.clickUnits();
        // 152.4 cm is 60 in, so back in inches this row must show the heavy bowsprit's published
        // figures.
        view.enter(SparEntry{"Bowsprit", "152.4", "Heavy", "Solid", ""}, false);
        view.enter(SparEntry{"Topmast", "", "", "Solid", ""}, false);
        view.clickUnits();
        shown = view.rows();
        QCOMPARE(shown[0].mid(5), QStringList({"3.644", "11.59", "80.3"}));
        QCOMPARE(shown[1].mid(5), QStringList({"2.400", "3.16", "26.8"}));
    }
    sandbox.restart();
    WindowFixture f;
    // The wood and units are set again before comparing, since the weights and the shown numbers
    // depend on them.
    f.setThroughControls(SitkaSettings);
    SparsView view(f);
    QCOMPARE(view.rows(), shown);
    view.clickUnits();
    QCOMPARE(view.text(1, SparColumn::Length), QStringLiteral("152.4"));
    QCOMPARE(view.cell(1, SparColumn::Length).data(Qt::EditRole).toString(), QStringLiteral("152.4"));
    QCOMPARE(view.cell(0, SparColumn::Wall).data(Qt::EditRole).toString(), QStringLiteral("12.7"));
}

// A plan file puts back the window's inputs as one set: the rows show at
// once, and a set that does not fit is refused.
void SparsWindowTest::rowsReplacedAsOneSet()
{
    testsupport::SettingsSandbox sandbox;
    WindowFixture f;
    f.setThroughControls(SitkaSettings);
    SparsView view(f);
    view.enter(SparEntry{"Gaff", "168", "", "Solid", ""}, false);
    // Opens the stored group under the window's own name, so the test can replace the rows from
    // outside while the window is open.
    const platform::InputSettings settings(QStringLiteral("frmSpars"));
    const platform::StoredGroup kept = settings.values();
    // The row is already stored although the window has not been closed.
    QVERIFY(kept.contains(QStringLiteral("spars")));
    platform::StoredGroup other;
    // A stored row has seven fields: kind, length and its unit, rule, construction, wall and its
    // unit. The rule is given even for kinds that take none.
    other[QStringLiteral("spars")] =
        QList<QStringList>{{"Boom (Skene)", "120", "in", "Light", "Solid", "", "in"},
                           {"Sprit or sprit boom", "144", "in", "Light", "Solid", "", "in"}};
    // setValues returns the names of the settings it refused, so an empty list means that all were
    // taken.
    QVERIFY(settings.setValues(other).isEmpty());
    QCOMPARE(view.model()->rowCount(), 2);
    QCOMPARE(view.results(0), QStringList({"1.800", "3.73", "60.3"}));
    QCOMPARE(view.results(1).value(0), QStringLiteral("1.872"));
    platform::StoredGroup tooWide;
    // An eighth field makes the row too wide. The set holds one row, so the count of two below
    // shows that the earlier rows stayed.
    tooWide[QStringLiteral("spars")] = QList<QStringList>{{"Gaff", "1", "in", "Light", "Solid", "", "in", "x"}};
    QCOMPARE(settings.setValues(tooWide), QStringList({"spars"}));
    QCOMPARE(view.model()->rowCount(), 2);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included after it.
MAST_TEST_MAIN(SparsWindowTest)
#include "tst_spars_window.moc"
