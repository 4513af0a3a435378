// Arbitrary INI text as the settings file, through the reader of remembered
// inputs with the bounds of the controls they feed.
//
// Input: the file's bytes.
//
// Checked: what is read stays within what any input may be (sections, keys
// per section, text lengths, rows and cells); writing it and reading that
// back gives the same inputs, and writing that again the same bytes; every
// value a control's bound accepts is one that control can take (a whole
// number within its range, a finite number within its range, one of the
// list's entries, a truth word, a table the taper takes).
#include "FuzzChecks.h"

#include "platform/settings/IniText.h"
#include "platform/settings/InputValue.h"

#include <algorithm>

using namespace platform;

namespace {

constexpr const char* Target = "fuzz_settings";

QString describe(const StoredValue& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    QStringList rows;
    for (const QStringList& row : std::get<QList<QStringList>>(value))
        rows << fuzzing::joined(row);
    return QStringLiteral("[%1]").arg(rows.join(QStringLiteral("; ")));
}

void expectWithinLimits(const StoredGroups& groups)
{
    FUZZ_EXPECT(Target, groups.size() <= kMaxGroups, QString::number(groups.size()));
    for (auto g = groups.cbegin(); g != groups.cend(); ++g) {
        FUZZ_EXPECT(Target, g->size() <= kMaxKeysPerGroup, g.key());
        for (auto v = g->cbegin(); v != g->cend(); ++v)
            FUZZ_EXPECT(Target, withinStoredLimits(*v), g.key() + u'/' + v.key() + QStringLiteral(": ") + describe(*v));
    }
}

// The bounds the plan windows read their inputs with.
const InputBound Spares = InputBound::whole(0, 20);
const InputBound Kerf = InputBound::number(0, 25.4);
const InputBound Choice = InputBound::choice({QStringLiteral("Sitka Spruce"), QStringLiteral("Douglas Fir")});
const InputBound Truth = InputBound::truth();
const InputBound Taper = InputBound::rows(1000, 4);

void expectBoundsHold(const QString& where, const StoredValue& value)
{
    const auto* text = std::get_if<QString>(&value);
    if (Spares.accepts(value)) {
        bool ok = false;
        const int n = text->toInt(&ok);
        FUZZ_EXPECT(Target, ok && n >= 0 && n <= 20, where + QStringLiteral(": ") + *text);
    }
    if (Kerf.accepts(value)) {
        const std::optional<double> x = storedNumber(*text);
        FUZZ_EXPECT(Target, x && std::isfinite(*x) && *x >= 0 && *x <= 25.4, where + QStringLiteral(": ") + *text);
        FUZZ_EXPECT(Target, storedNumber(storedNumberText(*x)) == x, where + QStringLiteral(": ") + *text);
    }
    if (Choice.accepts(value))
        FUZZ_EXPECT(Target, Choice.choices.contains(*text), where);
    if (Truth.accepts(value))
        FUZZ_EXPECT(Target, *text == QLatin1String("true") || *text == QLatin1String("false"), where);
    if (Taper.accepts(value)) {
        const auto& rows = std::get<QList<QStringList>>(value);
        FUZZ_EXPECT(Target, rows.size() <= 1000, where);
        FUZZ_EXPECT(Target, std::all_of(rows.begin(), rows.end(), [](const QStringList& r) { return r.size() <= 4; }),
                    where);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const StoredGroups read = parseInputsIni(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    expectWithinLimits(read);
    for (auto g = read.cbegin(); g != read.cend(); ++g)
        for (auto v = g->cbegin(); v != g->cend(); ++v)
            expectBoundsHold(g.key() + u'/' + v.key(), *v);

    // What is written reads back as what was read; empty sections are not written.
    StoredGroups kept = read;
    kept.removeIf([](const auto& g) { return g.value().isEmpty(); });
    const QByteArray written = inputsIniText(kept);
    const StoredGroups again = parseInputsIni(written);
    if (again != kept) {
        QString first;
        for (auto g = kept.cbegin(); g != kept.cend() && first.isEmpty(); ++g)
            for (auto v = g->cbegin(); v != g->cend() && first.isEmpty(); ++v)
                if (again.value(g.key()).value(v.key()) != *v)
                    first = g.key() + u'/' + v.key() + QStringLiteral(": ") + describe(*v)
                        + QStringLiteral(" came back as ") + describe(again.value(g.key()).value(v.key()));
        fuzzing::fail(Target,
                      QStringLiteral("written and read again differs: ") + first + u'\n' + QString::fromUtf8(written));
    }
    FUZZ_EXPECT(Target, inputsIniText(again) == written, QString::fromUtf8(written));
    return 0;
}
