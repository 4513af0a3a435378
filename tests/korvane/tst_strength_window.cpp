// The strength check window of korvane's Plan menu: the stave-built mast of
// the stave schedule, the worked example typed into its boxes, the schedule's
// rule and wood and the sections window followed live, the schedule with too
// few stations, and the report.
#include "WindowFixture.h"

#include "brastow/format/MastFile.h"
#include "korvane/ui/StaveScheduleWindow.h"
#include "tests/support/PdfText.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/StrengthView.h"
#include "tests/support/TestMain.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QRegularExpression>

using namespace korvane;
using namespace korvane::test;
using testsupport::labelLine;
using testsupport::StrengthView;

namespace {

// Length 216, masthead taper from 144, sail area 100, "Sitka Spruce ",
// "Inshore Cruiser": the stave schedule's worked import.
const brastow::MastSettings ExampleDesign{216, 144, 0, 100, 0, 0, 0, 1, 3, 2};

using Typed = testsupport::TypedInputs;
// Each pair is a spin box's object name and the text typed into it. The righting moments follow
// from the first three: 600 × 5.0 / 12 = 250 and 600 × 9.0 / 12 = 450 ft·lbf. The text "0" for the
// spreaders is shown back as "none", which workedExample allows for.
const Typed ExampleInputs{{"spnDisplacement", "600"}, {"spnGZ30", "5.0"},    {"spnGZMax", "9.0"},
                          {"spnPartners", "24.0"},    {"spnTack", "40.0"},   {"spnHead", "210.0"},
                          {"spnChainplate", "20.0"},  {"spnSpreaders", "0"}, {"spnHounds", "180.0"}};

// The order matters: workedExample gives its expected texts by position, so a label added or moved
// here needs the same change in both of its thirteen-text lists.
const QStringList ResultLabels{"lblRM30",
                               "lblRMMax",
                               "lblPartnersDiameter",
                               "lblStress30",
                               "lblStressMax",
                               "lblSF30",
                               "lblSFMax",
                               "lblDeflectionCE",
                               "lblDeflectionHead",
                               "lblCompression",
                               "lblCompressionWithStays",
                               "lblCrushing",
                               "lblWeightShare"};

// The sections window at start-up with the example imported into the stave
// schedule, and the strength window opened beside it.
struct StrengthFixture : WindowFixture {
    // The steps depend on their order. The schedule must be open before its pointer is taken, and
    // that pointer must be set before in() can find the import button. The strength window comes
    // last, so it opens on the imported taper and not on the start-up one.
    StrengthFixture()
    {
        window.show();
        choose("mnuStaveSchedule");
        schedule = window.staveScheduleWindow();
        // The answer to the file dialog is queued before the click, because the click itself asks
        // for the file.
        services.queueOpen(write(QStringLiteral("design.mst"), brastow::mastFileBytes(ExampleDesign)));
        QTest::mouseClick(in<QPushButton>("btnImportMast"), Qt::LeftButton);
        view = std::make_unique<StrengthView>(window);
    }
    template <class T>
    T* in(const char* name)
    {
        return testsupport::control<T>(schedule, name);
    }
    void chooseEntry(const char* combo, int index) { testsupport::chooseByKeys(in<QComboBox>(combo), index); }
    void typeAll(const Typed& typed) { view->typeAll(typed); }
    QString labels(const QStringList& names) const { return view->labels(names); }

    // The schedule comes from the sections window and is not owned here. The view is owned, and as
    // a member of the derived struct it is destroyed before the base fixture and its window.
    StaveScheduleWindow* schedule = nullptr;
    std::unique_ptr<StrengthView> view;
};

} // namespace

// Qt Test runs the private slots as tests, apart from init and cleanup, which surround each test
// and each data row, and the slot ending in _data, which supplies the rows for its namesake.
class StrengthWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { settings_ = std::make_unique<testsupport::SettingsSandbox>(); }
    void cleanup() { settings_.reset(); }

    void planMenuItemBelowTheTemplate();
    void listsAreKeptBetweenRuns();
    void workedExample();
    void variantsOfTheExample_data();
    void variantsOfTheExample();
    void followsTheSectionsWindowWithTheScheduleClosed();
    void importMovesTheHeights();
    void tooFewStations();
    void reportIsAPdfWithTheFigures();
    void failedExportIsTold();

private:
    // Held by the test object and not by a fixture, so that two fixtures in one test can share the
    // same settings, as listsAreKeptBetweenRuns needs, or be given separate ones, as
    // importMovesTheHeights needs.
    std::unique_ptr<testsupport::SettingsSandbox> settings_;
};

void StrengthWindowTest::planMenuItemBelowTheTemplate()
{
    WindowFixture f;
    // QMenu::actions() returns separators as entries too, so the expected seven include the
    // separator. The size check also guards the indexing that follows, since a failed QCOMPARE
    // leaves the function.
    const QList<QAction*> items = f.window.planMenu()->actions();
    // The plan windows, then below a separator the plan file's two items.
    QCOMPARE(items.size(), 7);
    QCOMPARE(items[1]->objectName(), QStringLiteral("mnuSectionTemplate"));
    QCOMPARE(items[2]->objectName(), QStringLiteral("mnuStrengthCheck"));
    QCOMPARE(items[2]->text(), QStringLiteral("Strength &Check..."));
    // Taken before the strength window opens and compared after it closes: opening and closing it
    // must leave the texts of the sections window as they were.
    const QStringList texts = f.texts();
    StrengthView view(f.window);
    QVERIFY(view.window->isVisible());
    QCOMPARE(view.window->windowTitle(), QStringLiteral("Strength Check"));
    // The schedule's start-up taper: two stations, 240 in apart.
    QCOMPARE(view.control<QDoubleSpinBox>("spnHounds")->value(), 240.0);
    // An unedited partners height is a tenth of the mast: 240 / 10 = 24.0 here, and 21.6 for the
    // 216 in mast in importMovesTheHeights.
    QCOMPARE(view.control<QDoubleSpinBox>("spnPartners")->value(), 24.0);
    view.window->close();
    QCOMPARE(f.texts(), texts);
    // Choosing the item again must show the window that was closed. The old pointer therefore has
    // to stay valid, and the search by object name must find one window, not two.
    f.choose("mnuStrengthCheck");
    QVERIFY(view.window->isVisible());
    QCOMPARE(f.window.findChildren<QWidget*>(QStringLiteral("frmStrength")).size(), 1);
}

// The lists are kept between runs like the boxes.
void StrengthWindowTest::listsAreKeptBetweenRuns()
{
    {
        // The inner block ends the first run: its fixture is destroyed before the second is built,
        // so the choices can reach the second only through the settings sandbox both share.
        StrengthFixture f;
        f.view->choose("cboMastType", 1);
        f.view->choose("cboStrengthBasis", 1);
        f.view->choose("cboLuffLoad", 1);
    }
    StrengthFixture f;
    for (const char* list : {"cboMastType", "cboStrengthBasis", "cboLuffLoad"})
        QCOMPARE(f.view->control<QComboBox>(list)->currentIndex(), 1);
    // The stepping list was not touched, so it must still be at its first entry.
    QCOMPARE(f.view->control<QComboBox>("cboStepping")->currentIndex(), 0);
}

// The figures can be checked by hand. At the partners the stress is moment × radius / I: 250 × 12
// × (2.371 / 2) / 1.388 = 2562 psi. The larger moment scales it by 450 / 250 to 4611.
void StrengthWindowTest::workedExample()
{
    StrengthFixture f;
    f.typeAll(ExampleInputs);
    auto* type = f.view->control<QComboBox>("cboMastType");
    QCOMPARE(type->currentIndex(), 0);
    QCOMPARE(type->itemText(0), QStringLiteral("Unstayed"));
    QCOMPARE(type->itemText(1), QStringLiteral("Stayed"));
    // Unstayed: the bending results, and nothing of the stayed mast.
    QCOMPARE(f.labels(ResultLabels),
             labelLine(ResultLabels,
                       {"250", "450", "2.371", "2562", "4611", "2.92", "1.62", "2.52", "10.13", "–", "–", "–", "1.5"}));
    // The safety factor of 1.62 above is what brings the warning. With the second strength basis
    // it becomes 2.20, and the list of warnings is empty.
    QCOMPARE(f.view->warnings(),
             QStringList{"The stave-built mast's safety factor at the largest righting moment is below 1.8."});
    QVERIFY(f.view->rows("tblBuckling").isEmpty());

    // Stayed: both compressions, crushing and the panel; no bending.
    f.view->choose("cboMastType", 1);
    QCOMPARE(f.labels(ResultLabels),
             labelLine(ResultLabels, {"250", "450", "–", "–", "–", "–", "–", "–", "–", "225", "416", "28.33", "1.5"}));
    // The last column is the panel's buckling load over the first compression figure: 655 / 225 =
    // 2.91. The panel runs from 0.0 to the hounds at 180.0, undivided because there are no
    // spreaders.
    QCOMPARE(f.view->rows("tblBuckling"), (QList<QStringList>{{"Stave-built", "0.0", "180.0", "655", "2.91"}}));
    QVERIFY(f.view->rows("tblBending").isEmpty());
    QCOMPARE(f.view->warnings(), QStringList());
    // The bending table and its safety factors are filled only for the unstayed mast, so the type
    // goes back before the strength basis is tried.
    f.view->choose("cboMastType", 0);

    f.view->choose("cboStrengthBasis", 1);
    QCOMPARE(f.labels({"lblSF30", "lblSFMax"}), labelLine({"lblSF30", "lblSFMax"}, {"3.96", "2.20"}));
    QCOMPARE(f.view->header("tblBending"),
             (QStringList{"Height (in)", "Diameter (in)", "Wall (in)", "I (in⁴)", "Moment at 30° (ft·lbf)",
                          "Stress at 30° (psi)", "SF at 30°", "SF at maximum"}));
    const QList<QStringList> rows = f.view->rows("tblBending");
    QCOMPARE(rows.first(), (QStringList{"24.0", "2.371", "0.474", "1.388", "250", "2562", "3.96", "2.20"}));
    // Factors above 100 are shown as "> 100". At this height the smaller moment gives such a
    // factor, while the larger one still gives a figure.
    QVERIFY(rows.contains(QStringList{"151.2", "2.276", "0.478", "1.197", "8", "92", "> 100", "61.27"}));
    QVERIFY(rows.contains(QStringList{"194.4", "1.707", "0.502", "0.407", "0", "4", "> 100", "> 100"}));
    // The masthead at 216 lies above the head at 210 and carries no moment, so there is no stress
    // to divide by and the factors are dashes.
    QCOMPARE(rows.last(), (QStringList{"216.0", "1.423", "0.513", "0.200", "0", "0", "–", "–"}));
    QCOMPARE(f.view->warnings(), QStringList());

    // Metric: heights in millimetres with no decimals.
    QTest::mouseClick(f.metrics(), Qt::LeftButton, {}, QPoint(4, f.metrics()->height() / 2));
    QCOMPARE(f.view->control<QDoubleSpinBox>("spnPartners")->decimals(), 0);
    // 24.0 in × 25.4 = 609.6 mm, shown as 610. The diameter below it keeps one decimal: 2.371 ×
    // 25.4 = 60.2.
    QCOMPARE(f.view->control<QDoubleSpinBox>("spnPartners")->text(), QStringLiteral("610"));
    QCOMPARE(f.view->rows("tblBending").first().mid(0, 2), (QStringList{"610", "60.2"}));
    // A safety factor is a ratio, so the change of units must not move it.
    QCOMPARE(f.view->label("lblSF30"), QStringLiteral("3.96"));
    QTest::mouseClick(f.metrics(), Qt::LeftButton, {}, QPoint(4, f.metrics()->height() / 2));
    QCOMPARE(f.view->control<QDoubleSpinBox>("spnPartners")->text(), QStringLiteral("24.0"));

    // Ten times there and back: every input shows exactly what was typed.
    for (int round = 0; round < 10; ++round) {
        // The first click goes to metric and the second back to inches. Repeating the pair would
        // bring out a rounding error that builds up from one switch to the next.
        QTest::mouseClick(f.metrics(), Qt::LeftButton, {}, QPoint(4, f.metrics()->height() / 2));
        QTest::mouseClick(f.metrics(), Qt::LeftButton, {}, QPoint(4, f.metrics()->height() / 2));
    }
    for (const auto& [box, text] : ExampleInputs) {
        const QString shown = f.view->control<QDoubleSpinBox>(qPrintable(box))->text();
        QCOMPARE(shown, text == QLatin1String("0") ? QStringLiteral("none") : text);
    }
}

// The numbers are list indexes. The typed boxes are applied over ExampleInputs, labels and texts
// pair up by position, and rows hold just the first four bending columns. Panels hold whole
// buckling rows, where an empty fourth cell means that the load is not compared.
void StrengthWindowTest::variantsOfTheExample_data()
{
    QTest::addColumn<int>("thickness");
    QTest::addColumn<int>("wood");
    QTest::addColumn<int>("stepping");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QList<QStringList>>("panels");
    // The wall stays a fifth of the diameter: 1.707 × 0.2 = 0.341, against 0.502 at the same
    // height in the worked example. The partners section is the same under both rules, so the
    // three labels keep the worked example's values.
    QTest::newRow("constant wall fraction")
        << 1 << 3 << 0 << Typed{} << QStringList{"lblPartnersDiameter", "lblSF30", "lblSFMax"}
        << QStringList{"2.371", "3.96", "2.20"}
        << QList<QStringList>{{"194.4", "1.707", "0.341", "0.373"}, {"216.0", "1.423", "0.285", "0.180"}}
        << QList<QStringList>{{"Stave-built", "0.0", "180.0", "654", "2.91"}};
    // This stepping starts the lowest panel at the partners, 24.0, instead of 0.0, and the
    // spreaders at 100.0 split the rest in two. Both factors again use the compression of 225:
    // 3716 / 225 = 16.52.
    QTest::newRow("keel-stepped with spreaders")
        << 0 << 3 << 1 << Typed{{"spnSpreaders", "100.0"}} << QStringList{} << QStringList{} << QList<QStringList>{}
        << QList<QStringList>{{"Stave-built", "24.0", "100.0", "3716", "16.52"},
                              {"Stave-built", "100.0", "180.0", "3012", "13.39"}};
    QTest::newRow("Douglas Fir") << 0 << 0 << 0 << Typed{} << QStringList{"lblSF30", "lblSFMax", "lblDeflectionCE"}
                                 << QStringList{"4.81", "2.67", "2.03"} << QList<QStringList>{}
                                 << QList<QStringList>{{"Stave-built", "0.0", "180.0", "", "3.61"}};
}

// The schedule's rule and wood, chosen in the schedule, and the stepping.
void StrengthWindowTest::variantsOfTheExample()
{
    QFETCH(int, thickness);
    QFETCH(int, wood);
    QFETCH(int, stepping);
    QFETCH(Typed, typed);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, texts);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QList<QStringList>, panels);
    StrengthFixture f;
    f.typeAll(ExampleInputs);
    f.chooseEntry("cboThickness", thickness);
    f.chooseEntry("cboWood", wood);
    f.view->chooseStepping(stepping);
    f.view->choose("cboStrengthBasis", 1);
    // Typed after the example's inputs so that a row can replace one of them, such as the
    // spreaders' 0 with 100.0.
    f.typeAll(typed);
    QCOMPARE(f.labels(labels), labelLine(labels, texts));
    QList<QStringList> bending;
    for (const QStringList& row : f.view->rows("tblBending"))
        bending << row.mid(0, 4);
    // A row names only the stations it cares about, so each is looked up in the table instead of
    // comparing the tables whole.
    for (const QStringList& row : rows)
        QVERIFY2(bending.contains(row), qPrintable(row.join(QLatin1Char(' '))));
    // Done after the bending rows are read, because the stayed mast empties that table.
    f.view->choose("cboMastType", 1);
    QList<QStringList> shown = f.view->rows("tblBuckling");
    QCOMPARE(shown.size(), panels.size());
    for (qsizetype i = 0; i < panels.size(); ++i) {
        // Clearing the shown load makes it equal to the empty expected cell, so the panel's
        // heights and safety factor are still compared.
        if (panels[i][3].isEmpty())
            shown[i][3].clear();
        QCOMPARE(shown[i], panels[i]);
    }
}

// With the schedule closed, a change of the sections window still reaches
// the strength window: the schedule is brought up to date first.
void StrengthWindowTest::followsTheSectionsWindowWithTheScheduleClosed()
{
    StrengthFixture f;
    f.typeAll(ExampleInputs);
    f.schedule->close();
    const QString before = f.labels(ResultLabels);
    f.bar(Bar::hsbSections)->setValue(6);
    QVERIFY(f.labels(ResultLabels) != before);
    // The partners diameter comes from the taper and stays put, so the change seen above is in the
    // figures that depend on the number of sections.
    QVERIFY(f.view->label("lblPartnersDiameter") == QStringLiteral("2.371"));
    f.bar(Bar::hsbSections)->setValue(8);
    // Going back to eight sections must restore every label exactly, with nothing left over from
    // the six.
    QCOMPARE(f.labels(ResultLabels), before);
    f.bar(Bar::hsbWallThickness)->setValue(f.bar(Bar::hsbWallThickness)->value() + 2);
    QVERIFY(f.labels(ResultLabels) != before);
}

// The window opened on the start-up taper and then an import shows what a
// window opened after the import shows: the unedited heights follow.
void StrengthWindowTest::importMovesTheHeights()
{
    // Only the boat's own figures are typed. The five mast heights are left alone, since an edited
    // height would not show whether it follows the import.
    const Typed boat{{"spnDisplacement", "600"}, {"spnGZ30", "5.0"}, {"spnGZMax", "9.0"}, {"spnChainplate", "20.0"}};
    const auto heights = [](const StrengthView& view) {
        QStringList texts;
        for (const char* name : {"spnPartners", "spnTack", "spnHead", "spnSpreaders", "spnHounds"})
            texts << view.control<QDoubleSpinBox>(name)->text();
        return texts;
    };
    WindowFixture early;
    early.window.show();
    StrengthView before(early.window);
    for (const auto& [box, text] : boat)
        before.type(qPrintable(box), text);
    early.choose("mnuStaveSchedule");
    early.services.queueOpen(early.write(QStringLiteral("design.mst"), brastow::mastFileBytes(ExampleDesign)));
    QTest::mouseClick(testsupport::control<QPushButton>(early.window.staveScheduleWindow(), "btnImportMast"),
                      Qt::LeftButton);
    // The heights are shares of the 216 in mast: 0.1, 0.2, 0.95, 0.5 and the full length.
    QCOMPARE(heights(before), (QStringList{"21.6", "43.2", "205.2", "108.0", "216.0"}));

    // A new sandbox keeps what the early window stored from reaching the late one, whose agreement
    // must come from the import alone.
    settings_ = std::make_unique<testsupport::SettingsSandbox>();
    StrengthFixture late;
    late.typeAll(boat);
    QCOMPARE(heights(*late.view), heights(before));
    for (const char* list : {"cboMastType", "cboStrengthBasis"})
        QCOMPARE(before.control<QComboBox>(list)->currentIndex(), late.view->control<QComboBox>(list)->currentIndex());
    QCOMPARE(before.labels(ResultLabels), late.labels(ResultLabels));
    QCOMPARE(before.rows("tblBending"), late.view->rows("tblBending"));
    QCOMPARE(before.warnings(), late.view->warnings());
    // Without this, two windows showing nothing but dashes would also pass the comparisons.
    QVERIFY(before.label("lblSF30") != QStringLiteral("–"));
}

void StrengthWindowTest::tooFewStations()
{
    StrengthFixture f;
    f.typeAll(ExampleInputs);
    auto* taper = f.in<QTableView>("tblTaper");
    // Stops at one station, the largest number that is still too few. The current row is set again
    // on each pass because the removal changes the rows.
    while (taper->model()->rowCount() > 1) {
        taper->setCurrentIndex(taper->model()->index(0, 0));
        QTest::mouseClick(f.in<QPushButton>("btnRemoveStation"), Qt::LeftButton);
    }
    // Even the righting moments, which need only the typed boxes, must turn to dashes. Checking
    // one label at a time makes a failure show which one.
    for (const QString& name : ResultLabels)
        QCOMPARE(f.labels({name}), labelLine({name}, {QStringLiteral("–")}));
    QCOMPARE(f.view->warnings(), QStringList{"Enter a taper of at least two stations in the stave schedule."});
    QVERIFY(f.view->rows("tblBending").isEmpty());
    QVERIFY(f.view->rows("tblBuckling").isEmpty());
}

void StrengthWindowTest::reportIsAPdfWithTheFigures()
{
    StrengthFixture f;
    f.typeAll(ExampleInputs);
    const QString path = f.dir.filePath(QStringLiteral("strength.pdf"));
    f.services.queueSave(path);
    QTest::mouseClick(f.view->control<QPushButton>("btnExportPdf"), Qt::LeftButton);
    QCOMPARE(f.services.saveDialogs().last().fileName, QStringLiteral("strength.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    // No image may be embedded, so the figures have to be in the file as text, which the search
    // below relies on.
    QVERIFY(!pdf.contains("/Subtype /Image"));
    // Runs of spaces and tabs between columns become one space, so a table row can be matched as a
    // plain string. Line breaks are kept, so the cells must also stand on one line.
    const QString text =
        testsupport::pdfText(pdf).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    // The strength basis is still the first entry here, so the factors are 2.92 and 1.62 and not
    // those of the second basis.
    for (const char* expected :
         {"Strength Check", "Number of sections 8", "Wood Sitka Spruce", "Displacement (lb) 600", "Spreaders (in) none",
          "FPL-GTR-190", "Stave-built mast: safety factor at 30° 2.92", "24.0 2.371 0.474 1.388 250 2562 2.92 1.62",
          "216.0 1.423 0.513 0.200 0 0 – –", "Mast Unstayed", "Have a mast for a real boat reviewed by a designer."})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
}

// A folder that does not exist cannot take the report: the user is told
// which file, in the plan windows' one wording, and nothing is left.
void StrengthWindowTest::failedExportIsTold()
{
    StrengthFixture f;
    const QString path = f.dir.filePath(QStringLiteral("missing/strength.pdf"));
    f.services.queueSave(path);
    QTest::mouseClick(f.view->control<QPushButton>("btnExportPdf"), Qt::LeftButton);
    QCOMPARE(f.services.messages().size(), 1);
    const auto& message = f.services.messages().first();
    QCOMPARE(message.style, platform::MessageStyle::OkExclamation);
    QCOMPARE(message.title, QStringLiteral("Export Error"));
    // Only the opening of the message is fixed; what follows the line break is left unchecked. The
    // path is expected with the platform's own separators.
    QVERIFY2(
        message.text.startsWith(QStringLiteral("Cannot save the file \"%1\".\n").arg(QDir::toNativeSeparators(path))),
        qPrintable(message.text));
    QVERIFY(!QFile::exists(path));
}

// The test class is declared in a source file and not in a header, so the moc output its Q_OBJECT
// needs is included below, after the class.
MAST_TEST_MAIN(StrengthWindowTest)
#include "tst_strength_window.moc"
