/*
 * Chooses a cell's editor by its column: a column with an entry in lists_ gets a combo box, and
 * the base delegate serves the rest. The column test is repeated when the editor is filled and
 * when it is read back, so each step treats the editor as createEditor() made it.
 */
#include "ListCellDelegate.h"

#include <QComboBox>
#include <QLineEdit>

namespace platform {

ListCellDelegate::ListCellDelegate(QHash<int, QStringList> lists, int maxLength, QObject* parent)
        : QStyledItemDelegate(parent),
          lists_(std::move(lists)),
          maxLength_(maxLength)
{
}

QWidget* ListCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    const auto list = lists_.constFind(index.column());
    if (list == lists_.constEnd()) {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The base class picks an editor to suit the value's type, so the limit applies only where
        // that is a line edit.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setMaxLength(maxLength_);
        return editor;
    }
    auto* box = new QComboBox(parent);
    box->addItems(*list);
    return box;
}

void ListCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor); box && lists_.contains(index.column())) {
        // findText() gives -1 for a text not in the list; the box then shows no choice, and
        // setModelData() leaves the cell as it was unless one is made.
        box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString()));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void ListCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor); box && lists_.contains(index.column())) {
        if (box->currentIndex() >= 0)
            model->setData(index, box->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace platform
