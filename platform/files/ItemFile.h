#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class QIODevice;

namespace platform {

// One value of a design file, held as read and converted only when applied.
struct FileItem {
    enum class Kind {
        Number, // a decimal number, with or without fraction or exponent
        Truth,  // "#TRUE#" or "#FALSE#"
        Other,  // anything else: empty, text, a number too large for a double
    };
    Kind kind = Kind::Other;
    double number = 0;
    bool truth = false;
    // Where the item stood and what it said, for telling the user about a
    // value that cannot be used: its line (1-based), and its text as read
    // (at most its first kMaxItemLength bytes; `truncated` when it was longer).
    int line = 0;
    QByteArray text;
    bool truncated = false;

    // As an integer: a number rounded to the nearest, halves to even, that
    // must lie in the 16-bit range; "#TRUE#" -1, "#FALSE#" 0. Other: nullopt.
    std::optional<std::int16_t> toInt16() const;
    // As a truth value: a number other than 0 is true. Other: nullopt.
    std::optional<bool> toTruth() const;

    static FileItem parse(QByteArrayView text);

    // The text as a message quotes it: control characters as "?", and "..."
    // after a text that was cut off.
    QString shownText() const;
    // Why the item is not a whole 16-bit number ("is not a number"), or an
    // empty text when it is one.
    QString notInt16Reason() const;
    // Why it is not a truth value, or an empty text when it is one.
    QString notTruthReason() const;
};

// Longer items cannot be numbers or truth words; only this much of their
// text is kept.
inline constexpr qsizetype kMaxItemLength = 64;

// The items of a design file: all but the last as read, the last read straight
// into a 16-bit integer.
struct ItemRecord {
    QList<FileItem> items;
    std::int16_t last = 0;
    FileItem lastItem; // the last item as read, for messages
};

// Reads `count` items. A UTF-8 byte order mark before the first is skipped.
// An item ends at a comma or a line end (CR LF, LF or CR); blanks and tabs
// around it are dropped, and double quotes around it may hold commas. Reading
// stops after the last item, so what follows it is never read. Fails
// (nullopt) when the data ends before the last item, or when the last item is
// not a whole number in the 16-bit range or a truth word. `ranOut`, when
// given, tells whether the data ended while the items were still being read,
// so that more data could have changed them; `refusedLast`, when given, gets
// the last item when it was read but is not such a number.
std::optional<ItemRecord> readItems(QIODevice& device, int count, bool* ranOut = nullptr,
                                    FileItem* refusedLast = nullptr);

// A design file is a few dozen bytes; no more than this is ever read of one.
inline constexpr qsizetype kMaxDesignFileSize = 64 * 1024;

// How reading a design file ended.
struct ItemFileRead {
    enum class Status {
        Read,           // `record` holds the items
        Unreadable,     // the file could not be opened or read
        NotRegularFile, // a folder, a device, a pipe or a socket
        TooLarge,       // its items need more than kMaxDesignFileSize bytes
        Malformed,      // it ends before the last item, or that is not a 16-bit integer
    };
    Status status = Status::Malformed;
    ItemRecord record;
    // For the failures a user is told of: the system's reason ("No such file
    // or directory"), or why the file is not read ("It is a folder.").
    QString reason;
    // Malformed: the last item when the file reached it but it is not a
    // 16-bit integer; its `line` is 0 when the file ended before it.
    FileItem refusedLast;

    bool isRead() const { return status == Status::Read; }
};

// Opens `path` without blocking (a pipe or a device never holds the program
// up), reads only a regular file, at most kMaxDesignFileSize bytes of it,
// takes `count` items from that and closes it again on every path.
ItemFileRead readItemFile(const QString& path, int count);

// Takes `count` items from a design file's bytes, as readItemFile does once
// it has read them: only the first kMaxDesignFileSize bytes are looked at;
// `beyondLimit` tells that the file went on past the bytes given.
ItemFileRead readItemBytes(QByteArray bytes, int count, bool beyondLimit = false);

} // namespace platform
