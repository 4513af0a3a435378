#pragma once

#include "platform/report/Report.h"
#include "brastow/plan/StationTable.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QSpinBox;
class QTableView;

namespace platform {
class Services;
}

namespace brastow {

class MastsWindow;
class StationProfileView;
class StationTableModel;

// frmStations: the station table of the mast window's current design, kept
// up to date with every input change there, with its profile drawing, and
// exported as comma-separated text, as a PDF report, or printed. It only
// reads the mast window; closing it changes nothing there.
class StationWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own above `masts`, which owns it.
    StationWindow(MastsWindow& masts, platform::Services& services);
    ~StationWindow() override;

    plan::StationRule rule() const;
    const QStringList& headerTexts() const;
    const QList<QStringList>& rowTexts() const;

    // Rebuilds the table and the drawing from the mast window.
    void refresh();

    QByteArray csvBytes() const;
    platform::report::Report report() const;

private:
    void buildControls();
    void showInterval();
    void intervalEdited(double value);
    void modeChanged();
    // The design's inputs as the report lists them, in the display units.
    platform::report::Report::Fields inputFields() const;

    void exportCsv();
    void exportPdf();
    void print();
    // Writes `bytes` to a file chosen in the save dialog; a failure is told.
    void saveThroughDialog(const QString& fileName, const QString& filter, const QString& extension,
                           const std::function<QByteArray()>& content);

    MastsWindow& masts_;
    platform::Services& services_;

    QComboBox* mode_ = nullptr;
    QSpinBox* divisions_ = nullptr;
    QDoubleSpinBox* interval_ = nullptr;
    QTableView* table_ = nullptr;
    StationProfileView* profile_ = nullptr;
    StationTableModel* model_ = nullptr;

    // The interval in inches, as the user last set it: a switch of units
    // shows it converted and rounded, but never rounds the value itself.
    double intervalInches_ = 12;
    bool metric_ = false;
    bool showingInterval_ = false;
    plan::MastOutlines outlines_;
    std::vector<double> stations_;
};

} // namespace brastow
