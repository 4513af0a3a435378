/*
 * Turns the window's values into the text of a section file, and a generic item read into a
 * section record. Both directions rely on the same line order, so a change to one must be made in
 * the other.
 */
#include "SectionFile.h"

namespace korvane {
namespace {

void appendLine(QByteArray& bytes, const QByteArray& text)
{
    bytes += text;
    bytes += "\r\n";
}

QByteArray truthWord(bool value) { return value ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#"); }

} // namespace

QByteArray sectionFileBytes(const SectionFileValues& values)
{
    QByteArray bytes;
    appendLine(bytes, QByteArray::number(values.mastDiameter));
    appendLine(bytes, QByteArray::number(values.wallThickness));
    appendLine(bytes, QByteArray::number(values.sections));
    appendLine(bytes, QByteArray::number(values.metrics));
    appendLine(bytes, truthWord(values.noInsert));
    appendLine(bytes, truthWord(values.symmetricalLayout));
    appendLine(bytes, truthWord(values.asymmetricalLayout));
    appendLine(bytes, truthWord(values.minInsert));
    return bytes;
}

SectionFileRead readSectionFile(const QString& path)
{
    return sectionFileOf(platform::readItemFile(path, SectionFileItems));
}

SectionFileRead sectionFileOf(const platform::ItemFileRead& read)
{
    SectionFileRead result;
    // Copied before the status check, so that a failed read still carries its reason and the
    // refused item.
    result.status = read.status;
    result.reason = read.reason;
    result.refusedLast = read.refusedLast;
    if (!read.isRead())
        return result;
    // Fills items 0 to 6 unconverted; the eighth arrives separately as an integer in `last`.
    for (int i = 0; i < SectionFileItems - 1; ++i)
        result.record.items[i] = read.record.items[i];
    result.record.minInsert = read.record.last;
    return result;
}

} // namespace korvane
