#pragma once

#include "brastow/calc/MastControls.h"
#include "brastow/document/MastInputControls.h"

#include <array>

class QLineEdit;
class QWidget;

namespace platform {
class CheckBox;
class ComboBox;
class ScrollBar;
} // namespace platform

namespace brastow {

// The controls of the mast window that the program reads or writes; the
// labels belong to the client area and are found by name only.
struct MastsForm {
    std::array<platform::ScrollBar*, AllBars.size()> bars{};
    std::array<platform::CheckBox*, AllChecks.size()> checks{};
    std::array<platform::ComboBox*, AllLists.size()> lists{};
    std::array<QLineEdit*, BoxCount> boxes{};

    platform::ScrollBar* bar(Bar b) const { return bars[static_cast<std::size_t>(b)]; }
    platform::CheckBox* check(Check c) const { return checks[static_cast<std::size_t>(c)]; }
    platform::ComboBox* list(List l) const { return lists[static_cast<std::size_t>(l)]; }
    QLineEdit* box(Box b) const { return boxes[static_cast<std::size_t>(b)]; }

    // The ten controls a mast file stores, in file order.
    MastInputControls inputs() const;
};

// Width and height of the client area in twips; it does not scale.
inline constexpr int ClientWidthTwips = 14190;
inline constexpr int ClientHeightTwips = 10335;

// Creates every label, scroll bar, list, check box and text box of the mast
// window on `client` with its design values: captions, places and sizes in
// twips, fonts, alignments, ranges, start values and list items in order.
// No control is selected or wired yet; Form_Load does the rest.
MastsForm buildMastsForm(QWidget* client);

} // namespace brastow
