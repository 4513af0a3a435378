/*
 * Gives fuzz targets their scratch input file, their way of stopping on a broken expectation, and
 * an independent parse of plain item files to hold the real reader against. A target passes the
 * list from canonicalItems to expectReadAgrees together with what the reader returned for the same
 * bytes and count. Each failed check ends in fail, which aborts the process.
 */
#include "FuzzChecks.h"

#include <QByteArrayView>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fuzzing {

// The folder is a function static, so successive calls share it and the same name yields the same
// path. An abort skips its destructor, so the folder stays behind after a failure.
QString writeInput(const std::uint8_t* data, std::size_t size, const QString& name)
{
    // Removed again when the process ends normally.
    static QTemporaryDir scratch;
    if (!scratch.isValid())
        fail("harness", QStringLiteral("no scratch folder"));
    const QString path = scratch.filePath(name);
    QFile file(path);
    // A short write counts as a failure too, so a target never goes on with a truncated input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        fail("harness", QStringLiteral("cannot write %1").arg(path));
    return path;
}

void fail(const char* target, const QString& what)
{
    std::fprintf(stderr, "\n%s: FAILED: %s\n", target, qPrintable(what));
    std::fflush(stderr);
    std::abort();
}

std::optional<QList<CanonicalItem>> canonicalItems(const std::uint8_t* data, std::size_t size, int count)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QList<CanonicalItem> items;
    qsizetype start = 0;
    for (int i = 0; i < count; ++i) {
        // A last line without CR LF gives nullopt, while bytes after the first `count` lines are
        // ignored. A lone LF stays inside the line and fails the digit test below.
        const qsizetype end = bytes.indexOf(QByteArrayView("\r\n"), start);
        if (end < 0)
            return std::nullopt;
        const QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 2;
        CanonicalItem item;
        if (line == "#TRUE#" || line == "#FALSE#") {
            item.isTruth = true;
            item.truth = line == "#TRUE#";
        } else {
            const bool negative = line.startsWith('-');
            const QByteArrayView digits = negative ? line.sliced(1) : line;
            // A bare "-" leaves no digits and is refused. Leading zeros pass: "-0012" becomes 12,
            // then -12.
            if (digits.isEmpty() || digits.size() > 9)
                return std::nullopt;
            for (char c : digits) {
                if (c < '0' || c > '9')
                    return std::nullopt;
                item.number = item.number * 10 + (c - '0');
            }
            if (negative)
                item.number = -item.number;
        }
        items.append(item);
    }
    return items;
}

void expectReadAgrees(const char* target, const QList<CanonicalItem>& canonical,
                      const std::optional<platform::ItemRecord>& read)
{
    const CanonicalItem& last = canonical.constLast();
    // Only the last item has this limit: 40000 is accepted earlier in the file, but as the last
    // item it must make the read fail.
    const bool lastFits = last.isTruth || (last.number >= -32768 && last.number <= 32767);
    if (!lastFits) {
        FUZZ_EXPECT(target, !read, QStringLiteral("a last item beyond 16 bits was read"));
        return;
    }
    // Must precede the checks below, which dereference `read`.
    FUZZ_EXPECT(target, read.has_value(), QStringLiteral("a plain file was not read"));
    FUZZ_EXPECT(target, read->items.size() == canonical.size() - 1, QString::number(read->items.size()));
    for (qsizetype i = 0; i + 1 < canonical.size(); ++i) {
        const CanonicalItem& expected = canonical[i];
        const platform::FileItem& item = read->items[i];
        const bool same = expected.isTruth
            ? item.kind == platform::FileItem::Kind::Truth && item.truth == expected.truth
            : item.kind == platform::FileItem::Kind::Number && item.number == static_cast<double>(expected.number);
        FUZZ_EXPECT(target, same, QStringLiteral("item %1 read as %2").arg(i + 1).arg(item.number));
    }
    // A truth word in last place is expected as an integer: -1 for #TRUE#, 0 for #FALSE#.
    const long long lastValue = last.isTruth ? (last.truth ? -1 : 0) : last.number;
    FUZZ_EXPECT(target, read->last == lastValue, QStringLiteral("last item read as %1").arg(read->last));
}

bool isShownNumber(const QString& text)
{
    // Matches anywhere in the text, so "-inf" and "NaN" are both refused.
    return !text.isEmpty() && !text.contains(QLatin1String("nan"), Qt::CaseInsensitive)
        && !text.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

bool isShownCount(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

QString joined(const QStringList& texts) { return texts.join(QLatin1String(" | ")); }

} // namespace fuzzing
