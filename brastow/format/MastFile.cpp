/*
 * Converts between mast settings and file content: settings become lines of text, and a generic
 * item read becomes a mast record.
 */
#include "MastFile.h"

namespace brastow {

QByteArray mastFileBytes(const MastSettings& settings)
{
    QByteArray bytes;
    for (std::int16_t value : settings)
        bytes += QByteArray::number(value) + "\r\n";
    return bytes;
}

MastFileRead readMastFile(const QString& path) { return mastFileOf(platform::readItemFile(path, MastFileLineCount)); }

MastFileRead mastFileOf(const platform::ItemFileRead& read)
{
    MastFileRead result;
    result.status = read.status;
    result.reason = read.reason;
    // Copied before the status check because mastFileFault needs it from a failed read.
    result.refusedYachtType = read.refusedLast;
    if (!read.isRead())
        return result;
    // Only the first nine items are here; the tenth is stored separately below.
    for (std::size_t i = 0; i < result.record.items.size(); ++i)
        result.record.items[i] = read.record.items[static_cast<qsizetype>(i)];
    result.record.yachtType = read.record.last;
    result.record.yachtTypeItem = read.record.lastItem;
    return result;
}

} // namespace brastow
