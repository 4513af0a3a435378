#include "MastFile.h"

#include <QFileInfo>

namespace brastow {

QByteArray MastFileBytes(const MastSettings& settings)
{
    QByteArray bytes;
    for (std::int16_t value : settings)
        bytes += QByteArray::number(value) + "\r\n";
    return bytes;
}

std::optional<MastFileRecord> ReadMastFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const std::optional<platform::ItemRecord> read = platform::ReadItemFile(path, MastFileLineCount);
    if (!read || read->items.size() != MastFileLineCount - 1)
        return std::nullopt;
    MastFileRecord record;
    for (std::size_t i = 0; i < record.items.size(); ++i)
        record.items[i] = read->items[static_cast<qsizetype>(i)];
    record.yachtType = read->last;
    return record;
}

} // namespace brastow
