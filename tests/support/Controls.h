#pragma once

#include "platform/ui/CircleShape.h"

#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QString>
#include <QTest>

#include <memory>
#include <type_traits>

namespace testsupport {

// Keeps `standIn` until the test program ends (releaseStandIns, called by
// MAST_TEST_MAIN while the application still exists).
void keepStandIn(std::unique_ptr<QObject> standIn);
void releaseStandIns();

// A detached, unnamed object of type T, for a control that is missing.
template <class T>
T* newStandIn()
{
    if constexpr (std::is_constructible_v<T, Qt::Orientation>)
        return new T(Qt::Horizontal);
    else if constexpr (std::is_constructible_v<T, QString>)
        return new T(QString());
    else if constexpr (std::is_constructible_v<T, bool>)
        return new T(false);
    else if constexpr (std::is_same_v<T, platform::CircleShape>)
        return new T(platform::TwipsFrame{}, QColor());
    else
        return new T;
}

// Finds the control called `name` below `root`, so that window tests read like
// a user's session: Control<QScrollBar>(window, "hsbMastDiameter")->setValue(17).
// A missing control fails the test at once with its name; the test goes on
// with a detached stand-in of the same type, so that the rest of the test
// program still runs instead of crashing on a null pointer.
template <class T>
T* control(QObject* root, const char* name)
{
    if (T* found = root->findChild<T*>(QString::fromLatin1(name)))
        return found;
    QTest::qFail(QByteArray("no control named ").append(name).constData(), __FILE__, __LINE__);
    T* standIn = newStandIn<T>();
    keepStandIn(std::unique_ptr<QObject>(standIn));
    return standIn;
}

} // namespace testsupport
