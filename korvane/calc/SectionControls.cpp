/*
 * Maps control enumerators to fixed texts: object names repeat the enumerator's spelling, while
 * captions give the wording on the option buttons. The switches have no default label, so a
 * compiler can warn when an enumerator is added without its text.
 */
#include "SectionControls.h"

namespace korvane {

const char* objectNameOf(Bar bar)
{
    switch (bar) {
    case Bar::hsbMastDiameter: return "hsbMastDiameter";
    case Bar::hsbWallThickness: return "hsbWallThickness";
    case Bar::hsbSections: return "hsbSections";
    }
    // Reached only by a value outside the enumerators, such as a cast integer; the caller then
    // gets an empty string, not null.
    return "";
}

const char* objectNameOf(Option option)
{
    switch (option) {
    case Option::optNoInsert: return "optNoInsert";
    // Qt compares object names case-sensitively, so a lookup must keep this capital O.
    case Option::OptMinInsert: return "OptMinInsert";
    case Option::optSymmetricalLayout: return "optSymmetricalLayout";
    case Option::OptAsymmetricalLayout: return "OptAsymmetricalLayout";
    }
    return "";
}

const char* captionOf(Option option)
{
    switch (option) {
    case Option::optNoInsert: return "No Insert";
    case Option::OptMinInsert: return "Min. Insert";
    case Option::optSymmetricalLayout: return "Symmetrical Layout";
    case Option::OptAsymmetricalLayout: return "Asymmetrical Layout";
    }
    return "";
}

const char* objectNameOf(Circle circle)
{
    switch (circle) {
    case Circle::shpOuterCircle: return "shpOuterCircle";
    case Circle::shpInnerCircle: return "shpInnerCircle";
    }
    return "";
}

// The result points to a string literal, which lives as long as the program and must not be freed.
const char* objectNameOf(Box box)
{
    switch (box) {
    case Box::txtMastDiameter: return "txtMastDiameter";
    case Box::txtPercentage: return "txtPercentage";
    case Box::txtSections: return "txtSections";
    case Box::txtWallThickness: return "txtWallThickness";
    case Box::txtSectionWidth: return "txtSectionWidth";
    case Box::txtSectionThickness: return "txtSectionThickness";
    case Box::txtInnerCut: return "txtInnerCut";
    case Box::txtOuterUncut: return "txtOuterUncut";
    case Box::txtGlueSurface: return "txtGlueSurface";
    case Box::txtAngle: return "txtAngle";
    }
    return "";
}

} // namespace korvane
