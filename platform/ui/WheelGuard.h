#pragma once

#include <QObject>

class QWidget;

namespace platform {

// Keeps the mouse wheel from changing an input it only passes over: a spin
// box, list or slider takes the wheel when it has the focus; otherwise the
// wheel goes on to what holds it, and a scroll area there scrolls.
class WheelGuard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Guards every spin box, list and slider in `root` (and `root` itself):
    // they take the focus from a click or Tab, never from the wheel. Safe to
    // run again when controls were added; one guard serves each root.
    static void guard(QWidget& root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace platform
