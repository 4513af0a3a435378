#pragma once

#include <QObject>
#include <QTimer>

namespace testsupport {

// Watches for modal dialogs that a test did not expect. Tests drive the
// windows through scripted dialog services, so a real modal dialog means a
// code path bypassed them: the guard fails the running test and rejects the
// dialog, so the run goes on instead of hanging.
class ModalGuard : public QObject {
    Q_OBJECT
public:
    explicit ModalGuard(QObject* parent = nullptr);

private:
    void check();
    QTimer timer_;
};

} // namespace testsupport
