#pragma once

#include "korvane/schedule/CuttingList.h"
#include "platform/settings/InputSettings.h"

#include <QGroupBox>
#include <QList>

#include <array>

#include <utility>
#include <vector>

class QAbstractSpinBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace korvane {

// The stave schedule's cutting list, grpCuttingList: its inputs (spares,
// board length, scarf ratio, kerf and allowances) in the unit shown, then
// what the list gives.
class CuttingListGroup : public QGroupBox {
    Q_OBJECT
public:
    CuttingListGroup(bool metric, QWidget* parent);

    // The inputs, inches.
    schedule::CuttingInputs inputs() const;
    // Shows the inputs in the other unit; one left at its default takes
    // the new unit's default.
    void setMetric(bool metric);
    // The list's figures, or its captions alone when there is no schedule.
    void showList(const schedule::CuttingList& list, bool empty);
    // Sets the inputs kept in `settings` and keeps every later change there.
    void remember(const platform::InputSettings& settings);
    // The inputs' captions and texts as their boxes show them.
    QList<std::pair<QString, QString>> inputFields() const;

signals:
    // The user changed an input.
    void changed();

private:
    void setInputs(const schedule::CuttingInputs& inputs);
    void restoreFrom(const platform::InputSettings& settings);
    void keepIn(const platform::InputSettings& settings) const;
    std::vector<std::pair<QString, QAbstractSpinBox*>> captionedInputs() const;

    // The lengths in box order (board length, kerf, width, thickness and end
    // allowance).
    std::array<QDoubleSpinBox*, 5> lengths() const;

    bool metric_ = false;
    bool applying_ = false;
    // Each length as the user typed it, in the unit it was typed in: a
    // switch of units and back shows it again exactly, and the calculation
    // takes it unrounded.
    struct Typed {
        double value = 0;
        bool metric = false;
        bool set = false;
    };
    std::array<Typed, 5> typed_{};
    QSpinBox* spares_ = nullptr;
    QDoubleSpinBox* boardLength_ = nullptr;
    QSpinBox* scarfRatio_ = nullptr;
    QDoubleSpinBox* kerf_ = nullptr;
    QDoubleSpinBox* widthAllowance_ = nullptr;
    QDoubleSpinBox* thicknessAllowance_ = nullptr;
    QDoubleSpinBox* endAllowance_ = nullptr;
    std::vector<QLabel*> captions_;
    std::vector<QLabel*> values_;
};

} // namespace korvane
