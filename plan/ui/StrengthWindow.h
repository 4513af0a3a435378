#pragma once

#include "StrengthSource.h"

#include "plan/strength/StrengthTexts.h"
#include "platform/report/Report.h"
#include "platform/ui/PlanWindow.h"

#include <QHash>
#include <QPointer>

#include <memory>
#include <vector>

class QFormLayout;
class QLabel;
class QListWidget;
class QTableView;

namespace platform {
class TextTableModel;
}

namespace mastplan {

class RigLoadsGroup;
class SailPlanWindow;
class StrengthInputBoxes;

// frmStrength: the strength check of the masts a source gives, against the
// boat's righting moment, kept up to date with every change of the source
// and of its own inputs, with a PDF or printed report. Every number and text
// it shows comes from the strength library; the window only wires them.
class StrengthWindow : public platform::PlanWindow {
    Q_OBJECT
public:
    // A window of its own beside the source's main window, which owns it;
    // the window keeps its source. `services` must outlive the window.
    StrengthWindow(std::unique_ptr<StrengthSource> source, platform::Services& services);
    ~StrengthWindow() override;

    // Offers the luff load of `plan`'s mainsail and follows its changes.
    void followSailPlan(SailPlanWindow& plan);

    // The report that Export PDF writes and Print prints.
    platform::report::Report report() const;

protected:
    // Checks the source's masts again and shows the results.
    void refresh() override;

private:
    void buildControls();
    // The inputs of the boxes and of the rig loads, one snapshot.
    StrengthInputs inputs() const;
    void showTexts(const StrengthTexts& texts, std::vector<BendingStation> bending);
    QLabel* resultLabel(const QString& name);
    void print();

    StrengthSource& source_;
    StrengthInputBoxes* inputs_ = nullptr;
    QFormLayout* results_ = nullptr;
    QHash<QString, QLabel*> resultLabels_;
    QHash<QString, QLabel*> resultCaptions_;
    QLabel* woodValues_ = nullptr;
    QTableView* bending_ = nullptr;
    QTableView* buckling_ = nullptr;
    platform::TextTableModel* bendingModel_ = nullptr;
    platform::TextTableModel* bucklingModel_ = nullptr;
    QListWidget* warnings_ = nullptr;
    RigLoadsGroup* rigLoads_ = nullptr;
    QPointer<SailPlanWindow> sailPlan_;

    TextUnits units_;
    double mastLength_ = 0;
    StrengthTexts texts_; // all but the bending rows, which the table writes as it shows them
    std::vector<BendingStation> bendingStations_;
    TextUnits bendingUnits_;
};

} // namespace mastplan
