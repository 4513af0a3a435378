/*
 * Keeps an entry for each plan window, looked up by type, and makes the window when a menu choice
 * or a caller first needs it. Both ways go through makeWindow(), which stores the window in its
 * entry for later calls. The flag that marks the program's end also turns the menu items off.
 */
#include "MainWindowShell.h"

#include "PlanWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace platform {

MainWindowShell::MainWindowShell(QWidget* parent) : QMainWindow(parent) {}

QMenu* MainWindowShell::planMenu()
{
    if (!planMenu_) {
        planMenu_ = menuBar()->addMenu(QStringLiteral("Plan"));
        planMenu_->setObjectName(QStringLiteral("mnuPlan"));
    }
    return planMenu_;
}

void MainWindowShell::endProgramNow()
{
    if (ended_)
        return;
    // Set before close(), so a closeEvent() that calls back here returns at the check above and
    // programEnded() goes out once.
    ended_ = true;
    // From inside closeEvent this returns at once and the event closes the
    // window; from Exit it closes the window without asking again.
    close();
    emit programEnded();
}

void MainWindowShell::addPlanEntry(const char* name, const QString& caption, std::type_index type,
                                   std::function<PlanWindow*()> make, PlanHooks hooks)
{
    plans_.push_back({type, std::move(make), std::move(hooks), nullptr});
    QAction* action = planMenu()->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, type] {
        if (ended_)
            return;
        for (const PlanEntry& entry : plans_)
            if (entry.type == type && entry.hooks.beforeOpen)
                entry.hooks.beforeOpen();
        makeWindow(type)->open();
    });
}

PlanWindow* MainWindowShell::madeWindow(std::type_index type) const
{
    for (const PlanEntry& entry : plans_)
        if (entry.type == type)
            return entry.window;
    return nullptr;
}

void MainWindowShell::makeEveryPlanWindow()
{
    for (std::size_t i = 0; i < plans_.size(); ++i)
        makeWindow(plans_[i].type);
}

PlanWindow* MainWindowShell::makeWindow(std::type_index type)
{
    // The first entry of a type answers, so a second entry of the same type would get the first
    // one's window.
    for (PlanEntry& entry : plans_) {
        if (entry.type != type)
            continue;
        // The QPointer turns null if the window is deleted; the next request then makes a new one.
        if (!entry.window) {
            entry.window = entry.make();
            entry.window->followMainWindow(*this);
            if (entry.hooks.made)
                entry.hooks.made();
        }
        return entry.window;
    }
    return nullptr;
}

} // namespace platform
