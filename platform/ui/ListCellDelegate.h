#pragma once

#include <QHash>
#include <QStringList>
#include <QStyledItemDelegate>

namespace platform {

// Edits an editable table's cells: a cell of a list column in a list of its
// items, whose choice goes to the model as the item's text (as a paste of
// that text would) when the editor closes (Enter, Tab, a click elsewhere);
// any other cell in a line edit of at most `maxLength` characters.
class ListCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // As long as a line edit takes.
    static constexpr int AnyLength = 32767;

    ListCellDelegate(QHash<int, QStringList> lists, int maxLength, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QHash<int, QStringList> lists_;
    int maxLength_;
};

} // namespace platform
