#pragma once

#include <QObject>

class QWidget;

namespace platform {

// The keyboard as a desktop program answers it, in a window of buttons and
// tables: Enter presses the focused button; a table that takes the focus
// shows it on a current cell (without selecting one); in a table whose cells
// Tab walks, Tab leaves it from the last cell and Shift+Tab from the first.
class PlanKeys : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Watches the buttons and tables in `root`; safe to run again when
    // controls were added. One watcher serves each root.
    static void install(QWidget& root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace platform
