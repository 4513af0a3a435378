#pragma once

#include "brastow/format/MastFile.h"
#include "brastow/ui/MastsWindow.h"
#include "tests/support/ScriptedDialogs.h"

#include "platform/files/SafeSave.h"

#include <QByteArray>
#include <QString>
#include <QMetaType>
#include <QTemporaryDir>

#include <array>
#include <QObject>
#include <QTest>

#include <memory>

namespace brastow::test {

// The real mast window on scripted dialogs, shown offscreen, with a folder of
// its own for files. Any dialog or question a test did not script fails it,
// and so does a scripted answer left unused.
struct WindowFixture {
    WindowFixture();
    ~WindowFixture();
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    brastow::MastsWindow& win() { return *window; }
    brastow::MastDocument& document() { return window->document(); }

    QString text(const char* box) const;
    // The nineteen boxes, "txtSailArea=10 txtMastLength=48 ...", for comparing windows.
    QString allTexts() const;
    // The ten input settings as the controls hold them, in file order.
    brastow::MastSettings settings() const;
    // Sets the ten inputs through the controls' own Qt setters, in file order.
    void setThroughControls(const brastow::MastSettings& settings);

    void trigger(const char* action);
    void open(const QString& path);
    void saveAs(const QString& path);

    QString path(const QString& name) const { return dir.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const;

    testsupport::StrictScriptedServices services;
    std::unique_ptr<brastow::MastsWindow> window;
    QTemporaryDir dir;
};

QByteArray readBytes(const QString& path);
// The nineteen box texts, as allTexts() gives them, of the calculation on fake
// controls after the settings were applied in file order: what the window
// must show for them. With `then`, those are applied afterwards the same way,
// so that only the controls they change run their handlers.
QString referenceTexts(const brastow::MastSettings& settings, const brastow::MastSettings* then = nullptr);
// Ten lines, CR LF after each.
QByteArray mastLines(const QList<QByteArray>& lines);
// Number of file descriptors the test process holds open.
int openFileCount();

inline constexpr brastow::MastSettings StartSettings{48, 0, 0, 10, 0, 0, 0, 1, 1, 2};

} // namespace brastow::test

Q_DECLARE_METATYPE(brastow::MastSettings)
