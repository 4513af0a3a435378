// The strength check window of the Plan menu on the real mast window: the
// worked examples typed into its boxes, its warnings and unset states, the
// units there and back, Open, the inputs kept between runs, the keyboard.
#include "WindowFixture.h"

#include "platform/ui/CheckBox.h"
#include "tests/support/PdfText.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/StrengthView.h"
#include "tests/support/StrengthWarnings.h"
#include "tests/support/TestMain.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMenuBar>
#include <QLineEdit>
#include <QRegularExpression>

using namespace brastow;
using namespace brastow::test;
using testsupport::labelLine;
using testsupport::StrengthView;

namespace {

using Typed = testsupport::TypedInputs;

// S 100, L 240, T 180, F 0, Inshore Cruiser, Sitka Spruce, Normal Wall.
constexpr MastSettings Example1{240, 180, 0, 100, 0, 0, 0, 1, 3, 2};
// S 300, L 360, T 300, F 60, masthead jib, Moderate Cruiser, Sitka Spruce.
constexpr MastSettings Example3{360, 300, 60, 300, 0, 0, 1, 1, 3, 3};

// The order is part of the tests. The first three labels need no sail heights, so mid(3) gives the
// results that go unset when the tack or head is out of order.
const QStringList BendingLabels{"lblRM30", "lblRMMax", "lblPartnersDiameter", "lblStress30",      "lblStressMax",
                                "lblSF30", "lblSFMax", "lblDeflectionCE",     "lblDeflectionHead"};
const QStringList StayedLabels{"lblCompression", "lblCompressionWithStays", "lblCrushingSolid", "lblCrushingHollow"};
const QStringList ShareLabels{"lblWeightShareUnstayed", "lblWeightShareStayed", "lblWeightShareHollow"};
// The expected texts of workedExamples are matched to these 16 names by position: 0 to 8 bending,
// 9 to 12 stayed, 13 to 15 weight shares. Inserting a name shifts the expectations after it. The
// three parts must be defined above this line, as they are joined when the program starts.
const QStringList AllLabels = BendingLabels + StayedLabels + ShareLabels;

// Some rows of workedExamples_data change entries by index: 0 is the displacement, 1 and 2 the two
// righting arms, 6 the chainplate offset. Keep that order when adding a box.
const Typed Example1Inputs{{"spnDisplacement", "1543"}, {"spnGZ30", "9.0"},        {"spnGZMax", "16.0"},
                           {"spnPartners", "24.0"},     {"spnTack", "54.0"},       {"spnHead", "232.0"},
                           {"spnChainplate", "24.0"},   {"spnSpreaders", "120.0"}, {"spnHounds", "240.0"}};
// The largest righting arm is typed as 0, which the box shows as "estimate", so this boat also
// covers the estimated largest moment.
const Typed Example3Inputs{{"spnDisplacement", "5500"}, {"spnGZ30", "12.0"},       {"spnGZMax", "0"},
                           {"spnPartners", "30.0"},     {"spnTack", "66.0"},       {"spnHead", "350.0"},
                           {"spnChainplate", "40.0"},   {"spnSpreaders", "180.0"}, {"spnHounds", "354.0"}};

void clickCheck(WindowFixture& f, const char* name)
{
    // The click is aimed 4 pixels in from the left edge at half height, because mouseClick without
    // a position would hit the middle of the widget.
    auto* box = testsupport::control<platform::CheckBox>(&f.window, name);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
}

void clickUnits(WindowFixture& f) { clickCheck(f, "chkUnits"); }

} // namespace

// Slots ending in _data supply the rows for the slot of the same name, and init() and cleanup()
// run around every row. Each test builds its own WindowFixture, so no test depends on the order in
// which they run.
class StrengthWindowTest : public QObject {
    Q_OBJECT
private slots:
    void planMenuOpensOneWindow();
    void startsWithDefaultsAndNothingSet();
    void workedExamples_data();
    void workedExamples();
    void bendingRowsOfTheFirstExample();
    void inputsThatCannotBeUsed_data();
    void inputsThatCannotBeUsed();
    void gaffClickChoosesTheLuffLoad();
    void heightsFollowTheMast();
    void anotherDesignGivesItsOwnFigures_data();
    void anotherDesignGivesItsOwnFigures();
    void typingReplacesNotSet();
    void unitsThereAndBackTenTimes();
    void followsAnOpenThatStops();
    void inputsAreKeptBetweenRuns();
    void reportHoldsTheFigures();
    void printGoesToThePrinterOfPrintSetup();
    void tabReachesEveryControl();

    // Each test starts from no kept inputs.
    void init() { settings_ = std::make_unique<testsupport::SettingsSandbox>(); }
    void cleanup() { settings_.reset(); }

private:
    // One sandbox lasts for a whole test, so two fixtures built one after the other in a test see
    // the same kept inputs, as after a restart. A test that needs two unrelated windows has to
    // replace it between them.
    std::unique_ptr<testsupport::SettingsSandbox> settings_;
};

void StrengthWindowTest::planMenuOpensOneWindow()
{
    WindowFixture f;
    const QList<QAction*> items = f.window.menuBar()->actions().value(1)->menu()->actions();
    // The plan windows, then below a separator the plan file's two items.
    QCOMPARE(items.size(), 7);
    // A menu's actions() counts separators as well, so the seven are four windows, one separator
    // and two file items.
    QCOMPARE(items[0]->objectName(), QStringLiteral("mnuStationTable"));
    QCOMPARE(items[1]->objectName(), QStringLiteral("mnuStrengthCheck"));
    QCOMPARE(items[1]->text(), QStringLiteral("Strength &Check..."));

    // Taken before the strength window exists, so that the comparison after it closes shows that
    // typing there changed no text of the main window.
    const QString texts = f.allTexts();
    StrengthView view(f.window);
    QVERIFY(view.window);
    // The window is a child of the main window, which is how findChildren finds it below, and is
    // still a top-level window of its own.
    QVERIFY(view.window->isWindow());
    QVERIFY(view.window->isVisible());
    QCOMPARE(view.window->windowTitle(), QStringLiteral("Strength Check"));
    QCOMPARE(view.control<QPushButton>("btnExportPdf")->text(), QStringLiteral("Export PDF..."));
    QCOMPARE(view.control<QPushButton>("btnPrint")->text(), QStringLiteral("Print..."));

    view.type("spnDisplacement", QStringLiteral("1543"));
    view.window->close();
    QCOMPARE(f.allTexts(), texts);
    // Choosing the item again must bring back the same window: the typed 1543 is still in its box,
    // and only one frmStrength exists under the main window.
    f.choose("mnuStrengthCheck");
    QVERIFY(view.window->isVisible());
    QCOMPARE(view.control<QDoubleSpinBox>("spnDisplacement")->value(), 1543.0);
    QCOMPARE(f.window.findChildren<QWidget*>(QStringLiteral("frmStrength")).size(), 1);
}

// A 240 in mast: the heights' shares of the length; nothing is checked until
// the boat is entered.
void StrengthWindowTest::startsWithDefaultsAndNothingSet()
{
    WindowFixture f;
    // The mast is set before the view is opened, so the heights below are shares of 240 in and not
    // of the start-up mast.
    f.setThroughControls(Example1);
    StrengthView view(f.window);
    struct Box {
        const char* name;
        double value, maximum;
        int decimals;
        const char* special;
    };
    // The heights reach the largest mast, 10000 in, so a height kept from a
    // longer mast is never cut off.
    for (const Box& b : {Box{"spnDisplacement", 0, 1000000, 0, "not set"}, Box{"spnGZ30", 0, 200, 1, "not set"},
                         Box{"spnGZMax", 0, 200, 1, "estimate"}, Box{"spnPartners", 24, 10000, 1, ""},
                         Box{"spnTack", 48, 10000, 1, ""}, Box{"spnHead", 228, 10000, 1, ""},
                         Box{"spnChainplate", 0, 400, 1, "not set"}, Box{"spnSpreaders", 120, 10000, 1, "none"},
                         Box{"spnHounds", 240, 10000, 1, ""}}) {
        auto* box = view.control<QDoubleSpinBox>(b.name);
        QCOMPARE(box->value(), b.value);
        QCOMPARE(box->minimum(), 0.0);
        QCOMPARE(box->maximum(), b.maximum);
        QCOMPARE(box->decimals(), b.decimals);
        // A spin box shows its special text in place of the number when its value is the minimum.
        // With every minimum at 0, a zero therefore reads as "not set", "estimate" or "none".
        QCOMPARE(box->specialValueText(), QString::fromLatin1(b.special));
    }
    QCOMPARE(view.control<QDoubleSpinBox>("spnDisplacement")->text(), QStringLiteral("not set"));
    auto* stepping = view.control<QComboBox>("cboStepping");
    QCOMPARE(stepping->count(), 2);
    QCOMPARE(stepping->itemText(0), QStringLiteral("Stepped on deck"));
    QCOMPARE(stepping->itemText(1), QStringLiteral("Stepped on the keel"));
    QCOMPARE(stepping->currentIndex(), 0);

    for (const QString& name : AllLabels)
        QCOMPARE(view.label(qPrintable(name)), QStringLiteral("–"));
    // The whole list is compared, so this is the only warning shown: without a boat, the missing
    // chainplate offset is not yet reported.
    QCOMPARE(view.warnings(), QStringList{"Enter the boat's displacement and its righting arm at 30° of heel."});
    QVERIFY(view.label("lblWoodValues").contains(QStringLiteral("FPL-GTR-190")));
    QVERIFY(view.label("lblWoodValues").startsWith(QStringLiteral("Sitka Spruce: modulus of rupture 7480 psi")));
    QCOMPARE(view.label("lblFixedLine"),
             QStringLiteral("A check against published rules of thumb for clear, straight-grained wood. "
                            "Have a mast for a real boat reviewed by a designer."));
    QCOMPARE(view.label("lblForeAndAft"),
             QStringLiteral("Fore-and-aft support is not checked: a stayed mast needs double lowers, a babystay, an "
                            "inner forestay or running backstays to hold it fore and aft."));

    // The GZ alone is not enough.
    view.type("spnDisplacement", QStringLiteral("1543"));
    // The moment is the product of displacement and arm, so it stays unset while either is
    // missing.
    QCOMPARE(view.label("lblRM30"), QStringLiteral("–"));
    QCOMPARE(view.warnings(), QStringList{"Enter the boat's displacement and its righting arm at 30° of heel."});
    // Without the chainplate offset the stayed results are not set.
    view.type("spnGZ30", QStringLiteral("9"));
    // 1543 lb × 9 in / 12 = 1157.25 ft·lbf, shown without decimals.
    QCOMPARE(view.label("lblRM30"), QStringLiteral("1157"));
    for (const QString& name : StayedLabels)
        QCOMPARE(view.label(qPrintable(name)), QStringLiteral("–"));
    // Without the offset there is no compression to compare with, so the table may be empty or
    // show a dash as the critical load of its first row; either passes.
    QVERIFY(view.rows("tblBuckling").isEmpty() || view.rows("tblBuckling").first().value(3) == QStringLiteral("–"));
}

void StrengthWindowTest::workedExamples_data()
{
    // Each row streams its values in the order of these columns, while workedExamples fetches them
    // by name. A new column needs a value in every row.
    QTest::addColumn<MastSettings>("design");
    QTest::addColumn<Typed>("inputs");
    QTest::addColumn<Typed>("chosen"); // list and index
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<QStringList>>("buckling");
    QTest::addColumn<QStringList>("warnings");

    // The bending warnings name the mast and the diameter that reaches the target.
    const QString below25 = testsupport::brastowBelow25();
    // The warning for the largest moment takes the needed diameter as text. Stress falls with the
    // cube of the diameter, so a 3.500 in mast at 1.28 needs 3.5 × (1.8 / 1.2756)^(1/3) = 3.926 in
    // to reach 1.8.
    const auto below18 = testsupport::brastowBelow18;
    const QStringList& weakPanels = testsupport::BrastowWeakPanels;
    const QString estimated =
        QStringLiteral("The largest righting moment is estimated as 1.5 times the moment at 30°.");
    // The spreaders at 120 in split each stayed mast into two panels. The last column is the
    // critical load over the 868 lbf of compression: 1748 / 868 = 2.01 and 1152 / 868 = 1.33.
    const QList<QStringList> example1Panels{{"Solid stayed", "0.0", "120.0", "1748", "2.01"},
                                            {"Solid stayed", "120.0", "240.0", "1152", "1.33"},
                                            {"Hollow stayed", "0.0", "120.0", "1780", "2.05"},
                                            {"Hollow stayed", "120.0", "240.0", "1173", "1.35"}};
    // The safety factors are the modulus of rupture over the stress: 7480 / 3298 = 2.27 and 7480 /
    // 5864 = 1.28. The compression is 1.5 × 1157.25 × 12 / 24 = 868 lbf, and 1.85 times that gives
    // the 1606 with stays.
    QTest::newRow("first example, 5 % exclusion strength")
        << Example1 << Example1Inputs << Typed{}
        << QStringList{"1157",  "2057", "3.500", "3298",  "5864", "2.27", "1.28", "3.27",
                       "11.42", "868",  "1606",  "11.13", "7.71", "2.1",  "1.0",  "0.7"}
        << example1Panels << QStringList{below25, below18("3.926 in")} + weakPanels;
    // The strength basis changes the bending and crushing factors and leaves loads, stresses,
    // deflections and panels alone. At 3.08 the factor at 30° is no longer below 2.5, so that
    // warning goes, and the mast needs only 3.546 in to reach 1.8.
    QTest::newRow("first example, mean strength")
        << Example1 << Example1Inputs << Typed{{"cboStrengthBasis", "1"}}
        << QStringList{"1157",  "2057", "3.500", "3298",  "5864",  "3.08", "1.73", "3.27",
                       "11.42", "868",  "1606",  "15.81", "10.95", "2.1",  "1.0",  "0.7"}
        << example1Panels << QStringList{below18("3.546 in")} + weakPanels;
    // The luff load changes only the two deflections among these labels, from 3.27 and 11.42 to
    // 5.83 and 13.94. The moment at the partners comes from the boat, so the stresses and factors
    // there stay as they were.
    QTest::newRow("first example, uniform luff load")
        << Example1 << Example1Inputs << Typed{{"cboLuffLoad", "1"}}
        << QStringList{"1157",  "2057", "3.500", "3298",  "5864", "2.27", "1.28", "5.83",
                       "13.94", "868",  "1606",  "11.13", "7.71", "2.1",  "1.0",  "0.7"}
        << example1Panels << QStringList{below25, below18("3.926 in")} + weakPanels;

    // A warning agrees with the figure shown: 2.50 is not below 2.5, a share
    // shown as 3.0 is not above 3 %.
    Typed atTarget = Example1Inputs;
    // A heavier boat raises the moment in proportion: 1901 × 9 / 12 = 1426 ft·lbf, which brings
    // the mean strength factor at 30° from 3.08 down to the target, shown as 2.50.
    atTarget[0].second = QStringLiteral("1901");
    QTest::newRow("first example at 1901 lb, mean strength")
        << Example1 << atTarget << Typed{{"cboStrengthBasis", "1"}}
        << QStringList{"1426", "2535", "", "", "", "2.50", "1.41"} << QList<QStringList>{}
        << QStringList{below18("3.801 in")} + weakPanels;
    Typed lightShare = Example1Inputs;
    // The lighter boat raises the mast's share of the displacement from 2.1 % to about 3 %. The
    // short righting arms and the wide chainplates keep the loads low, so no other warning appears
    // and the expected list can be empty.
    lightShare[0].second = QStringLiteral("1095");
    lightShare[1].second = QStringLiteral("4.0");
    lightShare[2].second = QStringLiteral("5.0");
    lightShare[6].second = QStringLiteral("40.0");
    // Thirteen empty texts lead to position 13 of AllLabels, the share of the solid unstayed mast.
    QTest::newRow("a weight share shown as 3.0")
        << Example1 << lightShare << Typed{} << QStringList{"", "", "", "", "", "", "", "", "", "", "", "", "", "3.0"}
        << QList<QStringList>{} << QStringList{};

    MastSettings metric = Example1;
    // With metric units set, the boxes take kilograms and centimetres. The typed values are
    // rounded, so the figures differ a little from the first example: 700 kg × 9.80665 × 0.23 m =
    // 1579 N·m, where 1157 ft·lbf would be 1569. Diameters and deflections are in millimetres,
    // stresses in MPa, and loads in newtons.
    metric[LineUnits] = 1;
    QTest::newRow("first design in metric, mean strength")
        << metric << Typed{{"spnDisplacement", "700.0"}, {"spnGZ30", "23.0"},       {"spnGZMax", "40.0"},
                           {"spnPartners", "61.0"},      {"spnTack", "137.0"},      {"spnHead", "589.0"},
                           {"spnChainplate", "70.0"},    {"spnSpreaders", "305.0"}, {"spnHounds", "609.6"}}
        << Typed{{"cboStrengthBasis", "1"}}
        << QStringList{"1579", "2746", "88.9", "22.88", "39.80", "3.06", "1.76", "83.5", "291.7", "3383", "6259"}
        << QList<QStringList>{{"Solid stayed", "0.0", "305.0", "7767", "2.30"},
                              {"Solid stayed", "305.0", "609.6", "5127", "1.52"},
                              {"Hollow stayed", "0.0", "305.0", "7909", "2.34"},
                              {"Hollow stayed", "305.0", "609.6", "5221", "1.54"}}
        << QStringList{below18("89.6 mm")} + weakPanels;

    const QString unstayedHeavy = QStringLiteral("The solid unstayed mast weighs more than 3 % of the displacement.");
    // The arm of 12 in gives 5500 × 12 / 12 = 5500 ft·lbf, and the estimate 1.5 × 5500 = 8250. The
    // factor at the largest moment is therefore the one at 30° divided by 1.5, 2.00 against 3.00.
    // The unstayed mast's share of 3.7 % brings the second warning.
    QTest::newRow("third example on deck")
        << Example3 << Example3Inputs << Typed{}
        << QStringList{"5500", "8250", "6.462", "",     "",     "3.00", "2.00", "2.32",
                       "8.45", "2475", "4579",  "8.91", "6.17", "3.7",  "1.4",  "1.0"}
        << QList<QStringList>{{"Solid stayed", "0.0", "180.0", "7466", "3.02"},
                              {"Solid stayed", "180.0", "354.0", "8102", "3.27"},
                              {"Hollow stayed", "0.0", "180.0", "7602", "3.07"},
                              {"Hollow stayed", "180.0", "354.0", "8249", "3.33"}}
        << QStringList{estimated, unstayedHeavy};
    // Stepping on the keel changes only the lower panel: it starts at the partners, 30 in up, and
    // not at the foot, so it is 150 in long in place of 180 and carries 11128 lbf in place of
    // 7466. The labels and the upper panels are those of the row above.
    QTest::newRow("third example on the keel")
        << Example3 << Example3Inputs << Typed{{"cboStepping", "1"}}
        << QStringList{"5500", "8250", "6.462", "",     "",     "3.00", "2.00", "2.32",
                       "8.45", "2475", "4579",  "8.91", "6.17", "3.7",  "1.4",  "1.0"}
        << QList<QStringList>{{"Solid stayed", "30.0", "180.0", "11128", "4.50"},
                              {"Solid stayed", "180.0", "354.0", "8102", "3.27"},
                              {"Hollow stayed", "30.0", "180.0", "11331", "4.58"},
                              {"Hollow stayed", "180.0", "354.0", "8249", "3.33"}}
        << QStringList{estimated, unstayedHeavy};
    MastSettings fir = Example3;
    // The inputs are unchanged, so the moments and the compression stay at 5500, 8250 and 2475,
    // while the factors, the weight share and the critical loads follow the wood.
    fir[LineWoodType] = 0;
    QTest::newRow("third example in Douglas Fir, mean strength")
        << fir << Example3Inputs << Typed{{"cboStrengthBasis", "1"}}
        << QStringList{"5500", "8250", "", "", "", "4.95", "3.30", "", "", "2475", "", "", "", "4.7", "", ""}
        << QList<QStringList>{{"Hollow stayed", "0.0", "180.0", "9432", "3.81"}}
        << QStringList{estimated, unstayedHeavy};
}

// Every figure of the worked examples as the window shows it, typed into its
// boxes and chosen from its lists by keys; an empty expected text is not
// checked in that row.
void StrengthWindowTest::workedExamples()
{
    QFETCH(MastSettings, design);
    QFETCH(Typed, inputs);
    QFETCH(Typed, chosen);
    QFETCH(QStringList, labels);
    QFETCH(QList<QStringList>, buckling);
    QFETCH(QStringList, warnings);
    WindowFixture f;
    f.setThroughControls(design);
    StrengthView view(f.window);
    view.typeAll(inputs);
    // The lists are chosen after the boxes are filled. Each entry holds the list's name and the
    // index as text, and an empty list leaves the defaults in place.
    for (const auto& [list, index] : chosen)
        view.choose(qPrintable(list), index.toInt());

    QStringList shown;
    QStringList expected;
    // Only as many labels are looked at as the row gives, so a short row leaves the rest
    // unchecked. Both sides carry the label's name, so a mismatch tells which figure is wrong.
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (labels[i].isEmpty())
            continue;
        shown << view.labels({AllLabels[i]});
        expected << labelLine({AllLabels[i]}, {labels[i]});
    }
    QCOMPARE(shown, expected);
    const QList<QStringList> rows = view.rows("tblBuckling");
    // Each expected panel must be somewhere in the table, but further rows are allowed. That is
    // why the Douglas Fir row can name one panel and others none.
    for (const QStringList& row : buckling)
        QVERIFY2(rows.contains(row), qPrintable(row.join(QLatin1Char(' '))));
    // The warnings must match completely and in order, so one too many fails as well.
    QCOMPARE(view.warnings(), warnings);
}

void StrengthWindowTest::bendingRowsOfTheFirstExample()
{
    WindowFixture f;
    f.setThroughControls(Example1);
    StrengthView view(f.window);
    view.typeAll(Example1Inputs);
    QCOMPARE(view.header("tblBending"),
             (QStringList{"Height (in)", "Diameter (in)", "Moment at 30° (ft·lbf)", "Stress at 30° (psi)", "SF at 30°",
                          "SF at maximum"}));
    const QList<QStringList> rows = view.rows("tblBending");
    // The stations divide the 216 in from partners to masthead into ten steps of 21.6 in, which
    // puts the second row at 45.6. The taper start at 180 in falls between two stations and gets a
    // row of its own.
    QCOMPARE(rows.size(), 12); // eleven stations and the masthead taper start
    QCOMPARE(rows.first(), (QStringList{"24.0", "3.500", "1157", "3298", "2.27", "1.28"}));
    QCOMPARE(rows[1], (QStringList{"45.6", "3.500", "877", "2501", "2.99", "1.68"}));
    // Near the masthead the stress is small and the factor large: 7480 / 55 is 136, which is shown
    // as "> 100".
    QVERIFY(rows.contains(QStringList{"180.0", "3.500", "19", "55", "> 100", "77.04"}));
    // No moment is left at the masthead, so a factor would divide by zero; the table shows dashes
    // in both columns.
    QCOMPARE(rows.last(), (QStringList{"240.0", "2.100", "0", "0", "–", "–"}));
    QCOMPARE(view.header("tblBuckling"),
             (QStringList{"Mast", "From (in)", "To (in)", "Critical load (lbf)", "Safety factor"}));

    clickUnits(f);
    QCOMPARE(view.header("tblBending").value(2), QStringLiteral("Moment at 30° (N·m)"));
    QCOMPARE(view.header("tblBending").value(3), QStringLiteral("Stress at 30° (MPa)"));
    // The kept inches give the same safety factors in either unit.
    QCOMPARE(view.rows("tblBending").first().mid(4), (QStringList{"2.27", "1.28"}));
    // 24 in is 60.96 cm, shown at the box's one decimal.
    QCOMPARE(view.control<QDoubleSpinBox>("spnPartners")->value(), 61.0);
    // Back to inches first, since the row compared next is given in inches and ft·lbf.
    clickUnits(f);

    // The uniform luff load of a gaff sail bends more above the partners.
    view.choose("cboLuffLoad", 1);
    // The second row is compared because the first, at the partners, is the same for either load.
    // Here the stress rises from 2501 to 2700 psi, and 7480 / 2700 = 2.77.
    QCOMPARE(view.rows("tblBending")[1], (QStringList{"45.6", "3.500", "947", "2700", "2.77", "1.56"}));
}

void StrengthWindowTest::inputsThatCannotBeUsed_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("unset");
    // The limits are strict: a tack level with the partners at 24.0 is already out of order, as is
    // a head level with the tack at 54.0 in the next row. The moments and the partners diameter do
    // not depend on these heights and are not expected to go blank.
    QTest::newRow("tack at the partners")
        << Typed{{"spnTack", "24.0"}} << QStringLiteral("The tack must lie above the partners.")
        << BendingLabels.mid(3);
    QTest::newRow("head at the tack") << Typed{{"spnHead", "54.0"}}
                                      << QStringLiteral("The head must lie above the tack.") << BendingLabels.mid(3);
    QTest::newRow("hounds at the spreaders")
        << Typed{{"spnHounds", "120.0"}} << QStringLiteral("The spreaders must lie between the foot and the hounds.")
        << QStringList{};
    QTest::newRow("chainplate not set") << Typed{{"spnChainplate", "0"}}
                                        << QStringLiteral("Enter the chainplate offset to check the stayed masts.")
                                        << StayedLabels;
    // Spreaders at 0 mean none, so the spreader rule does not apply and the hounds at the foot are
    // reported themselves.
    QTest::newRow("hounds at the foot") << Typed{{"spnSpreaders", "0"}, {"spnHounds", "0"}}
                                        << QStringLiteral("The hounds must lie above the foot.") << QStringList{};
}

// An input out of order names itself; the results that need it show "–",
// and nothing anywhere reads as an infinity or not a number.
void StrengthWindowTest::inputsThatCannotBeUsed()
{
    QFETCH(Typed, typed);
    QFETCH(QString, warning);
    QFETCH(QStringList, unset);
    WindowFixture f;
    f.setThroughControls(Example1);
    StrengthView view(f.window);
    view.typeAll(Example1Inputs);
    // Typed over a complete, usable set, so that only the inputs named in the row are at fault.
    view.typeAll(typed);
    if (!warning.isEmpty())
        QVERIFY2(view.warnings().contains(warning), qPrintable(view.warnings().join(QLatin1Char('|'))));
    // Spreaders that cannot be used give no panel.
    if (warning.contains(QLatin1String("spreaders")))
        QVERIFY(view.rows("tblBuckling").isEmpty());
    for (const QString& name : unset)
        QCOMPARE(view.labels({name}), labelLine({name}, {QStringLiteral("–")}));
    QStringList everything;
    for (const QString& name : AllLabels)
        everything << view.label(qPrintable(name));
    for (const QStringList& row : view.rows("tblBending") + view.rows("tblBuckling"))
        everything << row;
    // Every label and every cell of both tables is searched, since a zero length or offset could
    // reach a division anywhere.
    for (const QString& text : everything) {
        QVERIFY2(!text.contains(QLatin1String("inf"), Qt::CaseInsensitive), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("nan"), Qt::CaseInsensitive), qPrintable(text));
    }
}

// Only the user's click on chkRig chooses the luff load; the user may then
// choose otherwise, and a file or a restart leaves both as they were.
void StrengthWindowTest::gaffClickChoosesTheLuffLoad()
{
    {
        WindowFixture f;
        f.setThroughControls(Example1);
        StrengthView view(f.window);
        view.typeAll(Example1Inputs);
        auto* luff = view.control<QComboBox>("cboLuffLoad");
        QCOMPARE(luff->currentIndex(), 0);
        QCOMPARE(luff->itemText(0), QStringLiteral("Triangular (jib-headed sail)"));
        QCOMPARE(luff->itemText(1), QStringLiteral("Uniform (gaff, lug or gunter sail)"));
        // The first click ticks the box and moves the list to the uniform load. The user's own
        // choice afterwards stands, and unticking does not move it either. Only the next tick sets
        // it to uniform again.
        clickCheck(f, "chkRig");
        QCOMPARE(luff->currentIndex(), 1);
        view.choose("cboLuffLoad", 0);
        QCOMPARE(luff->currentIndex(), 0);
        clickCheck(f, "chkRig");
        QCOMPARE(luff->currentIndex(), 0);
        clickCheck(f, "chkRig");
        QCOMPARE(luff->currentIndex(), 1);
        // A file whose rig is not gaff unticks the box and leaves the load.
        f.open(f.write(QStringLiteral("jib.mst"), mastLines({"240", "180", "0", "100", "0", "0", "0", "1", "3", "2"})));
        QCOMPARE(f.settings()[LineRig], 0);
        QCOMPARE(luff->currentIndex(), 1);
        // With a gaff design's diameters and the jib-headed sail's load the
        // deflection is the first example's.
        view.choose("cboLuffLoad", 0);
        // The same two figures as in the first worked example, 11.42 for the triangular load and
        // 13.94 for the uniform one. The last choice made here, 1, is the one the second window
        // must find.
        QCOMPARE(view.label("lblDeflectionHead"), QStringLiteral("11.42"));
        view.choose("cboLuffLoad", 1);
        QCOMPARE(view.label("lblDeflectionHead"), QStringLiteral("13.94"));
    }
    WindowFixture f;
    StrengthView view(f.window);
    QCOMPARE(view.control<QComboBox>("cboLuffLoad")->currentIndex(), 1);
}

namespace {

// The five boxes that follow the mast, in the order used by the expected lists below. Their
// displayed text is compared, so the number of decimals counts too.
QStringList heights(const StrengthView& view)
{
    QStringList texts;
    for (const char* name : {"spnPartners", "spnTack", "spnHead", "spnSpreaders", "spnHounds"})
        texts << view.control<QDoubleSpinBox>(name)->text();
    return texts;
}

// Everything the window shows of the check.
QStringList shownFigures(const StrengthView& view)
{
    // Labels, table rows and warnings go into one list, so two windows can be compared in a single
    // step.
    QStringList all{view.labels(AllLabels)};
    for (const QStringList& row : view.rows("tblBending") + view.rows("tblBuckling"))
        all << row.join(QLatin1Char('|'));
    return all + view.warnings();
}

// brastow's start-up mast (48 in) and a 456 in design.
const QByteArray LongDesign = mastLines({"456", "300", "0", "250", "0", "0", "0", "1", "3", "2"});
// The five heights are left out on purpose: typing them would count as an edit and stop them from
// following the mast.
const Typed Boat{{"spnDisplacement", "5500"}, {"spnGZ30", "12.0"}, {"spnGZMax", "20.0"}, {"spnChainplate", "40.0"}};

} // namespace

// An unedited height is its share of the mast's length, whatever mast the
// window met first; an edited one keeps its value until the button puts all
// five back to following.
void StrengthWindowTest::heightsFollowTheMast()
{
    {
        WindowFixture f;
        StrengthView view(f.window);
        // The shares are 0.1, 0.2, 0.95, 0.5 and 1 of the length, in the order of heights(): a 48
        // in mast gives 4.8, 9.6, 45.6, 24.0 and 48.0.
        QCOMPARE(heights(view), (QStringList{"4.8", "9.6", "45.6", "24.0", "48.0"}));
        f.open(f.write(QStringLiteral("long.mst"), LongDesign));
        QCOMPARE(heights(view), (QStringList{"45.6", "91.2", "433.2", "228.0", "456.0"}));
        // Shares of a length that is no whole number of units: at the box's
        // decimals, not rounded to whole inches.
        f.setThroughControls({241, 180, 0, 100, 0, 0, 0, 1, 3, 2});
        // 241 × 0.95 is 228.95, which the box shows as 228.9; rounding to whole inches would give
        // 229.0.
        QCOMPARE(heights(view), (QStringList{"24.1", "48.2", "228.9", "120.5", "241.0"}));

        // From here on the head is an edited height and stays at 232.0 through each change of
        // mast, while the other four move.
        view.type("spnHead", QStringLiteral("232.0"));
        f.setThroughControls(Example1);
        QCOMPARE(heights(view), (QStringList{"24.0", "48.0", "232.0", "120.0", "240.0"}));
        // Without a boat nothing is checked, so the warning about the head could not appear.
        view.typeAll(Boat);
        // Shorter than the typed head: the head names itself.
        f.setThroughControls({200, 180, 0, 100, 0, 0, 0, 1, 3, 2});
        QCOMPARE(heights(view), (QStringList{"20.0", "40.0", "232.0", "100.0", "200.0"}));
        QVERIFY2(view.warnings().contains(QStringLiteral("The head is above the masthead.")),
                 qPrintable(view.warnings().join(QLatin1Char('|'))));
        QCOMPARE(view.label("lblSF30"), QStringLiteral("–"));
        f.setThroughControls(Example1);
    }
    // A restart: the edited head is kept, the others follow the mast they meet.
    WindowFixture f;
    StrengthView view(f.window);
    // The new window starts on the 48 in mast. The kept head of 232.0 is far above it and is still
    // shown unchanged, which the box's wide maximum allows.
    QCOMPARE(heights(view), (QStringList{"4.8", "9.6", "232.0", "24.0", "48.0"}));
    f.open(f.write(QStringLiteral("long.mst"), LongDesign));
    QCOMPARE(heights(view), (QStringList{"45.6", "91.2", "232.0", "228.0", "456.0"}));
    auto* reset = view.control<QPushButton>("btnResetHeights");
    QCOMPARE(reset->text(), QStringLiteral("Heights from the mast"));
    // The button forgets the edited head, which returns to 0.95 × 456 = 433.2. The change of mast
    // after it shows that the head follows again and was not merely set once.
    QTest::mouseClick(reset, Qt::LeftButton);
    QCOMPARE(heights(view), (QStringList{"45.6", "91.2", "433.2", "228.0", "456.0"}));
    f.setThroughControls(Example1);
    QCOMPARE(heights(view), (QStringList{"24.0", "48.0", "228.0", "120.0", "240.0"}));
}

void StrengthWindowTest::anotherDesignGivesItsOwnFigures_data()
{
    QTest::addColumn<QByteArray>("design");
    // One design much longer than the start-up mast, with its own diameters, and the design of the
    // first example.
    QTest::newRow("a 456 in design") << LongDesign;
    QTest::newRow("the first worked design") << mastLines({"240", "180", "0", "100", "0", "0", "0", "1", "3", "2"});
}

// The window opened on the start-up mast and then a design opened shows what
// a window opened on that design shows.
void StrengthWindowTest::anotherDesignGivesItsOwnFigures()
{
    QFETCH(QByteArray, design);
    WindowFixture first;
    StrengthView before(first.window);
    // The boat is typed while the start-up mast is still shown, so any figure not worked out again
    // when the file opens would differ from the second window.
    before.typeAll(Boat);
    first.open(first.write(QStringLiteral("design.mst"), design));

    // The first window's inputs would otherwise be found by the second. With a new sandbox, both
    // have had only Boat typed into them.
    settings_ = std::make_unique<testsupport::SettingsSandbox>();
    WindowFixture second;
    second.open(second.write(QStringLiteral("design.mst"), design));
    StrengthView after(second.window);
    after.typeAll(Boat);
    QCOMPARE(heights(before), heights(after));
    QCOMPARE(shownFigures(before), shownFigures(after));
    // Two windows that both show nothing would also be equal, so a real figure is asked for.
    QVERIFY(before.label("lblSF30") != QStringLiteral("–"));
}

// The first key typed into "not set" or "estimate" starts the number, by
// the keyboard's focus or a click; the window opens with its first box's
// text selected.
void StrengthWindowTest::typingReplacesNotSet()
{
    WindowFixture f;
    f.setThroughControls(Example1);
    StrengthView view(f.window);
    // Qt reports a focus widget only while one of the program's windows is active, so the test
    // waits for that before it asks.
    QApplication::setActiveWindow(view.window);
    QVERIFY(QTest::qWaitForWindowActive(view.window));
    auto* displacement = view.control<QDoubleSpinBox>("spnDisplacement");
    QCOMPARE(QApplication::focusWidget(), displacement);
    // The words are selected, so the first digit replaces them and is not added to "not set",
    // which would be no number.
    QCOMPARE(displacement->findChild<QLineEdit*>()->selectedText(), QStringLiteral("not set"));
    QTest::keyClicks(displacement, QStringLiteral("1543"));
    // Tab ends the entry and moves the focus on to the box for the arm at 30°, which is checked
    // next.
    QTest::keyClick(displacement, Qt::Key_Tab);
    QCOMPARE(displacement->value(), 1543.0);

    // Tab into GZ30, a click into the words of the chainplate and of the
    // largest GZ: each takes the first key.
    auto* gz30 = view.control<QDoubleSpinBox>("spnGZ30");
    QCOMPARE(QApplication::focusWidget(), gz30);
    QTest::keyClicks(gz30, QStringLiteral("9"));
    QTest::keyClick(gz30, Qt::Key_Return);
    QCOMPARE(gz30->value(), 9.0);
    for (const auto& [name, text] : {std::pair{"spnChainplate", "24"}, std::pair{"spnGZMax", "16"}}) {
        auto* box = view.control<QDoubleSpinBox>(name);
        QLineEdit* edit = box->findChild<QLineEdit*>();
        // The click lands near the right end of the field, at a place where a plain cursor would
        // stand after or inside the words.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
        QTest::keyClicks(box, QString::fromLatin1(text));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), QString::fromLatin1(text) + QStringLiteral(".0"));
    }
    // 1.5 × 1157.25 × 12 / 24 = 868, so the displacement, the arm at 30° and the chainplate offset
    // all arrived as numbers.
    QCOMPARE(view.label("lblCompression"), QStringLiteral("868"));
}

// Every input comes back exactly as typed however often the units switch.
void StrengthWindowTest::unitsThereAndBackTenTimes()
{
    WindowFixture f;
    f.setThroughControls(Example1);
    StrengthView view(f.window);
    // Tenths are used so that the values do not convert evenly. The 24.7 in of the partners are
    // 62.738 cm, shown as 62.7, which taken back would be 24.685 in.
    const Typed typed{{"spnDisplacement", "1543"}, {"spnGZ30", "9.3"},        {"spnGZMax", "16.1"},
                      {"spnPartners", "24.7"},     {"spnTack", "54.3"},       {"spnHead", "232.9"},
                      {"spnChainplate", "24.1"},   {"spnSpreaders", "120.3"}, {"spnHounds", "239.9"}};
    view.typeAll(typed);
    QStringList results;
    for (const QString& name : AllLabels)
        results << view.label(qPrintable(name));
    for (int round = 0; round < 10; ++round) {
        clickUnits(f);
        QCOMPARE(view.control<QDoubleSpinBox>("spnHead")->decimals(), 1);
        // The displacement has no decimals in pounds and one in kilograms.
        QCOMPARE(view.control<QDoubleSpinBox>("spnDisplacement")->decimals(), 1);
        clickUnits(f);
        for (const auto& [box, text] : typed)
            QCOMPARE(view.control<QDoubleSpinBox>(qPrintable(box))->text(), text);
    }
    QStringList after;
    for (const QString& name : AllLabels)
        after << view.label(qPrintable(name));
    // The labels must match as well, since an input that drifted by less than its last shown digit
    // could still change a result.
    QCOMPARE(after, results);

    // What is typed in centimetres comes back in centimetres.
    clickUnits(f);
    // 61.3 cm shows as 24.1 in, and 24.1 in converted back is 61.2 cm. The value only survives
    // because the switch does not start from the displayed text. Two clicks a round leave the
    // window in centimetres.
    view.type("spnPartners", QStringLiteral("61.3"));
    for (int round = 0; round < 10; ++round) {
        clickUnits(f);
        clickUnits(f);
    }
    QCOMPARE(view.control<QDoubleSpinBox>("spnPartners")->text(), QStringLiteral("61.3"));
}

// A file whose fifth line cannot be used stops there: the main window keeps
// the lines before it, and the strength window shows what a window opened on
// that main window shows.
void StrengthWindowTest::followsAnOpenThatStops()
{
    WindowFixture f;
    StrengthView view(f.window);
    view.typeAll(Example1Inputs);
    // The fifth value, 7, is the one that cannot be used. The first, a length of 240, is taken
    // over before the file stops, and the user gets one message.
    f.open(f.write(QStringLiteral("stops.mst"), mastLines({"240", "180", "0", "100", "7", "0", "0", "1", "3", "2"})));
    QCOMPARE(f.settings()[LineMastLength], 240);
    QCOMPARE(f.services.messages().size(), 1);

    WindowFixture fresh;
    // The second main window is set to whatever the first one kept after the stop, so the test
    // need not know how the remaining lines were left.
    fresh.setThroughControls(f.settings());
    StrengthView reference(fresh.window);
    for (const auto& [box, text] : Example1Inputs)
        reference.type(qPrintable(box), view.control<QDoubleSpinBox>(qPrintable(box))->text());
    for (const QString& name : AllLabels)
        QCOMPARE(view.labels({name}), reference.labels({name}));
    QCOMPARE(view.rows("tblBending"), reference.rows("tblBending"));
    QCOMPARE(view.rows("tblBuckling"), reference.rows("tblBuckling"));
    QCOMPARE(view.warnings(), reference.warnings());
}

void StrengthWindowTest::inputsAreKeptBetweenRuns()
{
    {
        WindowFixture f;
        f.setThroughControls(Example1);
        StrengthView view(f.window);
        view.typeAll(Example1Inputs);
        // The lists for stepping and strength are moved off their defaults, so finding index 1 in
        // the second window shows that they were kept. The luff load is never chosen and must
        // still be 0.
        view.chooseStepping(1);
        view.choose("cboStrengthBasis", 1);
    }
    WindowFixture f;
    StrengthView view(f.window);
    for (const auto& [box, text] : Example1Inputs)
        QCOMPARE(view.control<QDoubleSpinBox>(qPrintable(box))->text(),
                 view.control<QDoubleSpinBox>(qPrintable(box))->maximum() < text.toDouble()
                     ? view.control<QDoubleSpinBox>(qPrintable(box))
                           ->textFromValue(view.control<QDoubleSpinBox>(qPrintable(box))->maximum())
                     : text);
    QCOMPARE(view.control<QComboBox>("cboStepping")->currentIndex(), 1);
    QCOMPARE(view.control<QComboBox>("cboStrengthBasis")->currentIndex(), 1);
    QCOMPARE(view.control<QComboBox>("cboLuffLoad")->currentIndex(), 0);
}

namespace {

QString plainText(const QByteArray& pdf)
{
    // Runs of spaces and tabs become one space, so a table row can be searched for as its cells
    // joined by spaces. Line breaks stay, so an expected text must lie on a single line of the
    // report.
    return testsupport::pdfText(pdf).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

// What the first example's report must hold: the design, the boat, the
// wood and its source, the results, both tables, the warnings, the fixed line.
const QStringList Example1Report{"Strength Check",
                                 "Mast length 240 in",
                                 "Wood Sitka Spruce",
                                 "Displacement (lb) 1543",
                                 "Stepping Stepped on deck",
                                 "Spreaders (in) 120.0",
                                 "FPL-GTR-190",
                                 "Righting moment at 30° (ft·lbf) 1157",
                                 "Solid unstayed mast: safety factor at 30° 2.27",
                                 "24.0 3.500 1157 3298 2.27 1.28",
                                 "240.0 2.100 0 0 – –",
                                 "Solid stayed 120.0 240.0 1152 1.33",
                                 "Hollow stayed 0.0 120.0 1780 2.05",
                                 "The solid unstayed mast's safety factor at the largest righting moment",
                                 "Have a mast for a real boat reviewed by a designer."};

} // namespace

void StrengthWindowTest::reportHoldsTheFigures()
{
    WindowFixture f;
    f.setThroughControls(Example1);
    StrengthView view(f.window);
    view.typeAll(Example1Inputs);
    const QString path = f.path(QStringLiteral("check.pdf"));
    // The path is queued before the click, because the export asks for it at once.
    f.services.queueSave(path);
    QTest::mouseClick(view.control<QPushButton>("btnExportPdf"), Qt::LeftButton);
    QCOMPARE(f.services.saveDialogs().first().filter, QStringLiteral("PDF Files (*.pdf)|*.pdf"));
    const QByteArray pdf = WindowFixture::read(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    // No image object may be in the file: the report is drawn as text, which is also what lets the
    // figures be read back below.
    QVERIFY(!pdf.contains("/Subtype /Image"));
    const QString text = plainText(pdf);
    for (const QString& expected : Example1Report)
        QVERIFY2(text.contains(expected), qPrintable(expected));
    // A successful export says nothing; a message here would mean that it failed or complained.
    QVERIFY(f.services.messages().isEmpty());
}

void StrengthWindowTest::printGoesToThePrinterOfPrintSetup()
{
    WindowFixture f;
    f.setThroughControls(Example1);
    // This answers the Print Setup dialog and names the printer. The answer queued later for the
    // print itself names none, so the job can only get "Workshop Laser" from the setup.
    f.services.queuePrinter(true, 1, QStringLiteral("Workshop Laser"));
    f.choose("mnuPrintSetup");
    StrengthView view(f.window);
    view.typeAll(Example1Inputs);
    f.services.queuePrinter(true);
    QTest::mouseClick(view.control<QPushButton>("btnPrint"), Qt::LeftButton);
    const auto& jobs = f.services.documentJobs();
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs[0].printer, QStringLiteral("Workshop Laser"));
    // The printed document must hold the same lines as the exported one, so both tests share
    // Example1Report.
    const QString text = plainText(jobs[0].pdf);
    for (const QString& expected : Example1Report)
        QVERIFY2(text.contains(expected), qPrintable(expected));

    // Set after the successful job, so the single message counted below belongs to the failed
    // print. A failed print uses the title "Export Error" as well.
    f.services.setPrintingFails(true);
    f.services.queuePrinter(true);
    QTest::mouseClick(view.control<QPushButton>("btnPrint"), Qt::LeftButton);
    QCOMPARE(f.services.messages().size(), 1);
    QCOMPARE(f.services.messages().first().text, QStringLiteral("The strength check could not be printed."));
    QCOMPARE(f.services.messages().first().title, QStringLiteral("Export Error"));
}

// Tab from the first box walks every control of the window, buttons
// included, and each table is one stop.
void StrengthWindowTest::tabReachesEveryControl()
{
    WindowFixture f;
    StrengthView view(f.window);
    QApplication::setActiveWindow(view.window);
    QVERIFY(QTest::qWaitForWindowActive(view.window));
    auto* first = view.control<QWidget>("spnDisplacement");
    first->setFocus();
    QStringList reached;
    // The walk ends on returning to the first box. The limit of 40, well above the 21 controls,
    // stops it if the focus never gets back there.
    for (int i = 0; i < 40; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        // A spin box's focus is on its line edit.
        while (focus && focus->objectName().isEmpty())
            focus = focus->parentWidget();
        const QString name = focus ? focus->objectName() : QString();
        if (!reached.isEmpty() && name == reached.first())
            break;
        // A name met twice is listed once, so the comparison below is of the order in which
        // controls are first reached.
        if (!reached.contains(name))
            reached << name;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The list is in tab order. A table that kept Tab for moving between its cells would be the
    // last name reached, and the controls after it would be missing.
    QCOMPARE(reached,
             (QStringList{"spnDisplacement", "spnGZ30",     "spnGZMax",        "spnPartners",         "spnTack",
                          "spnHead",         "cboLuffLoad", "cboStepping",     "cboStrengthBasis",    "spnChainplate",
                          "spnSpreaders",    "spnHounds",   "btnResetHeights", "cboShrouds",          "spnWireSafety",
                          "tblRigLoads",     "tblBending",  "tblBuckling",     "lstStrengthWarnings", "btnExportPdf",
                          "btnPrint"}));
}

MAST_TEST_MAIN(StrengthWindowTest)
#include "tst_strength_window.moc"
