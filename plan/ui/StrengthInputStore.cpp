/*
 * Keeps the strength window's inputs in one settings group, with the boxes' object names as keys.
 * A typed value takes two entries, the number and its unit under the same key with "Metric" added,
 * and the two are saved and removed together. A choice takes one entry, its index in the list.
 */
#include "StrengthInputStore.h"

#include "StrengthObjectNames.h"

#include "platform/settings/InputSettings.h"

namespace mastplan {

namespace {

const platform::InputSettings& settings()
{
    static const platform::InputSettings kept(strengthInputsGroup());
    return kept;
}

QString choiceKey(StrengthChoice choice) { return objectNameOf(choice); }

QString valueKey(std::size_t i) { return objectNameOf(AllStrengthInputs[i]); }
QString metricKey(std::size_t i) { return valueKey(i) + QStringLiteral("Metric"); }

// Larger than any spin box of the window takes.
constexpr double LargestKeptValue = 1e7;

} // namespace

KeptInputs loadStrengthInputs()
{
    KeptInputs kept;
    for (std::size_t i = 0; i < AllStrengthInputs.size(); ++i) {
        const std::optional<double> value = settings().number(valueKey(i), 0, LargestKeptValue);
        const std::optional<bool> metric = settings().truth(metricKey(i));
        // Half a pair is dropped: a number without its unit could mean either unit.
        if (value && metric)
            kept.values[i] = KeptInput{*value, *metric};
    }
    for (std::size_t i = 0; i < AllStrengthChoices.size(); ++i) {
        const StrengthChoice choice = AllStrengthChoices[i];
        // A list of three items takes 0 to 2, so an index from a longer list is not asked for.
        kept.choices[i] = settings().whole(choiceKey(choice), 0, int(choiceSpec(choice).items.size()) - 1);
    }
    return kept;
}

QString strengthInputsGroup() { return QStringLiteral("frmStrength"); }

QVariantMap strengthInputsForKorvane(const QVariantMap& brastowInputs)
{
    constexpr double MillimetresPerCentimetre = 10;
    QVariantMap inputs = brastowInputs;
    for (std::size_t i = 0; i < AllStrengthInputs.size(); ++i) {
        const QString key = valueKey(i);
        // 25 under spnTack becomes 250 when its Metric entry is true; a missing one reads as false
        // and leaves the number alone. The test of the key matters too, since inputs[key] would
        // insert an entry for an input that was never kept.
        if (AllStrengthInputs[i] != StrengthInput::Displacement && inputs.value(metricKey(i)).toBool()
            && inputs.contains(key))
            inputs[key] = inputs[key].toDouble() * MillimetresPerCentimetre;
    }
    return inputs;
}

void whenStrengthInputsReplaced(QObject* context, std::function<void()> restore)
{
    settings().whenReplaced(context, std::move(restore));
}

void saveStrengthInput(std::size_t input, const KeptInput& kept)
{
    settings().setNumber(valueKey(input), kept.value);
    settings().setTruth(metricKey(input), kept.metric);
}

void forgetStrengthInput(std::size_t input)
{
    settings().remove(valueKey(input));
    settings().remove(metricKey(input));
}

void saveChoice(StrengthChoice choice, int index) { settings().setValue(choiceKey(choice), index); }

} // namespace mastplan
