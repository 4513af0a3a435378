/*
 * Sets up array-backed controls from the design values and, for the mast, turns changes into
 * handler calls. The constructors write the arrays directly, so no change handler is called from
 * here at that stage. Later changes go through SetValue and SetListIndex, which call into the
 * calculation member, itself bound to the same object.
 */
#include "PlainControls.h"

#include "MastDesign.h"
#include "SectionDesign.h"

namespace bench {

namespace design = korvane::design;

PlainSectionControls::PlainSectionControls()
    : bars{design::MastDiameterBar.value, design::WallThicknessBar.value, design::SectionsBar.value},
      metrics(design::StartMetricsValue),
      outer(design::OuterCircle),
      inner(design::InnerCircle)
{
    options[static_cast<std::size_t>(design::StartOption)] = true;
}

PlainMastControls::PlainMastControls()
{
    for (brastow::Bar bar : brastow::AllBars)
        bars[static_cast<std::size_t>(bar)] = brastow::DesignOf(bar).start;
    // -1 means nothing is selected yet.
    lists.fill(-1);
}

std::int32_t PlainMastControls::ItemData(brastow::List list) const
{
    // Needs a selection first, since -1 is not a valid position in the items.
    return brastow::ItemsOf(list)[static_cast<std::size_t>(ListIndex(list))].itemData;
}

void PlainMastControls::SetValue(brastow::Bar bar, std::int16_t value)
{
    if (bars[static_cast<std::size_t>(bar)] == value)
        return;
    // Stored before the handler is called, so that Value() already returns the new value while it
    // runs.
    bars[static_cast<std::size_t>(bar)] = value;
    switch (bar) {
    case brastow::Bar::hsbSailArea: return calculation.hsbSailArea_Change();
    case brastow::Bar::vsbMastLength: return calculation.vsbMastLength_Change();
    case brastow::Bar::vsbTaper: return calculation.vsbTaper_Change();
    case brastow::Bar::vsbFootTaper: return calculation.vsbFootTaper_Change();
    }
}

void PlainMastControls::SetListIndex(brastow::List list, std::int16_t index)
{
    // Selecting the current index again runs no handler.
    if (lists[static_cast<std::size_t>(list)] == index)
        return;
    lists[static_cast<std::size_t>(list)] = index;
    switch (list) {
    case brastow::List::cboYachtType: return calculation.cboYachtType_Click();
    case brastow::List::cboWoodType: return calculation.cboWoodType_Click();
    case brastow::List::cboWallThickness: return calculation.cboWallThickness_Click();
    }
}

} // namespace bench
