#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace platform {

// Paints a read-only plan table's cell: its selection, then its text on the
// side its alignment gives (the right unless told the left), from glyph
// layouts kept per text. A live table repaints every cell after each input
// change, and most texts recur (a cylinder's rows repeat one another, a step
// back returns to the texts before), so a layout is made once and not at
// every paint as the standard delegate does.
class TextCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const QStaticText& layoutOf(const QString& text, const QFont& font) const;

    mutable QHash<QString, QStaticText> layouts_;
    mutable QFont font_;
};

} // namespace platform
