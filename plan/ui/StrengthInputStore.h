#pragma once

#include "plan/strength/StrengthInputs.h"

class QObject;

#include <QVariantMap>

#include <array>
#include <functional>
#include <optional>

namespace mastplan {

// An input's value as it was typed, in the unit it was typed in: a switch of
// units shows it converted, and switching back shows it exactly again.
struct KeptInput {
    double value = 0;
    bool metric = false;
};

// The strength window's inputs as the user left them in an earlier run;
// what was not kept, or does not fit, is nothing and takes its default.
struct KeptInputs {
    std::array<std::optional<KeptInput>, AllStrengthInputs.size()> values{};
    // The lists' indices, in the order of AllStrengthChoices.
    std::array<std::optional<int>, AllStrengthChoices.size()> choices{};
};

// The inputs remembered between runs, per user, in the program's settings
// (nothing while inputs are not remembered). Each change is written as it
// is made.
KeptInputs loadStrengthInputs();
// The name the strength window's inputs are kept under, in both programs.
QString strengthInputsGroup();
// A brastow plan's strength inputs as korvane keeps them: a length typed in
// centimetres in millimetres; a mass, a length in inches and every choice as
// they are.
QVariantMap strengthInputsForKorvane(const QVariantMap& brastowInputs);

// Runs `restore` (while `context` lives) when the whole set is replaced.
void whenStrengthInputsReplaced(QObject* context, std::function<void()> restore);
void saveStrengthInput(std::size_t input, const KeptInput& kept);
// The input is not kept: a height follows the mast again.
void forgetStrengthInput(std::size_t input);
void saveChoice(StrengthChoice choice, int index);

} // namespace mastplan
