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

// Each step checks its item against its control and, when `set`, sets it
// there. A bar changes (and notifies) only when the value differs.
Refusal setBar(platform::ScrollBar* bar, const platform::FileItem& item, const char* what, bool set)
{
    const std::optional<std::int16_t> value = item.toInt16();
    if (!value)
        return item.notInt16Reason();
    if (bar->accepts(*value)) {
        if (set)
            bar->setValue(*value);
        return {};
    }
    return QStringLiteral("is outside the range %1 to %2 of the %3")
        .arg(std::min(bar->Min(), bar->Max()))
        .arg(std::max(bar->Min(), bar->Max()))
        .arg(QLatin1String(what));
}

Refusal setMetrics(platform::CheckBox* check, const platform::FileItem& item, bool set)
{
    const std::optional<std::int16_t> value = item.toInt16();
    if (!value)
        return item.notInt16Reason();
    if (*value >= 0 && *value <= 2) {
        if (set)
            check->trySetValue(*value);
        return {};
    }
    return QStringLiteral("is not a unit choice (0 inches, 1 millimetres, 2 greyed)");
}

// Selecting a button clears the others of its group and runs its Click
// handler; clearing one runs nothing.
Refusal setOption(platform::OptionButton* button, const platform::FileItem& item, bool set)
{
    const std::optional<bool> selected = item.toTruth();
    if (!selected)
        return item.notTruthReason();
    if (set)
        button->setChecked(*selected);
    return {};
}

// Strictly in file order; each runs its handler before the next is set.
std::optional<SectionApplyStop> walkRecord(const SectionFileRecord& record, const SectionInputs& inputs, bool set)
{
    const auto& item = record.items;
    const std::function<Refusal()> steps[] = {
        [&] { return setBar(inputs.hsbMastDiameter, item[0], "mast diameter", set); },
        [&] { return setBar(inputs.hsbWallThickness, item[1], "wall thickness", set); },
        [&] { return setBar(inputs.hsbSections, item[2], "number of sections", set); },
        [&] { return setMetrics(inputs.chkMetrics, item[3], set); },
        [&] { return setOption(inputs.optNoInsert, item[4], set); },
        [&] { return setOption(inputs.optSymmetricalLayout, item[5], set); },
        [&] { return setOption(inputs.OptAsymmetricalLayout, item[6], set); },
    };
    for (int i = 0; i < int(std::size(steps)); ++i) {
        if (const Refusal why = steps[i](); !why.isEmpty())
            return SectionApplyStop{i, why};
    }
    // Item 8 was read as an integer, so it always applies.
    if (set)
        inputs.OptMinInsert->setChecked(record.minInsert != 0);
    return std::nullopt;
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
    return walkRecord(record, inputs, true);
}

std::optional<SectionApplyStop> sectionRecordRefusal(const SectionFileRecord& record, const SectionInputs& inputs)
{
    return walkRecord(record, inputs, false);
}

} // namespace korvane
