/*
 * Paints a cell in layers: selection fill, focus frame, then the text from a cache of prepared
 * layouts shared by all cells the delegate paints. The cache serves one font at a time, so cells
 * alternating between fonts would empty it at each change.
 */
#include "TextCellDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace platform {

namespace {

// More texts than a long table shows at once; past it the layouts start anew.
constexpr qsizetype MostLayoutsKept = 4096;

} // namespace

const QStaticText& TextCellDelegate::layoutOf(const QString& text, const QFont& font) const
{
    // Checked before the insertion below, so the cache can reach 4097 layouts before the next call
    // empties it.
    if (font != font_ || layouts_.size() > MostLayoutsKept) {
        layouts_.clear();
        font_ = font;
    }
    auto found = layouts_.find(text);
    if (found == layouts_.end()) {
        QStaticText layout(text);
        layout.setTextFormat(Qt::PlainText);
        layout.setPerformanceHint(QStaticText::AggressiveCaching);
        layout.prepare(QTransform(), font);
        found = layouts_.insert(text, layout);
    }
    // The reference points into the hash; a later call may clear or rehash it, so it must be used
    // before asking for another layout.
    return *found;
}

void TextCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QPalette& palette = option.palette;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    // The view has painted the row's band already; a selected cell is marked.
    if (selected)
        painter->fillRect(option.rect, palette.brush(group, QPalette::Highlight));
    // The current cell of a focused table is framed, so the keyboard's place shows.
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies just the base part of the option, which carries the rectangle, state and palette.
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        const QWidget* widget = option.widget;
        (widget ? widget->style() : QApplication::style())
            ->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }

    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    const QStaticText& layout = layoutOf(text, option.font);
    const QSizeF size = layout.size();
    const int margin = 4;
    const bool left = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignLeft;
    // right() is the last pixel inside: in a cell from 0 to 99, a text 30 wide starts at 99 - 4 -
    // 30 = 65, or at 4 when left-aligned.
    const double x = left ? option.rect.left() + margin : option.rect.right() - margin - size.width();
    // A text taller than the row gets a negative offset and sticks out equally above and below,
    // where the clip cuts it.
    const QPointF at(x, option.rect.top() + (option.rect.height() - size.height()) / 2);
    painter->save();
    painter->setClipRect(option.rect);
    painter->setFont(option.font);
    painter->setPen(palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawStaticText(at, layout);
    painter->restore();
}

} // namespace platform
