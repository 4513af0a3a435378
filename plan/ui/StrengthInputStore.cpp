#include "StrengthInputStore.h"

#include <QSettings>

#include <cmath>

namespace mastplan {

namespace {

const QString Group = QStringLiteral("StrengthCheck");
const QString SteppingKey = QStringLiteral("cboStepping");

QString metricKey(const char* objectName) { return QString::fromLatin1(objectName) + QStringLiteral("Metric"); }

// Larger than any spin box of the window takes.
constexpr double LargestKeptValue = 1e7;

} // namespace

std::optional<StrengthInputState> loadStrengthInputs()
{
    QSettings settings;
    settings.beginGroup(Group);
    if (settings.childKeys().isEmpty())
        return std::nullopt;
    StrengthInputState state;
    for (std::size_t i = 0; i < AllStrengthInputs.size(); ++i) {
        const char* name = spinBoxSpec(AllStrengthInputs[i], {}, 0).objectName;
        bool ok = false;
        const double value = settings.value(QString::fromLatin1(name)).toDouble(&ok);
        if (!ok || !std::isfinite(value) || value < 0 || value > LargestKeptValue)
            return std::nullopt;
        state.values[i] = {value, settings.value(metricKey(name)).toBool()};
    }
    state.stepping = settings.value(SteppingKey).toInt() == 1 ? Stepping::OnKeel : Stepping::OnDeck;
    return state;
}

void saveStrengthInputs(const StrengthInputState& state)
{
    QSettings settings;
    settings.beginGroup(Group);
    for (std::size_t i = 0; i < AllStrengthInputs.size(); ++i) {
        const char* name = spinBoxSpec(AllStrengthInputs[i], {}, 0).objectName;
        settings.setValue(QString::fromLatin1(name), state.values[i].value);
        settings.setValue(metricKey(name), state.values[i].metric);
    }
    settings.setValue(SteppingKey, state.stepping == Stepping::OnKeel ? 1 : 0);
}

} // namespace mastplan
