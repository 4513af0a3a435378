// Plan, Open Plan and Save Plan As in korvane: a plan saved in one run opens
// in a fresh one with the same section and figures; a plan whose section a
// control would refuse part-way is refused whole before anything is set.
#include "WindowFixture.h"

#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QTest>

using namespace korvane;
using namespace korvane::test;

namespace {

constexpr SectionFileValues Design{40, 18, 6, 1, false, false, true, false};

void setThroughControls(WindowFixture& f, const SectionFileValues& v)
{
    f.bar(Bar::hsbMastDiameter)->setValue(v.mastDiameter);
    f.bar(Bar::hsbWallThickness)->setValue(v.wallThickness);
    f.bar(Bar::hsbSections)->setValue(v.sections);
    f.metrics()->setCheckState(v.metrics == 1 ? Qt::Checked : Qt::Unchecked);
    f.option(Option::OptAsymmetricalLayout)->setChecked(v.asymmetricalLayout);
}

QByteArray savedPlan()
{
    testsupport::SettingsSandbox sandbox;
    WindowFixture f;
    setThroughControls(f, Design);
    f.services.queueSave(f.path("boat.mastplan"));
    f.choose("mnuSavePlan");
    return WindowFixture::read(f.path("boat.mastplan"));
}

} // namespace

class PlanFileWindowTest : public QObject {
    Q_OBJECT
private slots:
    void planOpensWithTheSameSectionInAFreshRun()
    {
        const QByteArray bytes = savedPlan();
        QVERIFY2(bytes.contains("\"program\": \"korvane\"") && bytes.contains("\"#TRUE#\""), bytes.constData());
        QStringList shown;
        {
            WindowFixture reference;
            setThroughControls(reference, Design);
            shown = reference.texts();
        }
        testsupport::SettingsSandbox fresh;
        WindowFixture f;
        f.window.openPath(f.write("boat.mastplan", bytes));
        QVERIFY(f.services.messages().isEmpty());
        QCOMPARE(f.values(), Design);
        QCOMPARE(f.texts(), shown);
        QCOMPARE(f.window.windowTitle(), QStringLiteral("boat.mastplan"));
    }

    void aSectionAControlRefusesChangesNothing()
    {
        QByteArray bytes = savedPlan();
        bytes.replace("\"18\"", "\"26\"");
        testsupport::SettingsSandbox sandbox;
        WindowFixture f;
        f.services.queueOpen(f.write("bad.mastplan", bytes));
        f.choose("mnuOpenPlan");
        QCOMPARE(f.services.messages().size(), 1);
        QVERIFY2(f.services.messages()[0].text.contains(
                     "The key \"design\" cannot be set: line 2, \"26\", is outside the range 15 to 25 of the wall thickness."),
                 qPrintable(f.services.messages()[0].text));
        QCOMPARE(f.values(), StartValues);
        QCOMPARE(f.texts(), StartTexts);
    }
};

MAST_TEST_MAIN(PlanFileWindowTest)
#include "tst_plan_file_window.moc"
