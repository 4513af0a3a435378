#include "MastCalculation.h"
#include "MastDesign.h"

#include "platform/numbers/Rounding.h"

namespace brastow {

using platform::single;

void MastCalculation::Form_Load()
{
    controls_.setTopEnd(Bar::vsbTaper, controls_.value(Bar::vsbMastLength));
    controls_.setTopEnd(Bar::vsbFootTaper, controls_.value(Bar::vsbTaper));

    // The factors of the default items, in force before the selections below
    // run their handlers.
    WallFactor = single(0.4);
    JibFactor = single(1.0);
    YachtFactor = single(1.0);
    HollowFactor = single(1.04);
    WoodDensity = single(0.015);

    // Each selection runs its list's handler, which takes its factor; the
    // figures of the defaults are worked out once, at the end, rather than
    // once per selection as well (nothing is shown before the window is).
    loading_ = true;
    std::int32_t itemData = 0;
    controls_.setListIndex(List::cboYachtType, DefaultYachtTypeIndex);
    if (selectedItemData(List::cboYachtType, &itemData))
        YachtFactor = single(itemData / 100.0);

    // HollowFactor stays at 1.04 from above, the factor of this item.
    controls_.setListIndex(List::cboWallThickness, DefaultWallThicknessIndex);
    if (selectedItemData(List::cboWallThickness, &itemData))
        WallFactor = single(itemData * 2 / 100.0);

    controls_.setListIndex(List::cboWoodType, DefaultWoodTypeIndex);
    if (selectedItemData(List::cboWoodType, &itemData))
        WoodDensity = single(itemData / 1728.0);

    loading_ = false;
    recalculate();
}

bool MastCalculation::selectedItemData(List list, std::int32_t* itemData) const
{
    if (controls_.ListIndex(list) < 0)
        return false;
    *itemData = controls_.ItemData(list);
    return true;
}

} // namespace brastow
