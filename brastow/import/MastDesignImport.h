#pragma once

#include "brastow/format/MastFile.h"

#include "plan/outline/MastOutline.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace brastow {

// What a mast design gives another program's plan: the three masts'
// outlines (shape, diameters as the mast window computes them, the hollow
// mast's bore rule), the hollow stayed mast's stations (ten equal divisions
// of its length plus its taper starts) and outer diameters, its weight and
// centre of gravity as the mast window shows them, and the wood; or why the
// design cannot be used.
struct ImportedDesign {
    bool ok = false;
    QString reason; // the end of a sentence: "line 2, 300, is outside ..."
    mastplan::MastOutlines outlines;
    std::vector<mastplan::Station> stations;
    int woodIndex = -1;      // position in the mast window's wood list, -1 for none
    double hollowWeight = 0; // pounds
    double hollowCentre = 0; // inches above the foot
};

// Reads the mast file at `path` and applies it as importMastRecord does.
ImportedDesign importMastDesign(const QString& path);

// Why a mast file that was not read holds no design, as the end of a
// sentence: "it ends before its tenth line", "line 10 is not a number", or
// the reason the file could not be read at all.
QString mastFileFault(const MastFileRead& read);

// Applies a mast file's settings as the mast window applies a file it opens:
// each through its control's range and handler, in file order, computed by
// the mast window's own calculation. The first setting that its control
// cannot take refuses the whole design.
ImportedDesign importMastRecord(const MastFileRecord& record);

// A mast file's items as another file holds them (a plan file: its lines, in
// file order): the record they read as, or nothing when the last is not a
// 16-bit integer; and that record applied as importMastRecord does.
std::optional<MastFileRecord> mastRecordOfItems(const QStringList& items);
ImportedDesign importMastItems(const QStringList& items);

} // namespace brastow
