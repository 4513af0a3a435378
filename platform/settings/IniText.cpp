#include "IniText.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <vector>

namespace platform {
namespace {

// Letters, digits and "_", by byte: names are checked on every line read.
constexpr std::array<bool, 256> kNameChars = [] {
    std::array<bool, 256> chars{};
    for (int c = 0; c < 256; ++c)
        chars[std::size_t(c)] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    return chars;
}();

bool isNameChar(char c) { return kNameChars[static_cast<unsigned char>(c)]; }

// A section or key name the windows use: letters, digits and "_".
bool isName(QByteArrayView text)
{
    return !text.isEmpty() && text.size() <= 64 && std::all_of(text.begin(), text.end(), isNameChar);
}

// UTF-8 text as it stands: a byte order mark inside a value is a character
// of it, not a mark to drop.
QString utf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A value as QSettings writes one: texts separated by commas make a list;
// double quotes hold commas and blanks; a backslash escapes a character
// (\n, \t, \", \\, \xhhhh, ...). Blanks around each text are dropped unless
// quoted.
struct ParsedValue {
    QStringList texts;
    bool isList = false;
};

ParsedValue parseValue(QByteArrayView raw)
{
    ParsedValue parsed;
    QString current;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype keep = 0; // what trailing blanks may not cut: escaped or quoted text
    auto finish = [&] {
        if (!quoted) {
            qsizetype end = current.size();
            while (end > keep && (current[end - 1] == u' ' || current[end - 1] == u'\t'))
                --end;
            current.truncate(end);
        }
        parsed.texts.append(current);
        current.clear();
        quoted = false;
        keep = 0;
    };
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
    };
    skipBlanks();
    while (i < raw.size() && current.size() <= kMaxTextLength) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i >= raw.size())
                break;
            const char e = raw[i++];
            static const char codes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                            {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                            {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool known = false;
            for (const auto& code : codes) {
                if (e == code[0]) {
                    current += QChar(code[1]);
                    known = true;
                    break;
                }
            }
            if (!known && (e == 'x' || (e >= '0' && e <= '7'))) {
                const int base = e == 'x' ? 16 : 8;
                char32_t value = e == 'x' ? 0 : char32_t(e - '0');
                while (i < raw.size()) {
                    const int d = hexDigit(raw[i]);
                    if (d < 0 || d >= base)
                        break;
                    value = (value * char32_t(base) + char32_t(d)) & 0xFFFF;
                    ++i;
                }
                current += QChar(char16_t(value));
            }
            keep = current.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            parsed.isList = true;
            finish();
            ++i;
            skipBlanks();
        } else {
            qsizetype j = i + 1;
            while (j < raw.size() && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',')
                ++j;
            current += utf8(raw.sliced(i, j - i));
            if (inQuotes)
                keep = current.size();
            i = j;
        }
    }
    finish();
    // "@Invalid()" is an empty list; a text of its own starting with "@" is
    // written with a second one.
    if (!parsed.isList && parsed.texts.constFirst() == QLatin1String("@Invalid()")) {
        parsed.texts.clear();
        parsed.isList = true;
    }
    for (QString& text : parsed.texts) {
        if (text.startsWith(QLatin1String("@@")))
            text.remove(0, 1);
    }
    return parsed;
}

void appendEscaped(const QString& text, QByteArray& out)
{
    const qsizetype start = out.size();
    bool quote = text.startsWith(u' ') || text.endsWith(u' ');
    if (text.startsWith(u'@'))
        out += '@';
    bool hexBefore = false;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u';' || c == u',' || c == u'=')
            quote = true;
        if (hexBefore && c < 0x80 && hexDigit(char(c)) >= 0) {
            out += "\\x" + QByteArray::number(int(c), 16);
            continue;
        }
        hexBefore = false;
        if (c == u'"' || c == u'\\') {
            out += '\\';
            out += char(c);
        } else if (c == u'\n') {
            out += "\\n";
        } else if (c == u'\r') {
            out += "\\r";
        } else if (c == u'\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F || ch.isSurrogate()) {
            // A surrogate is written as its code, so that one left alone by a
            // hand-written escape reads back as itself.
            out += "\\x" + QByteArray::number(int(c), 16);
            hexBefore = true;
        } else if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            // Surrogates are written as codes above, so every other
            // character is one of the basic plane: two or three bytes.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    if (quote) {
        out.insert(start, '"');
        out += '"';
    }
}

// The cells of one row, as QSettings writes a list of texts.
void appendList(const QStringList& cells, QByteArray& out)
{
    if (cells.isEmpty()) {
        out += "@Invalid()";
        return;
    }
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i)
            out += ", ";
        appendEscaped(cells[i], out);
    }
    // A single cell would read back as a text, not a list: a lone comma
    // cannot be written, so it stays a one-cell row by the reader's rule.
}

// Tables as they are read: the count, and the rows found so far (row i at
// i - 1; a row not found is empty).
struct ArrayRead {
    qlonglong size = -1;
    std::vector<QStringList> rows;
};

} // namespace

StoredGroups parseInputsIni(QByteArrayView text)
{
    StoredGroups groups;
    QMap<QString, QMap<QString, ArrayRead>> arrays;
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    QString group;
    bool inGroup = false;
    // The section's inputs, and the table the last table line named: most
    // lines of a long table name the one before them.
    StoredGroup* values = nullptr;
    ArrayRead* array = nullptr;
    QByteArrayView arrayName;
    // The next line feed and carriage return at or after where a line starts,
    // each found again only once the lines have passed it.
    qsizetype nextFeed = -1, nextReturn = -1;
    auto nextAfter = [&](char c, qsizetype from) {
        const qsizetype at = text.indexOf(c, from);
        return at < 0 ? text.size() : at;
    };
    qsizetype pos = 0;
    while (pos < text.size()) {
        if (nextFeed < pos)
            nextFeed = nextAfter('\n', pos);
        if (nextReturn < pos)
            nextReturn = nextAfter('\r', pos);
        const qsizetype end = std::min(nextFeed, nextReturn);
        QByteArrayView line = text.sliced(pos, end - pos).trimmed();
        pos = end + 1;
        if (line.isEmpty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            const qsizetype close = line.indexOf(']');
            const QByteArrayView name = close > 0 ? line.sliced(1, close - 1) : QByteArrayView();
            inGroup = isName(name) && name != "General"
                && (groups.contains(QString::fromLatin1(name)) || groups.size() < kMaxGroups);
            group = inGroup ? QString::fromLatin1(name) : QString();
            values = inGroup ? &groups[group] : nullptr;
            array = nullptr;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inGroup || equals <= 0)
            continue;
        const QByteArrayView key = line.first(equals).trimmed();
        const QByteArrayView raw = line.sliced(equals + 1);
        // A table: "name\size=N" and "name\i\cells=..." for i from 1 to N.
        if (const qsizetype slash = key.indexOf('\\'); slash > 0) {
            const QByteArrayView name = key.first(slash);
            const QByteArrayView rest = key.sliced(slash + 1);
            if (!isName(name))
                continue;
            if (!array || name != arrayName) {
                array = &arrays[group][QString::fromLatin1(name)];
                arrayName = name;
            }
            if (rest == "size") {
                bool ok = false;
                array->size = raw.trimmed().toLongLong(&ok);
                if (!ok)
                    array->size = -1;
            } else if (rest.endsWith("\\cells")) {
                bool ok = false;
                const int index = rest.chopped(6).toInt(&ok);
                if (ok && index >= 1 && index <= kMaxStoredRows) {
                    const ParsedValue cells = parseValue(raw);
                    const bool fits = cells.texts.size() <= kMaxStoredCells
                        && std::all_of(cells.texts.begin(), cells.texts.end(),
                                       [](const QString& t) { return t.size() <= kMaxTextLength; });
                    if (fits) {
                        if (array->rows.size() < std::size_t(index))
                            array->rows.resize(std::size_t(index));
                        array->rows[std::size_t(index - 1)] = cells.texts;
                    }
                }
            }
            continue;
        }
        if (!isName(key))
            continue;
        const QString name = QString::fromLatin1(key);
        if (!values->contains(name) && values->size() >= kMaxKeysPerGroup)
            continue;
        const ParsedValue value = parseValue(raw);
        if (value.isList) {
            const QList<QStringList> table{value.texts};
            if (withinStoredLimits(table))
                values->insert(name, table);
        } else if (value.texts.constFirst().size() <= kMaxTextLength) {
            values->insert(name, value.texts.constFirst());
        }
    }
    for (auto g = arrays.cbegin(); g != arrays.cend(); ++g) {
        StoredGroup& values = groups[g.key()];
        for (auto a = g->cbegin(); a != g->cend(); ++a) {
            const ArrayRead& array = a.value();
            if (array.size < 0 || array.size > kMaxStoredRows
                || (!values.contains(a.key()) && values.size() >= kMaxKeysPerGroup))
                continue;
            QList<QStringList> rows(array.size);
            for (qsizetype i = 0; i < rows.size() && std::size_t(i) < array.rows.size(); ++i)
                rows[i] = array.rows[std::size_t(i)];
            values.insert(a.key(), rows);
        }
    }
    return groups;
}

QByteArray inputsIniText(const StoredGroups& groups)
{
    QByteArray out;
    for (auto g = groups.cbegin(); g != groups.cend(); ++g) {
        if (g->isEmpty())
            continue;
        if (!out.isEmpty())
            out += '\n';
        out += '[' + g.key().toLatin1() + "]\n";
        for (auto v = g->cbegin(); v != g->cend(); ++v) {
            const QByteArray key = v.key().toLatin1();
            if (const auto* text = std::get_if<QString>(&v.value())) {
                out += key + '=';
                appendEscaped(*text, out);
                out += '\n';
                continue;
            }
            const auto& rows = std::get<QList<QStringList>>(v.value());
            for (qsizetype i = 0; i < rows.size(); ++i) {
                out += key;
                out += '\\';
                out += QByteArray::number(i + 1);
                out += "\\cells=";
                appendList(rows[i], out);
                out += '\n';
            }
            out += key;
            out += "\\size=";
            out += QByteArray::number(rows.size());
            out += '\n';
        }
    }
    return out;
}

} // namespace platform
