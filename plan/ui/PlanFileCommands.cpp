/*
 * Opens and saves plan files and makes the chosen file the main window's document. Opening reads
 * the file against the program's layout, asks the content whether the design fits, and only then
 * sets the design and the remembered inputs; saving gathers the same two parts and writes them.
 * Both end in becomeDocument, which hands the content a way to save to the current path. A changed
 * flag, raised by every input change and cleared by a successful open or save, decides whether
 * opening first asks about the present document.
 */
#include "PlanFileCommands.h"

#include "plan/file/PlanInputSets.h"
#include "platform/settings/InputStore.h"
#include "platform/ui/Services.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace mastplan {

namespace {

const QString OpenPlanTitle = QStringLiteral("Open Plan");

} // namespace

// The window is also the QObject parent, so this object is deleted with it. The content and the
// services are held by reference and must outlive it.
PlanFileCommands::PlanFileCommands(QWidget* window, platform::Services& services, PlanContent& content)
        : QObject(window),
          window_(window),
          services_(services),
          content_(content)
{
    // Every plan window keeps each input changed at once; that is a change
    // of the plan, as a change of the design is.
    connect(&platform::InputStore::instance(), &platform::InputStore::inputChanged, this,
            &PlanFileCommands::markChanged);
}

platform::FileDialogOptions PlanFileCommands::dialogOptions(bool save)
{
    const platform::FileDialogFlags flags = save
        ? platform::FileDialogFlags(platform::FileDialogFlag::LongFileNames
                                    | platform::FileDialogFlag::ConfirmOverwrite)
        : platform::FileDialogFlags(platform::FileDialogFlag::ReportExtensionDiffers);
    return {QStringLiteral("Plan Files (*.mastplan)|*.mastplan"), 1, QString::fromLatin1(PlanFileExtension), flags};
}

void PlanFileCommands::mnuOpenPlan_Click()
{
    // The question is asked only when something has changed, and before the dialog appears; a
    // refusal ends the command with nothing touched.
    if (changed_ && !content_.mayReplaceDocument())
        return;
    const platform::FileChoice choice = services_.showOpen(window_, dialogOptions(false));
    if (choice.accepted)
        openChosen(choice.fileName, choice.fileTitle);
}

void PlanFileCommands::openPath(const QString& path)
{
    if (changed_ && !content_.mayReplaceDocument())
        return;
    const platform::FileChoice choice = platform::completeFileChoice(path, dialogOptions(false), true);
    openChosen(choice.fileName, choice.fileTitle);
}

// Everything is checked before anything is set: the file's keys and values
// by the layout, then the design by the main window's own rules, so that a
// refused plan leaves the design and every plan window as they were. The
// design goes first, so the plan windows take their inputs on its mast.
void PlanFileCommands::openChosen(const QString& path, const QString& title)
{
    // One layout serves both the reading and the replacing of inputs, so the groups checked are
    // the groups set.
    const PlanLayout layout = content_.planLayout();
    const PlanFileRead read = readPlanFile(path, layout);
    if (!read.isRead()) {
        refuse(path, read);
        return;
    }
    if (const std::optional<QString> why = content_.planDesignRefusal(read.plan.design)) {
        // A refused design is put in the form of a failed read, with the key "design", so both
        // kinds of refusal reach the user through the same message.
        PlanFileRead design;
        design.key = QStringLiteral("design");
        design.reason = QStringLiteral("cannot be set: ") + *why;
        refuse(path, design);
        return;
    }
    content_.applyPlanDesign(read.plan.design);
    replaceRememberedInputs(layout.groups, read.plan.inputs);
    becomeDocument(path, title);
    // Cleared last: input changes signalled while the plan is being set call markChanged, and
    // would otherwise leave a freshly opened plan counted as changed.
    changed_ = false;
}

void PlanFileCommands::refuse(const QString& path, const PlanFileRead& read)
{
    services_.msgBox(window_, planRefusalMessage(path, read), platform::MessageStyle::OkExclamation, OpenPlanTitle);
}

void PlanFileCommands::mnuSavePlan_Click()
{
    const platform::FileChoice choice = services_.showSave(window_, dialogOptions(true));
    // The path and caption move to the new file only after it is written; a cancelled dialog or a
    // failed save keeps the former document.
    if (choice.accepted && saveTo(choice.fileName))
        becomeDocument(choice.fileName, choice.fileTitle);
}

bool PlanFileCommands::saveTo(const QString& path)
{
    const PlanLayout layout = content_.planLayout();
    const Plan plan{layout.program, content_.planDesignItems(), rememberedInputs(layout.groups)};
    QString reason;
    // On failure the changed flag stays as it was, so a later open still asks its question.
    if (!platform::saveFileSafely(path, planFileBytes(plan), &reason, saveFileFactory_)) {
        content_.tellPlanSaveFailure(path, reason);
        return false;
    }
    changed_ = false;
    return true;
}

void PlanFileCommands::becomeDocument(const QString& path, const QString& title)
{
    path_ = path;
    window_->setWindowTitle(title);
    // The save callback reads path_ when it runs, not now, so it follows a later Save As. Ending
    // the hold empties the path, and planPath then reports no open plan. Both callbacks use this
    // object and must not run after it is gone.
    content_.holdPlanFile([this] { return saveTo(path_); }, [this] { path_.clear(); });
}

void addPlanFileItems(QMenu* menu, QObject* context, std::function<PlanFileCommands*()> commands)
{
    menu->addSeparator()->setObjectName(QStringLiteral("mnuPlanSep1"));
    QAction* openPlan = menu->addAction(QStringLiteral("&Open Plan..."));
    openPlan->setObjectName(QStringLiteral("mnuOpenPlan"));
    // The function is captured by copy because the action outlives this call, and it is asked anew
    // at each click; a null result makes the click do nothing.
    QObject::connect(openPlan, &QAction::triggered, context, [commands] {
        if (PlanFileCommands* plan = commands())
            plan->mnuOpenPlan_Click();
    });
    QAction* savePlan = menu->addAction(QStringLiteral("Save Plan &As..."));
    savePlan->setObjectName(QStringLiteral("mnuSavePlan"));
    QObject::connect(savePlan, &QAction::triggered, context, [commands] {
        if (PlanFileCommands* plan = commands())
            plan->mnuSavePlan_Click();
    });
}

} // namespace mastplan
