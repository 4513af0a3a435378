#pragma once

#include "korvane/schedule/CuttingList.h"
#include "korvane/schedule/StaveSchedule.h"
#include "korvane/schedule/TaperStations.h"
#include "korvane/schedule/WeightAsBuilt.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace platform {
struct FileDialogOptions;
class Services;
namespace report {
class Report;
}
} // namespace platform

namespace korvane {

class HollowMastsWindow;

// The stave schedule along a tapered mast, frmStaveSchedule: a table of
// stations, the staves at each of them, the cutting list and the weight as
// built. The design choices come from the sections window whenever one of
// its inputs has changed; closing this window changes nothing there. The
// arithmetic lives in korvane_schedule; this window only wires it.
class StaveScheduleWindow : public QWidget {
    Q_OBJECT
public:
    StaveScheduleWindow(HollowMastsWindow& sections, platform::Services& services, QWidget* parent = nullptr);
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

private:
    void buildControls();
    void connectControls();
    // Recalculates everything from the sections window and the inputs here.
    void refresh();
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
    void exportPdf();
    void print();
    // Exports what `content` makes to a file chosen in the save dialog; a
    // failure is shown with the file's name and the reason.
    void exportFile(const platform::FileDialogOptions& options, const std::function<QByteArray()>& content);

    HollowMastsWindow& sections_;
    platform::Services& services_;
    bool metric_ = false;
    bool filling_ = false;
    // The taper's cells have changed since they were last read.
    bool taperChanged_ = true;

    QTableWidget* taper_ = nullptr;
    QLabel* taperUnits_ = nullptr;
    QPushButton* addStation_ = nullptr;
    QPushButton* removeStation_ = nullptr;
    QPushButton* importMast_ = nullptr;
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
    QPushButton* exportCsv_ = nullptr;
    QPushButton* exportPdf_ = nullptr;
    QPushButton* print_ = nullptr;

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
