#pragma once

#include "brastow/spars/SparInputs.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <optional>
#include <vector>

namespace brastow {

// The spar table: one spar a row, its kind, length, rule, construction and
// wall as typed, and its largest diameter, weight and centre of gravity.
// Every input cell takes its text through setData (a list cell its item's
// text, as a paste gives it); the row is checked again at once, and a cell
// that cannot be used is marked (background and tool tip with the reason)
// while the row's results show "–". A length or wall keeps the unit it was
// typed in, so a switch of units shows it converted and switching back
// shows exactly what was typed.
class SparsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SparsModel(QObject* parent = nullptr);

    const spars::SparInputs& inputs() const { return inputs_; }
    // Replaces every row; rows past MaxSparRows are left out.
    void setInputs(const spars::SparInputs& inputs);
    // Shows the cells and results in centimetres, millimetres and
    // kilograms, else in inches and pounds.
    void setMetric(bool metric);
    bool metric() const { return metric_; }
    // The wood's density the weights are for, pounds per cubic inch.
    void setDensity(double density);

    // Adds a new spar as the last row; false when the table is full.
    bool appendSpar();
    // The spar of `row` as sized, none when the row cannot be used.
    const std::optional<spars::SparResult>& result(int row) const;
    // The first fault of the table as a line, "Row 2: the length is
    // empty."; empty when every row can be used.
    QString problem() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

signals:
    // The inputs changed: a cell was set, or a row added or removed.
    void edited();

private:
    // What a row gives: its check, its spar and its result texts.
    struct Outcome {
        spars::SparRowCheck check;
        std::optional<spars::SparResult> result;
        QStringList texts;
    };
    Outcome outcomeOf(const spars::SparRowInput& row) const;
    void recomputeAll();
    const spars::SparFault* faultAt(int row, int column) const;
    QString displayText(int row, int column) const;
    QString editText(int row, int column) const;

    spars::SparInputs inputs_;
    std::vector<Outcome> outcomes_;
    bool metric_ = false;
    double density_ = 0;
};

} // namespace brastow
