#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

namespace brastow {

// The station table's texts for a read-only view. A new set of texts tells
// the view only what changed, so a live update keeps the view's scroll
// position and repaints only the cells that differ.
class StationTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setTexts(const QStringList& header, const QList<QStringList>& rows);
    const QStringList& header() const { return header_; }
    const QList<QStringList>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList header_;
    QList<QStringList> rows_;
};

} // namespace brastow
