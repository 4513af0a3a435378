#pragma once

#include <QComboBox>

namespace platform {

// A drop-down list whose items carry an integer (`ItemData`) and whose
// selection is `ListIndex` (-1 for none). currentIndexChanged is the click
// notification: it comes when the selection changes, also when the program
// sets it. In an editable list, typed text runs nothing, and ListIndex() reads
// -1 while the field shows text that is not the selected item's.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(bool editable, QWidget* parent = nullptr);

    void addItemWithData(const QString& text, int itemData);
    int ItemData(int index) const;

    int ListIndex() const;
    // -1 clears the selection; a position past the last item is refused.
    bool trySetListIndex(int index);

private:
    void makeEditable();
};

} // namespace platform
