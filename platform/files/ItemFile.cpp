/*
 * Reads a given count of items, parted by commas or line ends, the last of which must fit a 16-bit
 * whole number. readItemFile loads the bytes up to a size limit, readItemBytes turns the outcome
 * into a status, and readItems draws the items from an ItemScanner and has FileItem::parse find
 * the kind of each. Earlier items of no known kind are not refused here; they stay Other, and the
 * caller judges them with toInt16 or toTruth and the matching reasons.
 */
#include "ItemFile.h"

#include "RegularFile.h"

#include "platform/numbers/Rounding.h"

#include <QBuffer>
#include <QIODevice>

#include <charconv>
#include <cmath>

namespace platform {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

struct RawItem {
    int line = 0;
    QByteArray text;
    bool tooLong = false;
    bool endOfData = false; // no item could start: the data had ended
};

class ItemScanner {
public:
    explicit ItemScanner(QIODevice& device) : device_(device) {}

    // Reads one item and its separator. From `12 , "a,b" x` and a line end it gives 12 and then
    // a,b: the blank after 12 is trimmed, the quoted comma is kept and the x is dropped. Two
    // separators in a row give an empty item.
    RawItem next()
    {
        RawItem item;
        item.line = line_;
        char c = 0;
        // Skip blanks before the item.
        do {
            // Data that ends after a separator starts no further item, so "1,2," holds two items,
            // not three.
            if (!get(&c)) {
                item.endOfData = true;
                return item;
            }
        } while (isBlank(c));

        bool quoted = false;
        if (c == '"') {
            quoted = true;
            while (get(&c) && c != '"')
                append(item, c);
            // After the closing quote, whatever stands before the separator is dropped.
            while (get(&c) && c != ',' && c != '\r' && c != '\n') {}
        } else {
            while (c != ',' && c != '\r' && c != '\n') {
                append(item, c);
                // The end of the data closes an item just as a separator does, though ranOut is
                // then set.
                if (!get(&c))
                    return trimmed(item, quoted);
            }
        }
        if (c == '\r') {
            char following = 0;
            // The LF of a CR LF is taken along; left behind, it would read as an empty item.
            if (device_.peek(&following, 1) == 1 && following == '\n')
                get(&following);
        }
        return trimmed(item, quoted);
    }

    // True once the data ended while an item was being read.
    bool ranOut() const { return ranOut_; }

private:
    // Counts the lines as it goes: CR LF, a lone CR and a lone LF each end one.
    bool get(char* c)
    {
        if (!device_.getChar(c)) {
            ranOut_ = true;
            return false;
        }
        // A CR counts at once and the LF right after it does not, so CR LF is one line. Line ends
        // inside quotes count too.
        if (*c == '\r' || (*c == '\n' && !afterCr_))
            ++line_;
        afterCr_ = *c == '\r';
        return true;
    }

    static void append(RawItem& item, char c)
    {
        // Reading goes on past the limit without storing, so the next item still starts at its
        // right place.
        if (item.text.size() < kMaxItemLength)
            item.text.append(c);
        else
            item.tooLong = true;
    }

    static RawItem trimmed(RawItem item, bool quoted)
    {
        // Blanks inside quotes belong to the item and stay.
        if (!quoted) {
            while (!item.text.isEmpty() && isBlank(item.text.back()))
                item.text.chop(1);
        }
        return item;
    }

    QIODevice& device_;
    int line_ = 1;
    bool afterCr_ = false;
    bool ranOut_ = false;
};

ItemFileRead failed(ItemFileRead::Status status, const QString& reason)
{
    ItemFileRead read;
    read.status = status;
    read.reason = reason;
    return read;
}

} // namespace

FileItem FileItem::parse(QByteArrayView text)
{
    FileItem item;
    if (text == "#TRUE#" || text == "#FALSE#") {
        item.kind = Kind::Truth;
        item.truth = text == "#TRUE#";
        return item;
    }
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes no leading plus, so it is skipped here. "+-5" must then be refused by hand,
    // or it would pass as -5.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-')
            return item;
    }
    double value = 0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    // The number must fill the whole text: "12a" stops before its end and stays Other. from_chars
    // also reads "inf" and "nan", which the last test keeps out.
    if (text.isEmpty() || result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return item;
    item.kind = Kind::Number;
    item.number = value;
    return item;
}

std::optional<std::int16_t> FileItem::toInt16() const
{
    switch (kind) {
    // True becomes -1, not 1.
    case Kind::Truth: return static_cast<std::int16_t>(truth ? -1 : 0);
    case Kind::Number: {
        std::int16_t value = 0;
        if (parseInt16(number, &value))
            return value;
        return std::nullopt;
    }
    case Kind::Other: break;
    }
    return std::nullopt;
}

QString FileItem::shownText() const
{
    QByteArray shown = text;
    for (char& c : shown) {
        // Without the cast, bytes from 0x80 up could be negative where char is signed, and would
        // be replaced as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    }
    return QString::fromLatin1(shown) + (truncated ? QStringLiteral("...") : QString());
}

QString FileItem::notInt16Reason() const
{
    if (toInt16())
        return {};
    if (kind == Kind::Number)
        return QStringLiteral("is beyond the whole numbers -32768 to 32767");
    return QStringLiteral("is not a number");
}

QString FileItem::notTruthReason() const
{
    if (toTruth())
        return {};
    return QStringLiteral("is neither a number nor #TRUE# or #FALSE#");
}

std::optional<bool> FileItem::toTruth() const
{
    switch (kind) {
    case Kind::Truth: return truth;
    // Any number but zero is true, 0.5 as well.
    case Kind::Number: return number != 0;
    case Kind::Other: break;
    }
    return std::nullopt;
}

std::optional<ItemRecord> readItems(QIODevice& device, int count, bool* ranOut, FileItem* refusedLast)
{
    char mark[3];
    // Only peeked at, so data without the UTF-8 mark loses no bytes.
    if (device.peek(mark, 3) == 3 && QByteArrayView(mark, 3) == "\xEF\xBB\xBF")
        device.skip(3);
    ItemScanner scanner(device);
    ItemRecord record;
    // Every return goes through here, so ranOut is set on failure as well as on success.
    auto done = [&](std::optional<ItemRecord> result) {
        if (ranOut)
            *ranOut = scanner.ranOut();
        return result;
    };
    for (int i = 0; i < count; ++i) {
        const RawItem raw = scanner.next();
        if (raw.endOfData)
            return done(std::nullopt);
        // A cut item is not parsed, since the first part of a long number could pass for a
        // different number.
        FileItem item = raw.tooLong ? FileItem{} : FileItem::parse(raw.text);
        item.line = raw.line;
        item.text = raw.text;
        item.truncated = raw.tooLong;
        if (i + 1 < count) {
            record.items.append(item);
            continue;
        }
        const std::optional<std::int16_t> last = item.toInt16();
        if (!last) {
            // Filled only when the last item was read but did not fit, not when the data ended
            // early.
            if (refusedLast)
                *refusedLast = item;
            return done(std::nullopt);
        }
        record.last = *last;
        record.lastItem = item;
    }
    return done(record);
}

ItemFileRead readItemFile(const QString& path, int count)
{
    RegularFileRead file = readRegularFile(path, kMaxDesignFileSize);
    if (!file.isRead())
        return failed(file.status == RegularFileRead::Status::NotRegularFile ? ItemFileRead::Status::NotRegularFile
                                                                             : ItemFileRead::Status::Unreadable,
                      file.reason);
    return readItemBytes(std::move(file.bytes), count, file.beyondLimit);
}

ItemFileRead readItemBytes(QByteArray bytes, int count, bool beyondLimit)
{
    if (bytes.size() > kMaxDesignFileSize) {
        bytes.truncate(kMaxDesignFileSize);
        beyondLimit = true;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    bool ranOut = false;
    FileItem refusedLast;
    std::optional<ItemRecord> record = readItems(buffer, count, &ranOut, &refusedLast);
    // Tested before the missing record, so a cut file is called too large rather than malformed.
    // It applies even to a complete record, whose last item may have been cut short; if all items
    // ended before the cut, the file is accepted.
    if (beyondLimit && ranOut)
        return failed(ItemFileRead::Status::TooLarge, QStringLiteral("It is too large to be a design."));
    if (!record) {
        ItemFileRead read = failed(ItemFileRead::Status::Malformed, QString());
        read.refusedLast = refusedLast;
        return read;
    }
    ItemFileRead read;
    read.status = ItemFileRead::Status::Read;
    read.record = std::move(*record);
    return read;
}

} // namespace platform
