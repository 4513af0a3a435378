/*
 * Words the refusal of a setting, choosing one of three sentence forms by the kind of control
 * behind the line.
 */
#include "MastFileRefusal.h"

namespace brastow {

QString refusalReason(MastFileLine line, int low, int high)
{
    // Low 0 and high 100 give "is outside the range 0 to 100 of the" and the name.
    const auto outsideRange = [&](const char* what) {
        return QStringLiteral("is outside the range %1 to %2 of the %3").arg(low).arg(high).arg(QLatin1String(what));
    };
    // The states are fixed in the text, so low and high play no part.
    const auto notAChoice = [](const char* what) {
        return QStringLiteral("is not a choice of the %1 (0, 1 or 2)").arg(QLatin1String(what));
    };
    // Only high is inserted: 4 gives "(-1 to 4)".
    const auto notInList = [&](const char* what) {
        return QStringLiteral("is not a position in the list of %1 (-1 to %2)").arg(QLatin1String(what)).arg(high);
    };
    switch (line) {
    case LineMastLength: return outsideRange("mast length");
    case LineTaper: return outsideRange("masthead taper start");
    case LineFootTaper: return outsideRange("foot taper start");
    case LineSailArea: return outsideRange("sail area");
    case LineUnits: return notAChoice("units");
    case LineRig: return notAChoice("rig");
    case LineJibHead: return notAChoice("jib stay");
    case LineWallThickness: return notInList("wall thicknesses");
    case LineWoodType: return notInList("types of wood");
    case LineYachtType: return notInList("yacht types");
    }
    // Reached only by a value that is no enumerator; the text is then empty.
    return {};
}

} // namespace brastow
