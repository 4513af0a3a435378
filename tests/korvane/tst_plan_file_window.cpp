// Plan, Open Plan and Save Plan As in korvane: a plan saved in one run opens
// in a fresh one with the same section and figures; a plan whose section a
// control would refuse part-way is refused whole before anything is set.
#include "WindowFixture.h"

#include "tests/support/PlanWindowsShown.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

using namespace korvane;
using namespace korvane::test;

namespace {

// The wall of 18 is also the text that aSectionAControlRefusesChangesNothing looks for in the
// saved bytes. Change it here alone and that replacement finds nothing, so the plan stays valid.
constexpr SectionFileValues Design{40, 18, 6, 1, false, false, true, false};

// Takes the design in through the bars, the check box and the option button, as typing would. Of
// the options it drives just the asymmetrical layout, so a design with another one chosen needs a
// further line here.
void setThroughControls(WindowFixture& f, const SectionFileValues& v)
{
    f.bar(Bar::hsbMastDiameter)->setValue(v.mastDiameter);
    f.bar(Bar::hsbWallThickness)->setValue(v.wallThickness);
    f.bar(Bar::hsbSections)->setValue(v.sections);
    // metrics is a number, not a bool: 1 ticks the box and any other value clears it.
    f.metrics()->setCheckState(v.metrics == 1 ? Qt::Checked : Qt::Unchecked);
    f.option(Option::OptAsymmetricalLayout)->setChecked(v.asymmetricalLayout);
}

// The search starts at the sections window, although the controls belong to the plan windows. Each
// test therefore chooses the menu entry of a plan window before it asks for a control in it.
template <class T>
T* planControl(WindowFixture& f, const char* name)
{
    return testsupport::control<T>(&f.window, name);
}

// The example plan of the repository's test data: a brastow design with
// its station table, sails and boat.
QString exampleBrastowPlan() { return QStringLiteral(MAST_TEST_DATA "/brastow-boat.mastplan"); }

// Saves Design from a window and a settings sandbox that both end with this call. Just the bytes
// get out, so whatever a later window shows after opening them came from the plan. They are read
// while the fixture still exists.
QByteArray savedPlan()
{
    testsupport::SettingsSandbox sandbox;
    WindowFixture f;
    setThroughControls(f, Design);
    // The save runs inside choose(), so the answer to its dialog has to be queued first.
    f.services.queueSave(f.path("boat.mastplan"));
    f.choose("mnuSavePlan");
    return WindowFixture::read(f.path("boat.mastplan"));
}

} // namespace

// Each test compares a window that took in a plan with one set by hand, with literal figures or
// with the start state. The settings sandbox is declared ahead of the fixture in the same scope,
// so it is in place before the window is built and outlasts it. Dialog answers are queued before
// the menu entry or button that uses them.
class PlanFileWindowTest : public QObject {
    Q_OBJECT
private slots:
    void planOpensWithTheSameSectionInAFreshRun()
    {
        const QByteArray bytes = savedPlan();
        QVERIFY2(bytes.contains("\"program\": \"korvane\"") && bytes.contains("\"#TRUE#\""), bytes.constData());
        QStringList shown;
        {
            // A window set by hand that never sees the file gives the expected texts, so an error
            // made alike in saving and opening cannot hide.
            WindowFixture reference;
            setThroughControls(reference, Design);
            shown = reference.texts();
        }
        testsupport::SettingsSandbox fresh;
        WindowFixture f;
        // openPath takes the path directly, so no dialog answer is queued here; the next test goes
        // through the Open Plan menu entry.
        f.window.openPath(f.write("boat.mastplan", bytes));
        QVERIFY(f.services.messages().isEmpty());
        QCOMPARE(f.values(), Design);
        QCOMPARE(f.texts(), shown);
        QCOMPARE(f.window.windowTitle(), QStringLiteral("boat.mastplan"));
    }

    // The stave schedule, the template, the strength check and the sail
    // plan, each with inputs typed in it, show the same in a fresh run.
    void everyPlanWindowShowsTheSameInAFreshRun()
    {
        QByteArray bytes;
        QString shown;
        {
            testsupport::SettingsSandbox sandbox;
            WindowFixture f;
            setThroughControls(f, Design);
            f.choose("mnuStaveSchedule");
            planControl<QPushButton>(f, "btnAddStation")->click();
            QAbstractItemModel* taper = planControl<QTableView>(f, "tblTaper")->model();
            // Design ticks the metric box, so the cell is typed in millimetres: 101.6 is 4 in. Row
            // 1 is the second station, as rows count from 0.
            taper->setData(taper->index(1, 1), QStringLiteral("101.6"));
            planControl<QComboBox>(f, "cboThickness")->setCurrentIndex(1);
            planControl<QComboBox>(f, "cboWood")->setCurrentIndex(2);
            planControl<QSpinBox>(f, "spnSpares")->setValue(3);
            planControl<QDoubleSpinBox>(f, "spnKerf")->setValue(3.5);
            f.choose("mnuSectionTemplate");
            planControl<QComboBox>(f, "cboTemplateSource")->setCurrentIndex(2);
            planControl<QComboBox>(f, "cboPageSize")->setCurrentIndex(2);
            planControl<QComboBox>(f, "cboOrientation")->setCurrentIndex(1);
            f.choose("mnuStrengthCheck");
            planControl<QDoubleSpinBox>(f, "spnDisplacement")->setValue(700);
            planControl<QDoubleSpinBox>(f, "spnGZ30")->setValue(200);
            f.services.queueSave(f.path("boat.mastplan"));
            f.choose("mnuSavePlan");
            bytes = WindowFixture::read(f.path("boat.mastplan"));
            shown = testsupport::planWindowsShown(f.window);
        }
        // Looks for the typed inputs in the file itself, so that an input lost in saving is told
        // apart from one lost in opening.
        for (const char* key : {"\"StaveSchedule\"", "\"SectionTemplate\"", "\"frmStrength\"", "\"101.6\"",
                                "\"spares\": 3", "\"spnDisplacement\": 700"})
            QVERIFY2(bytes.contains(key), bytes.constData());
        // Two listings that both lacked the schedule table would still compare equal, so its
        // presence is checked first.
        QVERIFY(shown.contains("frmStaveSchedule.tblSchedule=\n"));

        testsupport::SettingsSandbox fresh;
        WindowFixture f;
        f.services.queueOpen(f.write("boat.mastplan", bytes));
        f.choose("mnuOpenPlan");
        QVERIFY(f.services.messages().isEmpty());
        // Compared as lists of lines, a failure names the first line that differs instead of
        // printing two long texts.
        QCOMPARE(testsupport::planWindowsShown(f.window).split(QLatin1Char('\n')), shown.split(QLatin1Char('\n')));
    }

    // Import Mast Design takes a brastow plan's mast, and, asked, its boat:
    // the strength check then works on it, each length typed in centimetres
    // there in millimetres here.
    void aBrastowPlanBringsItsBoat()
    {
        testsupport::SettingsSandbox sandbox;
        WindowFixture f;
        // The metric box is ticked before the import, so the lengths below are in millimetres: the
        // hounds' 6096 is 609.6 cm, or 20 ft.
        f.metrics()->setCheckState(Qt::Checked);
        f.choose("mnuStaveSchedule");
        f.services.queueOpen(exampleBrastowPlan());
        f.services.queueAnswer(platform::MessageResult::Yes);
        planControl<QPushButton>(f, "btnImportMast")->click();
        QCOMPARE(f.services.messages().size(), 1);
        QCOMPARE(f.services.messages()[0].text,
                 QStringLiteral("Take the plan's boat and rig into the strength check as well?"));
        QCOMPARE(planControl<QTableView>(f, "tblTaper")->model()->rowCount(), 13);
        f.choose("mnuStrengthCheck");
        QCOMPARE(planControl<QDoubleSpinBox>(f, "spnDisplacement")->value(), 1543.0);
        QCOMPARE(planControl<QDoubleSpinBox>(f, "spnGZ30")->value(), 205.0);
        QCOMPARE(planControl<QDoubleSpinBox>(f, "spnHounds")->value(), 6096.0);
        QCOMPARE(planControl<QComboBox>(f, "cboStepping")->currentIndex(), 1);
        // The dash is what the label shows without a figure; any other text means the imported
        // boat was enough to work one out.
        QVERIFY(f.window.findChild<QLabel*>("lblRM30")->text() != QStringLiteral("–"));
    }

    // Without the boat the strength check keeps its own; a korvane plan, or
    // a hostile one, is refused whole by the import.
    void importAsksForTheBoatAndRefusesOtherPlans()
    {
        testsupport::SettingsSandbox sandbox;
        WindowFixture f;
        f.choose("mnuStaveSchedule");
        f.services.queueOpen(exampleBrastowPlan());
        f.services.queueAnswer(platform::MessageResult::No);
        planControl<QPushButton>(f, "btnImportMast")->click();
        f.choose("mnuStrengthCheck");
        QCOMPARE(planControl<QDoubleSpinBox>(f, "spnDisplacement")->value(), 0.0);

        // savedPlan opens and closes a window and sandbox of its own while this window stays open;
        // its bytes are then written into this fixture's folder.
        const QString korvanePlan = f.write("own.mastplan", savedPlan());
        f.services.queueOpen(korvanePlan);
        planControl<QPushButton>(f, "btnImportMast")->click();
        // The boat question of the first import is already in the list, so the refusal is the last
        // message, not the first. No answer is queued for a boat question this time.
        QCOMPARE(f.services.messages().constLast().title, QStringLiteral("Import Mast Design"));
        QVERIFY2(f.services.messages().constLast().text.contains(
                     "The key \"program\" is \"korvane\": this is not a brastow plan."),
                 qPrintable(f.services.messages().constLast().text));
    }

    void aSectionAControlRefusesChangesNothing()
    {
        QByteArray bytes = savedPlan();
        // The quotes belong to the search, so 18 inside a longer number is left alone. The other
        // lines of the design remain valid, which is why finding the start values afterwards shows
        // that none of them was applied ahead of the refused one.
        bytes.replace("\"18\"", "\"26\"");
        testsupport::SettingsSandbox sandbox;
        WindowFixture f;
        f.services.queueOpen(f.write("bad.mastplan", bytes));
        f.choose("mnuOpenPlan");
        QCOMPARE(f.services.messages().size(), 1);
        QVERIFY2(f.services.messages()[0].text.contains("The key \"design\" cannot be set: line 2, \"26\", is outside "
                                                        "the range 15 to 25 of the wall thickness."),
                 qPrintable(f.services.messages()[0].text));
        QCOMPARE(f.values(), StartValues);
        QCOMPARE(f.texts(), StartTexts);
    }
};

MAST_TEST_MAIN(PlanFileWindowTest)
#include "tst_plan_file_window.moc"
