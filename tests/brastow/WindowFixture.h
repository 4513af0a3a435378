#pragma once

#include "brastow/format/MastFile.h"
#include "brastow/ui/MastsWindow.h"
#include "tests/support/MainWindowFixture.h"

#include "platform/files/SafeSave.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace brastow::test {

// The real mast window on the shared fixture, shown offscreen.
struct WindowFixture : testsupport::MainWindowFixture<brastow::MastsWindow> {
    WindowFixture() { window.show(); }

    brastow::MastDocument& document() { return window.document(); }

    QString text(const char* box);
    // The nineteen boxes, "txtSailArea=10 txtMastLength=48 ...", for comparing windows.
    QString allTexts();
    // The ten input settings as the controls hold them, in file order.
    brastow::MastSettings settings() const;
    // Sets the ten inputs through the controls' own Qt setters, in file order.
    void setThroughControls(const brastow::MastSettings& settings);
};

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
