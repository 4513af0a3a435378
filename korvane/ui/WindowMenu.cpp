// The File, Plan and Help menus and the commands they run.
#include "HollowMastsWindow.h"
#include "StaveScheduleWindow.h"
#include "TemplateWindow.h"
#include "ScheduleStrengthSource.h"

#include "plan/ui/PlanFileCommands.h"
#include "plan/ui/SailPlanWindow.h"
#include "plan/strength/StrengthSources.h"
#include "plan/ui/StrengthWindow.h"

#include "platform/ui/HelpMenu.h"
#include "platform/ui/MenuKeys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace korvane {

void HollowMastsWindow::buildMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    auto item = [&](const char* name, const char* caption, void (HollowMastsWindow::*handler)()) {
        QAction* action = file->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
    };
    auto separator = [&](const char* name) { file->addSeparator()->setObjectName(QString::fromLatin1(name)); };

    item("mnuOpen", "&Open", &HollowMastsWindow::mnuOpen_Click);
    item("mnuSave", "&Save", &HollowMastsWindow::mnuSave_Click);
    item("mnuSaveAs", "S&ave As", &HollowMastsWindow::mnuSaveAs_Click);
    separator("mnuSpace1");
    item("mnuPrint", "&Print", &HollowMastsWindow::mnuPrint_Click);
    separator("mnuSpace2");
    item("mnuExit", "E&xit", &HollowMastsWindow::mnuExit_Click);

    buildPlanMenu();
    // korvane's section geometry is exact; its published figures are those
    // of the strength check.
    platform::addHelpMenu(*this, services_, {QStringLiteral("korvane"), &mastplan::strengthSources});
    platform::openMenusFromKeyboard(menuBar());
}

// Each planning window is one item of the Plan menu; it opens the window the
// first time and raises it after that. The schedule hands its stations to
// the template; the strength check reads the schedule's mast, so the
// schedule is made (hidden) with it.
void HollowMastsWindow::buildPlanMenu()
{
    addPlanWindow<StaveScheduleWindow>("mnuStaveSchedule", QStringLiteral("&Stave Schedule..."),
                                       [this] { return new StaveScheduleWindow(*this, services_); }, {.made = [this] {
                                           connect(staveScheduleWindow(), &StaveScheduleWindow::rowsChanged, this,
                                                   &HollowMastsWindow::passStationsToTemplate);
                                           linkPlanWindows();
                                       }});
    // The template's stations come from the schedule, which may have been
    // hidden through changes of this window.
    addPlanWindow<TemplateWindow>("mnuSectionTemplate", QStringLiteral("Section &Template..."),
                                  [this] { return new TemplateWindow(services_, *this); },
                                  {.made = [this] { linkPlanWindows(); },
                                   .beforeOpen =
                                       [this] {
                                           if (StaveScheduleWindow* schedule = staveScheduleWindow())
                                               schedule->catchUp();
                                       }});
    // The strength check may load the luff as the sail plan's mainsail, so
    // the sail plan is made (hidden) with it.
    addPlanWindow<mastplan::StrengthWindow>(
        "mnuStrengthCheck", QStringLiteral("Strength &Check..."),
        [this] {
            return new mastplan::StrengthWindow(
                std::make_unique<ScheduleStrengthSource>(*this, *madePlanWindow<StaveScheduleWindow>()), services_);
        },
        {.made = [this] {
            planWindow<mastplan::StrengthWindow>()->followSailPlan(*madePlanWindow<mastplan::SailPlanWindow>());
        }});
    // The sail plan reads the stave schedule's mast for its drawing, so the
    // schedule is made (hidden) with it.
    addPlanWindow<mastplan::SailPlanWindow>("mnuSailPlan", QStringLiteral("Sail &Plan..."), [this] {
        return new mastplan::SailPlanWindow(
            std::make_unique<ScheduleStrengthSource>(*this, *madePlanWindow<StaveScheduleWindow>()), services_);
    });
    // The plan as a file of its own, below the plan windows.
    mastplan::addPlanFileItems(planMenu(), this, [this] { return hasEnded() ? nullptr : planFile_; });
}

StaveScheduleWindow* HollowMastsWindow::staveScheduleWindow() const { return planWindow<StaveScheduleWindow>(); }

TemplateWindow* HollowMastsWindow::sectionTemplateWindow() { return madePlanWindow<TemplateWindow>(); }

void HollowMastsWindow::mnuOpen_Click()
{
    if (!hasEnded())
        document_->mnuOpen_Click();
}

void HollowMastsWindow::mnuSave_Click()
{
    if (!hasEnded())
        document_->mnuSave_Click();
}

void HollowMastsWindow::mnuSaveAs_Click()
{
    if (!hasEnded())
        document_->mnuSaveAs_Click();
}

void HollowMastsWindow::mnuPrint_Click()
{
    if (!hasEnded())
        document_->mnuPrint_Click();
}

// A save that was asked for and failed keeps the program open.
void HollowMastsWindow::mnuExit_Click()
{
    if (!hasEnded() && document_->EndProgram())
        endProgramNow();
}

} // namespace korvane
