#pragma once

#include "platform/files/ItemFile.h"
#include "tests/support/SectionControlsDouble.h"

namespace fuzzing {

// The sections window's input controls on plain values, driving a
// calculation of their own: what the window must show after the same
// changes. Starts at the controls' design values, after Form_Load.
struct SectionReference final : testsupport::SectionWindowDouble {
    SectionReference()
    {
        recordCalls = false;
        calculation.Form_Load();
    }
};

// What Open's apply step must do with a record read by readItemFile: the
// eight settings in file order, each item converted as the file format says,
// stopping at the first one its control cannot take. True when all eight
// were applied.
bool applyExpected(const platform::ItemRecord& record, SectionReference& reference);

} // namespace fuzzing
