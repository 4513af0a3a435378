// The taper as a CSV file of its own: what is written, what is read back,
// the units a header names, and the files that are refused whole.
#include "korvane/schedule/TaperCsv.h"
#include "korvane/schedule/ScheduleTexts.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace korvane::schedule;

// QTest stores column values by metatype, so this must come before addColumn and QFETCH use
// TaperRows.
Q_DECLARE_METATYPE(TaperRows)

class TaperFileTest : public QObject {
    Q_OBJECT
private slots:
    // QTest runs the slot named with _data first, then the plain slot once for each row; the two
    // names must keep matching.
    void writesItsUnitsAndReadsBackTheSameValues_data();
    void writesItsUnitsAndReadsBackTheSameValues();
    void readsSpreadsheetFiles_data();
    void readsSpreadsheetFiles();
    void refusesWhatIsNoTaper_data();
    void refusesWhatIsNoTaper();
    void readsOnlySmallRegularFiles();
};

void TaperFileTest::writesItsUnitsAndReadsBackTheSameValues_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<TaperRows>("rows");
    QTest::addColumn<QByteArray>("text");
    // In doubles 0.1 + 0.2 is not 0.3. Its text needs 17 significant digits to read back as the
    // same value, while 120.1 stays short.
    QTest::newRow("inches") << false << TaperRows{{0, 3}, {60, 2.875}, {120.1, 0.1 + 0.2}}
                            << QByteArray("Height (in),Diameter (in)\n0,3\n60,2.875\n120.1,0.30000000000000004\n");
    QTest::newRow("millimetres") << true << TaperRows{{0, 76.2}, {3048, 50.8}}
                                 << QByteArray("Height (mm),Diameter (mm)\n0,76.2\n3048,50.8\n");
    // The reader refuses exponents, so 1e21 has to be written as a 1 with 21 zeros.
    QTest::newRow("very small and very large, without an exponent")
        << false << TaperRows{{1e21, 0.00001}}
        << QByteArray("Height (in),Diameter (in)\n1000000000000000000000,0.00001\n");
}

void TaperFileTest::writesItsUnitsAndReadsBackTheSameValues()
{
    QFETCH(bool, metric);
    QFETCH(TaperRows, rows);
    QFETCH(QByteArray, text);
    QCOMPARE(taperCsv(rows, metric), text);
    // Text and result share one unit, so no conversion can disturb the exact comparison below.
    // Conversions are covered by readsSpreadsheetFiles.
    const TaperFileRead read = parseTaperCsv(text, metric);
    QVERIFY2(read.read, qPrintable(read.reason));
    QCOMPARE(read.rows, rows); // exactly, not approximately
}

void TaperFileTest::readsSpreadsheetFiles_data()
{
    // Inches in one millimetre: multiplying by it gives inches, dividing by it gives millimetres.
    const double mm = 1.0 / unitFactor(true);
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TaperRows>("rows");
    QTest::newRow("no header") << false << QByteArray("0,3\n120,2\n") << TaperRows{{0, 3}, {120, 2}};
    // With no unit in the header, the numbers are taken in the unit asked for, so 80 stays 80 mm.
    QTest::newRow("header without units")
        << true << QByteArray("height,diameter\r\n0,80\r\n3000,50\r\n") << TaperRows{{0, 80}, {3000, 50}};
    QTest::newRow("millimetres into inches")
        << false << QByteArray("Height (mm),Diameter (mm)\n0,76.2\n") << TaperRows{{0, 76.2 * mm}};
    QTest::newRow("inches into millimetres")
        << true << QByteArray("Height (in),Diameter (in)\n12,3\n") << TaperRows{{12 / mm, 3 / mm}};
    // The height goes from 1.5 m to 1500 mm, while the diameter, already in millimetres, stays 60.
    QTest::newRow("each column its own unit")
        << true << QByteArray("Height [m];Diameter [mm]\n1.5;60\n") << TaperRows{{1.5 * 1000 * mm / mm, 60}};
    QTest::newRow("feet and inches") << false << QByteArray("Height (ft),Diameter (in)\n10,2.5\n")
                                     << TaperRows{{120, 2.5}};
    // The two empty cells after "3" are dropped; counted, they would make four values and the row
    // would be refused.
    QTest::newRow("semicolons, quotes, byte order mark, blank lines, trailing empty cells")
        << false << QByteArray("\xEF\xBB\xBF\"Height (in)\";\"Diameter (in)\"\n\n\"0\";\"3\";;\n  60 ; 2.5 \n\n")
        << TaperRows{{0, 3}, {60, 2.5}};
    // Once semicolons separate the cells, a comma is a decimal mark: 609,6 is 609.6, not two
    // values.
    QTest::newRow("semicolons and decimal commas")
        << false << QByteArray("0;127\n609,6;152,4\n") << TaperRows{{0, 127}, {609.6, 152.4}};
    QTest::newRow("a European spreadsheet's header, units and decimal commas")
        << true << QByteArray("H\u00f6he (mm);Durchmesser (mm)\r\n0;127\r\n609,6;152,4\r\n1219,2;\"139,7\"\r\n")
        << TaperRows{{0, 127}, {609.6, 152.4}, {1219.2, 139.7}};
    // The diameter -1 is read as it stands: parsing checks how a number is written, not whether it
    // suits a mast.
    QTest::newRow("tabs, a lone CR, signs and a bare point")
        << false << QByteArray("+0\t.5\r12.\t-1\r") << TaperRows{{0, 0.5}, {12, -1}};
}

void TaperFileTest::readsSpreadsheetFiles()
{
    QFETCH(bool, metric);
    QFETCH(QByteArray, text);
    QFETCH(TaperRows, rows);
    const TaperFileRead read = parseTaperCsv(text, metric);
    QVERIFY2(read.read, qPrintable(read.reason));
    // A failed QCOMPARE returns from the test, so the loop never indexes past the rows read.
    QCOMPARE(read.rows.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // QCOMPARE on two doubles allows a tiny relative difference, which absorbs rounding in
        // converted values. An expected 0 must still match exactly.
        QCOMPARE(read.rows[i].first, rows[i].first);
        QCOMPARE(read.rows[i].second, rows[i].second);
    }
}

void TaperFileTest::refusesWhatIsNoTaper_data()
{
    QTest::addColumn<QByteArray>("text");
    // Lines count from 1 and include the header; 0 means the fault belongs to the file as a whole.
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    QTest::newRow("exponent") << QByteArray("Height (in),Diameter (in)\n0,3\n1e1,2\n") << 3
                              << "the height \"1e1\" is not a plain decimal number";
    QTest::newRow("words") << QByteArray("0,3\n12,three\n") << 2
                           << "the diameter \"three\" is not a plain decimal number";
    QTest::newRow("a second header") << QByteArray("h,d\nh,d\n") << 2
                                     << "the height \"h\" is not a plain decimal number";
    QTest::newRow("infinity") << QByteArray("0,inf\n") << 1 << "the diameter \"inf\" is not a plain decimal number";
    // Quotes do not protect the comma here: the line splits into 1, 200 and 3.
    QTest::newRow("thousands separator") << QByteArray("\"1,200\",3\n") << 1
                                         << "it has 3 values; a station has two, its height and its diameter";
    QTest::newRow("semicolons and a decimal point beside a comma")
        << QByteArray("0;127\n1,609.6;152\n") << 2 << "the height \"1,609.6\" is not a plain decimal number";
    QTest::newRow("three columns") << QByteArray("0,3,4\n") << 1
                                   << "it has 3 values; a station has two, its height and its diameter";
    QTest::newRow("one column") << QByteArray("0\n") << 1
                                << "it has one value; a station has two, its height and its diameter";
    QTest::newRow("unknown unit") << QByteArray("Height (furlong),Diameter (in)\n0,3\n") << 1
                                  << "the unit of \"Height (furlong)\" is not one of in, ft, mm, cm and m";
    QTest::newRow("empty") << QByteArray("\n\n") << 0 << "it holds no stations";
    QTest::newRow("header alone") << QByteArray("Height (in),Diameter (in)\n") << 0 << "it holds no stations";
    // The length is given because the data holds a zero byte, where a plain string constructor
    // would stop after six bytes.
    QTest::newRow("binary") << QByteArray("0,3\n\xff\xfe\x00\x01", 8) << 0 << "it is not a text file";
    QByteArray many;
    // The <= makes one station more than the limit. There is no header, so the extra one is on
    // line MaxTaperRows + 1.
    for (int i = 0; i <= MaxTaperRows; ++i)
        many += QByteArray::number(i) + ",2\n";
    QTest::newRow("too many stations") << many << MaxTaperRows + 1 << "a taper has at most 1000 stations";
    // 308 nines still fit a double, but metres to inches multiplies by about 39 and overflows. The
    // message quotes only the first 40 digits.
    QTest::newRow("beyond a double once converted") << QByteArray("Height (m),Diameter (in)\n0,3\n")
            + QByteArray(308, '9') + ",2\n" << 3 << "the height \"" + QString(40, u'9') + "...\" is beyond any mast";
}

void TaperFileTest::refusesWhatIsNoTaper()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, reason);
    const TaperFileRead read = parseTaperCsv(text, false);
    QVERIFY(!read.read);
    QVERIFY(read.rows.empty() || line > 0);
    QCOMPARE(read.line, line);
    QCOMPARE(read.reason, reason);
}

void TaperFileTest::readsOnlySmallRegularFiles()
{
    QTemporaryDir dir;
    const QString taper = dir.filePath("taper.csv");
    {
        // The inner scope closes the file, flushing its buffer, before readTaperFile opens it by
        // name.
        QFile file(taper);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("0,3\n120,2\n");
    }
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(readTaperFile(taper, false).rows, (TaperRows{{0, 3}, {120, 2}}));

    const QString large = dir.filePath("large.csv");
    {
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray line("0,3\n");
        // Because of <=, writing stops only once the file is past the limit: at 1048576 bytes one
        // more four-byte line is added. Each line is a valid station, so only the size can cause
        // the refusal.
        for (qsizetype written = 0; written <= MaxTaperFileSize; written += line.size())
            file.write(line);
    }
    QCOMPARE(readTaperFile(large, false).reason, QStringLiteral("it is larger than 1 MiB, too large to be a taper"));
    QCOMPARE(readTaperFile(dir.path(), false).reason, QStringLiteral("it is a folder"));
    QCOMPARE(readTaperFile(dir.filePath("missing.csv"), false).reason, QStringLiteral("no such file or directory"));
    // A pipe with no writer would block an ordinary open for ever.
    const QString pipe = dir.filePath("pipe.csv");
    // The pipe must really exist, or the next check would meet a missing file instead.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QCOMPARE(readTaperFile(pipe, false).reason, QStringLiteral("it is not a regular file"));
}

MAST_TEST_MAIN(TaperFileTest)
#include "tst_schedule_taper_file.moc"
