/*
 * Polls for an active modal widget and, unless an ExpectedDialogs lives, fails the test and
 * dismisses the widget.
 */
#include "ModalGuard.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

namespace testsupport {

ModalGuard::ModalGuard(QObject* parent) : QObject(parent)
{
    // A modal dialog's own event loop still delivers timeouts, so check runs even while the test's
    // code is blocked in exec().
    timer_.setInterval(250);
    connect(&timer_, &QTimer::timeout, this, &ModalGuard::check);
    timer_.start();
}

void ModalGuard::check()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || ExpectedDialogs::any())
        return;
    const QString what = QStringLiteral("unexpected modal dialog \"%1\" (%2)")
                             .arg(modal->windowTitle(), QString::fromLatin1(modal->metaObject()->className()));
    QTest::qFail(qPrintable(what), __FILE__, __LINE__);
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

} // namespace testsupport
