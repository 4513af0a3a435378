/*
 * Drives the scroll bar, option button, check box and combo box, and the text box helpers, both by
 * calls from the program and by simulated clicks and keys, then checks the state and the
 * notifications that result. Each test builds its own widgets, so the tests share no state and
 * need no order. Where notifications are counted, the connection is made after the starting state
 * is set, so only the later steps count. Two tests judge drawn pixels instead: the contrast of
 * disabled text, and the drop-down list against that of a plain QComboBox.
 */
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScrollBar.h"
#include "tests/support/TestMain.h"
#include "tests/support/TextMeasure.h"
#include "platform/ui/TextBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <initializer_list>

using namespace platform;

namespace {

// The values a bar takes after each of `actions` in turn.
QList<int> valuesAfter(ScrollBar& bar, std::initializer_list<QAbstractSlider::SliderAction> actions)
{
    QList<int> values;
    // Each action starts from the value the one before it left, so the results build on each other
    // and their order matters.
    for (QAbstractSlider::SliderAction action : actions) {
        bar.triggerAction(action);
        values << bar.value();
    }
    return values;
}

} // namespace

// Q_OBJECT in a source file needs the .moc include at the end, or the slots have no meta-object
// code to be run through.
class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void scrollBarRunsUpwardsWhenMinExceedsMax();
    void scrollBarNotifiesOnlyOnChangeBeforeReturning();
    void scrollBarRefusesValuesOutsideItsRange();
    void scrollBarStepsAndKeys();
    void scrollBarSilentWhileDragged();
    void scrollBarActionsAimAtTheEndsWhicheverWayItRuns();
    void disabledTextReadableOnLightAndDarkPalettes_data();
    void disabledTextReadableOnLightAndDarkPalettes();
    void toolTipFollowsTheText();
    void optionGroupSelectsOneAndNotifiesIt();
    void optionGroupCanBeClearedByTheProgramOnly();
    void optionGroupsArePerContainer();
    void checkBoxHoldsThreeValues();
    void checkBoxUserToggleSkipsGrey();
    void comboBoxItemDataAndListIndex();
    void editableComboIgnoresTypedText();
    void editableComboDropsDownAsQtsOwn();
};

void ControlsTest::scrollBarRunsUpwardsWhenMinExceedsMax()
{
    ScrollBar bar(Qt::Vertical);
    // The first end may be the larger. Min() and Max() give the ends back as set, while Qt's own
    // minimum() and maximum() stay in ascending order, as the last checks show.
    bar.setEnds(480, 48);
    bar.setValue(48);
    QCOMPARE(bar.Min(), 480);
    QCOMPARE(bar.Max(), 48);
    QCOMPARE(bar.value(), 48);
    QVERIFY(bar.invertedAppearance()); // 480 at the top
    bar.setMin(0);                     // the taper bars' top end follows another bar
    // 48 lies in the old range of 48 to 480 and in the new one of 0 to 48, so moving the end
    // leaves the value alone.
    QCOMPARE(bar.value(), 48);
    QCOMPARE(bar.minimum(), 0);
    QCOMPARE(bar.maximum(), 48);
}

void ControlsTest::scrollBarNotifiesOnlyOnChangeBeforeReturning()
{
    ScrollBar bar(Qt::Horizontal);
    bar.setEnds(16, 144);
    bar.setValue(16);
    QList<int> seen;
    // Sender and receiver share a thread, so the connection is direct and the list is filled
    // within the setValue call.
    connect(&bar, &QScrollBar::valueChanged, this, [&](int v) { seen << v; });
    bar.setValue(17);
    QCOMPARE(seen, QList<int>{17}); // delivered before setValue returned
    bar.setValue(17);
    // Setting the value the bar already has counts as success but notifies nobody.
    QVERIFY(bar.trySetValue(17));
    QCOMPARE(seen.size(), 1);
}

void ControlsTest::scrollBarRefusesValuesOutsideItsRange()
{
    ScrollBar bar(Qt::Vertical);
    bar.setEnds(100, 0);
    bar.setValue(50);
    QSignalSpy changes(&bar, &QScrollBar::valueChanged);
    // Out of range is refused, not cut back to the nearest end as Qt's setValue does: 101 leaves
    // 50 in place. Both ends themselves are accepted, whichever way the bar runs.
    QVERIFY(!bar.trySetValue(101));
    QVERIFY(!bar.trySetValue(-1));
    QCOMPARE(bar.value(), 50);
    QCOMPARE(changes.count(), 0);
    QVERIFY(bar.trySetValue(100));
    QVERIFY(bar.trySetValue(0));
    QCOMPARE(changes.count(), 2);
}

void ControlsTest::scrollBarStepsAndKeys()
{
    ScrollBar diameter(Qt::Horizontal);
    diameter.setEnds(16, 144);
    diameter.setSteps(1, 8);
    diameter.setValue(16);
    // From 16, a page of 8 gives 24 and a single step of 1 gives 25.
    QCOMPARE(valuesAfter(diameter, {QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderSingleStepAdd}),
             (QList<int>{24, 25}));
    // A page from here would reach 151, beyond the end at 144.
    diameter.setValue(143);
    QCOMPARE(valuesAfter(diameter, {QAbstractSlider::SliderPageStepAdd}), QList<int>{144}); // stops at the end

    // On a bar that runs upwards, the up key moves the thumb up: larger values.
    ScrollBar length(Qt::Vertical);
    length.setEnds(480, 48);
    length.setSteps(1, 1);
    length.setValue(48);
    QTest::keyClick(&length, Qt::Key_Up);
    QCOMPARE(length.value(), 49);
    QTest::keyClick(&length, Qt::Key_Down);
    QCOMPARE(length.value(), 48);

    ScrollBar normal(Qt::Vertical);
    normal.setEnds(0, 10);
    // With the smaller end at the top, the down key raises the value, from 5 to 6.
    normal.setValue(5);
    QTest::keyClick(&normal, Qt::Key_Down);
    QCOMPARE(normal.value(), 6);
}

void ControlsTest::scrollBarSilentWhileDragged()
{
    ScrollBar bar(Qt::Horizontal);
    bar.setEnds(10, 500);
    bar.setValue(10);
    QSignalSpy changes(&bar, &QScrollBar::valueChanged);
    // Stands for pressing the thumb; the positions that follow move the thumb without changing
    // what listeners know.
    bar.setSliderDown(true);
    bar.setSliderPosition(100);
    bar.setSliderPosition(200);
    QCOMPARE(changes.count(), 0);
    bar.setSliderDown(false);
    // The release gives one notification for the whole drag, with the last position, 200; the 100
    // passed on the way is not reported.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(bar.value(), 200);
}

// The steps Qt names by the bar's parts (the context menu's "Top", "Page up"
// and so on, the arrows held down) go toward the part, also on a bar whose
// larger value is at the top.
void ControlsTest::scrollBarActionsAimAtTheEndsWhicheverWayItRuns()
{
    ScrollBar length(Qt::Vertical);
    length.setEnds(480, 48);
    length.setSteps(1, 10);
    // On this bar Sub and ToMinimum mean towards the top, where 480 is. From 200, a step up gives
    // 201, a page down of 10 gives 191, the top is 480 and a page up stays there, the bottom is 48
    // and a step down stays there.
    length.setValue(200);
    // Page up stops at the top, a step down at the bottom.
    QCOMPARE(valuesAfter(length,
                         {QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderPageStepAdd,
                          QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderPageStepSub,
                          QAbstractSlider::SliderToMaximum, QAbstractSlider::SliderSingleStepAdd}),
             (QList<int>{201, 191, 480, 480, 48, 48}));

    ScrollBar diameter(Qt::Horizontal);
    diameter.setEnds(16, 144);
    diameter.setValue(80);
    // On a bar that runs the ordinary way, the same action goes to the smaller value.
    QCOMPARE(valuesAfter(diameter, {QAbstractSlider::SliderToMinimum}), QList<int>{16});
}

void ControlsTest::disabledTextReadableOnLightAndDarkPalettes_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    // In both rows the text is a grey close to its background, well short of 7:1, so the test can
    // pass only if the helper changes what is drawn.
    QTest::newRow("pale grey on light grey") << QColor(0xef, 0xef, 0xef) << QColor(0xbe, 0xbe, 0xbe);
    QTest::newRow("dark grey on dark grey") << QColor(0x35, 0x35, 0x35) << QColor(0x60, 0x60, 0x60);
}

// A disabled box's text colour stands out from its disabled background by
// 7:1 or more, measured on the box as drawn; the box stays disabled.
void ControlsTest::disabledTextReadableOnLightAndDarkPalettes()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QLineEdit box(QStringLiteral("888"));
    box.resize(60, 30);
    QPalette palette = box.palette();
    // Only the disabled colours are set, as the box is drawn disabled. This comes before the
    // helper is called, so the helper meets the poor colours.
    palette.setColor(QPalette::Disabled, QPalette::Base, base);
    palette.setColor(QPalette::Disabled, QPalette::Window, base);
    palette.setColor(QPalette::Disabled, QPalette::Text, text);
    box.setPalette(palette);
    box.setEnabled(false);
    keepDisabledTextReadable(&box);
    QVERIFY(!box.isEnabled());
    QFont font = box.font();
    // Large bold strokes have pixels in the full text colour; thin smoothed ones would blend into
    // the background and measure too low.
    font.setPixelSize(20);
    font.setBold(true);
    box.setFont(font);

    QImage image(box.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(base);
    box.render(&image);
    // Taken near the top edge, inside the frame and clear of the digits.
    const QRgb background = image.pixel(box.width() / 2, 3);
    // A colour against itself has a ratio of 1, the lowest there is. The scan below leaves out 3
    // pixels on each side, so that the frame is not taken for text.
    double best = 1;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            best = std::max(best, testsupport::contrast(image.pixel(x, y), background));
    QVERIFY2(best >= 7.0, qPrintable(QString::number(best)));
}

void ControlsTest::toolTipFollowsTheText()
{
    QLineEdit box(QStringLiteral("0"));
    showWholeTextAsToolTip(&box);
    QCOMPARE(box.toolTip(), QStringLiteral("0"));
    // The tool tip has to change along with the text, without a second call to
    // showWholeTextAsToolTip.
    showText(&box, QStringLiteral("23.038953769207"));
    QCOMPARE(box.toolTip(), QStringLiteral("23.038953769207"));
}

void ControlsTest::optionGroupSelectsOneAndNotifiesIt()
{
    QWidget window;
    OptionButton a(QStringLiteral("A"), &window), b(QStringLiteral("B"), &window), c(QStringLiteral("C"), &window);
    // Checked before the log is connected, so B is not in the log.
    b.setChecked(true);
    QStringList log;
    for (OptionButton* button : {&a, &b, &c})
        connect(button, &OptionButton::selected, this, [&, button] {
            // The checked states add up as 0 or 1 each; a "!" marks a notification sent while more
            // or fewer than one button was checked.
            log << button->text() + (a.isChecked() + b.isChecked() + c.isChecked() == 1 ? "" : "!");
        });
    a.setChecked(true);
    QCOMPARE(log, QStringList{"A"}); // siblings were cleared before the notification
    QVERIFY(!b.isChecked());
    window.show();
    QTest::mouseClick(&c, Qt::LeftButton);
    // Only the button that gains the selection notifies; A losing it adds nothing.
    QCOMPARE(log, (QStringList{"A", "C"}));
    QVERIFY(!a.isChecked());
}

void ControlsTest::optionGroupCanBeClearedByTheProgramOnly()
{
    QWidget window;
    OptionButton a(QStringLiteral("A"), &window), b(QStringLiteral("B"), &window);
    a.setChecked(true);
    window.show();
    QTest::mouseClick(&a, Qt::LeftButton); // the user cannot clear it
    QVERIFY(a.isChecked());
    QSignalSpy selected(&a, &OptionButton::selected);
    // Qt's own auto-exclusive buttons refuse to uncheck the selected one, even by a call. Here the
    // group may end up with none selected, and neither sibling takes over nor a signal is sent.
    a.setChecked(false); // the program can
    QVERIFY(!a.isChecked());
    QVERIFY(!b.isChecked());
    QCOMPARE(selected.count(), 0);
}

void ControlsTest::optionGroupsArePerContainer()
{
    QWidget window;
    QWidget frame(&window);
    // The parent widget decides the group: B sits in the frame, so it is apart from A although the
    // frame is in the same window.
    OptionButton a(QStringLiteral("A"), &window), b(QStringLiteral("B"), &frame);
    a.setChecked(true);
    b.setChecked(true);
    QVERIFY(a.isChecked());
    QVERIFY(b.isChecked());
}

void ControlsTest::checkBoxHoldsThreeValues()
{
    CheckBox box(QStringLiteral("Units"));
    QList<int> seen;
    // The signal's argument is Qt's own state number; value() is read instead, which also shows
    // that it is up to date when the signal arrives.
    connect(&box, &QCheckBox::stateChanged, this, [&](int) { seen << box.value(); });
    QCOMPARE(box.value(), 0);
    QVERIFY(box.trySetValue(2));
    QVERIFY(box.trySetValue(2)); // same value: no notification
    QVERIFY(box.trySetValue(1));
    QVERIFY(!box.trySetValue(3));
    QVERIFY(!box.trySetValue(-1));
    QCOMPARE(box.value(), 1);
    // The repeated 2 and the refused 3 and -1 leave no entry.
    QCOMPARE(seen, (QList<int>{2, 1}));
}

void ControlsTest::checkBoxUserToggleSkipsGrey()
{
    CheckBox box(QStringLiteral("Gaff"));
    box.show();
    QTest::mouseClick(&box, Qt::LeftButton);
    QCOMPARE(box.value(), 1);
    QTest::mouseClick(&box, Qt::LeftButton);
    QCOMPARE(box.value(), 0);
    // The program can set the third value; a click then leads to 1, and clicks from 0 and 1 only
    // swap those two.
    box.trySetValue(2);
    QTest::mouseClick(&box, Qt::LeftButton);
    QCOMPARE(box.value(), 1);
}

void ControlsTest::comboBoxItemDataAndListIndex()
{
    ComboBox list(false);
    list.addItemWithData(QStringLiteral("Douglas Fir"), 34);
    list.addItemWithData(QStringLiteral("Sitka Spruce "), 27);
    // A plain QComboBox selects the first item added to an empty list; this one stays without a
    // selection until one is made.
    QCOMPARE(list.ListIndex(), -1);
    QList<int> seen;
    connect(&list, &QComboBox::currentIndexChanged, this, [&](int i) { seen << i; });
    QVERIFY(list.trySetListIndex(1));
    QCOMPARE(list.ItemData(list.ListIndex()), 27);
    QCOMPARE(list.currentText(), QStringLiteral("Sitka Spruce "));
    QVERIFY(!list.trySetListIndex(2)); // past the end
    QVERIFY(!list.trySetListIndex(-2));
    QCOMPARE(list.ListIndex(), 1);
    // -1 is a valid choice that clears the selection, and it notifies; with two items the accepted
    // range is -1 to 1.
    QVERIFY(list.trySetListIndex(-1));
    QCOMPARE(list.ListIndex(), -1);
    QCOMPARE(seen, (QList<int>{1, -1}));
}

void ControlsTest::editableComboIgnoresTypedText()
{
    ComboBox wall(true);
    wall.addItemWithData(QStringLiteral("Thin Wall 15% Dia"), 15);
    wall.addItemWithData(QStringLiteral("Normal Wall 20% Dia"), 20);
    QVERIFY(wall.trySetListIndex(1));
    QSignalSpy clicks(&wall, &QComboBox::currentIndexChanged);
    wall.show();
    // Selected text is replaced by the first key typed.
    wall.lineEdit()->selectAll();
    QTest::keyClicks(wall.lineEdit(), QStringLiteral("my own wall"));
    QCOMPARE(clicks.count(), 0);
    // The typed text matches no item, so ListIndex() reports no selection, although
    // currentIndexChanged was never sent and no item was added.
    QCOMPARE(wall.ListIndex(), -1);
    QCOMPARE(wall.count(), 2);
    // Choosing the same index as before must still put the item's text back over the typed text.
    QVERIFY(wall.trySetListIndex(1)); // choosing the item again shows it
    QCOMPARE(wall.ListIndex(), 1);
    QCOMPARE(wall.currentText(), QStringLiteral("Normal Wall 20% Dia"));
}

void ControlsTest::editableComboDropsDownAsQtsOwn()
{
    // The list's field goes in without the completer and drop-down Qt builds
    // with it; opened, the drop-down is still that of Qt's own editable list.
    ComboBox ours(true);
    QComboBox qts;
    qts.setEditable(true);
    QImage drawn[2];
    QComboBox* lists[] = {&ours, &qts};
    for (int i = 0; i < 2; ++i) {
        QComboBox& list = *lists[i];
        for (const char* item : {"Thin Wall 15% Dia", "Normal Wall 20% Dia", "Thick Wall 25% Dia"})
            list.addItem(QString::fromLatin1(item));
        // The same size for both, as the drawn images are compared pixel by pixel.
        list.setGeometry(0, 0, 177, 24);
        list.show();
        list.showPopup();
        // The view's parent is the pop-up window around it, so its frame is compared too. It must
        // be on screen before it is grabbed.
        QWidget* dropDown = list.view()->parentWidget();
        QVERIFY(QTest::qWaitForWindowExposed(dropDown));
        drawn[i] = dropDown->grab().toImage();
        list.hidePopup();
    }
    QCOMPARE(ours.view()->itemDelegate()->metaObject()->className(),
             qts.view()->itemDelegate()->metaObject()->className());
    QCOMPARE(ours.view()->verticalScrollBarPolicy(), qts.view()->verticalScrollBarPolicy());
    // Two null images compare equal, so an empty grab would otherwise pass the next check.
    QVERIFY(!drawn[0].isNull());
    QCOMPARE(drawn[0], drawn[1]);
    QCOMPARE(ours.completer(), nullptr);
}

MAST_TEST_MAIN(ControlsTest)
#include "tst_ui_controls.moc"
