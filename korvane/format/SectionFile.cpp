#include "SectionFile.h"

namespace korvane {
namespace {

void AppendLine(QByteArray& bytes, const QByteArray& text)
{
    bytes += text;
    bytes += "\r\n";
}

QByteArray TruthWord(bool value) { return value ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#"); }

} // namespace

QByteArray SectionFileBytes(const SectionFileValues& values)
{
    QByteArray bytes;
    AppendLine(bytes, QByteArray::number(values.mastDiameter));
    AppendLine(bytes, QByteArray::number(values.wallThickness));
    AppendLine(bytes, QByteArray::number(values.sections));
    AppendLine(bytes, QByteArray::number(values.metrics));
    AppendLine(bytes, TruthWord(values.noInsert));
    AppendLine(bytes, TruthWord(values.symmetricalLayout));
    AppendLine(bytes, TruthWord(values.asymmetricalLayout));
    AppendLine(bytes, TruthWord(values.minInsert));
    return bytes;
}

std::optional<SectionFileRecord> ReadSectionFile(const QString& path)
{
    const std::optional<platform::ItemRecord> read = platform::ReadItemFile(path, SectionFileItems);
    if (!read || read->items.size() != SectionFileItems - 1)
        return std::nullopt;
    SectionFileRecord record;
    for (int i = 0; i < SectionFileItems - 1; ++i)
        record.items[i] = read->items[i];
    record.minInsert = read->last;
    return record;
}

} // namespace korvane
