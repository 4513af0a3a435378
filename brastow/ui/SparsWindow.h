#pragma once

#include "brastow/spars/SparInputs.h"
#include "platform/report/Report.h"
#include "platform/settings/InputSettings.h"
#include "platform/ui/PlanWindow.h"

#include <QByteArray>

class QLabel;
class QPushButton;
class QTableView;

namespace platform {
class TextTableModel;
}

namespace brastow {

class MastsWindow;
class SparsModel;

// frmSpars: the rig's other spars (gaffs, booms, sprits, bowsprits,
// topmasts), one a row of tblSpars, each sized by its published rule, made
// hollow when asked, weighed in the mast window's wood; the stations of the
// spar chosen in tblSparStations; the rules with their sources. Exported as
// comma-separated text, as a PDF report with each spar drawn to scale, or
// printed. The rows are remembered between runs as typed. Every figure
// comes from brastow/spars; the window only wires it.
class SparsWindow : public platform::PlanWindow {
    Q_OBJECT
public:
    // A window of its own beside `masts`, which owns it.
    SparsWindow(MastsWindow& masts, platform::Services& services);
    ~SparsWindow() override;

    // The rows as typed, as one value (what is remembered).
    const spars::SparInputs& inputs() const;
    void setInputs(const spars::SparInputs& inputs);

    QByteArray csvBytes() const;
    platform::report::Report report() const;

protected:
    // Follows the mast window's units and wood.
    void refresh() override;

private:
    void buildControls();
    void addSpar();
    void removeSpar();
    // Shows what the rows give now: the stations of the current row, the
    // first fault, the buttons that can be used; keeps the rows.
    void rowsChanged();
    void showStations();
    QString sparName(int row) const;
    void print();

    MastsWindow& masts_;
    const platform::InputSettings remembered_{QStringLiteral("frmSpars")};

    SparsModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    platform::TextTableModel* stationsModel_ = nullptr;
    QTableView* stations_ = nullptr;
    QLabel* stationsOf_ = nullptr;
    QLabel* problem_ = nullptr;
    QLabel* source_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QString woodLine_;
};

} // namespace brastow
