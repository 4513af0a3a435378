#pragma once

#include "Controls.h"
#include "ScriptedDialogs.h"

#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace testsupport {

// The real main window of either program on scripted dialogs, with a folder
// of its own for files. Any dialog or question a test did not script fails
// it, and so does a scripted answer left unused. Controls are found by name,
// as a user finds them by their captions.
template <class Window>
struct MainWindowFixture {
    MainWindowFixture() = default;
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;
    ~MainWindowFixture()
    {
        if (!QTest::currentTestFailed() && !services.allAnswersUsed())
            QTest::qFail("scripted answers left unused", __FILE__, __LINE__);
    }

    template <class T>
    T* control(const char* name)
    {
        return testsupport::control<T>(&window, name);
    }

    // Runs the menu item of that name, as a click on it does.
    void choose(const char* menuItem)
    {
        if (QAction* item = control<QAction>(menuItem))
            item->trigger();
    }
    void open(const QString& path)
    {
        services.queueOpen(path);
        choose("mnuOpen");
    }
    void saveAs(const QString& path)
    {
        services.queueSave(path);
        choose("mnuSaveAs");
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    // Writes a file into the fixture's folder; the test cannot go on without it.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString target = path(name);
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(target));
        return target;
    }
    // A file's bytes; "<unreadable>" when it cannot be read, which no file
    // the programs write holds.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<unreadable>");
    }

    StrictScriptedServices services;
    Window window{services};
    QTemporaryDir dir;
};

} // namespace testsupport
