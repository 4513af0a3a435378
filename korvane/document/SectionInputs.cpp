#include "SectionInputs.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScrollBar.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace korvane {
namespace {

// Why a value was refused, or an empty text when it was set.
using Refusal = QString;

// A bar changes (and notifies) only when the value differs.
Refusal setBar(platform::ScrollBar* bar, const platform::FileItem& item, const char* what)
{
    const std::optional<std::int16_t> value = item.toInt16();
    if (!value)
        return item.notInt16Reason();
    if (bar->trySetValue(*value))
        return {};
    return QStringLiteral("is outside the range %1 to %2 of the %3")
        .arg(std::min(bar->Min(), bar->Max()))
        .arg(std::max(bar->Min(), bar->Max()))
        .arg(QLatin1String(what));
}

Refusal setMetrics(platform::CheckBox* check, const platform::FileItem& item)
{
    const std::optional<std::int16_t> value = item.toInt16();
    if (!value)
        return item.notInt16Reason();
    if (check->trySetValue(*value))
        return {};
    return QStringLiteral("is not a unit choice (0 inches, 1 millimetres, 2 greyed)");
}

// Selecting a button clears the others of its group and runs its Click
// handler; clearing one runs nothing.
Refusal setOption(platform::OptionButton* button, const platform::FileItem& item)
{
    const std::optional<bool> selected = item.toTruth();
    if (!selected)
        return item.notTruthReason();
    button->setChecked(*selected);
    return {};
}

} // namespace

SectionFileValues currentValues(const SectionInputs& inputs)
{
    SectionFileValues values;
    values.mastDiameter = inputs.hsbMastDiameter->value();
    values.wallThickness = inputs.hsbWallThickness->value();
    values.sections = inputs.hsbSections->value();
    values.metrics = inputs.chkMetrics->value();
    values.noInsert = inputs.optNoInsert->isChecked();
    values.symmetricalLayout = inputs.optSymmetricalLayout->isChecked();
    values.asymmetricalLayout = inputs.OptAsymmetricalLayout->isChecked();
    values.minInsert = inputs.OptMinInsert->isChecked();
    return values;
}

std::optional<SectionApplyStop> applySectionRecord(const SectionFileRecord& record, const SectionInputs& inputs)
{
    const auto& item = record.items;
    // Strictly in file order; each runs its handler before the next is set.
    const std::function<Refusal()> steps[] = {
        [&] { return setBar(inputs.hsbMastDiameter, item[0], "mast diameter"); },
        [&] { return setBar(inputs.hsbWallThickness, item[1], "wall thickness"); },
        [&] { return setBar(inputs.hsbSections, item[2], "number of sections"); },
        [&] { return setMetrics(inputs.chkMetrics, item[3]); },
        [&] { return setOption(inputs.optNoInsert, item[4]); },
        [&] { return setOption(inputs.optSymmetricalLayout, item[5]); },
        [&] { return setOption(inputs.OptAsymmetricalLayout, item[6]); },
    };
    for (int i = 0; i < int(std::size(steps)); ++i) {
        if (const Refusal why = steps[i](); !why.isEmpty())
            return SectionApplyStop{i, why};
    }
    // Item 8 was read as an integer, so it always applies.
    inputs.OptMinInsert->setChecked(record.minInsert != 0);
    return std::nullopt;
}

} // namespace korvane
