#pragma once

#include "plan/file/PlanFile.h"

#include "platform/files/SafeSave.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QMenu;
class QWidget;

namespace platform {
class Services;
struct FileDialogOptions;
} // namespace platform

namespace mastplan {

// What one program puts into its plan files and takes from them: its design,
// and the plan windows whose remembered input sets go with it. Each program
// implements it on its main window.
class PlanContent {
public:
    virtual ~PlanContent() = default;

    // What the program's plan files hold: its design file's items and every
    // plan window's input set (each plan window is made, hidden, to read
    // the bounds of its inputs).
    virtual PlanLayout planLayout() = 0;
    // The design's items, as its design file would hold them now.
    virtual QStringList planDesignItems() const = 0;
    // Why the design of a plan cannot be set whole on the main window (the
    // end of a sentence, "line 2, "300", is outside ..."), or nothing.
    virtual std::optional<QString> planDesignRefusal(const QStringList& items) const = 0;
    // Sets the design of a plan read whole and found to fit.
    virtual void applyPlanDesign(const QStringList& items) = 0;
    // The design document's question before what it holds is replaced, and
    // the save it asks for; true when the plan may go ahead.
    virtual bool mayReplaceDocument() = 0;
    // While a plan file is open, the design document's Save writes it
    // through `save`; when a design file takes its place, `ended` runs.
    virtual void holdPlanFile(std::function<bool()> save, std::function<void()> ended) = 0;
    // Tells that a file could not be written, as the program's saves do.
    virtual void tellPlanSaveFailure(const QString& path, const QString& reason) = 0;
};

// Plan › Open Plan... and Save Plan As...: the plan file as the document of
// the main window. Opening a plan replaces the design and every plan input,
// after the document's save question when anything has changed since the
// last plan was opened or saved; a plan that cannot be taken whole is
// refused with the file, the key and the reason, and nothing changes. While
// a plan file is open the caption names it and File › Save writes it.
class PlanFileCommands : public QObject {
    Q_OBJECT
public:
    PlanFileCommands(QWidget* window, platform::Services& services, PlanContent& content);

    void mnuOpenPlan_Click();
    void mnuSavePlan_Click();
    // Open Plan of a given path, as if chosen in its dialog.
    void openPath(const QString& path);

    // The open plan file, empty when none is.
    const QString& planPath() const { return path_; }
    // A design or plan input has changed since start or the last plan
    // opened or saved.
    bool isChanged() const { return changed_; }
    void markChanged() { changed_ = true; }

    void setSaveFileFactory(platform::SaveFileFactory factory) { saveFileFactory_ = std::move(factory); }

    // The options of the open and save dialogs of plan files.
    static platform::FileDialogOptions dialogOptions(bool save);

private:
    void openChosen(const QString& path, const QString& title);
    bool saveTo(const QString& path);
    void becomeDocument(const QString& path, const QString& title);
    void refuse(const QString& path, const PlanFileRead& read);

    QWidget* window_;
    platform::Services& services_;
    PlanContent& content_;
    platform::SaveFileFactory saveFileFactory_ = platform::defaultSaveFileFactory();
    QString path_;
    bool changed_ = false;
};

// Adds a separator, Open Plan... and Save Plan As... to `menu`. Each item runs
// its command on what `commands` gives when chosen: nothing once the program
// has ended, and the commands are made after the menus.
void addPlanFileItems(QMenu* menu, QObject* context, std::function<PlanFileCommands*()> commands);

} // namespace mastplan
