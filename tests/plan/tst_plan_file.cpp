// The plan file on its own: a plan comes back exactly as written, and a
// file that is not such a plan whole is refused with the key and the reason,
// its plan left empty.
#include "plan/file/PlanFile.h"
#include "tests/support/ExamplePlanLayout.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace mastplan;

namespace {

// The layout says which windows, keys, ranges and design items a plan may have; the refusals below
// are judged against it.
PlanLayout testLayout() { return testsupport::examplePlanLayout(QStringLiteral("brastow")); }

Plan testPlan()
{
    Plan plan;
    plan.program = QStringLiteral("brastow");
    // Design items are texts even where they look like a number or a truth value, and the layout
    // expects three of them.
    plan.design = {QStringLiteral("240"), QStringLiteral("#TRUE#"), QStringLiteral("-1")};
    // The sum 0.1 + 0.2 is the double 0.30000000000000004 and not 0.3, so a writer that rounds to
    // 15 digits would lose it. Two of the refusal rows search the bytes for exactly this number.
    plan.inputs[QStringLiteral("StationTable")] = {{QStringLiteral("mode"), QStringLiteral("Fixed")},
                                                   {QStringLiteral("divisions"), 10},
                                                   {QStringLiteral("intervalInches"), 0.1 + 0.2},
                                                   {QStringLiteral("metric"), true}};
    // Row 1 of the table, counted from 0, holds a comma and an empty cell, and row 2 quotes and an
    // accent. Row 1 is also the one that the refusal rows alter.
    plan.inputs[QStringLiteral("Taper")] = {
        {QStringLiteral("taper"),
         QVariant::fromValue(QList<QStringList>{{"0", "3.125"}, {"1,5", ""}, {"120.25", "2 \"in\" é"}})},
        {QStringLiteral("source"), QStringLiteral("Station 151.2 in, 2.276 in")}};
    return plan;
}

QByteArray testBytes() { return planFileBytes(testPlan()); }

// Replaces only the first place where the text occurs. If it does not occur, the run stops, since
// the row would otherwise test an unaltered, valid plan.
QByteArray replaced(const char* from, const char* to)
{
    QByteArray bytes = testBytes();
    const qsizetype at = bytes.indexOf(from);
    if (at < 0)
        qFatal("no %s in the test plan", from);
    return bytes.replace(at, qstrlen(from), to);
}

} // namespace

class PlanFileTest : public QObject {
    Q_OBJECT
private slots:
    // Every kind of value comes back exactly: the fewest digits of a double
    // that read back as it, texts with commas, quotes and accents, an empty
    // cell, a key a set may leave out.
    void planComesBackExactly()
    {
        const PlanFileRead read = readPlanBytes(testBytes(), testLayout());
        QVERIFY2(read.isRead(), qPrintable(read.key + QLatin1Char(' ') + read.reason));
        QCOMPARE(read.plan.program, testPlan().program);
        QCOMPARE(read.plan.design, testPlan().design);
        QCOMPARE(read.plan.inputs, testPlan().inputs);
        QCOMPARE(read.plan.inputs["StationTable"]["intervalInches"].toDouble(), 0.1 + 0.2);
        // Writing the plan again must give the same bytes, which pins even the last digit of the
        // double; QCOMPARE on two doubles allows a tiny difference.
        QCOMPARE(planFileBytes(read.plan), testBytes());
        QVERIFY(testBytes().contains("\"format\": \"mastplan\""));
        QVERIFY(testBytes().contains("\"version\": 1"));
    }

    // Each row but the last two spoils one thing in a valid plan and names the key to be reported,
    // as a path whose list positions count from 0. The reason is only the beginning of the
    // expected text.
    void refusedWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("reason");
        const QByteArray whole = testBytes();
        // The name with its quotes takes 11 bytes and the colon and space 2, so 14 bytes cut the
        // file behind the 1 of the value 10.
        QTest::newRow("truncated") << whole.left(whole.indexOf("\"divisions\"") + 14) << "inputs.StationTable.divisions"
                                   << "cannot be read";
        QTest::newRow("NaN") << replaced("0.30000000000000004", "NaN") << "inputs.StationTable.intervalInches"
                             << "cannot be read";
        // 1e999 is well-formed JSON but beyond the range of a double, which ends near 1.8e308. The
        // empty reason matches whatever text is given, so only the key is fixed here.
        QTest::newRow("infinite") << replaced("0.30000000000000004", "1e999") << "inputs.StationTable.intervalInches"
                                  << "";
        QTest::newRow("wrong type") << replaced("\"divisions\": 10", "\"divisions\": \"10\"")
                                    << "inputs.StationTable.divisions"
                                    << "is a text, not a whole number";
        QTest::newRow("not whole") << replaced("\"divisions\": 10", "\"divisions\": 10.5")
                                   << "inputs.StationTable.divisions"
                                   << "is 10.5, not a whole number";
        // One above the upper end; the range of 1 to 100 comes from the layout.
        QTest::newRow("beyond its control")
            << replaced("\"divisions\": 10", "\"divisions\": 101") << "inputs.StationTable.divisions"
            << "is 101, outside 1 to 100";
        // The trailing space shows that choices are compared exactly and not trimmed first.
        QTest::newRow("not a choice") << replaced("\"Fixed\"", "\"Fixed \"") << "inputs.StationTable.mode"
                                      << "is \"Fixed \", not one of \"Equal\", \"Fixed\"";
        QTest::newRow("truth as number") << replaced("\"metric\": true", "\"metric\": 1")
                                         << "inputs.StationTable.metric"
                                         << "is a number, not true or false";
        // The comma goes with the key, so what remains is valid JSON and the refusal is about the
        // missing key, not the syntax.
        QTest::newRow("missing key") << replaced("\"divisions\": 10,", "") << "inputs.StationTable.divisions"
                                     << "is missing";
        QTest::newRow("unknown key") << replaced("\"divisions\": 10,", "\"divisions\": 10, \"extra\": 1,")
                                     << "inputs.StationTable.extra"
                                     << "is not an input of this window";
        // Renaming leaves StationTable missing and Stations unknown at once; the unknown name is
        // the one reported.
        QTest::newRow("missing window") << replaced("\"StationTable\"", "\"Stations\"") << "inputs.Stations"
                                        << "is not a plan window of brastow";
        // Row 1 changes from "1,5" and an empty cell to three cells, one more than the table has
        // columns.
        QTest::newRow("row too long") << replaced("\"1,5\",", "\"1,5\", \"1\", ") << "inputs.Taper.taper[1]"
                                      << "has 3 cells, more than 2";
        QTest::newRow("cell not text") << replaced("\"1,5\"", "1.5") << "inputs.Taper.taper[1][0]"
                                       << "is a number, not a text";
        QTest::newRow("control character") << replaced("Station 151", "Station\\u0007151") << "inputs.Taper.source"
                                           << "holds a control character";
        QTest::newRow("newer version") << replaced("\"version\": 1", "\"version\": 2") << "version"
                                       << "is 2: the plan was written by a newer program";
        QTest::newRow("wrong program") << replaced("\"program\": \"brastow\"", "\"program\": \"korvane\"") << "program"
                                       << "is \"korvane\": this is not a brastow plan";
        QTest::newRow("other format") << replaced("\"format\": \"mastplan\"", "\"format\": \"mastplan2\"") << "format"
                                      << "is not \"mastplan\": this is not a plan file";
        QTest::newRow("design item count") << replaced("\"-1\"", "\"-1\", \"0\"") << "design"
                                           << "has 4 items, not 3";
        QTest::newRow("design item with a comma") << replaced("\"-1\"", "\"-1,2\"") << "design[2]"
                                                  << "holds a comma, a quote or a character no design file holds";
        QTest::newRow("design as numbers") << replaced("\"240\"", "240") << "design[0]"
                                           << "is a number, not a text";
        // The fault lies with the document as a whole here, so there is no key to name.
        QTest::newRow("a list") << QByteArray("[1, 2]") << ""
                                << "is not a set of keys";
        QTest::newRow("empty") << QByteArray() << ""
                               << "cannot be read";
    }

    void refusedWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, key);
        QFETCH(QString, reason);
        const PlanFileRead read = readPlanBytes(bytes, testLayout());
        QCOMPARE(read.status, PlanFileRead::Status::Refused);
        QCOMPARE(read.key, key);
        // An empty expected reason passes, as every string starts with the empty one.
        QVERIFY2(read.reason.startsWith(reason), qPrintable(read.reason));
        QVERIFY(read.plan.design.isEmpty());
        QVERIFY(read.plan.inputs.isEmpty());
        const QString message = planRefusalMessage(QStringLiteral("/boats/a.mastplan"), read);
        QVERIFY2(message.startsWith("Cannot open the plan file \"/boats/a.mastplan\".\n"), qPrintable(message));
        // Without a key the message has no such sentence to look for.
        if (!key.isEmpty())
            QVERIFY2(message.contains(QStringLiteral("The key \"%1\" %2").arg(key, read.reason)), qPrintable(message));
        QVERIFY(message.endsWith("\nNothing was changed."));
    }

    // What the file system hands over: only a regular file of at most 1 MiB
    // is read, and a named pipe never holds the program up.
    void onlyASmallRegularFileIsRead()
    {
        QTemporaryDir dir;
        const QString exact = dir.filePath("exact.mastplan"), over = dir.filePath("over.mastplan");
        QByteArray padded = testBytes();
        // JSON allows blanks behind the document, so the padding brings the file to exactly the
        // limit without altering the plan. The second file is one byte longer and must be refused
        // for its size alone.
        padded.append(QByteArray(MaxPlanFileSize - padded.size(), ' '));
        for (const auto& [path, bytes] : {std::pair{exact, padded}, std::pair{over, padded + ' '}}) {
            // The file is closed when it goes out of scope at the end of each pass, so both are
            // fully written before they are read below.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QVERIFY(readPlanFile(exact, testLayout()).isRead());
        const PlanFileRead large = readPlanFile(over, testLayout());
        QCOMPARE(large.status, PlanFileRead::Status::TooLarge);
        QVERIFY(large.plan.inputs.isEmpty());
        QVERIFY(planRefusalMessage(over, large).contains("larger than 1 MiB"));

        const QString fifo = dir.filePath("pipe.mastplan");
        // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
        // does here. A reader that opened it that way would hang this test instead of failing it.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const PlanFileRead pipe = readPlanFile(fifo, testLayout());
        QCOMPARE(pipe.status, PlanFileRead::Status::NotRegularFile);
        QCOMPARE(readPlanFile(dir.path(), testLayout()).status, PlanFileRead::Status::NotRegularFile);
        // A path with nothing behind it counts as unreadable, unlike the directory and the pipe,
        // which exist but are of the wrong kind.
        QCOMPARE(readPlanFile(dir.filePath("none.mastplan"), testLayout()).status, PlanFileRead::Status::Unreadable);
    }

    void designItemsAreTheDesignFilesLines()
    {
        const QStringList items{"240", "#FALSE#", "-1"};
        // Each item ends with CR LF, the last one included. Reading back takes the expected count,
        // three, and must give the same texts with the # signs kept.
        QCOMPARE(designFileBytes(items), QByteArray("240\r\n#FALSE#\r\n-1\r\n"));
        QCOMPARE(designItemsOf(designFileBytes(items), 3), items);
    }
};

MAST_TEST_MAIN(PlanFileTest)
#include "tst_plan_file.moc"
