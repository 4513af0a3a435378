#include "platform/ui/ProgramIcon.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// Watches the window's first expose: the window paints and sends its frame
// while that event is handled, so a call queued from it runs after the frame.
class IconAfterFirstFrame : public QObject {
public:
    IconAfterFirstFrame(QWindow* window, QString id) : QObject(window), id_(std::move(id))
    {
        window->installEventFilter(this);
        // A window that starts minimised or hidden is never exposed; its
        // taskbar entry still wants the icon.
        QTimer::singleShot(1000, this, &IconAfterFirstFrame::setIcon);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !queued_ && static_cast<QWindow*>(watched)->isExposed()) {
            queued_ = true;
            QMetaObject::invokeMethod(this, &IconAfterFirstFrame::setIcon, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void setIcon()
    {
        QApplication::setWindowIcon(programIcon(id_));
        deleteLater();
    }

    QString id_;
    bool queued_ = false;
};

} // namespace

void setProgramIconOnceDrawn(QWidget& window, const QString& id)
{
    QWindow* handle = window.windowHandle();
    if (handle == nullptr) {
        QApplication::setWindowIcon(programIcon(id));
        return;
    }
    new IconAfterFirstFrame(handle, id);
}

} // namespace platform
