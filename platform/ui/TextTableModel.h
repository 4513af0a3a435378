#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>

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
    // Rows whose texts are made only when they are asked for, so a live
    // table of many rows formats only those a view shows: `texts(row)`
    // formats one row, and `changed(row)` tells, for a row that stays,
    // whether its texts may differ from those given before. Changed rows a
    // view has shown are told cell by cell, only the cells that differ. The
    // functions are kept until the next call.
    using RowTexts = std::function<QStringList(int row)>;
    void setRows(const QStringList& header, int count, RowTexts texts, const std::function<bool(int row)>& changed);
    // Aligns the cells of `column` (left for a column of words).
    void setColumnAlignment(int column, Qt::Alignment alignment);
    // What each column is, shown when the pointer rests on its header.
    void setHeaderToolTips(const QStringList& tips);
    const QStringList& header() const { return header_; }
    // Every row's texts, made now where they were not yet.
    const QList<QStringList>& rows() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void setHeader(const QStringList& header, int count);
    void resizeRows(int count);
    const QStringList& rowAt(int row) const;
    // Adds the cells of `row` whose text differs from `before` to `after`.
    void appendChangedCells(int row, const QStringList& before, const QStringList& after,
                            QList<QModelIndex>& cells) const;

    QStringList header_;
    QStringList headerTips_;
    // A row's texts, empty for a row of a row source not yet made.
    mutable QList<QStringList> rows_;
    RowTexts source_;
    QHash<int, Qt::Alignment> alignments_;
};

} // namespace platform
