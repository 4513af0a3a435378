#include "ComboBox.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace platform {

ComboBox::ComboBox(bool editable, QWidget* parent) : QComboBox(parent)
{
    setEditable(editable);
    if (editable) {
        // Typed text is never added to the list nor matched to an item.
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
    }
}

void ComboBox::addItemWithData(const QString& text, int itemData)
{
    // QComboBox selects the first item added; a list starts with none selected.
    const QSignalBlocker quiet(this);
    const int selected = currentIndex();
    addItem(text, itemData);
    setCurrentIndex(selected);
}

int ComboBox::ItemData(int index) const
{
    return itemData(index).toInt();
}

int ComboBox::ListIndex() const
{
    const int index = currentIndex();
    if (index >= 0 && isEditable() && currentText() != itemText(index))
        return -1;
    return index;
}

bool ComboBox::trySetListIndex(int index)
{
    if (index < -1 || index >= count())
        return false;
    setCurrentIndex(index);
    if (isEditable() && index >= 0)
        setEditText(itemText(index));
    return true;
}

} // namespace platform
