#include "WheelGuard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

bool takesWheelAsInput(const QObject* object)
{
    return qobject_cast<const QAbstractSpinBox*>(object) || qobject_cast<const QComboBox*>(object)
        || qobject_cast<const QAbstractSlider*>(object);
}

// A scroll bar is how a scroll area scrolls: it keeps the wheel.
bool isScrollBarOfArea(const QWidget* widget)
{
    return widget->parentWidget() && widget->parentWidget()->objectName().startsWith(QLatin1String("qt_scrollarea"));
}

} // namespace

void WheelGuard::guard(QWidget& root)
{
    auto* guard = root.findChild<WheelGuard*>(QString(), Qt::FindDirectChildrenOnly);
    if (!guard)
        guard = new WheelGuard(&root);
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (!takesWheelAsInput(widget) || isScrollBarOfArea(widget))
            continue;
        if (widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
        // Installing it again moves it to the front; it is never there twice.
        widget->installEventFilter(guard);
    }
}

bool WheelGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    const auto* widget = static_cast<QWidget*>(watched);
    if (widget->hasFocus())
        return false;
    // Handled here and ignored: Qt hands an ignored wheel event on to the
    // parent widget, up to the scroll area or the window.
    event->ignore();
    return true;
}

} // namespace platform
