// Every scroll bar of both windows as the user works it: the arrows and the
// trough where the style draws them, the keys and the wheel, one rule for all
// seven; and the frame that shows which bar has the keyboard focus.
#include "tests/support/ScrollBarParts.h"
#include "tests/support/Controls.h"
#include "korvane/ui/HollowMastsWindow.h"
#include "brastow/ui/MastsWindow.h"
#include "tests/support/ScriptedDialogs.h"
#include "platform/ui/ScrollBar.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

using testsupport::partOf;

namespace {

// What the user does to a bar. The first group moves the thumb toward the
// top or left end (the bar's Min), the second toward the other end.
enum class Gesture {
    TopLeftArrow,
    TroughBeforeThumb,
    KeyUp,
    KeyLeft,
    PageUp,
    Home,
    WheelAway,
    BottomRightArrow,
    TroughAfterThumb,
    KeyDown,
    KeyRight,
    PageDown,
    End,
    WheelToward,
};

struct GestureInfo {
    Gesture gesture;
    const char* name;
    bool towardMin;
    enum Step { Small, Large, ToEnd, Wheel } step;
};

constexpr GestureInfo Gestures[] = {
    {Gesture::TopLeftArrow, "top/left arrow", true, GestureInfo::Small},
    {Gesture::TroughBeforeThumb, "trough before thumb", true, GestureInfo::Large},
    {Gesture::KeyUp, "Up", true, GestureInfo::Small},
    {Gesture::KeyLeft, "Left", true, GestureInfo::Small},
    {Gesture::PageUp, "Page Up", true, GestureInfo::Large},
    {Gesture::Home, "Home", true, GestureInfo::ToEnd},
    {Gesture::WheelAway, "wheel away", true, GestureInfo::Wheel},
    {Gesture::BottomRightArrow, "bottom/right arrow", false, GestureInfo::Small},
    {Gesture::TroughAfterThumb, "trough after thumb", false, GestureInfo::Large},
    {Gesture::KeyDown, "Down", false, GestureInfo::Small},
    {Gesture::KeyRight, "Right", false, GestureInfo::Small},
    {Gesture::PageDown, "Page Down", false, GestureInfo::Large},
    {Gesture::End, "End", false, GestureInfo::ToEnd},
    {Gesture::WheelToward, "wheel toward", false, GestureInfo::Wheel},
};

// A bar, its ends and steps as the windows' tables give them, and the value
// it holds when the gesture starts (the brastow lengths set as below first).
struct BarCase {
    const char* name;
    int min; // top or left end
    int max; // bottom or right end
    int small;
    int large;
    int start;
};

constexpr BarCase Bars[] = {
    {"hsbMastDiameter", 16, 144, 1, 8, 80},
    {"hsbWallThickness", 15, 25, 1, 5, 20},
    {"hsbSections", 5, 10, 1, 2, 8},
    {"hsbSailArea", 10, 500, 1, 1, 100},
    // The taper bars' top ends follow the mast length and the taper start.
    {"vsbMastLength", 480, 48, 1, 1, 200},
    {"vsbTaper", 200, 0, 1, 1, 100},
    {"vsbFootTaper", 100, 0, 1, 1, 50},
};

// Both main windows on dialogs that fail the test if anything asks.
struct Windows {
    Windows()
    {
        korvane = std::make_unique<korvane::HollowMastsWindow>(korvaneServices);
        brastow = std::make_unique<brastow::MastsWindow>(brastowServices);
        // Lengths first, so each taper bar's top end makes room for its start.
        for (const BarCase& b : Bars)
            bar(QString::fromLatin1(b.name))->setValue(b.start);
    }

    QMainWindow* windowOf(const QString& name)
    {
        if (korvane->findChild<platform::ScrollBar*>(name))
            return korvane.get();
        return brastow.get();
    }
    platform::ScrollBar* bar(const QString& name)
    {
        return testsupport::control<platform::ScrollBar>(windowOf(name), name.toLatin1().constData());
    }

    testsupport::StrictScriptedServices korvaneServices;
    testsupport::StrictScriptedServices brastowServices;
    std::unique_ptr<korvane::HollowMastsWindow> korvane;
    std::unique_ptr<brastow::MastsWindow> brastow;
};

void click(QScrollBar* bar, QStyle::SubControl part)
{
    const QRect r = partOf(bar, part);
    QVERIFY2(!r.isEmpty(), "the style draws no such part");
    QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
}

void wheel(QScrollBar* bar, int angle)
{
    const QPointF at = QRectF(bar->rect()).center();
    QWheelEvent event(at, bar->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &event);
}

void perform(QScrollBar* bar, Gesture gesture)
{
    switch (gesture) {
    case Gesture::TopLeftArrow: click(bar, QStyle::SC_ScrollBarSubLine); break;
    case Gesture::TroughBeforeThumb: click(bar, QStyle::SC_ScrollBarSubPage); break;
    case Gesture::BottomRightArrow: click(bar, QStyle::SC_ScrollBarAddLine); break;
    case Gesture::TroughAfterThumb: click(bar, QStyle::SC_ScrollBarAddPage); break;
    case Gesture::KeyUp: QTest::keyClick(bar, Qt::Key_Up); break;
    case Gesture::KeyLeft: QTest::keyClick(bar, Qt::Key_Left); break;
    case Gesture::KeyDown: QTest::keyClick(bar, Qt::Key_Down); break;
    case Gesture::KeyRight: QTest::keyClick(bar, Qt::Key_Right); break;
    case Gesture::PageUp: QTest::keyClick(bar, Qt::Key_PageUp); break;
    case Gesture::PageDown: QTest::keyClick(bar, Qt::Key_PageDown); break;
    case Gesture::Home: QTest::keyClick(bar, Qt::Key_Home); break;
    case Gesture::End: QTest::keyClick(bar, Qt::Key_End); break;
    case Gesture::WheelAway: wheel(bar, 120); break;
    case Gesture::WheelToward: wheel(bar, -120); break;
    }
}

// Where the thumb's leading edge stands along the bar.
int thumbAt(QScrollBar* bar)
{
    const QRect thumb = partOf(bar, QStyle::SC_ScrollBarSlider);
    return bar->orientation() == Qt::Vertical ? thumb.top() : thumb.left();
}

} // namespace

Q_DECLARE_METATYPE(Gesture)

class ScrollBarsTest : public QObject {
    Q_OBJECT
private slots:
    void oneRuleForMouseAndKeys_data();
    void oneRuleForMouseAndKeys();
    void stepsStopAtTheEnds_data();
    void stepsStopAtTheEnds();
    void focusedBarIsFramed_data();
    void focusedBarIsFramed();
};

void ScrollBarsTest::oneRuleForMouseAndKeys_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("towardMin");
    for (const BarCase& b : Bars) {
        for (const GestureInfo& g : Gestures) {
            // The value that lies one step toward the end the gesture aims at.
            const int towardMinSign = b.min < b.max ? -1 : 1;
            const int sign = g.towardMin ? towardMinSign : -towardMinSign;
            int expected = 0;
            switch (g.step) {
            case GestureInfo::Small: expected = b.start + sign * b.small; break;
            case GestureInfo::Large: expected = b.start + sign * b.large; break;
            case GestureInfo::ToEnd: expected = g.towardMin ? b.min : b.max; break;
            // A wheel notch scrolls three lines, never more than a page.
            case GestureInfo::Wheel: expected = b.start + sign * std::min(3 * b.small, b.large); break;
            }
            QTest::addRow("%s %s", b.name, g.name)
                << QString::fromLatin1(b.name) << g.gesture << expected << g.towardMin;
        }
    }
    // Three cases by name: the length bar's Home, korvane's Page Down, the length bar's top arrow.
    QTest::newRow("Home sends the length bar to 480 at the top")
        << QStringLiteral("vsbMastLength") << Gesture::Home << 480 << true;
    QTest::newRow("Page Down raises the mast diameter")
        << QStringLiteral("hsbMastDiameter") << Gesture::PageDown << 88 << false;
    QTest::newRow("the top arrow raises the mast length")
        << QStringLiteral("vsbMastLength") << Gesture::TopLeftArrow << 201 << true;
}

void ScrollBarsTest::oneRuleForMouseAndKeys()
{
    QFETCH(QString, bar);
    QFETCH(Gesture, gesture);
    QFETCH(int, expected);
    QFETCH(bool, towardMin);
    Windows windows;
    platform::ScrollBar* scrollBar = windows.bar(bar);
    const BarCase& design =
        *std::find_if(std::begin(Bars), std::end(Bars), [&](const BarCase& b) { return bar == QLatin1String(b.name); });
    QCOMPARE(scrollBar->Min(), design.min);
    QCOMPARE(scrollBar->Max(), design.max);
    QCOMPARE(scrollBar->singleStep(), design.small);
    QCOMPARE(scrollBar->pageStep(), design.large);
    QCOMPARE(scrollBar->value(), design.start);

    const QRect geometry = scrollBar->geometry();
    const int thumbBefore = thumbAt(scrollBar);
    QSignalSpy changes(scrollBar, &QScrollBar::valueChanged);
    perform(scrollBar, gesture);
    QCOMPARE(scrollBar->value(), expected);
    QCOMPARE(changes.count(), 1); // the handler ran once, with the new value
    QCOMPARE(changes.first().first().toInt(), expected);
    // The thumb went the way the gesture points (or stayed on its pixel for
    // a step smaller than one).
    const int thumbAfter = thumbAt(scrollBar);
    QVERIFY2(towardMin ? thumbAfter <= thumbBefore : thumbAfter >= thumbBefore,
             qPrintable(QStringLiteral("thumb moved from %1 to %2").arg(thumbBefore).arg(thumbAfter)));
    QCOMPARE(scrollBar->geometry(), geometry);
}

void ScrollBarsTest::stepsStopAtTheEnds_data()
{
    QTest::addColumn<QString>("bar");
    for (const BarCase& b : Bars)
        QTest::newRow(b.name) << QString::fromLatin1(b.name);
}

// At either end the gestures toward it change nothing and run nothing.
void ScrollBarsTest::stepsStopAtTheEnds()
{
    QFETCH(QString, bar);
    Windows windows;
    platform::ScrollBar* scrollBar = windows.bar(bar);
    for (bool atMin : {true, false}) {
        QTest::keyClick(scrollBar, atMin ? Qt::Key_Home : Qt::Key_End);
        const int end = atMin ? scrollBar->Min() : scrollBar->Max();
        QCOMPARE(scrollBar->value(), end);
        QSignalSpy changes(scrollBar, &QScrollBar::valueChanged);
        for (const GestureInfo& g : Gestures) {
            // The trough on the side of the end is gone once the thumb is there.
            if (g.towardMin == atMin && g.gesture != Gesture::TroughBeforeThumb
                && g.gesture != Gesture::TroughAfterThumb)
                perform(scrollBar, g.gesture);
        }
        QCOMPARE(scrollBar->value(), end);
        QCOMPARE(changes.count(), 0);
    }
}

void ScrollBarsTest::focusedBarIsFramed_data()
{
    QTest::addColumn<QString>("bar");
    for (const BarCase& b : Bars)
        QTest::newRow(b.name) << QString::fromLatin1(b.name);
}

// The bar with the keyboard focus looks different from the same bar without
// it: a frame along its whole edge, in one colour in both programs, inside
// the bar's own place.
void ScrollBarsTest::focusedBarIsFramed()
{
    QFETCH(QString, bar);
    Windows windows;
    QMainWindow* window = windows.windowOf(bar);
    platform::ScrollBar* scrollBar = windows.bar(bar);
    const QRect geometry = scrollBar->geometry();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    scrollBar->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(scrollBar->hasFocus());
    const QImage focused = scrollBar->grab().toImage();
    scrollBar->clearFocus();
    QTRY_VERIFY(!scrollBar->hasFocus());
    const QImage unfocused = scrollBar->grab().toImage();
    QCOMPARE(focused.size(), unfocused.size());
    QCOMPARE(scrollBar->geometry(), geometry);

    // Pixels that differ strongly, and the share of the edge they cover.
    auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    int edge = 0, edgeChanged = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x) {
            const bool onEdge = x == 1 || y == 1 || x == focused.width() - 2 || y == focused.height() - 2;
            if (!onEdge)
                continue;
            ++edge;
            edgeChanged += distance(focused.pixel(x, y), unfocused.pixel(x, y)) >= 120;
        }
    QVERIFY2(edgeChanged * 10 >= edge * 9,
             qPrintable(QStringLiteral("%1 of %2 edge pixels change").arg(edgeChanged).arg(edge)));

    static QRgb frameColour = 0;
    const QRgb here = focused.pixel(1, focused.height() / 2);
    if (frameColour == 0)
        frameColour = here;
    QCOMPARE(QColor(here), QColor(frameColour));
}

MAST_TEST_MAIN(ScrollBarsTest)
#include "tst_ui_scroll_bars.moc"
