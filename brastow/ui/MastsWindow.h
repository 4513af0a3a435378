#pragma once

#include "brastow/calc/MastCalculation.h"
#include "brastow/calc/MastControls.h"
#include "brastow/document/MastDocument.h"
#include "MastsForm.h"

#include "plan/ui/PlanFileCommands.h"
#include "platform/files/SafeSave.h"
#include "platform/ui/MainWindowShell.h"

#include <memory>

namespace platform {
class Services;
}

namespace brastow {

// The mast window frmMasts, brastow's main window: its controls, the
// calculation they drive, the File menu, the Plan menu's windows, and the
// end of the program. Every
// control's change notification runs its handler on the calculation, so a
// value set by the program (Form_Load, the taper bars pulling each other
// down, a file being applied) runs the same handler as the user's change.
class MastsWindow : public platform::MainWindowShell, private MastControls, private mastplan::PlanContent {
    Q_OBJECT
public:
    // `services` must outlive the window; its printer keeps what Print Setup
    // confirmed for every later Print.
    explicit MastsWindow(platform::Services& services, QWidget* parent = nullptr);
    ~MastsWindow() override;

    MastCalculation& calculation() { return calculation_; }
    const MastCalculation& calculation() const { return calculation_; }
    MastDocument& document() { return *document_; }
    // Plan, Open Plan and Save Plan As, and the plan file open.
    mastplan::PlanFileCommands& planFile() { return *planFile_; }
    // Opens a file handed over on the command line: a plan file as Open Plan
    // does, any other as File, Open does.
    void openPath(const QString& path);
    // The client area: what Print puts on paper.
    QWidget* clientArea() const { return centralWidget(); }

    void setSaveFileFactory(platform::SaveFileFactory factory);

    // The controls as the calculation reads them (bar values, selections).
    const MastControls& controls() const { return *this; }

signals:
    // The user has clicked chkRig (not a file or the program setting it):
    // `gaff` when it is now ticked.
    void rigClicked(bool gaff);

protected:
    // A change of the design is a change of the plan file too.
    void inputHandled() override;
    // Closing the window by its frame runs Form_Unload.
    void closeEvent(QCloseEvent* event) override;

private:
    // MastControls on the real controls.
    std::int16_t value(Bar bar) const override;
    std::int16_t value(Check check) const override;
    std::int16_t ListIndex(List list) const override;
    std::int32_t ItemData(List list) const override;
    void setText(Box box, const QString& text) override;
    void setValue(Bar bar, std::int16_t value) override;
    void setTopEnd(Bar bar, std::int16_t value) override;
    void setListIndex(List list, std::int16_t index) override;

    void wireHandlers();

    // PlanContent: the design and the plan windows' inputs in a plan file.
    mastplan::PlanLayout planLayout() override;
    QStringList planDesignItems() const override;
    std::optional<QString> planDesignRefusal(const QStringList& items) const override;
    void applyPlanDesign(const QStringList& items) override;
    bool mayReplaceDocument() override;
    void holdPlanFile(std::function<bool()> save, std::function<void()> ended) override;
    void tellPlanSaveFailure(const QString& path, const QString& reason) override;
    // Runs `handler` on the calculation unless the program has ended.
    void run(void (MastCalculation::*handler)());

    void buildMenu();
    void buildPlanMenu();
    void mnuPrintSetup_Click();
    void mnuPrint_Click();
    void mnuExit_Click();
    // The save prompt of Exit; `cancel` comes back non-zero when the window
    // must stay open (the prompt was cancelled, or the save failed).
    void Form_Unload(std::int16_t& cancel);

    platform::Services& services_;
    MastsForm form_;
    MastCalculation calculation_{*this};
    std::unique_ptr<MastDocument> document_;
    mastplan::PlanFileCommands* planFile_ = nullptr;
};

} // namespace brastow
