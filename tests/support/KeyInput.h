#pragma once

#include <QAbstractSpinBox>
#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace testsupport {

// As a user types a number into a spin box: select all, type, Enter.
inline void typeInto(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// As a user types a number into a box that shows words ("not set"): a
// click into the words, the keys, Enter; nothing selects the words first.
inline void typeIntoWords(QAbstractSpinBox* box, const QString& text)
{
    QLineEdit* edit = box->findChild<QLineEdit*>();
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// As a user picks an entry of a closed list: the arrow keys on it.
inline void chooseByKeys(QComboBox* list, int index)
{
    list->setFocus();
    while (list->currentIndex() < index)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index)
        QTest::keyClick(list, Qt::Key_Up);
}

// The controls Tab visits, by objectName, from `first` until the focus comes
// back to it, pressing the real key on whichever control has the focus. A
// table whose cells Tab walks is named once, however many cells it has.
inline QStringList tabOrder(QWidget* window, QWidget* first)
{
    window->activateWindow();
    first->setFocus(Qt::TabFocusReason);
    QStringList visited;
    QWidget* previous = nullptr;
    for (int i = 0; i < 400; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            break;
        if (focus != previous) {
            if (!visited.isEmpty() && focus == first)
                break;
            visited << focus->objectName();
            previous = focus;
        }
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return visited;
}

// The enabled controls of `window` that take the focus from Tab, by name.
inline QStringList tabStops(QWidget* window)
{
    QStringList names;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isEnabled() && w->isVisibleTo(window) && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty()
            && !w->objectName().startsWith(QLatin1String("qt_")))
            names << w->objectName();
    }
    return names;
}

} // namespace testsupport
