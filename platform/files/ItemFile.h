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

    // As an integer: a number rounded to the nearest, halves to even, that
    // must lie in the 16-bit range; "#TRUE#" -1, "#FALSE#" 0. Other: nullopt.
    std::optional<std::int16_t> toInt16() const;
    // As a truth value: a number other than 0 is true. Other: nullopt.
    std::optional<bool> toTruth() const;

    static FileItem parse(QByteArrayView text);
};

// The items of a design file: all but the last as read, the last read straight
// into a 16-bit integer.
struct ItemRecord {
    QList<FileItem> items;
    std::int16_t last = 0;
};

// Reads `count` items. An item ends at a comma or a line end (CR LF, LF or CR);
// blanks and tabs around it are dropped, and double quotes around it may hold
// commas. Reading stops after the last item, so what follows it is never read.
// Fails (nullopt) when the data ends before the last item, or when the last
// item is not a whole number in the 16-bit range or a truth word.
std::optional<ItemRecord> ReadItems(QIODevice& device, int count);

// Opens `path`, reads `count` items and closes it again on every path.
std::optional<ItemRecord> ReadItemFile(const QString& path, int count);

} // namespace platform
