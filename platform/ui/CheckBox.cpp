#include "CheckBox.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

namespace platform {

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

int CheckBox::value() const
{
    switch (checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    }
    return 0;
}

bool CheckBox::trySetValue(int value)
{
    static constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    if (value < 0 || value > 2)
        return false;
    setCheckState(states[value]);
    return true;
}

void CheckBox::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

void CheckBox::paintEvent(QPaintEvent* event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    if (rect().contains(indicator)) {
        QCheckBox::paintEvent(event);
        return;
    }
    // The style's indicator would be cut off: draw it as a square as high as
    // the box, where the style puts it across. Such a box has no room for its
    // caption beside the indicator, so none is drawn.
    const int side = std::max(1, std::min({indicator.width(), indicator.height(), width(), height()}));
    const int left = std::clamp(indicator.left(), 0, width() - side);
    QStyleOptionButton mark = option;
    mark.rect = QRect(left, (height() - side) / 2, side, side);
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, mark);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = mark.rect;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace platform
