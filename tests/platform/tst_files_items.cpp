#include "FailingSaveFile.h"
#include "ItemFile.h"
#include "SafeSave.h"
#include "TestMain.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;
using Kind = FileItem::Kind;

namespace {

std::optional<ItemRecord> Read(const QByteArray& bytes, int count)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadItems(buffer, count);
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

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
    void savesExactBytes();
    void failedSaveKeepsTheEarlierFile_data();
    void failedSaveKeepsTheEarlierFile();
};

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
    QTest::newRow("lower-case truth word") << QByteArray("#true#") << int(Kind::Other) << 0.0;
    QTest::newRow("empty") << QByteArray("") << int(Kind::Other) << 0.0;
    QTest::newRow("text") << QByteArray("sixteen") << int(Kind::Other) << 0.0;
    QTest::newRow("trailing text") << QByteArray("16abc") << int(Kind::Other) << 0.0;
    QTest::newRow("beyond double") << QByteArray("1e400") << int(Kind::Other) << 0.0;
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

void FilesTest::convertsItems_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("asInteger"); // 99999: refused
    QTest::addColumn<int>("asTruth");   // -1: refused
    QTest::newRow("16.5 to even") << QByteArray("16.5") << 16 << 1;
    QTest::newRow("17.5 to even") << QByteArray("17.5") << 18 << 1;
    QTest::newRow("zero") << QByteArray("0") << 0 << 0;
    QTest::newRow("true") << QByteArray("#TRUE#") << -1 << 1;
    QTest::newRow("false") << QByteArray("#FALSE#") << 0 << 0;
    QTest::newRow("16-bit limit") << QByteArray("32767") << 32767 << 1;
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

void FilesTest::readsRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("firstItem");
    QTest::addColumn<int>("last");
    const QByteArray startup = QByteArray::fromHex(
        "31360D0A32300D0A380D0A300D0A2346414C5345230D0A23545255452"
        "30D0A2346414C5345230D0A2346414C5345230D0A");
    QTest::newRow("start-up section file") << startup << true << "16" << 0;
    QTest::newRow("LF only") << QByteArray("16\n20\n8\n0\n#FALSE#\n#TRUE#\n#FALSE#\n#TRUE#\n") << true << "16" << -1;
    QTest::newRow("CR only") << QByteArray("16\r20\r8\r0\r0\r1\r0\r1") << true << "16" << 1;
    QTest::newRow("commas") << QByteArray("16,20,8,0,#FALSE#,#TRUE#,#FALSE#,#FALSE#\r\n") << true << "16" << 0;
    QTest::newRow("blanks around items") << QByteArray("  16 \r\n\t20\r\n8\r\n0\r\n0\r\n0\r\n0\r\n 7 \r\n") << true << "16" << 7;
    QTest::newRow("quoted item with comma") << QByteArray("\"1,6\" \r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n") << true << "1,6" << 8;
    QTest::newRow("no final line end") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8") << true << "1" << 8;
    QTest::newRow("ninth line ignored") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\ngarbage\r\n") << true << "1" << 8;
    QTest::newRow("seven lines") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n") << false << "" << 0;
    QTest::newRow("empty file") << QByteArray() << false << "" << 0;
    QTest::newRow("last beyond 16 bits") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n40000\r\n") << false << "" << 0;
    QTest::newRow("last not a number") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\nyes\r\n") << false << "" << 0;
    QTest::newRow("last rounds half to even") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n2.5\r\n") << true << "1" << 2;
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff", 4) << false << "" << 0;
}

void FilesTest::readsRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(QString, firstItem);
    QFETCH(int, last);
    const std::optional<ItemRecord> record = Read(bytes, 8);
    QCOMPARE(record.has_value(), ok);
    if (!ok)
        return;
    QCOMPARE(record->items.size(), 7);
    QCOMPARE(int(record->last), last);
    const FileItem expected = FileItem::parse(firstItem.toLatin1());
    QCOMPARE(int(record->items[0].kind), int(expected.kind));
    QCOMPARE(record->items[0].number, expected.number);
}

void FilesTest::stopsAfterTheLastItem()
{
    QBuffer buffer;
    buffer.setData("1\r\n2\r\n3\r\nrest");
    buffer.open(QIODevice::ReadOnly);
    QVERIFY(ReadItems(buffer, 3));
    QCOMPARE(buffer.readAll(), QByteArray("rest"));
}

void FilesTest::hugeLineCostsNoMemory()
{
    QByteArray bytes(8 * 1024 * 1024, '7');
    bytes.append("\r\n2\r\n");
    const std::optional<ItemRecord> record = Read(bytes, 2);
    QVERIFY(record);
    QCOMPARE(int(record->items[0].kind), int(Kind::Other));
    QCOMPARE(int(record->last), 2);
}

void FilesTest::missingFileFails()
{
    QTemporaryDir dir;
    QVERIFY(!ReadItemFile(dir.filePath(QStringLiteral("none.msc")), 8));
    QVERIFY(!ReadItemFile(dir.path(), 8)); // a folder
}

void FilesTest::savesExactBytes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.mst"));
    QString reason;
    QVERIFY(SaveFileSafely(path, "48\r\n0\r\n", &reason));
    QCOMPARE(Contents(path), QByteArray("48\r\n0\r\n"));
    QVERIFY(SaveFileSafely(path, "1\r\n", &reason)); // replaces the whole content
    QCOMPARE(Contents(path), QByteArray("1\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.mst"}); // no temporary left
}

void FilesTest::failedSaveKeepsTheEarlierFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<qint64>("failAfter"); // -1: no injected failure
    QTest::newRow("device fails part-way") << "a.msc" << qint64(3);
    QTest::newRow("device fails at once") << "a.msc" << qint64(0);
    QTest::newRow("target is a folder") << "folder" << qint64(-1);
    QTest::newRow("folder of target is a file") << "a.msc/b.msc" << qint64(-1);
    QTest::newRow("folder missing") << "gone/b.msc" << qint64(-1);
}

void FilesTest::failedSaveKeepsTheEarlierFile()
{
    QFETCH(QString, target);
    QFETCH(qint64, failAfter);
    QTemporaryDir dir;
    const QString earlier = dir.filePath(QStringLiteral("a.msc"));
    QVERIFY(SaveFileSafely(earlier, "16\r\n20\r\n", nullptr));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    SaveFileFactory factory = DefaultSaveFileFactory();
    if (failAfter >= 0)
        factory = testsupport::FailingAfter(failAfter);
    QString reason;
    QVERIFY(!SaveFileSafely(dir.filePath(target), "144\r\n25\r\n10\r\n", &reason, factory));
    QVERIFY(!reason.isEmpty());
    QCOMPARE(Contents(earlier), QByteArray("16\r\n20\r\n"));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.msc"});
}

MAST_TEST_MAIN(FilesTest)
#include "tst_files_items.moc"
