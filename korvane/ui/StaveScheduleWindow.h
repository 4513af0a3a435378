#pragma once

#include "korvane/schedule/CuttingList.h"
#include "korvane/schedule/StaveSchedule.h"
#include "korvane/schedule/TaperStations.h"
#include "korvane/schedule/WeightAsBuilt.h"
#include "platform/ui/PlanWindow.h"

#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace platform::report {
class Report;
}

namespace korvane {

class HollowMastsWindow;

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
    void connectControls();
    void switchUnits(bool metric);
    void showTaperCheck(const schedule::TaperCheck& check);
    void showSchedule();
    void showCuttingList();
    void showWeight();
    schedule::CuttingInputs cuttingInputs() const;
    void setCuttingInputs(const schedule::CuttingInputs& inputs, bool metric);
    schedule::ThicknessRule rule() const;

    void addStation();
    void removeStation();
    void importMast();
    void exportCsv();
    void print();

    HollowMastsWindow& sections_;
    bool metric_ = false;
    bool filling_ = false;
    // The taper's cells have changed since they were last read.
    bool taperChanged_ = true;

    QTableWidget* taper_ = nullptr;
    QLabel* taperUnits_ = nullptr;
    QComboBox* thickness_ = nullptr;
    QTableWidget* schedule_ = nullptr;
    QSpinBox* spares_ = nullptr;
    QDoubleSpinBox* boardLength_ = nullptr;
    QSpinBox* scarfRatio_ = nullptr;
    QDoubleSpinBox* kerf_ = nullptr;
    QDoubleSpinBox* widthAllowance_ = nullptr;
    QDoubleSpinBox* thicknessAllowance_ = nullptr;
    QDoubleSpinBox* endAllowance_ = nullptr;
    std::vector<QLabel*> cuttingCaptions_;
    std::vector<QLabel*> cuttingValues_;
    QComboBox* wood_ = nullptr;
    QLabel* weightCaption_ = nullptr;
    QLabel* centreCaption_ = nullptr;
    QLabel* weightValue_ = nullptr;
    QLabel* centreValue_ = nullptr;
    QLabel* designWeightValue_ = nullptr;
    QLabel* designCentreValue_ = nullptr;
    QLabel* status_ = nullptr;

    schedule::DesignInputs inputs_;
    std::vector<schedule::Station> stations_;
    std::vector<schedule::StaveRow> rows_;
    schedule::CuttingList cutting_;
    schedule::MastWeight weight_;
    // The imported design's hollow stayed mast as the mast program weighs it.
    struct DesignWeight {
        double pounds = 0;
        double centre = 0;
    };
    std::optional<DesignWeight> designWeight_;
};

} // namespace korvane
