/*
 * Qt Test cases for reading and saving small files of text items. The reading tests widen step by
 * step: one item through FileItem::parse, a record from bytes in memory through readItems, then
 * real paths through readItemFile, where the file's kind, size and access rights matter too. The
 * saving tests call saveFileSafely, make it fail in various ways, and then check the folder for
 * the old content and for leftovers. Tests that touch the disk work in a temporary folder of their
 * own, so they share nothing but the constant sample contents and the helpers at the top.
 */
#include "tests/support/FailingSaveFile.h"
#include "platform/files/ItemFile.h"
#include "tests/support/RealFiles.h"
#include "platform/files/SafeSave.h"
#include "tests/support/TestMain.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;
using Kind = FileItem::Kind;

namespace {

// Runs readItems on bytes in memory, with no file involved. The count includes the last item,
// which the record keeps apart: a count of 8 gives seven entries in items, plus last.
std::optional<ItemRecord> readRecord(const QByteArray& bytes, int count)
{
    QBuffer buffer;
    // QBuffer ignores setData once it is open, so the bytes go in first.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readItems(buffer, count);
}

// Gives a marker text when the file cannot be opened, so a lost file shows up in a failed
// comparison and is not mistaken for an empty one.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Lists hidden names and special files too, so a leftover temporary file with a leading dot, a
// socket or a broken symlink still counts. QDir sorts by name, and the expected lists are written
// in that order.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A complete record of eight items in 49 bytes. The last one is #FALSE#, which reads as 0.
const QByteArray Design = "16\r\n20\r\n8\r\n0\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n";
// What a file holds before a save is tried. It differs from Design from the second byte on and is
// shorter, so a half-done overwrite cannot pass for either content.
const QByteArray Earlier = "144\r\n25\r\n10\r\n";

// Writes with a plain QFile and not with saveFileSafely, so the starting state of a test does not
// depend on the code under test. A failure here ends the whole run, because the checks after it
// would mean nothing.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

using Status = ItemFileRead::Status;

} // namespace

// Qt Test runs the private slots in the order declared, and fills the table for a slot from the
// one with the same name plus _data. The names must therefore stay in pairs. Q_OBJECT in a source
// file also needs the .moc include at the end.
class FilesTest : public QObject {
    Q_OBJECT
private slots:
    void parsesItems_data();
    void parsesItems();
    void convertsItems_data();
    void convertsItems();
    void readsRecords_data();
    void readsRecords();
    void stopsAfterTheLastItem();
    void hugeLineCostsNoMemory();
    void missingFileFails();
    void itemsKnowTheirLineAndText();
    void byteOrderMarkIsSkipped();
    void readsOnlyRegularFilesWithoutBlocking_data();
    void readsOnlyRegularFilesWithoutBlocking();
    void readsAtMostTheLimit_data();
    void readsAtMostTheLimit();
    void savesExactBytes();
    void failedSaveKeepsTheEarlierFile_data();
    void failedSaveKeepsTheEarlierFile();
    void fileSizeLimitKeepsTheEarlierFile_data();
    void fileSizeLimitKeepsTheEarlierFile();
    void fullFileSystemKeepsTheEarlierFile();
    void onlyRegularFilesAreReplaced_data();
    void onlyRegularFilesAreReplaced();
    void longestNamesSaveAgainAndAgain_data();
    void longestNamesSaveAgainAndAgain();
    void symlinksAndPermissionsAreKept();
};

// The kind travels as an int, which needs no metatype registration. In rows that are not numbers
// the 0.0 is a filler, as parsesItems compares the number for Kind::Number alone.
void FilesTest::parsesItems_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("number");
    QTest::newRow("integer") << QByteArray("16") << int(Kind::Number) << 16.0;
    QTest::newRow("negative") << QByteArray("-1") << int(Kind::Number) << -1.0;
    QTest::newRow("plus sign") << QByteArray("+3") << int(Kind::Number) << 3.0;
    QTest::newRow("fraction") << QByteArray("16.5") << int(Kind::Number) << 16.5;
    QTest::newRow("exponent") << QByteArray("1.6e1") << int(Kind::Number) << 16.0;
    QTest::newRow("true") << QByteArray("#TRUE#") << int(Kind::Truth) << 0.0;
    QTest::newRow("false") << QByteArray("#FALSE#") << int(Kind::Truth) << 0.0;
    // The truth words are matched with their case, so the lower-case spelling is ordinary text.
    QTest::newRow("lower-case truth word") << QByteArray("#true#") << int(Kind::Other) << 0.0;
    QTest::newRow("empty") << QByteArray("") << int(Kind::Other) << 0.0;
    QTest::newRow("text") << QByteArray("sixteen") << int(Kind::Other) << 0.0;
    QTest::newRow("trailing text") << QByteArray("16abc") << int(Kind::Other) << 0.0;
    // The largest double is about 1.8e308. A number that overflows becomes Other and not an
    // infinity, so code using a Number item need not expect one from here.
    QTest::newRow("beyond double") << QByteArray("1e400") << int(Kind::Other) << 0.0;
    // The C function strtod would take inf, nan and 0x10 as numbers. These rows hold the parser to
    // plain decimal notation.
    QTest::newRow("infinity word") << QByteArray("inf") << int(Kind::Other) << 0.0;
    QTest::newRow("not a number word") << QByteArray("nan") << int(Kind::Other) << 0.0;
    QTest::newRow("hex") << QByteArray("0x10") << int(Kind::Other) << 0.0;
    QTest::newRow("double sign") << QByteArray("+-3") << int(Kind::Other) << 0.0;
}

void FilesTest::parsesItems()
{
    QFETCH(QByteArray, text);
    QFETCH(int, kind);
    QFETCH(double, number);
    const FileItem item = FileItem::parse(text);
    QCOMPARE(int(item.kind), kind);
    if (item.kind == Kind::Number)
        QCOMPARE(item.number, number);
}

// The two marks for a refusal lie outside the possible results: 99999 does not fit 16 bits, and a
// truth value turned into an int is 0 or 1.
void FilesTest::convertsItems_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("asInteger"); // 99999: refused
    QTest::addColumn<int>("asTruth");   // -1: refused
    // 16.5 lies midway between 16 and 17 and goes to the even 16, while 17.5 goes up to the even
    // 18. Rounding halves upwards would give 17 in the first row.
    QTest::newRow("16.5 to even") << QByteArray("16.5") << 16 << 1;
    QTest::newRow("17.5 to even") << QByteArray("17.5") << 18 << 1;
    QTest::newRow("zero") << QByteArray("0") << 0 << 0;
    // As an integer, true is -1, with all bits set, and not 1. As a truth value it is plain true.
    QTest::newRow("true") << QByteArray("#TRUE#") << -1 << 1;
    QTest::newRow("false") << QByteArray("#FALSE#") << 0 << 0;
    QTest::newRow("16-bit limit") << QByteArray("32767") << 32767 << 1;
    // The two conversions refuse independently. 32768 has no 16-bit value, yet it is not zero and
    // so still counts as true.
    QTest::newRow("beyond 16 bits") << QByteArray("32768") << 99999 << 1;
    QTest::newRow("below 16 bits") << QByteArray("-32769") << 99999 << 1;
    QTest::newRow("text") << QByteArray("x") << 99999 << -1;
}

void FilesTest::convertsItems()
{
    QFETCH(QByteArray, text);
    QFETCH(int, asInteger);
    QFETCH(int, asTruth);
    const FileItem item = FileItem::parse(text);
    const auto integer = item.toInt16();
    QCOMPARE(integer ? int(*integer) : 99999, asInteger);
    const auto truth = item.toTruth();
    QCOMPARE(truth ? int(*truth) : -1, asTruth);
}

// The column last holds the eighth item as a 16-bit integer. In rows with ok false, the columns
// after it are fillers that the test does not reach.
void FilesTest::readsRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("firstItem");
    QTest::addColumn<int>("last");
    const QByteArray startup = QByteArray::fromHex("31360D0A32300D0A380D0A300D0A2346414C5345230D0A23545255452"
                                                   "30D0A2346414C5345230D0A2346414C5345230D0A");
    QTest::newRow("start-up section file") << startup << true << "16" << 0;
    // The eighth item is #TRUE# here, hence -1.
    QTest::newRow("LF only") << QByteArray("16\n20\n8\n0\n#FALSE#\n#TRUE#\n#FALSE#\n#TRUE#\n") << true << "16" << -1;
    QTest::newRow("CR only") << QByteArray("16\r20\r8\r0\r0\r1\r0\r1") << true << "16" << 1;
    // A comma parts items just as a line end does, so one line can hold the whole record.
    QTest::newRow("commas") << QByteArray("16,20,8,0,#FALSE#,#TRUE#,#FALSE#,#FALSE#\r\n") << true << "16" << 0;
    QTest::newRow("blanks around items") << QByteArray("  16 \r\n\t20\r\n8\r\n0\r\n0\r\n0\r\n0\r\n 7 \r\n") << true
                                         << "16" << 7;
    // Quotes keep the comma inside the item, and the blank after the closing quote is dropped.
    // Were the item split at its comma, the eighth item would be 7 and not 8.
    QTest::newRow("quoted item with comma")
        << QByteArray("\"1,6\" \r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n") << true << "1,6" << 8;
    QTest::newRow("no final line end") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8") << true << "1" << 8;
    QTest::newRow("ninth line ignored") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\ngarbage\r\n") << true
                                        << "1" << 8;
    QTest::newRow("seven lines") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n") << false << "" << 0;
    QTest::newRow("empty file") << QByteArray() << false << "" << 0;
    // The last item has to convert to 16 bits, or the whole record is refused. 40000 is above
    // 32767. The items before it may be any text, as the quoted row shows.
    QTest::newRow("last beyond 16 bits") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n40000\r\n") << false << ""
                                         << 0;
    QTest::newRow("last not a number") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\nyes\r\n") << false << "" << 0;
    QTest::newRow("last rounds half to even")
        << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n2.5\r\n") << true << "1" << 2;
    // The length is given because the first byte is zero, which would otherwise end the string at
    // once and leave an empty array.
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff", 4) << false << "" << 0;
}

void FilesTest::readsRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(QString, firstItem);
    QFETCH(int, last);
    const std::optional<ItemRecord> record = readRecord(bytes, 8);
    QCOMPARE(record.has_value(), ok);
    // A refused record is an empty optional, so nothing below may look into it.
    if (!ok)
        return;
    QCOMPARE(record->items.size(), 7);
    QCOMPARE(int(record->last), last);
    // The expected item goes through the same parser, so rows whose first item is text, such as
    // 1,6, compare by kind and by whatever number the parser leaves in such an item.
    const FileItem expected = FileItem::parse(firstItem.toLatin1());
    QCOMPARE(int(record->items[0].kind), int(expected.kind));
    QCOMPARE(record->items[0].number, expected.number);
}

// The reader takes the line end of the last item and not one byte more, so a caller can go on
// reading from the same device.
void FilesTest::stopsAfterTheLastItem()
{
    QBuffer buffer;
    buffer.setData("1\r\n2\r\n3\r\nrest");
    buffer.open(QIODevice::ReadOnly);
    QVERIFY(readItems(buffer, 3));
    QCOMPARE(buffer.readAll(), QByteArray("rest"));
}

// The first line is 8,388,608 digits long. Its value is far beyond a double, so the item is Other,
// but the reader must still find the end of that line and take the 2 after it as the last item.
void FilesTest::hugeLineCostsNoMemory()
{
    QByteArray bytes(8 * 1024 * 1024, '7');
    bytes.append("\r\n2\r\n");
    const std::optional<ItemRecord> record = readRecord(bytes, 2);
    QVERIFY(record);
    QCOMPARE(int(record->items[0].kind), int(Kind::Other));
    QCOMPARE(int(record->last), 2);
}

// Tells the failure statuses apart. Where the system refuses, the reason is the system's own text;
// a folder gets a sentence of its own; a file with too few items is Malformed and carries no
// reason.
void FilesTest::missingFileFails()
{
    QTemporaryDir dir;
    const ItemFileRead missing = readItemFile(dir.filePath(QStringLiteral("none.msc")), 8);
    QCOMPARE(int(missing.status), int(Status::Unreadable));
    QCOMPARE(missing.reason, QStringLiteral("No such file or directory"));
    const ItemFileRead folder = readItemFile(dir.path(), 8);
    QCOMPARE(int(folder.status), int(Status::NotRegularFile));
    QCOMPARE(folder.reason, QStringLiteral("It is a folder."));
    const ItemFileRead seven =
        readItemFile(writeFile(dir.filePath(QStringLiteral("seven")), "1\n2\n3\n4\n5\n6\n7\n"), 8);
    QCOMPARE(int(seven.status), int(Status::Malformed));
    QVERIFY(seven.reason.isEmpty());
    // Root may read a file whatever its permission bits say, so the refusal can be seen under an
    // ordinary user alone.
    if (::geteuid() != 0) {
        const QString locked = writeFile(dir.filePath(QStringLiteral("locked")), Design);
        QFile::setPermissions(locked, QFileDevice::WriteOwner);
        const ItemFileRead refused = readItemFile(locked, 8);
        QCOMPARE(int(refused.status), int(Status::Unreadable));
        QCOMPARE(refused.reason, QStringLiteral("Permission denied"));
    }
}

// A message can quote the item that could not be used, and where it stood.
void FilesTest::itemsKnowTheirLineAndText()
{
    const std::optional<ItemRecord> record =
        readRecord(QByteArray("16,x\r\n\r\n5\r  seven  \n") + QByteArray(70, 'y') + "\r\n0\r\n1\r\n", 8);
    QVERIFY(record);
    const QList<int> lines{1, 1, 2, 3, 4, 5, 6};
    // Shown text is trimmed of blanks and cut after 64 characters, so the 70 letters come out as
    // 64 and three dots.
    const QStringList texts{"16", "x", "", "5", "seven", QString(64, 'y') + "...", "0"};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(record->items[i].line, lines[i]);
        QCOMPARE(record->items[i].shownText(), texts[i]);
    }
    QCOMPARE(record->lastItem.line, 7);
    // The literal is split because a hex escape swallows all hex digits that follow, so the 7
    // would join the zero byte. The length of 4 keeps that zero byte in the array.
    QCOMPARE(FileItem::parse(QByteArray("1\x00"
                                        "7\x1b",
                                        4))
                 .notInt16Reason(),
             QStringLiteral("is not a number"));
    FileItem control = FileItem::parse(QByteArray("1\x00"
                                                  "7\x1b",
                                                  4));
    control.text = QByteArray("1\x00"
                              "7\x1b",
                              4);
    // A control byte shows as a question mark, so a message stays readable: the bytes 1, zero, 7
    // and escape become 1?7?.
    QCOMPARE(control.shownText(), QStringLiteral("1?7?"));
    // The reason tells text from a number out of range. An empty reason means the item is usable,
    // as for -32768, the lowest value that fits.
    QCOMPARE(FileItem::parse("40000").notInt16Reason(), QStringLiteral("is beyond the whole numbers -32768 to 32767"));
    QVERIFY(FileItem::parse("-32768").notInt16Reason().isEmpty());
}

// A UTF-8 byte order mark at the start must not cling to the first item, which would turn the
// number 16 into text. Skipping it does not move the line count.
void FilesTest::byteOrderMarkIsSkipped()
{
    const QByteArray mark = "\xEF\xBB\xBF";
    QTemporaryDir dir;
    const ItemFileRead read = readItemFile(writeFile(dir.filePath(QStringLiteral("bom.msc")), mark + Design), 8);
    QVERIFY(read.isRead());
    QCOMPARE(read.record.items[0].number, 16.0);
    QCOMPARE(read.record.items[0].line, 1);
    // Only at the very start: elsewhere the bytes are the item's.
    const std::optional<ItemRecord> inside = readRecord("16\r\n" + mark + "20\r\n8\r\n", 3);
    // The record is still read, as the item that holds the mark is not the last one. The item
    // itself becomes Other.
    QVERIFY(inside);
    QCOMPARE(int(inside->items[1].kind), int(Kind::Other));
    // Once the mark is skipped nothing is left, and nothing is not an item, even when one is
    // enough.
    QVERIFY(!readRecord(mark, 1));
}

// A kind that starts with a slash is a path used as it stands. The others name what the test makes
// in its own folder.
void FilesTest::readsOnlyRegularFilesWithoutBlocking_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // A plain open for reading on a pipe waits until someone opens it for writing. With no writer
    // that is forever, so the reader must avoid such an open.
    QTest::newRow("pipe with no writer") << "fifo"
                                         << "It is not a regular file.";
    QTest::newRow("symlink to a pipe") << "link to fifo"
                                       << "It is not a regular file.";
    // This device gives zero bytes without end, so waiting for the end of the file would never
    // finish.
    QTest::newRow("/dev/zero") << "/dev/zero"
                               << "It is not a regular file.";
    QTest::newRow("/dev/full") << "/dev/full"
                               << "It is not a regular file.";
    // On Linux, opening a socket file fails with a system error. The expected reason names the
    // kind of file instead, so the kind has to be found without a successful open.
    QTest::newRow("socket") << "socket"
                            << "It is not a regular file.";
    QTest::newRow("folder") << "folder"
                            << "It is a folder.";
}

void FilesTest::readsOnlyRegularFilesWithoutBlocking()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("special.msc"));
    if (kind.startsWith(QLatin1Char('/')))
        path = kind;
    else if (kind == QLatin1String("fifo"))
        QVERIFY(testsupport::makeFifo(path));
    else if (kind == QLatin1String("link to fifo")) {
        QVERIFY(testsupport::makeFifo(dir.filePath(QStringLiteral("pipe"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("pipe")), path));
    } else if (kind == QLatin1String("socket"))
        QVERIFY(testsupport::makeSocketFile(path));
    else
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("special.msc")));
    QElapsedTimer clock;
    clock.start();
    const ItemFileRead read = readItemFile(path, 8);
    QVERIFY(clock.elapsed() < 1000);
    QCOMPARE(int(read.status), int(Status::NotRegularFile));
    QCOMPARE(read.reason, reason);
}

// Rows sit on both sides of the limit. What counts is whether the eighth item is complete within
// the first kMaxDesignFileSize bytes, not how large the file is.
void FilesTest::readsAtMostTheLimit_data()
{
    QTest::addColumn<QByteArray>("head"); // the file's first bytes
    QTest::addColumn<qint64>("size");     // its size; the rest are zero bytes (a hole)
    QTest::addColumn<int>("status");
    const qint64 limit = kMaxDesignFileSize;
    // The digits and their line end together make exactly the limit.
    const QByteArray longLine = QByteArray(int(limit) - 2, '7') + "\r\n";
    // All eight items stand in the first 49 bytes, so the 2 GiB behind them do not matter.
    QTest::newRow("design, then 2 GiB of nothing") << Design << (qint64(2) << 30) << int(Status::Read);
    QTest::newRow("2 GiB of nothing") << QByteArray() << (qint64(2) << 30) << int(Status::TooLarge);
    QTest::newRow("1 TiB of nothing") << QByteArray() << (qint64(1) << 40) << int(Status::TooLarge);
    QTest::newRow("first line fills the limit")
        << longLine + Design << qint64(longLine.size() + Design.size()) << int(Status::TooLarge);
    // The same first line as in the row above, but here the file ends with it. There is nothing
    // more to read, so the file is too short and not too large.
    QTest::newRow("exactly the limit, ends too soon") << longLine << limit << int(Status::Malformed);
    // The eight short items take 16 bytes, so with limit - 16 blanks before them the final CR is
    // the last byte allowed. The blanks are trimmed from the first item.
    QTest::newRow("last item ends at the limit")
        << QByteArray(int(limit) - 16, ' ') + "1\r2\r3\r4\r5\r6\r7\r8\r" << limit + 10 << int(Status::Read);
    // The blanks and seven items take limit - 1 bytes, so the 1 of 12 is the last byte inside the
    // limit and the 2 falls outside. Taking what was read would give a wrong 1, so the file is
    // refused.
    QTest::newRow("last item cut by the limit")
        << QByteArray(int(limit) - 15, ' ') + "1\r2\r3\r4\r5\r6\r7\r" + "12" << limit + 10 << int(Status::TooLarge);
}

// A file that is huge, or sparse, or that the items of a design do not fit
// is refused after reading no more than the limit, at once.
void FilesTest::readsAtMostTheLimit()
{
    QFETCH(QByteArray, head);
    QFETCH(qint64, size);
    QFETCH(int, status);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("big.msc")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(head), head.size());
    // Growing the file past its written bytes leaves a hole that takes up hardly any disk space
    // where the file system supports it.
    if (!file.resize(size))
        QSKIP("this file system holds no sparse file of that size");
    // Closing writes out what QFile still buffers, which must happen before readItemFile opens the
    // path by itself.
    file.close();
    QElapsedTimer clock;
    clock.start();
    const ItemFileRead read = readItemFile(file.fileName(), 8);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(int(read.status), status);
    if (status == int(Status::TooLarge))
        QCOMPARE(read.reason, QStringLiteral("It is too large to be a design."));
    // The row with blanks ends in 8 and its CR. The other row that is read holds Design, whose
    // last item is false, thus 0.
    if (status == int(Status::Read))
        QCOMPARE(read.record.last, std::int16_t(head.endsWith("8\r") ? 8 : 0));
}

// The line ends must arrive unchanged. The second save is shorter, 3 bytes after 7, so writing
// over the old bytes without cutting the file would leave a tail.
void FilesTest::savesExactBytes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.mst"));
    QString reason;
    QVERIFY(saveFileSafely(path, "48\r\n0\r\n", &reason));
    QCOMPARE(contents(path), QByteArray("48\r\n0\r\n"));
    QVERIFY(saveFileSafely(path, "1\r\n", &reason)); // replaces the whole content
    QCOMPARE(contents(path), QByteArray("1\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.mst"}); // no temporary left
}

void FilesTest::failedSaveKeepsTheEarlierFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<qint64>("failAfter"); // -1: no injected failure
    QTest::newRow("device fails part-way") << "a.msc" << qint64(3);
    QTest::newRow("device fails at once") << "a.msc" << qint64(0);
    QTest::newRow("target is a folder") << "folder" << qint64(-1);
    // Here a.msc is a regular file, so no path can lead through it.
    QTest::newRow("folder of target is a file") << "a.msc/b.msc" << qint64(-1);
    // A save does not create folders that are missing.
    QTest::newRow("folder missing") << "gone/b.msc" << qint64(-1);
}

void FilesTest::failedSaveKeepsTheEarlierFile()
{
    QFETCH(QString, target);
    QFETCH(qint64, failAfter);
    QTemporaryDir dir;
    const QString earlier = dir.filePath(QStringLiteral("a.msc"));
    QVERIFY(saveFileSafely(earlier, "16\r\n20\r\n", nullptr));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // The factory supplies the device that the save writes to. Rows with -1 keep the default one
    // and fail because of their target path.
    SaveFileFactory factory = defaultSaveFileFactory();
    if (failAfter >= 0)
        factory = testsupport::failingAfter(failAfter);
    QString reason;
    QVERIFY(!saveFileSafely(dir.filePath(target), "144\r\n25\r\n10\r\n", &reason, factory));
    QVERIFY(!reason.isEmpty());
    QCOMPARE(contents(earlier), QByteArray("16\r\n20\r\n"));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    // This lists files alone, so the folder made above does not count.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.msc"});
}

// Design has 49 bytes, so the limits stop the save before the first byte, part-way, and before the
// last byte at 48.
void FilesTest::fileSizeLimitKeepsTheEarlierFile_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("no byte") << 0;
    QTest::newRow("20 bytes") << 20;
    QTest::newRow("one byte short") << int(Design.size()) - 1;
}

// On real file descriptors: a child process that may not grow a file past
// `limit` bytes, as on a full disk or past a quota. The earlier file stays
// byte for byte, nothing is left beside it, and the reason is the system's.
void FilesTest::fileSizeLimitKeepsTheEarlierFile()
{
    QFETCH(int, limit);
    QTemporaryDir dir;
    const QString path = writeFile(dir.filePath(QStringLiteral("design.msc")), Earlier);
    // A file size limit holds for a whole process. In a child it cannot touch the later tests or
    // their output.
    const testsupport::ChildOutcome child = testsupport::runWithFileSizeLimit(rlim_t(limit), [&] {
        QString reason;
        const bool saved = saveFileSafely(path, Design, &reason);
        // The child has its own copy of the memory, so the outcome and the reason come back as
        // bytes in its report.
        return (saved ? QByteArray("saved") : QByteArray("failed: ")) + reason.toUtf8();
    });
    // Passing the limit also raises a signal that ends a process by default. A normal exit shows
    // that the save came back with an error instead.
    QVERIFY(child.exited);
    QCOMPARE(child.status, 0);
    QCOMPARE(child.report, QByteArray("failed: File too large"));
    QCOMPARE(contents(path), Earlier);
    QCOMPARE(entries(dir.path()), QStringList{"design.msc"});
    // Without the limit the same save goes through.
    QVERIFY(saveFileSafely(path, Design, nullptr));
    QCOMPARE(contents(path), Design);
}

void FilesTest::fullFileSystemKeepsTheEarlierFile()
{
    QTemporaryDir dir;
    // Declared after dir and so destroyed before it, while the folder it is mounted on still
    // exists.
    testsupport::FullTmpfs disk(dir.path());
    if (!disk.isMounted())
        QSKIP("no right to mount a tmpfs here");
    // The earlier file has to be there before the disk is filled, as afterwards there is no room
    // for it.
    const QString path = writeFile(dir.filePath(QStringLiteral("design.msc")), Earlier);
    QVERIFY(disk.fill());
    // Tries a file that exists and a name that is new. The new one must not stay behind as an
    // empty file, which the listing below would show.
    for (const QString& name : {QStringLiteral("design.msc"), QStringLiteral("new.msc")}) {
        QString reason;
        QVERIFY(!saveFileSafely(dir.filePath(name), Design, &reason));
        QCOMPARE(reason, QStringLiteral("No space left on device"));
    }
    QCOMPARE(contents(path), Earlier);
    QCOMPARE(entries(dir.path()), (QStringList{"design.msc", "filler"}));
    // With the space free again the same save works, so the lack of space was the cause.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("filler"))));
    QVERIFY(saveFileSafely(path, Design, nullptr));
    QCOMPARE(contents(path), Design);
}

void FilesTest::onlyRegularFilesAreReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "fifo";
    QTest::newRow("symlink to a pipe") << "link to fifo";
    QTest::newRow("socket") << "socket";
    QTest::newRow("device") << "device";
    QTest::newRow("symlink to a device") << "link to device";
}

// A name that holds a pipe, a socket or a device (or a symlink to one) is
// left as it is: writing a design there would destroy it.
void FilesTest::onlyRegularFilesAreReplaced()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString special = dir.filePath(QStringLiteral("special"));
    const QString path = dir.filePath(QStringLiteral("design.msc"));
    const bool linked = kind.startsWith(QLatin1String("link to "));
    // The prefix "link to " has 8 characters, so "link to fifo" leaves "fifo". Without the prefix
    // the whole word stays.
    const QString made = kind.mid(linked ? 8 : 0);
    // For a link, the special file gets a name of its own and the saved path is the symlink to it.
    // Otherwise the special file sits at the path itself.
    const QString at = linked ? special : path;
    if (made == QLatin1String("fifo"))
        QVERIFY(testsupport::makeFifo(at));
    else if (made == QLatin1String("socket"))
        QVERIFY(testsupport::makeSocketFile(at));
    else if (!testsupport::makeNullDevice(at))
        QSKIP("making a device node needs root");
    if (linked)
        QVERIFY(QFile::link(special, path));
    // stat follows symlinks, so for a link this describes the pipe or device behind it. An equal
    // mode and inode number afterwards show that it is the same file and not a new one under the
    // old name.
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);

    QString reason;
    QVERIFY(!saveFileSafely(path, Design, &reason));
    QCOMPARE(reason, QStringLiteral("It is not a regular file."));
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    // Checked separately, because stat would not tell a link from its target.
    QCOMPARE(QFileInfo(path).isSymLink(), linked);
    QCOMPARE(entries(dir.path()).size(), linked ? 2 : 1);
}

// Common Linux file systems allow 255 bytes in a name. These lengths come close to that or reach
// it, where a suffix added for a temporary name would no longer fit.
void FilesTest::longestNamesSaveAgainAndAgain_data()
{
    QTest::addColumn<int>("length");
    for (int length : {248, 249, 252, 255})
        QTest::addRow("%d bytes", length) << length;
}

// The temporary file's name must fit where the document's does, or every
// save after the first fails.
void FilesTest::longestNamesSaveAgainAndAgain()
{
    QFETCH(int, length);
    QTemporaryDir dir;
    // The ending .msc takes 4 of the bytes, so 255 means 251 letters before it.
    const QString path = dir.filePath(QString(length - 4, QLatin1Char('m')) + QStringLiteral(".msc"));
    QString reason;
    QVERIFY2(saveFileSafely(path, Earlier, &reason), qPrintable(reason));
    // Group reading is set after the first save, so the later saves have to carry the permissions
    // over to the new content.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    QVERIFY2(saveFileSafely(path, Design, &reason), qPrintable(reason));
    QVERIFY2(saveFileSafely(path, Design, &reason), qPrintable(reason));
    QCOMPARE(contents(path), Design);
    // Qt also reports the rights of the current user, who owns the file, so the User flags appear
    // beside the Owner flags that were set.
    QCOMPARE(QFile::permissions(path),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadUser
                 | QFileDevice::WriteUser);
    QCOMPARE(entries(dir.path()), QStringList{QFileInfo(path).fileName()});
    // One byte more than a name can hold is refused with the system's reason.
    QVERIFY(!saveFileSafely(dir.filePath(QString(256, QLatin1Char('m'))), Design, &reason));
    QCOMPARE(reason, QStringLiteral("File name too long"));
}

// Saving through a symlink must change the file it points to. Renaming a new file onto the link's
// own name would replace the link and leave the target with its old content.
void FilesTest::symlinksAndPermissionsAreKept()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
    const QString target = writeFile(dir.filePath(QStringLiteral("real/design.msc")), Earlier);
    // The User flags are listed because QFile::permissions reports them for the owner, and the
    // comparison below is exact.
    const QFileDevice::Permissions kept = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
        | QFileDevice::WriteUser | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(target, kept));
    const QString link = dir.filePath(QStringLiteral("link.msc"));
    // A relative link target is resolved from the folder that holds the link, not from the current
    // directory of the process.
    QVERIFY(QFile::link(QStringLiteral("real/design.msc"), link));
    QVERIFY(saveFileSafely(link, Design, nullptr));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contents(target), Design);
    QCOMPARE(QFile::permissions(target), kept);
    // A symlink to nothing yet makes its target.
    const QString dangling = dir.filePath(QStringLiteral("new.msc"));
    QVERIFY(QFile::link(QStringLiteral("real/made.msc"), dangling));
    QVERIFY(saveFileSafely(dangling, Design, nullptr));
    QCOMPARE(contents(dir.filePath(QStringLiteral("real/made.msc"))), Design);
    // Both targets lie in the folder real, and no temporary file may remain beside them.
    QCOMPARE(entries(dir.filePath(QStringLiteral("real"))), (QStringList{"design.msc", "made.msc"}));
}

MAST_TEST_MAIN(FilesTest)
#include "tst_files_items.moc"
