#include "ItemFile.h"

#include "Rounding.h"

#include <QFile>
#include <QIODevice>

#include <charconv>
#include <cmath>

namespace platform {
namespace {

// Longer items cannot be numbers or truth words; their text is not kept,
// so one huge line costs no memory.
constexpr qsizetype kMaxItemLength = 64;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

struct RawItem {
    QByteArray text;
    bool tooLong = false;
    bool endOfData = false; // no item could start: the data had ended
};

class ItemScanner {
public:
    explicit ItemScanner(QIODevice& device) : device_(device) {}

    RawItem next()
    {
        RawItem item;
        char c = 0;
        // Skip blanks before the item.
        do {
            if (!get(&c)) {
                item.endOfData = true;
                return item;
            }
        } while (IsBlank(c));

        bool quoted = false;
        if (c == '"') {
            quoted = true;
            while (get(&c) && c != '"')
                append(item, c);
            // After the closing quote, whatever stands before the separator is dropped.
            while (get(&c) && c != ',' && c != '\r' && c != '\n') {
            }
        } else {
            while (c != ',' && c != '\r' && c != '\n') {
                append(item, c);
                if (!get(&c))
                    return trimmed(item, quoted);
            }
        }
        if (c == '\r') {
            char following = 0;
            if (device_.peek(&following, 1) == 1 && following == '\n')
                get(&following);
        }
        return trimmed(item, quoted);
    }

private:
    bool get(char* c) { return device_.getChar(c); }

    static void append(RawItem& item, char c)
    {
        if (item.text.size() < kMaxItemLength)
            item.text.append(c);
        else
            item.tooLong = true;
    }

    static RawItem trimmed(RawItem item, bool quoted)
    {
        if (!quoted) {
            while (!item.text.isEmpty() && IsBlank(item.text.back()))
                item.text.chop(1);
        }
        return item;
    }

    QIODevice& device_;
};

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
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-')
            return item;
    }
    double value = 0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (text.isEmpty() || result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return item;
    item.kind = Kind::Number;
    item.number = value;
    return item;
}

std::optional<std::int16_t> FileItem::toInt16() const
{
    switch (kind) {
    case Kind::Truth:
        return static_cast<std::int16_t>(truth ? -1 : 0);
    case Kind::Number: {
        std::int16_t value = 0;
        if (ToInt16(number, &value))
            return value;
        return std::nullopt;
    }
    case Kind::Other:
        break;
    }
    return std::nullopt;
}

std::optional<bool> FileItem::toTruth() const
{
    switch (kind) {
    case Kind::Truth: return truth;
    case Kind::Number: return number != 0;
    case Kind::Other: break;
    }
    return std::nullopt;
}

std::optional<ItemRecord> ReadItems(QIODevice& device, int count)
{
    ItemScanner scanner(device);
    ItemRecord record;
    for (int i = 0; i < count; ++i) {
        const RawItem raw = scanner.next();
        if (raw.endOfData)
            return std::nullopt;
        const FileItem item = raw.tooLong ? FileItem{} : FileItem::parse(raw.text);
        if (i + 1 < count) {
            record.items.append(item);
            continue;
        }
        const std::optional<std::int16_t> last = item.toInt16();
        if (!last)
            return std::nullopt;
        record.last = *last;
    }
    return record;
}

std::optional<ItemRecord> ReadItemFile(const QString& path, int count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<ItemRecord> record = ReadItems(file, count);
    file.close();
    return record;
}

} // namespace platform
