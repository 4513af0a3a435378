#include "MastInputControls.h"

#include "CheckBox.h"
#include "ComboBox.h"
#include "ScrollBar.h"

namespace brastow {

MastSettings CurrentSettings(const MastInputControls& c)
{
    auto int16 = [](int value) { return static_cast<std::int16_t>(value); };
    return {
        int16(c.mastLength->value()), int16(c.taper->value()), int16(c.footTaper->value()), int16(c.sailArea->value()),
        int16(c.units->value()), int16(c.rig->value()), int16(c.jibHead->value()),
        int16(c.wallThickness->ListIndex()), int16(c.woodType->ListIndex()), int16(c.yachtType->ListIndex()),
    };
}

bool ApplySetting(const MastInputControls& c, MastFileLine line, std::int16_t value)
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
    return false;
}

} // namespace brastow
