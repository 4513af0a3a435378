#include "MastsWindow.h"

#include "brastow/document/SaveFailure.h"
#include "platform/ui/MenuKeys.h"
#include "platform/ui/Services.h"
#include "StationWindow.h"
#include "MastsStrengthSource.h"

#include "plan/ui/SailPlanWindow.h"
#include "plan/ui/StrengthWindow.h"

#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace brastow {

void MastsWindow::buildMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    auto item = [&](const char* name, const char* caption, auto handler) {
        QAction* action = file->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, handler] {
            if (!ended_)
                handler();
        });
    };
    auto separator = [&](const char* name) { file->addSeparator()->setObjectName(QString::fromLatin1(name)); };

    item("mnuOpen", "Open", [this] { document_->mnuOpen_Click(); });
    item("mnuSave", "Save", [this] { document_->mnuSave_Click(); });
    item("mnuSaveAs", "Save As", [this] { document_->mnuSaveAs_Click(); });
    separator("mnuSep1");
    item("mnuPrintSetup", "Print Setup", [this] { mnuPrintSetup_Click(); });
    item("mnuPrint", "Print", [this] { mnuPrint_Click(); });
    separator("mnuSep2");
    item("mnuExit", "Exit", [this] { mnuExit_Click(); });

    QMenu* plan = menuBar()->addMenu(QStringLiteral("Plan"));
    plan->setObjectName(QStringLiteral("mnuPlan"));
    QAction* stations = plan->addAction(QStringLiteral("Station Table..."));
    stations->setObjectName(QStringLiteral("mnuStationTable"));
    connect(stations, &QAction::triggered, this, [this] {
        if (ended_)
            return;
        // One station window, made on first use and kept.
        if (!stations_)
            stations_ = new StationWindow(*this, services_);
        stations_->open();
    });
    QAction* strength = plan->addAction(QStringLiteral("Strength &Check..."));
    strength->setObjectName(QStringLiteral("mnuStrengthCheck"));
    connect(strength, &QAction::triggered, this, [this] {
        if (ended_)
            return;
        if (!strength_)
            strength_ = new mastplan::StrengthWindow(std::make_unique<MastsStrengthSource>(*this), services_);
        strength_->open();
    });
    QAction* sailPlan = plan->addAction(QStringLiteral("Sail &Plan..."));
    sailPlan->setObjectName(QStringLiteral("mnuSailPlan"));
    connect(sailPlan, &QAction::triggered, this, [this] {
        if (ended_)
            return;
        if (!sailPlan_)
            sailPlan_ = new mastplan::SailPlanWindow(std::make_unique<MastsStrengthSource>(*this), services_);
        sailPlan_->open();
    });
    // The plan as a file of its own, below the plan windows.
    plan->addSeparator()->setObjectName(QStringLiteral("mnuPlanSep1"));
    QAction* openPlan = plan->addAction(QStringLiteral("&Open Plan..."));
    openPlan->setObjectName(QStringLiteral("mnuOpenPlan"));
    connect(openPlan, &QAction::triggered, this, [this] {
        if (!ended_)
            planFile_->mnuOpenPlan_Click();
    });
    QAction* savePlan = plan->addAction(QStringLiteral("Save Plan &As..."));
    savePlan->setObjectName(QStringLiteral("mnuSavePlan"));
    connect(savePlan, &QAction::triggered, this, [this] {
        if (!ended_)
            planFile_->mnuSavePlan_Click();
    });
    platform::openMenusFromKeyboard(menuBar());
}

void MastsWindow::mnuPrintSetup_Click()
{
    // The services keep the printer and page settings confirmed here for every
    // later print; the window stores nothing.
    const platform::PrintChoice choice = services_.showPrinter(this, platform::PrintDialogFlag::Setup);
    if (choice.refused())
        showSaveFailure(services_, this, choice.refusedFile, choice.refusal);
}

void MastsWindow::mnuPrint_Click()
{
    const platform::PrintChoice choice = services_.showPrinter(this, platform::PrintDialogFlag::NoSelection);
    if (choice.refused())
        showSaveFailure(services_, this, choice.refusedFile, choice.refusal);
    if (!choice.accepted)
        return;
    const auto copies = static_cast<std::int16_t>(std::clamp(choice.copies, -32768, 32767));
    // One print job per copy (one page each in a single file when printing to
    // a file), each the image of the client area as it shows now. A printer
    // failure ends the command silently; a file that could not be written is
    // reported as a failed save is.
    const platform::PrintResult printed = services_.printFormCopies(clientArea(), copies);
    if (printed.fileFailed())
        showSaveFailure(services_, this, printed.fileName, printed.reason);
}

} // namespace brastow
