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

// A value a third of the way up the box's range, at its decimals, typed.
void typeIn(QDoubleSpinBox* box)
{
    const double value = box->minimum() + (std::min(box->maximum(), box->minimum() + 1000) - box->minimum()) / 3;
    testsupport::typeInto(box, QString::number(value, 'f', box->decimals()));
}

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
            // The lists first: a choice may enable a box.
            for (platform::PlanWindow* window : openPlanWindows(p)) {
                for (QComboBox* list : window->findChildren<QComboBox*>())
                    if (list->isEnabled() && list->count() > 1)
                        testsupport::chooseByKeys(list, list->count() - 1);
                for (QDoubleSpinBox* box : window->findChildren<QDoubleSpinBox*>())
                    if (box->isEnabled() && !box->objectName().isEmpty())
                        typeIn(box);
            }
            typedUnit = shown(p);
            p.switchUnits();
            otherUnit = shown(p);
            qInfo("%lld inputs in %lld plan windows: %s", qlonglong(typedUnit.size()), qlonglong(p.main->findChildren<platform::PlanWindow*>().size()),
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
};

MAST_TEST_MAIN(RememberedInputsTest)
#include "tst_remembered_inputs.moc"
