#pragma once

#include "brastow/format/MastFile.h"

#include <QString>

#include <vector>

namespace brastow {

// One mast of a design: its diameters at the masthead, before the tapers
// and at the foot, inches, as the mast window computes them.
struct DesignDiameters {
    double masthead = 0;
    double body = 0;
    double foot = 0;
};

// What a mast design gives another program: the shape of the three masts
// (length and taper starts, inches), their diameters, the hollow mast's bore
// rule, its weight and centre of gravity as the mast window shows them, and
// the wood; or why the design cannot be used.
struct ImportedDesign {
    bool ok = false;
    QString reason; // the end of a sentence: "line 2, 300, is outside ..."
    double length = 0;
    double taperStart = 0;
    double footTaperStart = 0;
    DesignDiameters solidUnstayed;
    DesignDiameters solidStayed;
    DesignDiameters hollowStayed;
    double wallFactor = 0;   // the hollow mast's bore over its outer diameter
    double hollowWeight = 0; // pounds
    double hollowCentre = 0; // inches above the foot
    int woodIndex = -1;      // position in the mast window's wood list, -1 for none
};

// A wood of the mast window's list: its name as listed there and its density
// as the calculation stores it.
struct DesignWood {
    QString name;
    double density = 0; // pounds per cubic inch
};
std::vector<DesignWood> designWoods();

// Reads the mast file at `path` and applies it as importMastRecord does.
ImportedDesign importMastDesign(const QString& path);

// Applies a mast file's settings as the mast window applies a file it opens:
// each through its control's range and handler, in file order, computed by
// the mast window's own calculation. The first setting that its control
// cannot take refuses the whole design.
ImportedDesign importMastRecord(const MastFileRecord& record);

} // namespace brastow
