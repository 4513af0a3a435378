#pragma once

#include "platform/report/Report.h"
#include "platform/settings/InputSettings.h"
#include "platform/ui/PlanWindow.h"
#include "brastow/plan/StationTable.h"

#include <QList>
#include <QStringList>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QSpinBox;
class QTableView;

namespace platform {
class TextTableModel;
}

namespace brastow {

class MastsWindow;
class StationProfileView;

// frmStations: the station table of the mast window's current design, kept
// up to date with every input change there, with its profile drawing, and
// exported as comma-separated text, as a PDF report, or printed. It only
// reads the mast window; closing it changes nothing there.
class StationWindow : public platform::PlanWindow {
    Q_OBJECT
public:
    // A window of its own beside `masts`, which owns it.
    StationWindow(MastsWindow& masts, platform::Services& services);
    ~StationWindow() override;

    plan::StationRule rule() const;

    QByteArray csvBytes() const;
    platform::report::Report report() const;

protected:
    // Rebuilds the table and the drawing from the mast window.
    void refresh() override;

private:
    void buildControls();
    void restoreInterval();
    void showInterval();
    void intervalEdited(double value);
    void modeChanged();
    // The design's inputs as the report lists them, in the display units.
    platform::report::Report::Fields inputFields() const;

    void print();

    MastsWindow& masts_;
    // The station rule as the user last left it, kept between runs.
    const platform::InputSettings remembered_{QStringLiteral("StationTable")};

    QComboBox* mode_ = nullptr;
    QSpinBox* divisions_ = nullptr;
    QDoubleSpinBox* interval_ = nullptr;
    QTableView* table_ = nullptr;
    StationProfileView* profile_ = nullptr;
    platform::TextTableModel* model_ = nullptr;

    // The interval in inches, as the user last set it: a switch of units
    // shows it converted and rounded, but never rounds the value itself.
    double intervalInches_ = 12;
    bool metric_ = false;
    bool showingInterval_ = false;
    plan::MastOutlines outlines_;
    std::vector<plan::StationRow> rows_;
    std::vector<double> stations_;
};

} // namespace brastow
