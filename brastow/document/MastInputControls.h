#pragma once

#include "brastow/format/MastFile.h"

#include <QString>

#include <cstdint>

namespace platform {
class CheckBox;
class ComboBox;
class ScrollBar;
} // namespace platform

namespace brastow {

// The ten input controls of the mast window that a mast file stores, in file
// order. The window owns them; the document only reads and sets their values.
struct MastInputControls {
    platform::ScrollBar* mastLength = nullptr;
    platform::ScrollBar* taper = nullptr;
    platform::ScrollBar* footTaper = nullptr;
    platform::ScrollBar* sailArea = nullptr;
    platform::CheckBox* units = nullptr;
    platform::CheckBox* rig = nullptr;
    platform::CheckBox* jibHead = nullptr;
    platform::ComboBox* wallThickness = nullptr;
    platform::ComboBox* woodType = nullptr;
    platform::ComboBox* yachtType = nullptr;
};

// The controls' values at this moment, as a mast file stores them.
MastSettings currentSettings(const MastInputControls& controls);

// Sets the control of `line` through its ordinary value change, so that its
// handler runs before this returns when the value differs. False, with the
// control unchanged, when the control cannot take the value: a scroll bar
// value outside its current range, a check state other than 0, 1 or 2, a list
// position below -1 or past the last item. A list position of -1 clears the
// selection.
bool applySetting(const MastInputControls& controls, MastFileLine line, std::int16_t value);

// Why the control of `line` refused a value, as the end of a sentence after
// the value's text: "is outside the range 0 to 100 of the masthead taper start".
QString refusalReason(const MastInputControls& controls, MastFileLine line);

} // namespace brastow
