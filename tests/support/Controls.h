#pragma once

#include <QByteArray>
#include <QTest>
#include <QWidget>

namespace testsupport {

// Finds the control called `name` below `root`, so that window tests read like
// a user's session: Control<QScrollBar>(window, "hsbMastDiameter")->setValue(17).
// A missing control fails the test at once with its name.
template <class T>
T* Control(QObject* root, const char* name)
{
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        QTest::qFail(QByteArray("no control named ").append(name).constData(), __FILE__, __LINE__);
    return found;
}

} // namespace testsupport

