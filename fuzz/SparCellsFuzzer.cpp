// Arbitrary spar tables through brastow's spar rules, with no window: the rows
// as the remembered settings keep them, each row's check, the spar it sizes
// and every text of it.
//
// Input: byte 0 the units shown (bit 0 metric) and the wood (bits 1-2, one of
// brastow's four densities); then text, one row a line, its seven cells
// (kind, length, its unit, rule, construction, wall, its unit) between tabs.
//
// Checked: what is read is bounded (at most twenty rows, each of seven cells
// no longer than a cell takes) and is kept again exactly as read; a row with a
// marked cell sizes no spar and shows "–" for each result, an unmarked one
// sizes its spar; every station lies on the spar in order, every diameter is
// finite and above 0, a hollow spar's bore inside its outer diameter, the
// weight finite and not negative, the centre of gravity on the spar; and every
// text shown is a number, never "inf" or "nan".
#include "FuzzChecks.h"

#include "brastow/spars/SparTexts.h"
#include "platform/numbers/MastBounds.h"

#include <cmath>

using namespace brastow::spars;

namespace {

constexpr const char* Target = "fuzz_spar_cells";
// brastow's woods, pounds per cubic foot.
constexpr double Densities[] = {34, 26, 30, 27};

void expectSpar(const SparSpec& spec, const SparResult& result, double density, bool metric)
{
    const QString what = QStringLiteral("%1 %2 in, wall %3").arg(kindText(spec.kind)).arg(spec.length).arg(spec.wall);
    FUZZ_EXPECT(Target, !result.stations.empty(), what);
    double before = -1;
    for (const SparStation& s : result.stations) {
        FUZZ_EXPECT(Target, fuzzing::allFinite({s.position, s.solid, s.outer, s.bore}), what);
        FUZZ_EXPECT(Target, s.position > before && s.position <= spec.length, what);
        FUZZ_EXPECT(Target, s.solid > 0 && s.outer >= s.solid, what);
        FUZZ_EXPECT(Target, s.bore >= 0 && s.bore < s.outer, what);
        FUZZ_EXPECT(Target, (s.bore > 0) == (spec.construction != Construction::Solid), what);
        before = s.position;
    }
    FUZZ_EXPECT(Target, result.stations.back().position == spec.length, what);
    FUZZ_EXPECT(Target, std::isfinite(result.weight) && result.weight >= 0, what);
    FUZZ_EXPECT(Target, density == 0 || result.weight > 0, what);
    FUZZ_EXPECT(Target, result.centre >= 0 && result.centre <= spec.length, what);
    for (const QString& text : sparResultTexts(result, metric))
        FUZZ_EXPECT(Target, fuzzing::isShownNumber(text), what + QStringLiteral(": ") + text);
    for (const QStringList& row : stationRowTexts(result, metric)) {
        for (qsizetype c = 1; c < row.size(); ++c)
            FUZZ_EXPECT(Target,
                        row[c].isEmpty() == (c == 4 && spec.construction == Construction::Solid)
                            && (row[c].isEmpty() || fuzzing::isShownNumber(row[c])),
                        what + QStringLiteral(": ") + fuzzing::joined(row));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::uint8_t flags = size > 0 ? data[0] : 0;
    const bool metric = flags & 1;
    const double density = Densities[(flags >> 1) & 3] / 1728.0;
    const std::size_t skip = std::min<std::size_t>(size, 1);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data) + skip, qsizetype(size - skip));
    QList<QStringList> rows;
    for (const QString& line : text.split(u'\n'))
        rows << line.split(u'\t');

    const SparInputs inputs = sparInputsFrom(rows);
    FUZZ_EXPECT(Target, int(inputs.size()) <= MaxSparRows, QString::number(inputs.size()));
    const QList<QStringList> kept = rememberedRows(inputs);
    FUZZ_EXPECT(Target, sparInputsFrom(kept) == inputs, fuzzing::joined(kept.value(0)));
    for (const QStringList& row : kept) {
        FUZZ_EXPECT(Target, row.size() == 7, fuzzing::joined(row));
        for (const QString& cell : row)
            FUZZ_EXPECT(Target, cell.size() <= MaxSparCellText, cell.left(80));
    }

    for (const SparRowInput& row : inputs) {
        const SparRowCheck check = checkSparRow(row, metric);
        FUZZ_EXPECT(Target, check.spec.has_value() == check.faults.empty(),
                    row.kind + QLatin1Char(' ') + row.length.text);
        for (const SparFault& fault : check.faults)
            FUZZ_EXPECT(Target, !fault.reason.isEmpty(), row.length.text);
        // What the cells show.
        for (const QString& shown : {lengthCellText(row.length, metric), wallCellText(row.wall, metric)})
            FUZZ_EXPECT(Target, !shown.contains(QLatin1String("nan")) && !shown.contains(QLatin1String("inf")), shown);
        if (!check.spec) {
            for (const QString& t : sparResultTexts(std::nullopt, metric))
                FUZZ_EXPECT(Target, t == NoResult, t);
            continue;
        }
        const SparSpec& spec = *check.spec;
        FUZZ_EXPECT(Target, spec.length > 0 && platform::withinLimit(spec.length, MaxSparLength), row.length.text);
        const std::optional<SparResult> result = sizeSpar(spec, density);
        FUZZ_EXPECT(Target, result.has_value(), row.length.text + QLatin1Char(' ') + row.wall.text);
        expectSpar(spec, *result, density, metric);
    }
    return 0;
}
