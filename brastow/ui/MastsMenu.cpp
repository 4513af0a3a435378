#include "MastsWindow.h"

#include "brastow/document/MastDocument.h"
#include "brastow/spars/SparRules.h"
#include "platform/ui/HelpMenu.h"
#include "platform/ui/SaveFailure.h"
#include "platform/ui/MenuKeys.h"
#include "platform/ui/Services.h"
#include "SparsWindow.h"
#include "StationWindow.h"
#include "MastsStrengthSource.h"

#include "plan/strength/StrengthSources.h"
#include "plan/ui/PlanFileCommands.h"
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
            if (!hasEnded())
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

    buildPlanMenu();
    platform::addHelpMenu(*this, services_, {QStringLiteral("brastow"), [] {
                                                 // As the main window's note names them.
                                                 QStringList sources{QStringLiteral(
                                                     "Mast calculations: Skene's heuristic for the "
                                                     "unstayed mast, Baader's heuristic for the stayed masts")};
                                                 sources << mastplan::strengthSources();
                                                 for (const spars::SparSource source : spars::SparSources)
                                                     sources << QStringLiteral("Spars: ") + spars::sourceText(source);
                                                 return sources;
                                             }});
    platform::openMenusFromKeyboard(menuBar());
}

// One line a plan window: its menu item, made on first use and kept.
void MastsWindow::buildPlanMenu()
{
    addPlanWindow<StationWindow>("mnuStationTable", QStringLiteral("Station Table..."),
                                 [this] { return new StationWindow(*this, services_); });
    // The strength check may load the luff as the sail plan's mainsail, so
    // the sail plan is made (hidden) with it.
    addPlanWindow<mastplan::StrengthWindow>(
        "mnuStrengthCheck", QStringLiteral("Strength &Check..."),
        [this] { return new mastplan::StrengthWindow(std::make_unique<MastsStrengthSource>(*this), services_); },
        {.made = [this] {
            planWindow<mastplan::StrengthWindow>()->followSailPlan(*madePlanWindow<mastplan::SailPlanWindow>());
        }});
    addPlanWindow<SparsWindow>("mnuSpars", QStringLiteral("&Spars..."),
                               [this] { return new SparsWindow(*this, services_); });
    addPlanWindow<mastplan::SailPlanWindow>("mnuSailPlan", QStringLiteral("Sail &Plan..."), [this] {
        return new mastplan::SailPlanWindow(std::make_unique<MastsStrengthSource>(*this), services_);
    });
    // The plan as a file of its own, below the plan windows.
    mastplan::addPlanFileItems(planMenu(), this, [this] { return hasEnded() ? nullptr : planFile_; });
}

void MastsWindow::mnuPrintSetup_Click()
{
    // The services keep the printer and page settings confirmed here for every
    // later print; the window stores nothing.
    const platform::PrintChoice choice = services_.showPrinter(this, platform::PrintDialogFlag::Setup);
    if (choice.refused())
        platform::showSaveFailure(services_, this, SaveFailureWording, choice.refusedFile, choice.refusal);
}

void MastsWindow::mnuPrint_Click()
{
    const platform::PrintChoice choice = services_.showPrinter(this, platform::PrintDialogFlag::NoSelection);
    if (choice.refused())
        platform::showSaveFailure(services_, this, SaveFailureWording, choice.refusedFile, choice.refusal);
    if (!choice.accepted)
        return;
    const auto copies = static_cast<std::int16_t>(std::clamp(choice.copies, -32768, 32767));
    // One print job per copy (one page each in a single file when printing to
    // a file), each the image of the client area as it shows now. A printer
    // failure ends the command silently; a file that could not be written is
    // reported as a failed save is.
    const platform::PrintResult printed = services_.printFormCopies(clientArea(), copies);
    if (printed.fileFailed())
        platform::showSaveFailure(services_, this, SaveFailureWording, printed.fileName, printed.reason);
}

} // namespace brastow
