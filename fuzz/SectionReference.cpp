/*
 * Replays one settings record onto the reference controls, returning false at the first failure
 * without undoing the settings already made.
 */
#include "SectionReference.h"

namespace fuzzing {

using korvane::Bar;
using korvane::Option;

bool applyExpected(const platform::ItemRecord& record, SectionReference& reference)
{
    // Items 0 to 6 are indexed below, so any other count is refused before a control changes; the
    // eighth value is in record.last.
    if (record.items.size() != 7)
        return false;
    static constexpr Bar bars[] = {Bar::hsbMastDiameter, Bar::hsbWallThickness, Bar::hsbSections};
    for (int i = 0; i < 3; ++i) {
        const std::optional<std::int16_t> value = record.items[i].toInt16();
        if (!value || !reference.setBar(bars[i], *value))
            return false;
    }
    const std::optional<std::int16_t> metrics = record.items[3].toInt16();
    if (!metrics || !reference.setMetrics(*metrics))
        return false;
    // Lines 5 to 7 are truth values; line 8 was read as an integer.
    static constexpr Option options[] = {Option::optNoInsert, Option::optSymmetricalLayout,
                                         Option::OptAsymmetricalLayout};
    for (int i = 0; i < 3; ++i) {
        // Index 4 + i reaches items 4 to 6, following the three bars and the metrics value.
        const std::optional<bool> selected = record.items[4 + i].toTruth();
        if (!selected)
            return false;
        reference.setOption(options[i], *selected);
    }
    // Any nonzero value, even -1, selects this option.
    reference.setOption(Option::OptMinInsert, record.last != 0);
    return true;
}

} // namespace fuzzing
