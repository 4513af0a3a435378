/*
 * Links the window's controls to the lines of a mast file. Saving takes a snapshot of the control
 * values, loading sets one control per line, and a refused value is explained from the range that
 * control has at that moment.
 */
#include "MastInputControls.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ScrollBar.h"
#include "brastow/format/MastFileRefusal.h"

#include <algorithm>
#include <utility>

namespace brastow {

// The entries must follow the MastFileLine order, because mastFileBytes writes them by position
// alone; two swapped entries would still compile but land on each other's lines.
MastSettings currentSettings(const MastInputControls& c)
{
    auto int16 = [](int value) { return static_cast<std::int16_t>(value); };
    return {
        int16(c.mastLength->value()),   int16(c.taper->value()),
        int16(c.footTaper->value()),    int16(c.sailArea->value()),
        int16(c.units->value()),        int16(c.rig->value()),
        int16(c.jibHead->value()),      int16(c.wallThickness->ListIndex()),
        int16(c.woodType->ListIndex()), int16(c.yachtType->ListIndex()),
    };
}

bool applySetting(const MastInputControls& c, MastFileLine line, std::int16_t value)
{
    switch (line) {
    case LineMastLength: return c.mastLength->trySetValue(value);
    case LineTaper: return c.taper->trySetValue(value);
    case LineFootTaper: return c.footTaper->trySetValue(value);
    case LineSailArea: return c.sailArea->trySetValue(value);
    case LineUnits: return c.units->trySetValue(value);
    case LineRig: return c.rig->trySetValue(value);
    case LineJibHead: return c.jibHead->trySetValue(value);
    case LineWallThickness: return c.wallThickness->trySetListIndex(value);
    case LineWoodType: return c.woodType->trySetListIndex(value);
    case LineYachtType: return c.yachtType->trySetListIndex(value);
    }
    // Reached only when `line` is none of the ten enumerators.
    return false;
}

// Ask straight after the refusal: setting another control can change a bar's range.
QString refusalReason(const MastInputControls& c, MastFileLine line)
{
    const auto range = [](const platform::ScrollBar* bar) {
        // Min may be the larger end, so a bar from 100 to 0 gives 0 to 100.
        return std::pair{std::min(bar->Min(), bar->Max()), std::max(bar->Min(), bar->Max())};
    };
    // Three items give -1 to 2; an empty list gives -1 to -1.
    const auto positions = [](const platform::ComboBox* list) { return std::pair{-1, list->count() - 1}; };
    // The check boxes keep this starting range.
    std::pair<int, int> allowed{0, 2};
    switch (line) {
    case LineMastLength: allowed = range(c.mastLength); break;
    case LineTaper: allowed = range(c.taper); break;
    case LineFootTaper: allowed = range(c.footTaper); break;
    case LineSailArea: allowed = range(c.sailArea); break;
    case LineUnits:
    case LineRig:
    case LineJibHead: break;
    case LineWallThickness: allowed = positions(c.wallThickness); break;
    case LineWoodType: allowed = positions(c.woodType); break;
    case LineYachtType: allowed = positions(c.yachtType); break;
    }
    // Calls the three-argument overload, which words the sentence.
    return refusalReason(line, allowed.first, allowed.second);
}

} // namespace brastow
