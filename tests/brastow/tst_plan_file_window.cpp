// Plan, Open Plan and Save Plan As in brastow: a plan saved in one run opens
// in a fresh one (another settings folder) with the same design and figures,
// the caption names it and File, Save writes it; a plan that cannot be taken
// whole is refused with the file, the key and the reason, and nothing changes.
#include "SparsFixture.h"
#include "WindowFixture.h"

#include "tests/support/Controls.h"
#include "tests/support/FailingSaveFile.h"
#include "tests/support/PlanWindowsShown.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <sys/stat.h>

using namespace brastow;
using namespace brastow::test;

namespace {

// Runs plan files through real windows: a plan is saved from one window, its bytes are carried
// into another, and settings, texts, caption and plan path are compared. The savedPlan helper
// supplies the valid plan that several tests open or damage. Dialog and message answers wait in a
// queue in the fixture's services, so they must be queued before the menu item that uses them is
// chosen. Where a fresh run matters, a SettingsSandbox is declared before the window, so that it
// is in place first and outlives it.
const QString StartCaption = QStringLiteral("Solid Unstayed Wooden Pellarin Program");
// Differs from the start settings in every value but the seventh, so a plan that was not applied
// cannot pass for one that was. The fifth value, 1, selects metric units.
constexpr MastSettings Design{240, 200, 40, 300, 1, 1, 0, 2, 3, 1};

void savePlan(WindowFixture& f, const QString& path)
{
    // The path is queued first because the dialog takes its answer while choose is running.
    f.services.queueSave(path);
    f.choose("mnuSavePlan");
}

void openPlan(WindowFixture& f, const QString& path)
{
    f.services.queueOpen(path);
    f.choose("mnuOpenPlan");
}

// A plan saved from a window showing Design.
QByteArray savedPlan()
{
    // Sandbox and window both end with this function, so callers get bytes alone and write them
    // into their own fixture's folder.
    testsupport::SettingsSandbox sandbox;
    WindowFixture f;
    f.setThroughControls(Design);
    savePlan(f, f.path("boat.mastplan"));
    return WindowFixture::read(f.path("boat.mastplan"));
}

QByteArray replacedIn(QByteArray bytes, const QByteArray& from, const QByteArray& to)
{
    // Only the first match is replaced, so callers pass text whose first occurrence is the one
    // they mean. A missing text stops the run: a row left with an undamaged plan would test
    // nothing.
    const qsizetype at = bytes.indexOf(from);
    if (at < 0)
        qFatal("no %s in the plan", from.constData());
    return bytes.replace(at, from.size(), to);
}

} // namespace

class PlanFileWindowTest : public QObject {
    Q_OBJECT
private slots:
    void planItemsFollowTheWindowsBelowASeparator()
    {
        WindowFixture f;
        const QMenu* plan = testsupport::control<QMenu>(&f.window, "mnuPlan");
        QVERIFY(plan);
        const QList<QAction*> actions = plan->actions();
        // Guards the indexing below, which counts from the end so that more window items can be
        // added above the separator.
        QVERIFY(actions.size() >= 3);
        QVERIFY(actions[actions.size() - 3]->isSeparator());
        QCOMPARE(actions[actions.size() - 2]->objectName(), QStringLiteral("mnuOpenPlan"));
        QCOMPARE(actions[actions.size() - 2]->text(), QStringLiteral("&Open Plan..."));
        QCOMPARE(actions.last()->objectName(), QStringLiteral("mnuSavePlan"));
        QCOMPARE(actions.last()->text(), QStringLiteral("Save Plan &As..."));
    }

    void planOpensWithTheSameDesignInAFreshRun()
    {
        const QByteArray bytes = savedPlan();
        QVERIFY2(bytes.contains("\"format\": \"mastplan\"") && bytes.contains("\"program\": \"brastow\""),
                 bytes.constData());
        // Design numbers are stored as JSON texts, quotes included; the "wrong type" row below
        // depends on this.
        QVERIFY(bytes.contains("\"240\""));

        testsupport::SettingsSandbox fresh;
        WindowFixture f;
        const QString path = f.write("boat.mastplan", bytes);
        openPlan(f, path);
        QVERIFY(f.services.messages().isEmpty());
        QVERIFY(f.settings() == Design);
        QCOMPARE(f.allTexts(), referenceTexts(Design));
        QCOMPARE(f.window.windowTitle(), QStringLiteral("boat.mastplan"));
        QCOMPARE(f.window.planFile().planPath(), path);

        // File, Save writes the plan again, never a mast file over it.
        f.setThroughControls(StartSettings);
        // No dialog is queued: Save has to use the path of the opened plan. A plan starts with a
        // brace and a mast file with a digit, so the first byte tells which was written.
        f.choose("mnuSave");
        QVERIFY(WindowFixture::read(path).startsWith('{'));
        openPlan(f, path);
        // Had the save left the old plan in place, opening it again would have brought Design
        // back.
        QVERIFY(f.settings() == StartSettings);
    }

    // The station table, the strength check, the sail plan and the spars, each with
    // inputs typed in it, show the same in a fresh run that opens the plan;
    // a window never opened there is made for it.
    void everyPlanWindowShowsTheSameInAFreshRun()
    {
        // Only the bytes and the text of the windows leave the inner block; its window and
        // settings folder are gone before the second run starts.
        QByteArray bytes;
        QString shown;
        {
            testsupport::SettingsSandbox sandbox;
            WindowFixture f;
            f.setThroughControls(Design);
            using testsupport::control;
            f.choose("mnuStationTable");
            // Index 1 is the mode that the plan stores by its text, "Fixed interval from the
            // foot", which is looked for in the bytes below.
            control<QComboBox>(&f.window, "cboStationMode")->setCurrentIndex(1);
            control<QDoubleSpinBox>(&f.window, "spnInterval")->setValue(30.5);
            f.choose("mnuStrengthCheck");
            control<QDoubleSpinBox>(&f.window, "spnDisplacement")->setValue(1543);
            control<QDoubleSpinBox>(&f.window, "spnGZ30")->setValue(20.5);
            control<QComboBox>(&f.window, "cboStepping")->setCurrentIndex(1);
            f.choose("mnuSailPlan");
            control<QPushButton>(&f.window, "btnAddSail")->click();
            QAbstractItemModel* sails = control<QTableView>(&f.window, "tblSails")->model();
            // One entry for each column of the new row, written through the model as an edit would
            // be; the empty ones go in as blank cells.
            const QStringList cells{"Mainsail", "Triangular", "600.0", "240.0", "640.0", "", "", "0"};
            for (int c = 0; c < int(cells.size()); ++c)
                sails->setData(sails->index(0, c), cells[c]);
            SparsView spars(f);
            spars.click("btnAddSpar");
            QVERIFY(spars.setCell(0, spars::SparColumn::Length, QStringLiteral("168")));
            savePlan(f, f.path("boat.mastplan"));
            bytes = WindowFixture::read(f.path("boat.mastplan"));
            shown = testsupport::planWindowsShown(f.window);
        }
        // Shows that inputs from all four windows reached the file, so the comparison at the end
        // cannot succeed merely because both runs lack them.
        QVERIFY2(bytes.contains("\"mode\": \"Fixed interval from the foot\"")
                     && bytes.contains("\"spnDisplacement\": 1543") && bytes.contains("\"Mainsail\"")
                     && bytes.contains("\"168\""),
                 bytes.constData());
        // Makes sure the collected text includes results of the strength check and is not just
        // empty.
        QVERIFY(shown.contains("lblRM30="));

        testsupport::SettingsSandbox fresh;
        WindowFixture f;
        openPlan(f, f.write("boat.mastplan", bytes));
        QVERIFY(f.services.messages().isEmpty());
        // The spar chosen in the table is where the user left it, not an input.
        SparsView spars(f);
        spars.table->setCurrentIndex(spars.cell(0, spars::SparColumn::Length));
        // Compared as lists of lines so that a failure points to the first line that differs, not
        // to one long text.
        QCOMPARE(testsupport::planWindowsShown(f.window).split(QLatin1Char('\n')), shown.split(QLatin1Char('\n')));
    }

    // A mast file opened or saved as takes the plan file's place.
    void aDesignFileEndsThePlanFile()
    {
        const QByteArray bytes = savedPlan();
        testsupport::SettingsSandbox sandbox;
        WindowFixture f;
        const QString plan = f.write("boat.mastplan", bytes);
        openPlan(f, plan);
        // Save As moves the window to the mast file and clears the plan path, so the Save below
        // needs no dialog and must leave the plan as it was.
        f.saveAs(f.path("boat.mst"));
        QCOMPARE(f.window.windowTitle(), QStringLiteral("boat.mst"));
        QVERIFY(f.window.planFile().planPath().isEmpty());
        f.choose("mnuSave");
        QCOMPARE(WindowFixture::read(f.path("boat.mst")), mastFileBytes(Design));
        QVERIFY(WindowFixture::read(plan).startsWith('{'));
    }

    void commandLineOpensAPlan()
    {
        const QByteArray bytes = savedPlan();
        testsupport::SettingsSandbox sandbox;
        WindowFixture f;
        // The upper-case extension must still be recognised as a plan, and the caption keeps the
        // spelling of the name.
        f.window.openPath(f.write("boat.MASTPLAN", bytes));
        QVERIFY(f.settings() == Design);
        QCOMPARE(f.window.windowTitle(), QStringLiteral("boat.MASTPLAN"));
    }

    // After a change, the document's own question comes first; Cancel
    // keeps everything.
    void openingAfterAChangeAsksFirst()
    {
        testsupport::SettingsSandbox sandbox;
        WindowFixture f;
        f.setThroughControls(Design);
        // No file name is queued, because Cancel has to end the command before the open dialog is
        // reached.
        f.services.queueAnswer(platform::MessageResult::Cancel);
        f.choose("mnuOpenPlan");
        QCOMPARE(f.services.messages().size(), 1);
        QCOMPARE(f.services.messages()[0].text, QStringLiteral("Do you want to save this file?"));
        QVERIFY(f.settings() == Design);
    }

    // A plan input changed after the plan was opened is a change too: the
    // next Open Plan asks first, and Yes saves the plan file with it.
    void aChangedPlanInputAsksBeforeAnotherPlan()
    {
        const QByteArray bytes = savedPlan();
        testsupport::SettingsSandbox sandbox;
        WindowFixture f;
        const QString path = f.write("boat.mastplan", bytes);
        openPlan(f, path);
        f.choose("mnuStationTable");
        // Changes a station table input and none of the ten design settings, so the question can
        // come only from the plan inputs being watched too.
        testsupport::control<QComboBox>(&f.window, "cboStationMode")->setCurrentIndex(1);
        f.services.queueAnswer(platform::MessageResult::Yes);
        // Answers are used in order: Yes saves the plan to its own path, then the open dialog is
        // cancelled, leaving the saved file to be inspected.
        f.services.queueCancel();
        f.choose("mnuOpenPlan");
        QCOMPARE(f.services.messages().size(), 1);
        QCOMPARE(f.services.messages()[0].text, QStringLiteral("Do you want to save this file?"));
        QVERIFY(WindowFixture::read(path).contains("\"mode\": \"Fixed interval from the foot\""));
    }

    void hostilePlansAreRefusedWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("said");
        const QByteArray plan = savedPlan();
        QTest::newRow("truncated") << plan.left(plan.size() / 2) << "cannot be read";
        // The padding brings the total to exactly 1048577 bytes. Trailing spaces are valid JSON,
        // so size alone is the reason for refusal.
        QTest::newRow("1 MiB + 1") << plan + QByteArray(1024 * 1024 + 1 - plan.size(), ' ') << "larger than 1 MiB";
        QTest::newRow("wrong type") << replacedIn(plan, "\"240\"", "240")
                                    << "The key \"design[0]\" is a number, not a text";
        QTest::newRow("NaN") << replacedIn(plan, "\"version\": 1", "\"version\": NaN")
                             << "The key \"version\" cannot be read";
        QTest::newRow("newer version") << replacedIn(plan, "\"version\": 1", "\"version\": 2")
                                       << "The key \"version\" is 2: the plan was written by a newer program";
        QTest::newRow("wrong program") << replacedIn(plan, "\"brastow\"", "\"korvane\"")
                                       << "The key \"program\" is \"korvane\": this is not a brastow plan";
        // Renaming the key makes it both missing and unknown; the message expected is the one
        // about the unknown name.
        QTest::newRow("missing key") << replacedIn(plan, "\"inputs\"", "\"input\"") << "The key \"input\" is not a key";
        // Nine settings would be set before the tenth is found beyond its list.
        QTest::newRow("design past a control")
            << replacedIn(plan, "\"1\"\n    ]", "\"9\"\n    ]") << "The key \"design\" cannot be set: line 10";
        // The length stays 240, so a second value of 300 lies above it, though 300 would be
        // allowed with a longer mast.
        QTest::newRow("taper above the length")
            << replacedIn(plan, "\"200\"", "\"300\"") << "The key \"design\" cannot be set: line 2";
    }

    void hostilePlansAreRefusedWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        testsupport::SettingsSandbox sandbox;
        WindowFixture f;
        const QString path = f.write("bad.mastplan", bytes);
        openPlan(f, path);
        QCOMPARE(f.services.messages().size(), 1);
        const auto& message = f.services.messages()[0];
        // The message is checked in three parts: the opening with the path, the reason from the
        // row, and the closing sentence.
        QVERIFY2(message.text.startsWith(QStringLiteral("Cannot open the plan file \"%1\".\n").arg(path)),
                 qPrintable(message.text));
        QVERIFY2(message.text.contains(said), qPrintable(message.text));
        QVERIFY(message.text.endsWith("Nothing was changed."));
        QCOMPARE(message.title, QStringLiteral("Open Plan"));
        // Settings, caption and plan path are each checked, since a plan applied in part could
        // change one and leave the others.
        QVERIFY(f.settings() == StartSettings);
        QCOMPARE(f.window.windowTitle(), StartCaption);
        QVERIFY(f.window.planFile().planPath().isEmpty());
    }

    void aPipeIsNeverRead()
    {
        WindowFixture f;
        const QString fifo = f.path("pipe.mastplan");
        // Nothing writes to this pipe, so an ordinary open for reading would block and hang the
        // test; the kind of file must be checked before that.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        openPlan(f, fifo);
        QCOMPARE(f.services.messages().size(), 1);
        QVERIFY(f.services.messages()[0].text.contains("It is not a regular file."));
        QVERIFY(f.settings() == StartSettings);
    }

    void aFailedSaveKeepsTheEarlierFileAndCaption()
    {
        WindowFixture f;
        // The earlier content is not a plan, which does not matter here: it only has to come
        // through the failed save unchanged.
        const QString path = f.write("boat.mastplan", "earlier");
        f.window.planFile().setSaveFileFactory(testsupport::failingAfter(3));
        f.services.queueAnswer(platform::MessageResult::Yes); // replace it
        savePlan(f, path);
        // The first message is the question about replacing the file, the second the report of the
        // failure.
        QCOMPARE(f.services.messages().size(), 2);
        QVERIFY(f.services.messages()[1].text.startsWith(QStringLiteral("Cannot save the file \"%1\".").arg(path)));
        QCOMPARE(WindowFixture::read(path), QByteArray("earlier"));
        // The caption must not take the new name, because the window's design was never stored
        // under it.
        QCOMPARE(f.window.windowTitle(), StartCaption);
    }
};

MAST_TEST_MAIN(PlanFileWindowTest)
#include "tst_plan_file_window.moc"
