#pragma once

// Either program's real main window, for the tests of what spans both.
#include "brastow/ui/MastsWindow.h"
#include "korvane/calc/SectionControls.h"
#include "korvane/ui/HollowMastsWindow.h"
#include "platform/ui/CheckBox.h"
#include "tests/support/Controls.h"
#include "tests/support/ScriptedDialogs.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace testwindows {

// Either program's main window on strict scripted dialogs, shown offscreen.
struct Program {
    explicit Program(bool korvane) : korvane(korvane)
    {
        if (korvane)
            main = std::make_unique<korvane::HollowMastsWindow>(services);
        else
            main = std::make_unique<brastow::MastsWindow>(services);
        main->show();
    }
    ~Program()
    {
        if (!QTest::currentTestFailed() && !services.allAnswersUsed())
            QTest::qFail("scripted answers left unused", __FILE__, __LINE__);
    }

    // The metric check box, clicked where its box is drawn.
    void switchUnits()
    {
        auto* box =
            testsupport::control<platform::CheckBox>(main.get(), korvane ? korvane::MetricsCheckName : "chkUnits");
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }

    testsupport::StrictScriptedServices services;
    std::unique_ptr<QWidget> main;
    QTemporaryDir dir;
    bool korvane;
};

} // namespace testwindows
