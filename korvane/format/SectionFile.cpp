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

SectionFileRead ReadSectionFile(const QString& path)
{
    const platform::ItemFileRead read = platform::ReadItemFile(path, SectionFileItems);
    SectionFileRead result;
    result.status = read.status;
    result.reason = read.reason;
    if (!read.isRead())
        return result;
    for (int i = 0; i < SectionFileItems - 1; ++i)
        result.record.items[i] = read.record.items[i];
    result.record.minInsert = read.record.last;
    return result;
}

} // namespace korvane
