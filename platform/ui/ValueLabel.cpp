/*
 * Draws a label's text from a cache of prepared static texts keyed by the text itself. Each paint
 * first checks whether the label is set up in a way the quick drawing does not reproduce and then
 * leaves the work to QLabel; otherwise it looks the text up, lays it out on a miss and draws the
 * stored copy.
 */
#include "ValueLabel.h"

#include <QPainter>

namespace platform {

ValueLabel::ValueLabel(const char* name, const QString& widest, QWidget* parent) : QLabel(parent)
{
    setObjectName(QString::fromLatin1(name));
    // Plain text: a selectable label keeps a text document that every new
    // value lays out again.
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    const QFontMetrics metrics(font());
    setFixedSize(metrics.horizontalAdvance(widest) + 8, metrics.height() + 4);
}

void ValueLabel::paintEvent(QPaintEvent* event)
{
    const QString shown = text();
    if (!isEnabled() || textFormat() != Qt::PlainText || frameWidth() != 0 || margin() != 0 || indent() > 0
        || wordWrap() || alignment() != (Qt::AlignLeft | Qt::AlignVCenter) || shown.isRightToLeft()) {
        QLabel::paintEvent(event);
        return;
    }
    if (shown.isEmpty())
        return;
    // A layout fits only the font it was prepared with. The size is tested before the insert, so
    // the cache can reach 257 texts.
    if (font() != font_ || texts_.size() > MaxCachedTexts) {
        texts_.clear();
        font_ = font();
    }
    auto found = texts_.find(shown);
    if (found == texts_.end()) {
        QStaticText laidOut(shown);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font_);
        found = texts_.insert(shown, laidOut);
    }
    const QRect area = contentsRect();
    QPainter painter(this);
    painter.setPen(QPen(palette().brush(foregroundRole()), 1));
    painter.drawStaticText(QPointF(area.left(), area.top() + (area.height() - found->size().height()) / 2), *found);
}

} // namespace platform
