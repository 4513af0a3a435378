#pragma once

#include "MastFile.h"

#include <QString>

namespace brastow {

// Why the control of a mast file's line refuses a value, as the end of a
// sentence after the value's text: "is outside the range 0 to 100 of the
// masthead taper start". `low` and `high` are the control's range: a scroll
// bar's ends, or -1 and the last position of a list; a check box has 0 to 2.
QString refusalReason(MastFileLine line, int low, int high);

} // namespace brastow
