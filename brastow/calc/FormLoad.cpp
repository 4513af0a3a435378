#include "MastCalculation.h"
#include "MastDesign.h"

#include "Rounding.h"

namespace brastow {

using platform::Single;

void MastCalculation::Form_Load()
{
    controls_.SetTopEnd(Bar::vsbTaper, controls_.Value(Bar::vsbMastLength));
    controls_.SetTopEnd(Bar::vsbFootTaper, controls_.Value(Bar::vsbTaper));

    // The factors of the default items, in force before the selections below
    // run their handlers.
    WallFactor = Single(0.4);
    JibFactor = Single(1.0);
    YachtFactor = Single(1.0);
    HollowFactor = Single(1.04);
    WoodDensity = Single(0.015);

    // Each selection runs its list's handler, which already recalculates.
    std::int32_t itemData = 0;
    controls_.SetListIndex(List::cboYachtType, DefaultYachtTypeIndex);
    if (SelectedItemData(List::cboYachtType, &itemData))
        YachtFactor = Single(itemData / 100.0);

    // HollowFactor stays at 1.04 from above, the factor of this item.
    controls_.SetListIndex(List::cboWallThickness, DefaultWallThicknessIndex);
    if (SelectedItemData(List::cboWallThickness, &itemData))
        WallFactor = Single(itemData * 2 / 100.0);

    controls_.SetListIndex(List::cboWoodType, DefaultWoodTypeIndex);
    if (SelectedItemData(List::cboWoodType, &itemData))
        WoodDensity = Single(itemData / 1728.0);

    Recalculate();
}

void MastCalculation::Recalculate()
{
    UpdateDia();
    UpdateWeightCOG();
}

bool MastCalculation::SelectedItemData(List list, std::int32_t* itemData) const
{
    if (controls_.ListIndex(list) < 0)
        return false;
    *itemData = controls_.ItemData(list);
    return true;
}

} // namespace brastow
