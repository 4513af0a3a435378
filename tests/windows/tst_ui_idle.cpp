// A program left alone does nothing: once both programs, set up as main()
// sets them up, have drawn their windows (the main window alone, and with
// every plan window open), no timer fires and nothing is painted again but
// the text cursor blinking in the box that has the keyboard focus.
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/StartedProgram.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QWidget>

#include <memory>

namespace {

// Records every timer event and every paint while it lives, except the
// cursor's blink: timers of the focus widget and of the objects it owns, and
// paints that stay inside the focus widget.
class IdleWatch : public QObject {
public:
    IdleWatch() { qApp->installEventFilter(this); }
    ~IdleWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && !ownedByFocus(watched) && !ofTheTestHarness(watched))
            events << QStringLiteral("timer on %1").arg(nameOf(watched));
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            const QRect painted = static_cast<QPaintEvent*>(event)->rect();
            if (widget && !insideFocus(widget, painted))
                events << QStringLiteral("paint of %1 at %2,%3 %4x%5")
                              .arg(nameOf(watched))
                              .arg(painted.x())
                              .arg(painted.y())
                              .arg(painted.width())
                              .arg(painted.height());
        }
        return false;
    }

    QStringList events;

private:
    static QString nameOf(QObject* object)
    {
        return QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ') + object->objectName();
    }
    // The guard against unscripted dialogs looks for one four times a second.
    static bool ofTheTestHarness(QObject* object)
    {
        return object->parent() && qobject_cast<testsupport::ModalGuard*>(object->parent());
    }
    static bool ownedByFocus(QObject* object)
    {
        const QWidget* focus = QApplication::focusWidget();
        for (QObject* o = object; focus && o; o = o->parent())
            if (o == focus)
                return true;
        return false;
    }
    // The focus widget's own paint and its parts', or its parents' painting
    // behind it.
    static bool insideFocus(QWidget* widget, const QRect& painted)
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != widget->window())
            return false;
        if (widget == focus || focus->isAncestorOf(widget))
            return true;
        if (!widget->isAncestorOf(focus))
            return false;
        const QRect focusArea(focus->mapTo(widget, QPoint(0, 0)), focus->size());
        return focusArea.contains(painted);
    }
};

} // namespace

class UiIdleTest : public QObject {
    Q_OBJECT
private slots:
    void nothingRunsAtIdle_data();
    void nothingRunsAtIdle();

private:
    testsupport::SettingsSandbox sandbox_;
};

void UiIdleTest::nothingRunsAtIdle_data()
{
    QTest::addColumn<bool>("korvane");
    QTest::addColumn<QStringList>("planMenus");
    QTest::newRow("korvane") << true << QStringList();
    QTest::newRow("korvane with its plan windows")
        << true << QStringList{"mnuStaveSchedule", "mnuSectionTemplate", "mnuStrengthCheck"};
    QTest::newRow("brastow") << false << QStringList();
    QTest::newRow("brastow with its plan windows") << false << QStringList{"mnuStationTable", "mnuStrengthCheck"};
}

void UiIdleTest::nothingRunsAtIdle()
{
    QFETCH(bool, korvane);
    QFETCH(QStringList, planMenus);
    testsupport::StrictScriptedServices services;
    const std::unique_ptr<QWidget> window = testsupport::startProgram(korvane, services);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    for (const QString& menu : planMenus)
        testsupport::control<QAction>(window.get(), qPrintable(menu))->trigger();
    // What start-up leaves queued (the icon set once drawn, deferred work) runs out.
    QTest::qWait(500);

    IdleWatch watch;
    QTest::qWait(1500);
    QVERIFY2(watch.events.isEmpty(), qPrintable(watch.events.join(QLatin1Char('\n'))));
}

MAST_TEST_MAIN(UiIdleTest)
#include "tst_ui_idle.moc"
