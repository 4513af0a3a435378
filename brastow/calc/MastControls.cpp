/*
 * Lists the text boxes and gives the controls' names as text. The names are string literals, so a
 * caller may keep the pointer and must not free it. Each switch spells out its enumerators, so a
 * new control needs its own case here as well as its place in the enum.
 */
#include "MastControls.h"

namespace brastow {

std::array<Box, BoxCount> allBoxes()
{
    std::array<Box, BoxCount> boxes{};
    // The cast relies on Box numbering its enumerators from 0 without gaps: 0 gives txtSailArea, 4
    // txtMinDia and 18 txtHVertCOG. A box added without raising BoxCount would be left out.
    for (int i = 0; i < BoxCount; ++i)
        boxes[static_cast<std::size_t>(i)] = static_cast<Box>(i);
    return boxes;
}

const char* objectNameOf(Bar bar)
{
    switch (bar) {
    case Bar::hsbSailArea: return "hsbSailArea";
    case Bar::vsbMastLength: return "vsbMastLength";
    case Bar::vsbTaper: return "vsbTaper";
    case Bar::vsbFootTaper: return "vsbFootTaper";
    }
    // Reached only by a value cast from outside the enumerators; the result is then empty text,
    // not null.
    return "";
}

const char* objectNameOf(Check check)
{
    switch (check) {
    case Check::chkJibHead: return "chkJibHead";
    case Check::chkRig: return "chkRig";
    case Check::chkUnits: return "chkUnits";
    }
    return "";
}

const char* objectNameOf(List list)
{
    switch (list) {
    case List::cboYachtType: return "cboYachtType";
    case List::cboWoodType: return "cboWoodType";
    case List::cboWallThickness: return "cboWallThickness";
    }
    return "";
}

const char* objectNameOf(Box box)
{
    switch (box) {
    case Box::txtSailArea: return "txtSailArea";
    case Box::txtMastLength: return "txtMastLength";
    case Box::txtTaper: return "txtTaper";
    case Box::txtFootTaper: return "txtFootTaper";
    case Box::txtMinDia: return "txtMinDia";
    case Box::txtSMinDia: return "txtSMinDia";
    case Box::txtHMinDia: return "txtHMinDia";
    case Box::txtMaxDia: return "txtMaxDia";
    case Box::txtSMaxDia: return "txtSMaxDia";
    case Box::txtHMaxDia: return "txtHMaxDia";
    case Box::txtFootDia: return "txtFootDia";
    case Box::txtSFootDia: return "txtSFootDia";
    case Box::txtHFootDia: return "txtHFootDia";
    case Box::txtWeight: return "txtWeight";
    case Box::txtSWeight: return "txtSWeight";
    case Box::txtHWeight: return "txtHWeight";
    case Box::txtVertCOG: return "txtVertCOG";
    case Box::txtSVertCOG: return "txtSVertCOG";
    case Box::txtHVertCOG: return "txtHVertCOG";
    }
    return "";
}

} // namespace brastow
