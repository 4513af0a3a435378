#pragma once

#include "StaveSchedule.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace korvane::schedule {

// The ten settings of a mast file in file order, each as a 16-bit integer,
// or nullopt where the item is not a number the mast window could take.
using MastFileValues = std::array<std::optional<std::int16_t>, 10>;

// What a mast design gives the schedule: the hollow stayed mast's stations
// (ten equal divisions of its length plus its taper starts) and outer
// diameters, its wood, and the weight and centre of gravity that the mast
// program shows for it.
struct MastImport {
    bool ok = false;
    QString reason; // why the design could not be applied
    std::vector<Station> stations;
    int woodIndex = -1; // position in woods(), -1 when the design names none
    double hollowWeight = 0; // pounds
    double hollowCentre = 0; // inches
};

// Applies the settings as the mast window applies a file it opens: each
// through its control's range and handler, in file order, computed by the
// mast program's own calculation. The first setting that its control cannot
// take refuses the whole design.
MastImport importMastDesign(const MastFileValues& values);

} // namespace korvane::schedule
