/*
 * Maps a control's enumerator to its design range, list items or start text.
 */
#include "MastDesign.h"

namespace brastow {

const BarDesign& designOf(Bar bar)
{
    switch (bar) {
    case Bar::hsbSailArea: return SailAreaBar;
    case Bar::vsbMastLength: return MastLengthBar;
    case Bar::vsbTaper: return TaperBar;
    case Bar::vsbFootTaper: return FootTaperBar;
    }
    // Reached only by a value outside the enumerators; the returned reference still needs an
    // object to refer to.
    return SailAreaBar;
}

std::span<const ListItem> itemsOf(List list)
{
    switch (list) {
    case List::cboYachtType: return YachtTypeItems;
    case List::cboWoodType: return WoodTypeItems;
    case List::cboWallThickness: return WallThicknessItems;
    }
    // An empty span, so a loop over the items does nothing.
    return {};
}

const char* startText(Box box)
{
    switch (box) {
    case Box::txtSailArea: return "10";
    case Box::txtMastLength: return "48";
    case Box::txtTaper:
    case Box::txtFootTaper:
    // Every result box lands here as well.
    default: return "0";
    }
}

} // namespace brastow
