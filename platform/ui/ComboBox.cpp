#include "ComboBox.h"

#include <QCompleter>
#include <QLineEdit>
#include <QSignalBlocker>

namespace platform {

ComboBox::ComboBox(bool editable, QWidget* parent) : QComboBox(parent)
{
    if (editable)
        makeEditable();
}

// Typed text is never added to the list nor matched to an item. The field
// goes in as setEditable(true) puts it, without the two things that builds at
// once: a completer for a field that has none (it would be dropped straight
// away) and the drop-down, which the list then makes when it first opens,
// drawn the same.
void ComboBox::makeEditable()
{
    auto* field = new QLineEdit(this);
    field->setPalette(palette());
    QCompleter standIn;
    standIn.setCompletionMode(QCompleter::InlineCompletion);
    field->setCompleter(&standIn);
    setLineEdit(field);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
}

void ComboBox::addItemWithData(const QString& text, int itemData)
{
    // QComboBox selects the first item added; a list starts with none selected.
    const QSignalBlocker quiet(this);
    const int selected = currentIndex();
    addItem(text, itemData);
    setCurrentIndex(selected);
}

int ComboBox::ItemData(int index) const { return itemData(index).toInt(); }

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
