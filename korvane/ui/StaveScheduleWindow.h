#pragma once

#include "korvane/schedule/CuttingList.h"
#include "korvane/schedule/ScheduleReport.h"
#include "korvane/schedule/StaveSchedule.h"
#include "korvane/schedule/TaperStations.h"
#include "korvane/schedule/WeightAsBuilt.h"
#include "plan/file/PlanLayout.h"
#include "platform/settings/InputSettings.h"
#include "platform/ui/PlanWindow.h"

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace platform {
class TextTableModel;
}

namespace korvane {

class CuttingListGroup;
class HollowMastsWindow;
class TaperModel;

// The stave schedule along a tapered mast, frmStaveSchedule: a table of
// stations, the staves at each of them, the cutting list and the weight as
// built. The design choices come from the sections window whenever one of
// its inputs has changed; closing this window changes nothing there. The
// arithmetic lives in korvane_schedule; this window only wires it.
class StaveScheduleWindow : public platform::PlanWindow {
    Q_OBJECT
public:
    // A window of its own beside `sections`, which owns it.
    StaveScheduleWindow(HollowMastsWindow& sections, platform::Services& services);
    ~StaveScheduleWindow() override;

    // The schedule shown now, one row per valid station in height order.
    const std::vector<schedule::StaveRow>& rows() const { return rows_; }
    const schedule::CuttingList& cuttingList() const { return cutting_; }
    const schedule::MastWeight& weight() const { return weight_; }

    // The taper's valid stations, inches, as the schedule
    // reads them; up to date even while the window is hidden.
    const std::vector<schedule::Station>& stations() const;
    // The rule the staves are sized by, and the position of the wood in
    // schedule::woods().
    schedule::ThicknessRule rule() const;
    int woodIndex() const;
    // The design as the report lists it, with the wood.
    platform::report::Report::Fields designFields() const;

    // Replaces the stations (inches) and recalculates.
    void setStations(const std::vector<schedule::Station>& stations);

    // The report that Export PDF writes and Print prints.
    platform::report::Report report() const;

signals:
    // The schedule has been recalculated.
    void rowsChanged();

protected:
    // Recalculates everything from the sections window and the inputs here.
    void refresh() override;

private:
    void buildControls();
    QWidget* buildTaper();
    QWidget* buildWeight();
    QWidget* buildSchedulePane();
    QTableView* buildSchedule();
    void showWeight();

    // Sets the inputs as the user last left them and keeps every change.
    void rememberInputs();
    void restoreTaper();
    void taperChanged();

    void addStation();
    void removeStation();
    void importMast();
    mastplan::PlanLayout brastowPlanLayout();
    void openTaper();
    void saveTaper();
    void exportCsv();
    // The taper rows the schedule leaves out, as the table shows them.
    std::vector<schedule::LeftOutRow> leftOut() const;
    void print();

    HollowMastsWindow& sections_;
    // The strength check's rules, for the boat of an imported plan.
    mastplan::PlanInputGroup strengthRules_;
    const platform::InputSettings remembered_{QStringLiteral("StaveSchedule")};
    // The taper was typed, opened or changed since it was last saved or
    // imported: an import asks before it replaces it.
    bool taperUnsaved_ = false;
    bool metric_ = false;

    TaperModel* taper_ = nullptr;
    QTableView* taperView_ = nullptr;
    QPushButton* addStation_ = nullptr;
    QLabel* taperUnits_ = nullptr;
    QComboBox* thickness_ = nullptr;
    QLabel* sawAngle_ = nullptr;
    platform::TextTableModel* schedule_ = nullptr;
    CuttingListGroup* cuttingGroup_ = nullptr;
    QComboBox* wood_ = nullptr;
    QLabel* weightCaption_ = nullptr;
    QLabel* centreCaption_ = nullptr;
    QLabel* weightValue_ = nullptr;
    QLabel* centreValue_ = nullptr;
    QLabel* designWeightValue_ = nullptr;
    QLabel* designCentreValue_ = nullptr;
    QLabel* status_ = nullptr;

    schedule::DesignInputs inputs_;
    std::vector<schedule::StaveRow> rows_;
    schedule::CuttingList cutting_;
    schedule::MastWeight weight_;
    std::optional<schedule::DesignWeight> designWeight_;
};

} // namespace korvane
