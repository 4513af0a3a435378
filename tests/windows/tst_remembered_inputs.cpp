// Every remembered input of every plan window of both programs, typed as a
// user types it, comes back exactly after ten switches of units and back,
// before and after the program starts again.
#include "ProgramWindow.h"
#include "platform/ui/PlanWindow.h"
#include "tests/support/KeyInput.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QSpinBox>

#include <algorithm>

namespace {

using testwindows::Program;

// Opens every plan window from its menu item: the items above the plan
// file's.
QList<platform::PlanWindow*> openPlanWindows(Program& p)
{
    for (QAction* item : testsupport::control<QMenu>(p.main.get(), "mnuPlan")->actions()) {
        if (item->isSeparator())
            break;
        item->trigger();
    }
    return p.main->findChildren<platform::PlanWindow*>();
}

// Each input's name and what it shows.
QStringList shown(const Program& p)
{
    QStringList texts;
    for (platform::PlanWindow* window : p.main->findChildren<platform::PlanWindow*>()) {
        for (QAbstractSpinBox* box : window->findChildren<QAbstractSpinBox*>())
            if (!box->objectName().isEmpty() && !box->objectName().startsWith(QLatin1String("qt_")))
                texts << window->objectName() + u'.' + box->objectName() + u'=' + box->text();
        for (QComboBox* list : window->findChildren<QComboBox*>())
            if (!list->objectName().isEmpty())
                texts << window->objectName() + u'.' + list->objectName() + u'=' + list->currentText();
    }
    texts.sort();
    return texts;
}

// A value `share` of the way up the box's range (its first 1000), at its
// decimals, typed.
void typeIn(QDoubleSpinBox* box, double share = 1.0 / 3)
{
    const double value = box->minimum() + (std::min(box->maximum(), box->minimum() + 1000) - box->minimum()) * share;
    testsupport::typeInto(box, QString::number(value, 'f', box->decimals()));
}

// Types into every box and chooses in every list of the plan windows: the
// entry `entry` from the end, the lists first, since a choice may enable a box.
void typeEverything(const QList<platform::PlanWindow*>& windows, double share, int entry)
{
    for (platform::PlanWindow* window : windows) {
        for (QComboBox* list : window->findChildren<QComboBox*>())
            if (list->isEnabled() && list->count() > entry)
                testsupport::chooseByKeys(list, list->count() - 1 - entry);
        for (QDoubleSpinBox* box : window->findChildren<QDoubleSpinBox*>())
            if (box->isEnabled() && !box->objectName().isEmpty())
                typeIn(box, share);
    }
}

// The groups the plan windows keep their inputs in.
const QStringList Groups{"StaveSchedule", "SectionTemplate", "frmStrength", "StationTable", "SailPlan"};

} // namespace

class RememberedInputsTest : public QObject {
    Q_OBJECT
private slots:
    void everyInputComesBackAsTyped_data()
    {
        QTest::addColumn<bool>("korvane");
        QTest::addColumn<bool>("metric");
        QTest::newRow("korvane, typed in inches") << true << false;
        QTest::newRow("korvane, typed in millimetres") << true << true;
        QTest::newRow("brastow, typed in inches") << false << false;
        QTest::newRow("brastow, typed in centimetres") << false << true;
    }
    void everyInputComesBackAsTyped()
    {
        QFETCH(bool, korvane);
        QFETCH(bool, metric);
        testsupport::SettingsSandbox sandbox;
        QStringList typedUnit, otherUnit;
        {
            Program p(korvane);
            if (metric)
                p.switchUnits();
            typeEverything(openPlanWindows(p), 1.0 / 3, 0);
            typedUnit = shown(p);
            p.switchUnits();
            otherUnit = shown(p);
            qInfo("%lld inputs in %lld plan windows: %s", qlonglong(typedUnit.size()),
                  qlonglong(p.main->findChildren<platform::PlanWindow*>().size()),
                  qPrintable(typedUnit.join(QStringLiteral(", "))));
            QVERIFY(otherUnit != typedUnit);
            p.switchUnits();
            QCOMPARE(shown(p), typedUnit);
        }
        sandbox.restart();
        Program p(korvane);
        openPlanWindows(p);
        if (metric)
            p.switchUnits();
        QCOMPARE(shown(p), typedUnit);
        for (int i = 0; i < 10; ++i) {
            p.switchUnits();
            QCOMPARE(shown(p), otherUnit);
            p.switchUnits();
            QCOMPARE(shown(p), typedUnit);
        }
    }

    // A set of every window's inputs, taken as one and given back as one (as
    // a plan file does), sets every input again as it was typed.
    void everyWindowTakesItsSetAgain_data() { everyInputComesBackAsTyped_data(); }
    void everyWindowTakesItsSetAgain()
    {
        QFETCH(bool, korvane);
        QFETCH(bool, metric);
        testsupport::SettingsSandbox sandbox;
        Program p(korvane);
        const QList<platform::PlanWindow*> windows = openPlanWindows(p);
        if (metric)
            p.switchUnits();
        typeEverything(windows, 1.0 / 3, 0);
        const QStringList typed = shown(p);
        QList<platform::StoredGroup> sets;
        for (const QString& group : Groups)
            sets << platform::InputSettings(group).values();
        typeEverything(windows, 0.6, 1);
        QVERIFY(shown(p) != typed);
        for (qsizetype i = 0; i < Groups.size(); ++i)
            QVERIFY2(platform::InputSettings(Groups[i]).setValues(sets[i]).isEmpty(), qPrintable(Groups[i]));
        QCOMPARE(shown(p), typed);
    }
};

MAST_TEST_MAIN(RememberedInputsTest)
#include "tst_remembered_inputs.moc"
