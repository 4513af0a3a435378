#pragma once

#include "plan/strength/StrengthInputs.h"

#include <array>
#include <optional>

namespace mastplan {

// An input's value as it was typed, in the unit it was typed in: a switch of
// units shows it converted, and switching back shows it exactly again.
struct KeptInput {
    double value = 0;
    bool metric = false;
};

// The strength window's inputs as the user left them.
struct StrengthInputState {
    std::array<KeptInput, AllStrengthInputs.size()> values{};
    Stepping stepping = Stepping::OnDeck;
};

// The inputs remembered between runs, per user, in the program's settings;
// nullopt when none were kept yet, or when a stored value is not a usable
// number (then the window starts from its defaults).
std::optional<StrengthInputState> loadStrengthInputs();
void saveStrengthInputs(const StrengthInputState& state);

} // namespace mastplan
