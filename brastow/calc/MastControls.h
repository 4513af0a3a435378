#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace brastow {

// The controls of the mast window that the calculation reads or writes. The
// enumerators carry the controls' names; objectNameOf() gives them as text for
// the widgets' objectName.
enum class Bar { hsbSailArea, vsbMastLength, vsbTaper, vsbFootTaper };
enum class Check { chkJibHead, chkRig, chkUnits };
enum class List { cboYachtType, cboWoodType, cboWallThickness };
enum class Box {
    // input boxes, one beside each scroll bar
    txtSailArea,
    txtMastLength,
    txtTaper,
    txtFootTaper,
    // result grid, row by row: solid unstayed, solid stayed, hollow stayed
    txtMinDia,
    txtSMinDia,
    txtHMinDia,
    txtMaxDia,
    txtSMaxDia,
    txtHMaxDia,
    txtFootDia,
    txtSFootDia,
    txtHFootDia,
    txtWeight,
    txtSWeight,
    txtHWeight,
    txtVertCOG,
    txtSVertCOG,
    txtHVertCOG,
};

inline constexpr std::array<Bar, 4> AllBars{Bar::hsbSailArea, Bar::vsbMastLength, Bar::vsbTaper, Bar::vsbFootTaper};
inline constexpr std::array<Check, 3> AllChecks{Check::chkJibHead, Check::chkRig, Check::chkUnits};
inline constexpr std::array<List, 3> AllLists{List::cboYachtType, List::cboWoodType, List::cboWallThickness};
inline constexpr int BoxCount = 19;
std::array<Box, BoxCount> allBoxes();

const char* objectNameOf(Bar bar);
const char* objectNameOf(Check check);
const char* objectNameOf(List list);
const char* objectNameOf(Box box);

// What the calculation needs of the window. The window implements it on its
// real controls; tests implement it on plain values.
//
// Setting a value or a selection must behave like the user's change: when the
// new value differs from the one held, the control's handler on
// MastCalculation (vsbTaper_Change, cboYachtType_Click, ...) runs to its end
// before the setter returns; an equal value runs nothing. The calculation
// relies on this nesting to pull the taper starts down with the mast length.
class MastControls {
public:
    // Current value of a scroll bar (S, L, T, F), always in square feet or
    // inches whatever the display units.
    virtual std::int16_t value(Bar bar) const = 0;
    // 0 unchecked, 1 checked, 2 greyed (counts as unchecked).
    virtual std::int16_t value(Check check) const = 0;
    // Position of the selected item, -1 when none is selected.
    virtual std::int16_t ListIndex(List list) const = 0;
    // ItemData of the selected item; only asked while ListIndex(list) >= 0.
    virtual std::int32_t ItemData(List list) const = 0;

    virtual void setText(Box box, const QString& text) = 0;
    // Used for vsbTaper and vsbFootTaper only; the value is always inside the
    // bar's current range.
    virtual void setValue(Bar bar, std::int16_t value) = 0;
    // The bar's Min, the value at the top end of a vertical bar (its bottom
    // end stays 0). The calculation only sets a top end that the bar's value
    // does not exceed, so this never moves the value and runs no handler.
    virtual void setTopEnd(Bar bar, std::int16_t value) = 0;
    virtual void setListIndex(List list, std::int16_t index) = 0;

protected:
    ~MastControls() = default;
};

} // namespace brastow
