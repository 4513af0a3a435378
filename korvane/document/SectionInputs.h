#pragma once

#include "korvane/format/SectionFile.h"

#include <QString>

#include <optional>

namespace platform {
class CheckBox;
class OptionButton;
class ScrollBar;
} // namespace platform

namespace korvane {

// The eight input controls of the sections window that a section file
// stores. The window owns them; the document only reads and sets them, and
// every setting runs the handler the window connected to that control.
struct SectionInputs {
    platform::ScrollBar* hsbMastDiameter = nullptr;
    platform::ScrollBar* hsbWallThickness = nullptr;
    platform::ScrollBar* hsbSections = nullptr;
    platform::CheckBox* chkMetrics = nullptr;
    platform::OptionButton* optNoInsert = nullptr;
    platform::OptionButton* optSymmetricalLayout = nullptr;
    platform::OptionButton* OptAsymmetricalLayout = nullptr;
    platform::OptionButton* OptMinInsert = nullptr;
};

SectionFileValues currentValues(const SectionInputs& inputs);

// The item an apply stopped at (0-based, in file order) and why its control
// could not take it, as the end of a sentence after the item's text: "is
// outside the range 16 to 144 of the mast diameter".
struct SectionApplyStop {
    int item = 0;
    QString why;
};

// Sets the controls from the record one by one, in file order, each through
// its ordinary value change so that its handler recalculates before the next
// one is set. Stops at the first value its control cannot take (out of the
// bar's range, not a whole 16-bit number, not a number or truth word) and
// tells where; the controls set before it keep their new values. Nothing
// (nullopt) when every value applied.
std::optional<SectionApplyStop> applySectionRecord(const SectionFileRecord& record, const SectionInputs& inputs);

// Where applySectionRecord would stop, found without setting anything: the
// controls' ranges do not depend on each other.
std::optional<SectionApplyStop> sectionRecordRefusal(const SectionFileRecord& record, const SectionInputs& inputs);

} // namespace korvane
