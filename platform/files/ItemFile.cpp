#include "ItemFile.h"

#include "platform/numbers/Rounding.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>

#include <cerrno>
#include <charconv>
#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

    RawItem next()
    {
        RawItem item;
        item.line = line_;
        char c = 0;
        // Skip blanks before the item.
        do {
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
        if (*c == '\r' || (*c == '\n' && !afterCr_))
            ++line_;
        afterCr_ = *c == '\r';
        return true;
    }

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

ItemFileRead unreadable(int error) { return failed(ItemFileRead::Status::Unreadable, qt_error_string(error)); }

// Why a file of this type is not read, or an empty text for a regular file.
QString notRegularReason(const struct stat& info)
{
    if (S_ISREG(info.st_mode))
        return {};
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("It is a folder.");
    return QStringLiteral("It is not a regular file.");
}

// Reads up to `limit` bytes; false, with errno set, when a read fails.
bool readUpTo(int fd, qsizetype limit, QByteArray* bytes)
{
    bytes->resize(limit);
    qsizetype got = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd, bytes->data() + got, static_cast<size_t>(limit - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += n;
    }
    bytes->resize(got);
    return true;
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
        if (parseInt16(number, &value))
            return value;
        return std::nullopt;
    }
    case Kind::Other:
        break;
    }
    return std::nullopt;
}

QString FileItem::shownText() const
{
    QByteArray shown = text;
    for (char& c : shown) {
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
    case Kind::Number: return number != 0;
    case Kind::Other: break;
    }
    return std::nullopt;
}

std::optional<ItemRecord> readItems(QIODevice& device, int count, bool* ranOut, FileItem* refusedLast)
{
    char mark[3];
    if (device.peek(mark, 3) == 3 && QByteArrayView(mark, 3) == "\xEF\xBB\xBF")
        device.skip(3);
    ItemScanner scanner(device);
    ItemRecord record;
    auto done = [&](std::optional<ItemRecord> result) {
        if (ranOut)
            *ranOut = scanner.ranOut();
        return result;
    };
    for (int i = 0; i < count; ++i) {
        const RawItem raw = scanner.next();
        if (raw.endOfData)
            return done(std::nullopt);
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
    const QByteArray name = QFile::encodeName(path);
    // The type is checked before opening, since opening some devices acts on
    // them, and again on the opened descriptor, since the name may have been
    // replaced in between; opening without blocking means a pipe swapped in
    // cannot hold the program up either.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return unreadable(errno);
    if (const QString why = notRegularReason(info); !why.isEmpty())
        return failed(ItemFileRead::Status::NotRegularFile, why);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return unreadable(errno);
    QByteArray bytes;
    bool readable = ::fstat(fd, &info) == 0;
    QString why = readable ? notRegularReason(info) : QString();
    if (readable && why.isEmpty())
        readable = readUpTo(fd, kMaxDesignFileSize + 1, &bytes);
    const int error = errno;
    ::close(fd);
    if (!readable)
        return unreadable(error);
    if (!why.isEmpty())
        return failed(ItemFileRead::Status::NotRegularFile, why);

    // One byte beyond the limit tells whether the file goes on past it.
    const bool beyondLimit = bytes.size() > kMaxDesignFileSize;
    if (beyondLimit)
        bytes.truncate(kMaxDesignFileSize);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    bool ranOut = false;
    FileItem refusedLast;
    std::optional<ItemRecord> record = readItems(buffer, count, &ranOut, &refusedLast);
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
