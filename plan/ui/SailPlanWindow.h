#pragma once

#include "StrengthSource.h"

#include "plan/sails/SailPlan.h"
#include "platform/report/Report.h"
#include "platform/settings/InputSettings.h"
#include "platform/ui/PlanWindow.h"

#include <memory>

class QLabel;
class QTableView;

namespace mastplan {

class SailPlanView;
class SailTableModel;

// frmSailPlan: the sails set on the mast's luff, typed side by side, each
// sail's area and centre of effort, the plan's total and combined centre,
// and the drawing to scale; exported as CSV, PDF or SVG, or printed. The
// lengths are those the source's main window shows. Every figure comes from
// the sail plan library; the window only wires them.
class SailPlanWindow : public platform::PlanWindow {
    Q_OBJECT
public:
    // A window of its own beside the source's main window, which owns it;
    // the window keeps its source. `services` must outlive the window.
    SailPlanWindow(std::unique_ptr<StrengthSource> source, platform::Services& services);
    ~SailPlanWindow() override;

    // The sails as typed, the plain value kept between runs.
    const sails::SailRows& sailRows() const;
    void setSailRows(const sails::SailRows& rows);

    QByteArray csvBytes() const;
    platform::report::Report report() const;

signals:
    // The sails changed, by a cell, a row or rows replaced.
    void sailsChanged();

protected:
    // Follows the main window's units and mast.
    void refresh() override;

private:
    void buildControls();
    QTableView* buildTable();
    // The sails kept between runs (or set by a plan file), none when none are.
    void restoreSails();
    void showResults();
    void addSail();
    void removeSail();
    void print();

    StrengthSource& source_;
    const platform::InputSettings remembered_{QStringLiteral("frmSailPlan")};
    SailTableModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    SailPlanView* view_ = nullptr;
    QLabel* totalArea_ = nullptr;
    QLabel* ceHeight_ = nullptr;
    QLabel* ceAft_ = nullptr;
    QLabel* faults_ = nullptr;
    double mastLength_ = 0;
};

} // namespace mastplan
