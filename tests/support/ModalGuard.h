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
    QTimer timer_{this}; // the guard's child, so a test can tell its ticks from the program's
};

// While one lives, the guard leaves modal dialogs alone: the test answers
// real dialogs itself, through their own widgets, and fails by itself when
// it cannot.
class ExpectedDialogs {
public:
    ExpectedDialogs() { ++count_; }
    ~ExpectedDialogs() { --count_; }
    ExpectedDialogs(const ExpectedDialogs&) = delete;
    ExpectedDialogs& operator=(const ExpectedDialogs&) = delete;
    static bool any() { return count_ > 0; }

private:
    static inline int count_ = 0;
};

} // namespace testsupport
