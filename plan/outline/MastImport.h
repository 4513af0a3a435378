#pragma once

#include "MastOutline.h"

#include "brastow/format/MastFile.h"

#include <QString>

#include <vector>

namespace mastplan {

// A mast design brought into a plan: the three masts' outlines, the hollow
// stayed mast's stations (ten equal divisions of its length plus its taper
// starts) and outer diameters, its weight and centre of gravity as the mast
// window shows them, and the wood; or why the design cannot be used.
struct ImportedMast {
    bool ok = false;
    QString reason; // the end of a sentence, e.g. "line 10 is not a number"
    MastOutlines outlines;
    std::vector<Station> stations;
    int woodIndex = -1;      // position in the mast window's wood list, -1 for none
    double hollowWeight = 0; // pounds
    double hollowCentre = 0; // inches above the foot
};

ImportedMast importMastDesign(const QString& path);
ImportedMast importMastRecord(const brastow::MastFileRecord& record);

} // namespace mastplan
