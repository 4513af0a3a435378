#include "TaperCsv.h"

#include "ScheduleTexts.h"
#include "TaperStations.h"

#include "platform/files/RegularFile.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <optional>

namespace korvane::schedule {
namespace {

// The bracketed units are what headerUnit looks for on reading, so a file written in inches is
// converted when it is opened in millimetres.
QString header(bool metric)
{
    return metric ? QStringLiteral("Height (mm),Diameter (mm)") : QStringLiteral("Height (in),Diameter (in)");
}

// Inches in one of a unit a header names; nullopt for a name that is none.
std::optional<double> inchesPerUnit(const QString& name)
{
    // Case and outer spaces do not matter. An empty name, as from "()", matches no unit and ends
    // as nullopt.
    const QString unit = name.trimmed().toLower();
    if (unit == u"in" || unit == u"inch" || unit == u"inches" || unit == u"\"")
        return 1.0;
    if (unit == u"ft" || unit == u"feet" || unit == u"foot")
        return 12.0;
    // Taken from the window's own factor, so that a millimetre header in a millimetre window
    // compares exactly equal to windowInches.
    const double mm = 1.0 / unitFactor(true);
    if (unit == u"mm")
        return mm;
    if (unit == u"cm")
        return 10 * mm;
    if (unit == u"m")
        return 1000 * mm;
    return std::nullopt;
}

QString unquoted(QString field)
{
    field = field.trimmed();
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (field.size() >= 2 && field.front() == u'"' && field.back() == u'"')
        field = field.mid(1, field.size() - 2).trimmed();
    return field;
}

QChar separatorOf(const QString& line)
{
    // Comma goes before semicolon and semicolon before tab. A line with none of them still gets a
    // comma, so the split returns it whole and the parser reports one value.
    for (QChar c : {QChar(u','), QChar(u';'), QChar(u'\t')})
        if (line.contains(c))
            return c;
    return u',';
}

// A field of a ;-separated file, as a European spreadsheet writes it: its
// one comma is the decimal point ("609,6"); a field with a point as well is
// left as it is, and is no plain decimal.
QString withDecimalPoint(QString field)
{
    if (field.count(u',') == 1 && !field.contains(u'.'))
        field.replace(u',', u'.');
    return field;
}

// The fields of a line, without empty fields at its end (a spreadsheet often
// writes them).
QStringList fieldsOf(const QString& line, QChar separator)
{
    QStringList fields = line.split(separator);
    for (QString& field : fields) {
        field = unquoted(field);
        if (separator == u';')
            field = withDecimalPoint(field);
    }
    while (fields.size() > 1 && fields.back().isEmpty())
        fields.removeLast();
    return fields;
}

// The unit a header's field names, in "(mm)" or "[mm]"; 0 when it names none.
std::optional<double> headerUnit(const QString& field, bool* named)
{
    static const QRegularExpression unit(QStringLiteral("[(\\[]\\s*([^)\\]]*?)\\s*[)\\]]"));
    const QRegularExpressionMatch match = unit.match(field);
    *named = match.hasMatch();
    // nullopt has two meanings that *named separates: without brackets the window's unit is
    // assumed, while an unknown name in brackets refuses the file.
    if (!*named)
        return std::nullopt;
    return inchesPerUnit(match.captured(1));
}

TaperFileRead refused(int line, const QString& reason)
{
    TaperFileRead read;
    read.line = line;
    read.reason = reason;
    return read;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text.left(40) + (text.size() > 40 ? QStringLiteral("...\"") : QStringLiteral("\""));
}

} // namespace

QByteArray taperCsv(const TaperRows& rows, bool metric)
{
    QString text = header(metric) + QLatin1Char('\n');
    const QLocale c = QLocale::c();
    for (const auto& [height, diameter] : rows)
        text += c.toString(height, 'f', QLocale::FloatingPointShortest) + QLatin1Char(',')
            + c.toString(diameter, 'f', QLocale::FloatingPointShortest) + QLatin1Char('\n');
    return text.toUtf8();
}

TaperFileRead parseTaperCsv(QByteArrayView bytes, bool metric)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const QString text = QString::fromUtf8(bytes);
    if (text.contains(QChar::ReplacementCharacter) || text.contains(QChar(0)))
        return refused(0, QStringLiteral("it is not a text file"));
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);

    const double windowInches = metric ? 1.0 / unitFactor(true) : 1.0;
    double factor[2] = {1.0, 1.0}; // from the file's units to the window's
    bool firstLine = true;
    // A file whose header (or first line) holds a semicolon is ;-separated
    // throughout, its commas being decimal commas; in any other each line
    // has its own separator.
    bool semicolons = false;
    TaperFileRead read;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = int(i) + 1;
        if (lines[i].trimmed().isEmpty())
            continue;
        if (firstLine)
            semicolons = lines[i].contains(u';');
        const QStringList fields = fieldsOf(lines[i], semicolons ? QChar(u';') : separatorOf(lines[i]));
        if (fields.size() != 2)
            return refused(lineNumber,
                           (fields.size() == 1 ? QStringLiteral("it has one value")
                                               : QStringLiteral("it has %1 values").arg(fields.size()))
                               + QStringLiteral("; a station has two, its height and its diameter"));
        const std::optional<double> height = plainDecimal(fields[0]);
        const std::optional<double> diameter = plainDecimal(fields[1]);
        if (firstLine && !height && !diameter) {
            // The header: its units, where it names them, convert the values.
            for (int column = 0; column < 2; ++column) {
                bool named = false;
                const std::optional<double> inches = headerUnit(fields[column], &named);
                if (named && !inches)
                    return refused(lineNumber,
                                   QStringLiteral("the unit of %1 is not one of in, ft, mm, cm and m")
                                       .arg(quoted(fields[column])));
                if (inches && *inches != windowInches)
                    factor[column] = *inches / windowInches;
            }
            firstLine = false;
            continue;
        }
        firstLine = false;
        if (!height)
            return refused(lineNumber,
                           QStringLiteral("the height %1 is not a plain decimal number").arg(quoted(fields[0])));
        if (!diameter)
            return refused(lineNumber,
                           QStringLiteral("the diameter %1 is not a plain decimal number").arg(quoted(fields[1])));
        if (int(read.rows.size()) == MaxTaperRows)
            return refused(lineNumber, QStringLiteral("a taper has at most %1 stations").arg(MaxTaperRows));
        // A plain number of hundreds of digits, converted, may be beyond a double.
        const double heightHere = *height * factor[0], diameterHere = *diameter * factor[1];
        if (!std::isfinite(heightHere) || !std::isfinite(diameterHere))
            return refused(lineNumber,
                           QStringLiteral("the %1 %2 is beyond any mast")
                               .arg(std::isfinite(heightHere) ? QStringLiteral("diameter") : QStringLiteral("height"),
                                    quoted(fields[std::isfinite(heightHere) ? 1 : 0])));
        read.rows.emplace_back(heightHere, diameterHere);
    }
    if (read.rows.empty())
        return refused(0, QStringLiteral("it holds no stations"));
    read.read = true;
    return read;
}

TaperFileRead readTaperFile(const QString& path, bool metric)
{
    const platform::RegularFileRead file = platform::readRegularFile(path, MaxTaperFileSize);
    if (!file.isRead()) {
        // The reason as part of a sentence: "it is a folder".
        QString reason = file.reason;
        // The full stop goes and the first letter is lowered, so that the reason fits inside the
        // caller's sentence; an empty reason has no first letter to change.
        if (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        if (!reason.isEmpty())
            reason[0] = reason[0].toLower();
        return refused(0, reason);
    }
    if (file.beyondLimit)
        return refused(0, QStringLiteral("it is larger than 1 MiB, too large to be a taper"));
    return parseTaperCsv(file.bytes, metric);
}

} // namespace korvane::schedule
