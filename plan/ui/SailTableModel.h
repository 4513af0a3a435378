#pragma once

#include "plan/sails/SailPlan.h"

#include <QAbstractTableModel>

namespace mastplan {

// tblSails: the sails as typed, a row each, with each row's area and centre
// of effort. Every typed cell takes its text through setData, from an
// editor, a paste or a test alike: a list cell takes one of its items' texts
// (a second mainsail is refused), a number cell any text, which the row's
// fault names when it is no number. Number cells keep the unit they were
// typed in, so a switch of units shows them converted and a switch back
// shows them as typed.
class SailTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SailTableModel(QObject* parent = nullptr);

    const sails::SailRows& sailRows() const { return rows_; }
    const sails::SailPlanResult& result() const { return result_; }
    sails::LengthUnit unit() const { return unit_; }

    // Replaces the rows (kept ones read back, or a plan file's).
    void setSailRows(const sails::SailRows& rows);
    void setUnit(sails::LengthUnit unit);
    // A new row below the others, a mainsail while the plan has none, else a
    // topsail; false when the table is full.
    bool appendSail();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

signals:
    // The rows changed: a cell, a row added or removed, rows replaced.
    void sailsChanged();

private:
    void workOut();

    sails::SailRows rows_;
    sails::SailPlanResult result_;
    sails::LengthUnit unit_ = sails::LengthUnit::Inch;
};

} // namespace mastplan
