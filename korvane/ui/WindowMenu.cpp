// The File and Plan menus and the commands they run.
#include "HollowMastsWindow.h"
#include "StaveScheduleWindow.h"
#include "TemplateWindow.h"
#include "ScheduleStrengthSource.h"

#include "plan/ui/SailPlanWindow.h"
#include "plan/ui/StrengthWindow.h"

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
    platform::openMenusFromKeyboard(menuBar());
}

// Each planning window is one item of the Plan menu; it opens the window the
// first time and raises it after that.
void HollowMastsWindow::buildPlanMenu()
{
    planMenu_ = menuBar()->addMenu(QStringLiteral("Plan"));
    planMenu_->setObjectName(QStringLiteral("mnuPlan"));
    auto item = [this](const char* name, const char* caption, void (HollowMastsWindow::*handler)()) {
        QAction* action = planMenu_->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
    };
    item("mnuStaveSchedule", "&Stave Schedule...", &HollowMastsWindow::openStaveSchedule);
    item("mnuSectionTemplate", "Section &Template...", &HollowMastsWindow::openSectionTemplate);
    item("mnuStrengthCheck", "Strength &Check...", &HollowMastsWindow::openStrengthCheck);
    item("mnuSailPlan", "Sail &Plan...", &HollowMastsWindow::openSailPlan);
    // The plan as a file of its own, below the plan windows.
    planMenu_->addSeparator()->setObjectName(QStringLiteral("mnuPlanSep1"));
    auto planFileItem = [this](const char* name, const char* caption, void (mastplan::PlanFileCommands::*command)()) {
        QAction* action = planMenu_->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, command] {
            if (!ended_)
                (planFile_->*command)();
        });
    };
    planFileItem("mnuOpenPlan", "&Open Plan...", &mastplan::PlanFileCommands::mnuOpenPlan_Click);
    planFileItem("mnuSavePlan", "Save Plan &As...", &mastplan::PlanFileCommands::mnuSavePlan_Click);
}

StaveScheduleWindow* HollowMastsWindow::madeStaveSchedule()
{
    if (!staveSchedule_) {
        staveSchedule_ = new StaveScheduleWindow(*this, services_);
        connect(staveSchedule_, &StaveScheduleWindow::rowsChanged, this, &HollowMastsWindow::passStationsToTemplate);
        linkPlanWindows();
    }
    return staveSchedule_;
}

void HollowMastsWindow::openStaveSchedule()
{
    if (!ended_)
        madeStaveSchedule()->open();
}

// The strength check reads the stave schedule's mast, so the schedule is
// made (hidden) with it.
void HollowMastsWindow::openStrengthCheck()
{
    if (ended_)
        return;
    if (!strength_)
        strength_ = new mastplan::StrengthWindow(std::make_unique<ScheduleStrengthSource>(*this, *madeStaveSchedule()),
                                                 services_);
    strength_->open();
}

// The sail plan reads the stave schedule's mast for its drawing, so the
// schedule is made (hidden) with it.
void HollowMastsWindow::openSailPlan()
{
    if (ended_)
        return;
    if (!sailPlan_)
        sailPlan_ = new mastplan::SailPlanWindow(std::make_unique<ScheduleStrengthSource>(*this, *madeStaveSchedule()),
                                                 services_);
    sailPlan_->open();
}

void HollowMastsWindow::mnuOpen_Click()
{
    if (!ended_)
        document_->mnuOpen_Click();
}

void HollowMastsWindow::mnuSave_Click()
{
    if (!ended_)
        document_->mnuSave_Click();
}

void HollowMastsWindow::mnuSaveAs_Click()
{
    if (!ended_)
        document_->mnuSaveAs_Click();
}

void HollowMastsWindow::mnuPrint_Click()
{
    if (!ended_)
        document_->mnuPrint_Click();
}

TemplateWindow* HollowMastsWindow::sectionTemplateWindow()
{
    if (!sectionTemplate_) {
        sectionTemplate_ = new TemplateWindow(services_, *this);
        linkPlanWindows();
    }
    return sectionTemplate_;
}

void HollowMastsWindow::openSectionTemplate()
{
    if (ended_)
        return;
    // The template's stations come from the schedule, which may have been
    // hidden through changes of this window.
    if (staveSchedule_)
        staveSchedule_->catchUp();
    sectionTemplateWindow()->open();
}

// A save that was asked for and failed keeps the program open.
void HollowMastsWindow::mnuExit_Click()
{
    if (!ended_ && document_->EndProgram())
        endProgramNow();
}

} // namespace korvane
