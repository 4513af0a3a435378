#include "MastInputControls.h"

#include "CheckBox.h"
#include "ComboBox.h"
#include "ScrollBar.h"

#include <algorithm>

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

namespace brastow {
namespace {

QString OutsideRange(const platform::ScrollBar* bar, const char* what)
{
    return QStringLiteral("is outside the range %1 to %2 of the %3")
        .arg(std::min(bar->Min(), bar->Max()))
        .arg(std::max(bar->Min(), bar->Max()))
        .arg(QLatin1String(what));
}

QString NotAChoice(const char* what) { return QStringLiteral("is not a choice of the %1 (0, 1 or 2)").arg(QLatin1String(what)); }

QString NotInList(const platform::ComboBox* list, const char* what)
{
    return QStringLiteral("is not a position in the list of %1 (-1 to %2)").arg(QLatin1String(what)).arg(list->count() - 1);
}

} // namespace

QString RefusalReason(const MastInputControls& c, MastFileLine line)
{
    switch (line) {
    case LineMastLength: return OutsideRange(c.mastLength, "mast length");
    case LineTaper: return OutsideRange(c.taper, "masthead taper start");
    case LineFootTaper: return OutsideRange(c.footTaper, "foot taper start");
    case LineSailArea: return OutsideRange(c.sailArea, "sail area");
    case LineUnits: return NotAChoice("units");
    case LineRig: return NotAChoice("rig");
    case LineJibHead: return NotAChoice("jib stay");
    case LineWallThickness: return NotInList(c.wallThickness, "wall thicknesses");
    case LineWoodType: return NotInList(c.woodType, "types of wood");
    case LineYachtType: return NotInList(c.yachtType, "yacht types");
    }
    return {};
}

} // namespace brastow
