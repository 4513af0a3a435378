#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>

namespace platform {

// The texts of a read-only plan table (a header and rows of cells) for a
// view. A new set of texts tells the view only what changed, so a live
// update keeps the view's scroll position and repaints only the cells that
// differ. Numbers line up on the right: every column is right-aligned but
// those given otherwise.
class TextTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setTexts(const QStringList& header, const QList<QStringList>& rows);
    // Aligns the cells of `column` (left for a column of words).
    void setColumnAlignment(int column, Qt::Alignment alignment);
    const QStringList& header() const { return header_; }
    const QList<QStringList>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList header_;
    QList<QStringList> rows_;
    QHash<int, Qt::Alignment> alignments_;
};

} // namespace platform
