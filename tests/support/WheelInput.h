#pragma once

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace testsupport {

// Turns the mouse wheel `notches` (up when positive) over the middle of
// `over`, as the window system hands it over: to the window, which gives it
// to the widget under the pointer, and Qt on to its parents while none takes
// it. (As QTest delivers keys: sendEvent would make it a program's event,
// which goes to the one widget only.)
inline void turnWheel(QWidget* over, int notches)
{
    QWidget* window = over->window();
    const QPoint local = over->mapTo(window, over->rect().center());
    QWheelEvent wheel(QPointF(local), QPointF(window->mapToGlobal(local)), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(window->windowHandle(), &wheel);
    QApplication::processEvents();
}

} // namespace testsupport
