#pragma once

#include <QAbstractSpinBox>
#include <QComboBox>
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

// As a user picks an entry of a closed list: the arrow keys on it.
inline void chooseByKeys(QComboBox* list, int index)
{
    list->setFocus();
    while (list->currentIndex() < index)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index)
        QTest::keyClick(list, Qt::Key_Up);
}

} // namespace testsupport
