// Arbitrary bytes through the design-file item reader, with no window: read
// as a section file (eight items) and as a mast file (ten), and by korvane's
// and brastow's format readers from the bytes a file read gives. Checked:
// - a plain file reads as it stands (see expectReadAgrees);
// - every item read is one of its kinds: a number is finite, its text at
//   most kMaxItemLength bytes, its shown text free of control characters;
//   its 16-bit and truth values exist exactly when no reason is given
//   against them, and a 16-bit value is the number rounded;
// - the eighth item of a ten-item read is the last item of an eight-item
//   read of the same bytes, and the first seven items are the same;
// - each format reader reads exactly what the memory reader reads, and
//   leaves its record empty when the read fails.
#include "FuzzChecks.h"

#include "brastow/format/MastFile.h"
#include "korvane/format/SectionFile.h"
#include "platform/files/ItemFile.h"

#include <QBuffer>

#include <cmath>

namespace {

constexpr const char* Target = "fuzz_item_file";

std::optional<platform::ItemRecord> readInMemory(const std::uint8_t* data, std::size_t size, int count)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return platform::readItems(buffer, count);
}

bool sameItem(const platform::FileItem& a, const platform::FileItem& b)
{
    return a.kind == b.kind && a.number == b.number && a.truth == b.truth && a.line == b.line && a.text == b.text
        && a.truncated == b.truncated;
}

// A design file is refused only as malformed, or as too large when it is.
bool refusedForItsShape(platform::ItemFileRead::Status status, qsizetype size)
{
    return status == platform::ItemFileRead::Status::Malformed
        || (status == platform::ItemFileRead::Status::TooLarge && size > platform::kMaxDesignFileSize);
}

void expectSoundItem(const platform::FileItem& item, int index)
{
    using Kind = platform::FileItem::Kind;
    const QString where = QStringLiteral("item %1 \"%2\"").arg(index + 1).arg(item.shownText());
    FUZZ_EXPECT(Target, item.kind != Kind::Number || std::isfinite(item.number), where);
    FUZZ_EXPECT(Target, item.text.size() <= platform::kMaxItemLength, where);
    FUZZ_EXPECT(Target, item.line >= 1, where);
    const QString shown = item.shownText();
    FUZZ_EXPECT(Target, std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.unicode() < 0x20; }), where);

    const std::optional<std::int16_t> whole = item.toInt16();
    FUZZ_EXPECT(Target, whole.has_value() == item.notInt16Reason().isEmpty(), where);
    FUZZ_EXPECT(Target, item.toTruth().has_value() == item.notTruthReason().isEmpty(), where);
    FUZZ_EXPECT(Target, item.toTruth().has_value() == (item.kind != Kind::Other), where);
    if (whole && item.kind == Kind::Number)
        FUZZ_EXPECT(Target, std::fabs(item.number - *whole) <= 0.5, where + QStringLiteral(" as %1").arg(*whole));
    if (item.kind == Kind::Number && std::fabs(item.number) < 32767)
        FUZZ_EXPECT(Target, whole.has_value(), where);
}

void expectSoundRecord(const std::optional<platform::ItemRecord>& record, int count)
{
    if (!record)
        return;
    FUZZ_EXPECT(Target, record->items.size() == count - 1, QString::number(record->items.size()));
    for (qsizetype i = 0; i < record->items.size(); ++i)
        expectSoundItem(record->items[i], static_cast<int>(i));
    expectSoundItem(record->lastItem, count - 1);
    FUZZ_EXPECT(Target, record->lastItem.toInt16() == record->last, QString::number(record->last));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto asSection = readInMemory(data, size, korvane::SectionFileItems);
    const auto asMast = readInMemory(data, size, brastow::MastFileLineCount);
    for (const auto& [record, count] :
         {std::pair{&asSection, korvane::SectionFileItems}, std::pair{&asMast, brastow::MastFileLineCount}}) {
        expectSoundRecord(*record, count);
        if (const auto canonical = fuzzing::canonicalItems(data, size, count))
            fuzzing::expectReadAgrees(Target, *canonical, *record);
    }
    if (asSection && asMast) {
        for (int i = 0; i + 1 < korvane::SectionFileItems; ++i)
            FUZZ_EXPECT(Target, sameItem(asSection->items[i], asMast->items[i]), QStringLiteral("item %1").arg(i + 1));
        FUZZ_EXPECT(Target, sameItem(asSection->lastItem, asMast->items[korvane::SectionFileItems - 1]),
                    QStringLiteral("item 8"));
    }
    // A ten-item read takes the first eight as an eight-item read does.
    if (asMast && asMast->items[korvane::SectionFileItems - 1].toInt16())
        FUZZ_EXPECT(Target, asSection.has_value(), QStringLiteral("ten items read, not eight"));

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const korvane::SectionFileRead section =
        korvane::sectionFileOf(platform::readItemBytes(bytes, korvane::SectionFileItems));
    FUZZ_EXPECT(Target, section.isRead() == asSection.has_value(), section.reason);
    if (section.isRead()) {
        for (int i = 0; i + 1 < korvane::SectionFileItems; ++i)
            FUZZ_EXPECT(Target, sameItem(section.record.items[i], asSection->items[i]),
                        QStringLiteral("section item %1").arg(i + 1));
        FUZZ_EXPECT(Target, section.record.minInsert == asSection->last, QStringLiteral("section item 8"));
    } else {
        FUZZ_EXPECT(Target, refusedForItsShape(section.status, bytes.size()), section.reason);
        FUZZ_EXPECT(Target, section.record.minInsert == 0, QStringLiteral("failed read left a value"));
    }
    const brastow::MastFileRead mast = brastow::mastFileOf(platform::readItemBytes(bytes, brastow::MastFileLineCount));
    FUZZ_EXPECT(Target, mast.isRead() == asMast.has_value(), mast.reason);
    if (mast.isRead()) {
        for (std::size_t i = 0; i < mast.record.items.size(); ++i)
            FUZZ_EXPECT(Target, sameItem(mast.record.items[i], asMast->items[static_cast<qsizetype>(i)]),
                        QStringLiteral("mast item %1").arg(i + 1));
        FUZZ_EXPECT(Target, mast.record.yachtType == asMast->last, QStringLiteral("mast item 10"));
    } else {
        FUZZ_EXPECT(Target, refusedForItsShape(mast.status, bytes.size()), mast.reason);
        FUZZ_EXPECT(Target, mast.record.yachtType == 0, QStringLiteral("failed read left a value"));
    }
    return 0;
}
