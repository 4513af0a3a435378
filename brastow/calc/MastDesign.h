#pragma once

#include "MastControls.h"

#include "plan/wood/Woods.h"

#include <array>
#include <cstdint>
#include <span>

namespace brastow {

// Design values of the mast window's input controls, shared by the window
// (which builds its controls from them) and the calculation.

// A scroll bar's ends in the units of the bar. For a vertical bar `first` is
// its Min at the top end, the larger value; for the horizontal bar it is the
// left end. Arrow and page steps are both 1.
struct BarDesign {
    std::int16_t first;
    std::int16_t last;
    std::int16_t start;
};

inline constexpr BarDesign SailAreaBar{10, 500, 10};
// The taper bars start with 300 at the top; Form_Load sets their top ends to
// the mast length and the masthead taper start.
inline constexpr BarDesign MastLengthBar{480, 48, 48};
inline constexpr BarDesign TaperBar{300, 0, 0};
inline constexpr BarDesign FootTaperBar{300, 0, 0};
const BarDesign& designOf(Bar bar);

// A list entry: its text, exactly as shown (two wood names end in a blank),
// and its ItemData.
struct ListItem {
    const char* text;
    std::int32_t itemData;
};

// ItemData: the displacement-type factor in hundredths.
inline constexpr std::array<ListItem, 7> YachtTypeItems{{
    {"Light Racing yacht", 90},
    {"Normal Racing Yacht", 95},
    {"Inshore Cruiser", 100},
    {"Moderate Cruiser", 110},
    {"Heavy Cruiser", 115},
    {"Ocean Racer", 120},
    {"Heavy Ocean Racer", 130},
}};

// ItemData: pounds per cubic foot; the shared wood table's names and
// densities, in its order.
inline constexpr std::array<ListItem, mastplan::Woods.size()> WoodTypeItems = [] {
    std::array<ListItem, mastplan::Woods.size()> items{};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = {mastplan::Woods[i].name, mastplan::Woods[i].poundsPerCubicFoot};
    return items;
}();

// ItemData: wall thickness in percent of the outer diameter.
inline constexpr std::array<ListItem, 3> WallThicknessItems{{
    {"Thin Wall 15% Dia", 15},
    {"Normal Wall 20% Dia", 20},
    {"Thick Wall 25% Dia", 25},
}};

std::span<const ListItem> itemsOf(List list);

// Selected by Form_Load: "Inshore Cruiser", "Eastern White Spruce",
// "Normal Wall 20% Dia". Before it runs no item is selected.
inline constexpr std::int16_t DefaultYachtTypeIndex = 2;
inline constexpr std::int16_t DefaultWoodTypeIndex = 1;
inline constexpr std::int16_t DefaultWallThicknessIndex = 1;

// The wall-thickness combo has an editable field whose design text is
// replaced by the item Form_Load selects.
inline constexpr const char* WallThicknessDesignText = "cboWallThickness";

// Texts of the boxes when the window is created: "10", "48", "0", "0" in the
// input boxes and "0" in every result box. Form_Load leaves the input texts.
const char* startText(Box box);

} // namespace brastow
