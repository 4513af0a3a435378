#include "MastsWindow.h"

#include "platform/ui/TextBox.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ScrollBar.h"

#include <QLineEdit>

namespace brastow {

std::int16_t MastsWindow::value(Bar bar) const { return static_cast<std::int16_t>(form_.bar(bar)->value()); }

std::int16_t MastsWindow::value(Check check) const { return static_cast<std::int16_t>(form_.check(check)->value()); }

std::int16_t MastsWindow::ListIndex(List list) const
{
    return static_cast<std::int16_t>(form_.list(list)->ListIndex());
}

std::int32_t MastsWindow::ItemData(List list) const
{
    const platform::ComboBox* combo = form_.list(list);
    return combo->ItemData(combo->currentIndex());
}

void MastsWindow::setText(Box box, const QString& text) { platform::showText(form_.box(box), text); }

void MastsWindow::setValue(Bar bar, std::int16_t value)
{
    // valueChanged runs the bar's handler before this returns.
    form_.bar(bar)->setValue(value);
}

void MastsWindow::setTopEnd(Bar bar, std::int16_t value) { form_.bar(bar)->setMin(value); }

void MastsWindow::setListIndex(List list, std::int16_t index)
{
    // currentIndexChanged runs the list's Click handler before this returns.
    // The calculation sets only positions its lists hold; one refused would
    // leave the list and the results out of step, so it is reported.
    if (!form_.list(list)->trySetListIndex(index)) {
        qWarning("%s refused list index %d", objectNameOf(list), int(index));
        Q_ASSERT_X(false, "MastsWindow::SetListIndex", "list index out of range");
    }
}

} // namespace brastow
