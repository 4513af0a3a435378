#include "SectionInputs.h"

#include "CheckBox.h"
#include "OptionButton.h"
#include "ScrollBar.h"

namespace korvane {
namespace {

// A bar or the check box changes (and notifies) only when the value differs.
template <class Control>
bool SetWhole(Control* control, const platform::FileItem& item)
{
    const std::optional<std::int16_t> value = item.toInt16();
    return value && control->trySetValue(*value);
}

// Selecting a button clears the others of its group and runs its Click
// handler; clearing one runs nothing.
bool SetTruth(platform::OptionButton* button, const platform::FileItem& item)
{
    const std::optional<bool> selected = item.toTruth();
    if (!selected)
        return false;
    button->setChecked(*selected);
    return true;
}

} // namespace

SectionFileValues CurrentValues(const SectionInputs& inputs)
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

bool ApplySectionRecord(const SectionFileRecord& record, const SectionInputs& inputs)
{
    const auto& item = record.items;
    const bool set = SetWhole(inputs.hsbMastDiameter, item[0])
                  && SetWhole(inputs.hsbWallThickness, item[1])
                  && SetWhole(inputs.hsbSections, item[2])
                  && SetWhole(inputs.chkMetrics, item[3])
                  && SetTruth(inputs.optNoInsert, item[4])
                  && SetTruth(inputs.optSymmetricalLayout, item[5])
                  && SetTruth(inputs.OptAsymmetricalLayout, item[6]);
    if (!set)
        return false;
    // Item 8 was read as an integer, so it always applies.
    inputs.OptMinInsert->setChecked(record.minInsert != 0);
    return true;
}

} // namespace korvane
