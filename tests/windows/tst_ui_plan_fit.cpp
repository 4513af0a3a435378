// Every plan window of both programs on a laptop's screen and on a 4K one at
// twice the scale, in the programs' own font and in a 12 pt desktop font:
// it opens wholly on the screen, beside the main window where there is room
// and never on top of another plan window, with every button and caption
// whole; and it comes back where it was left in the next run.
//
// The screen is the test's: run with QT_QPA_PLATFORM=offscreen:configfile=
// <screen>.json (and QT_SCALE_FACTOR=2 for the 4K screen);
// MAST_TEST_FONT_POINTS=12 sets the desktop's larger font.
#include "brastow/ui/MastsWindow.h"
#include "korvane/ui/HollowMastsWindow.h"
#include "platform/settings/InputStore.h"
#include "platform/ui/ProgramStart.h"
#include "tests/support/Controls.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QScreen>

#include <memory>

namespace {

struct Program {
    std::unique_ptr<testsupport::StrictScriptedServices> services =
        std::make_unique<testsupport::StrictScriptedServices>();
    std::unique_ptr<QMainWindow> main;
};

std::unique_ptr<Program> start(const QString& program)
{
    auto p = std::make_unique<Program>();
    if (program == QLatin1String("korvane"))
        p->main = std::make_unique<korvane::HollowMastsWindow>(*p->services);
    else
        p->main = std::make_unique<brastow::MastsWindow>(*p->services);
    // Where a window manager puts a new window: the top left of the screen.
    p->main->move(p->main->screen()->availableGeometry().topLeft());
    p->main->show();
    if (!QTest::qWaitForWindowExposed(p->main.get()))
        QTest::qFail("the main window was not shown", __FILE__, __LINE__);
    return p;
}

QWidget* open(Program& p, const char* menuItem, const char* window)
{
    testsupport::control<QAction>(p.main.get(), menuItem)->trigger();
    QWidget* plan = testsupport::control<QWidget>(p.main.get(), window);
    if (!QTest::qWaitForWindowExposed(plan))
        QTest::qFail("the plan window was not shown", __FILE__, __LINE__);
    return plan;
}

const struct {
    const char* program;
    QList<std::pair<const char*, const char*>> windows; // menu item, window
} Programs[] = {
    {"korvane",
     {{"mnuStaveSchedule", "frmStaveSchedule"},
      {"mnuSectionTemplate", "frmTemplate"},
      {"mnuStrengthCheck", "frmStrength"},
      {"mnuSailPlan", "frmSailPlan"}}},
    {"brastow",
     {{"mnuStationTable", "frmStations"},
      {"mnuStrengthCheck", "frmStrength"},
      {"mnuSpars", "frmSpars"},
      {"mnuSailPlan", "frmSailPlan"}}},
};

// Whether `w` is drawn whole: inside its window, and not cut by any widget
// it stands in (a scroll area's content is whole once scrolled to).
QString clipped(QWidget* w)
{
    QWidget* window = w->window();
    QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
    for (QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (up->objectName() == QLatin1String("qt_scrollarea_viewport"))
            return {};
        const QRect holder(up->mapTo(window, QPoint(0, 0)), up->size());
        if (!holder.contains(shown))
            return QStringLiteral("%1 is cut by %2").arg(w->objectName(), up->metaObject()->className());
    }
    if (!window->rect().contains(shown))
        return QStringLiteral("%1 is cut by the window").arg(w->objectName());
    return {};
}

} // namespace

class PlanFitTest : public QObject {
    Q_OBJECT
    testsupport::SettingsSandbox settings;

private slots:
    void initTestCase()
    {
        platform::setUpApplication({QStringLiteral("planfit"), QString(), QString()});
        if (const int points = qEnvironmentVariableIntValue("MAST_TEST_FONT_POINTS"); points > 0) {
            QFont font = QApplication::font();
            font.setPointSize(points);
            QApplication::setFont(font);
        }
        const QScreen* screen = QGuiApplication::primaryScreen();
        qInfo("screen %dx%d at %gx, font %g pt", screen->geometry().width(), screen->geometry().height(),
              screen->devicePixelRatio(), QApplication::font().pointSizeF());
    }

    void everyPlanWindowFitsBesideTheMainWindow_data()
    {
        QTest::addColumn<int>("program");
        QTest::newRow("korvane") << 0;
        QTest::newRow("brastow") << 1;
    }
    void everyPlanWindowFitsBesideTheMainWindow()
    {
        QFETCH(int, program);
        const auto& programWindows = Programs[program];
        const std::unique_ptr<Program> p = start(programWindows.program);
        const QRect screen = p->main->screen()->availableGeometry();
        const QRect mainFrame = p->main->frameGeometry();
        qInfo("main window: %dx%d at %d,%d", mainFrame.width(), mainFrame.height(), mainFrame.x(), mainFrame.y());
        QList<QWidget*> opened;
        for (const auto& [menuItem, name] : programWindows.windows) {
            QWidget* plan = open(*p, menuItem, name);
            const QRect frame = plan->frameGeometry();
            qInfo("%s: %dx%d at %d,%d (minimum %dx%d)", name, frame.width(), frame.height(), frame.x(), frame.y(),
                  plan->minimumSizeHint().width(), plan->minimumSizeHint().height());
            QVERIFY2(screen.contains(frame), name);
            QVERIFY2(plan->minimumSizeHint().width() <= screen.width()
                         && plan->minimumSizeHint().height() <= screen.height(),
                     name);
            // Beside the others where there is room; else a step below and to
            // the right of the one it covers, whose title bar still shows.
            for (QWidget* other : opened) {
                const QRect below = other->frameGeometry();
                const bool stepped = frame.top() - below.top() >= 24 && frame.left() - below.left() >= 24;
                QVERIFY2(!frame.intersects(below) || stepped,
                         qPrintable(QString("%1 covers %2").arg(name, other->objectName())));
            }
            for (QAbstractButton* button : plan->findChildren<QAbstractButton*>()) {
                if (!button->isVisible() || button->objectName().isEmpty() || button->objectName().startsWith("qt_"))
                    continue;
                QVERIFY2(button->width() >= button->minimumSizeHint().width(), qPrintable(button->objectName()));
                const QString cut = clipped(button);
                QVERIFY2(cut.isEmpty(), qPrintable(QString("%1: %2").arg(name, cut)));
            }
            for (QLabel* label : plan->findChildren<QLabel*>()) {
                if (!label->isVisible() || label->text().isEmpty() || !label->pixmap().isNull())
                    continue;
                // A wrapped text needs its lines' height at the width it has.
                if (label->wordWrap()) {
                    const int lines = label->heightForWidth(label->width());
                    QVERIFY2(label->height() >= lines,
                             qPrintable(QString("%1: %2 needs %3 px of height, has %4")
                                            .arg(name, label->objectName())
                                            .arg(lines)
                                            .arg(label->height())));
                    QVERIFY2(clipped(label).isEmpty(), qPrintable(QString("%1: %2").arg(name, clipped(label))));
                    continue;
                }
                const int needed = label->fontMetrics().horizontalAdvance(label->text().remove('&'));
                QVERIFY2(label->contentsRect().width() >= needed,
                         qPrintable(QString("%1: \"%2\" needs %3 px, has %4")
                                        .arg(name, label->text())
                                        .arg(needed)
                                        .arg(label->contentsRect().width())));
            }
            opened << plan;
        }
    }

    // Moved and sized by the user, a plan window opens there again in the
    // next run of the program; left partly off the screen (a screen since
    // made smaller), it comes back wholly on it, at its size.
    void placeIsRememberedBetweenRuns_data()
    {
        QTest::addColumn<bool>("offScreen");
        QTest::newRow("moved and sized") << false;
        QTest::newRow("left partly off the screen") << true;
    }
    void placeIsRememberedBetweenRuns()
    {
        QFETCH(bool, offScreen);
        QRect left;
        {
            const std::unique_ptr<Program> p = start("brastow");
            QWidget* plan = open(*p, "mnuStationTable", "frmStations");
            const QRect screen = plan->screen()->availableGeometry();
            const QSize size = plan->minimumSizeHint().expandedTo({420, 380});
            left = offScreen ? QRect(screen.bottomRight() - QPoint(200, 150), size)
                             : QRect(screen.topLeft() + QPoint(40, 60), size);
            plan->setGeometry(left);
            plan->close();
            p->services->queueAnswer(platform::MessageResult::No);
            p->main->close();
        }
        platform::InputStore::instance().restart();
        const std::unique_ptr<Program> p = start("brastow");
        QWidget* plan = open(*p, "mnuStationTable", "frmStations");
        QVERIFY(plan->screen()->availableGeometry().contains(plan->frameGeometry()));
        QCOMPARE(plan->size(), left.size());
        if (!offScreen)
            QCOMPARE(plan->geometry().topLeft(), left.topLeft());
    }
};

MAST_TEST_MAIN(PlanFitTest)
#include "tst_ui_plan_fit.moc"
