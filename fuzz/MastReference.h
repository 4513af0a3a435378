#pragma once

#include "platform/files/ItemFile.h"
#include "tests/support/MastControlsDouble.h"

namespace fuzzing {

// The mast window's input controls on plain values, driving a calculation of
// their own: what the window must show after the same changes. Starts at the
// controls' design values, after Form_Load.
struct MastReference final : testsupport::MastWindowDouble {
    MastReference()
    {
        recordLog = false;
        calculation.Form_Load();
    }
};

// What LoadInput must do with a record read by readItemFile: the ten
// settings in file order, items 1 to 9 converted to integers as the file
// format says, stopping at the first one its control cannot take. True when
// all ten were applied.
bool applyExpected(const platform::ItemRecord& record, MastReference& reference);

} // namespace fuzzing
