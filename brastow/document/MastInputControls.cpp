#include "MastInputControls.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ScrollBar.h"

#include <algorithm>

namespace brastow {

MastSettings currentSettings(const MastInputControls& c)
{
    auto int16 = [](int value) { return static_cast<std::int16_t>(value); };
    return {
        int16(c.mastLength->value()), int16(c.taper->value()), int16(c.footTaper->value()), int16(c.sailArea->value()),
        int16(c.units->value()), int16(c.rig->value()), int16(c.jibHead->value()),
        int16(c.wallThickness->ListIndex()), int16(c.woodType->ListIndex()), int16(c.yachtType->ListIndex()),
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
    return false;
}

} // namespace brastow

namespace brastow {
namespace {

QString outsideRange(const platform::ScrollBar* bar, const char* what)
{
    return QStringLiteral("is outside the range %1 to %2 of the %3")
        .arg(std::min(bar->Min(), bar->Max()))
        .arg(std::max(bar->Min(), bar->Max()))
        .arg(QLatin1String(what));
}

QString notAChoice(const char* what) { return QStringLiteral("is not a choice of the %1 (0, 1 or 2)").arg(QLatin1String(what)); }

QString notInList(const platform::ComboBox* list, const char* what)
{
    return QStringLiteral("is not a position in the list of %1 (-1 to %2)").arg(QLatin1String(what)).arg(list->count() - 1);
}

} // namespace

QString refusalReason(const MastInputControls& c, MastFileLine line)
{
    switch (line) {
    case LineMastLength: return outsideRange(c.mastLength, "mast length");
    case LineTaper: return outsideRange(c.taper, "masthead taper start");
    case LineFootTaper: return outsideRange(c.footTaper, "foot taper start");
    case LineSailArea: return outsideRange(c.sailArea, "sail area");
    case LineUnits: return notAChoice("units");
    case LineRig: return notAChoice("rig");
    case LineJibHead: return notAChoice("jib stay");
    case LineWallThickness: return notInList(c.wallThickness, "wall thicknesses");
    case LineWoodType: return notInList(c.woodType, "types of wood");
    case LineYachtType: return notInList(c.yachtType, "yacht types");
    }
    return {};
}

} // namespace brastow
