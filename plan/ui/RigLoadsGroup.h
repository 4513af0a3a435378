#pragma once

#include "plan/strength/StrengthTexts.h"

#include <QGroupBox>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QTableView;

namespace platform {
class TextTableModel;
}

namespace mastplan {

// The rig loads of the strength window: the shrouds' layout (cboShrouds),
// the wires' safety factor (spnWireSafety), the design load and each wire's
// load with the breaking strength it needs (tblRigLoads), shown while the
// chainplate offset is set. Both inputs are remembered between runs.
class RigLoadsGroup : public QGroupBox {
    Q_OBJECT
public:
    // `table` shows `model`; both become the group's.
    RigLoadsGroup(QTableView* table, platform::TextTableModel* model, QWidget* parent);

    // The group's inputs set on `inputs`.
    void apply(StrengthInputs& inputs) const;
    void showTexts(const StrengthTexts& texts);

signals:
    // The user has changed the layout or the safety factor.
    void edited();

private:
    QComboBox* shrouds_ = nullptr;
    QDoubleSpinBox* safety_ = nullptr;
    QLabel* designCaption_ = nullptr;
    QLabel* designLoad_ = nullptr;
    QTableView* table_ = nullptr;
    platform::TextTableModel* model_ = nullptr;
};

} // namespace mastplan
