/*
 * Replays a read record on the reference; the result tells checkOpen whether to expect a message.
 */
#include "MastReference.h"

namespace fuzzing {

bool applyExpected(const platform::ItemRecord& record, MastReference& reference)
{
    if (record.items.size() != brastow::MastFileLineCount - 1)
        return false;
    for (int line = 0; line < brastow::MastFileLineCount; ++line) {
        // Yacht type comes from last, since items holds only nine entries for ten lines.
        const std::optional<std::int16_t> value =
            line == brastow::LineYachtType ? std::optional<std::int16_t>(record.last) : record.items[line].toInt16();
        // Lines already set stay set; nothing is rolled back.
        if (!value || !reference.set(static_cast<brastow::MastFileLine>(line), *value))
            return false;
    }
    return true;
}

} // namespace fuzzing
