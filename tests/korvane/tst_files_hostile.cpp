// Section files that Open may be given: anything at all. Each ends in one of
// the four outcomes (applied; stopped at a control, and told; read failed,
// silently; too large, and told), never in a crash or a hang, and the window
// goes on working.
#include "WindowFixture.h"
#include "tests/support/TestMain.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// Applied sets all values without a message. Stopped leaves the file open with the values before
// the refused one set. Failed and TooLarge set nothing, leave no file open and give a message
// beginning "Cannot open file"; TooLarge also has a fixed reason.
enum class Outcome { Applied, Stopped, Failed, TooLarge };

// The line end is a parameter so that the same design can be written with CRLF, LF alone or CR
// alone.
QByteArray sectionLines(std::initializer_list<const char*> lines, const char* end = "\r\n")
{
    QByteArray bytes;
    for (const char* line : lines)
        bytes += QByteArray(line) + end;
    return bytes;
}

// A valid file whose line `n` (1-based) is replaced.
QByteArray withLine(int n, const QByteArray& line)
{
    // Splitting at LF leaves the CR at the end of each piece, which is why the replacement gets
    // one too before the pieces are joined again. Valid numbers are 1 to 8; the piece after the
    // last LF is empty.
    QList<QByteArray> lines =
        QByteArray("17\r\n21\r\n6\r\n1\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n").split('\n');
    lines[n - 1] = line + '\r';
    return lines.join('\n');
}

// What that valid file gives, and what a stop at control `n` leaves.
constexpr SectionFileValues Designed{17, 21, 6, 1, true, false, false, false};
// Controls are set in the order of the file, so a stop at control n keeps items 1 to n - 1 from
// the file and the start values for the rest. For n = 3 that is diameter 17 and thickness 21, with
// sections, check box and option as at the start.
SectionFileValues stoppedAt(int n)
{
    SectionFileValues v = StartValues;
    if (n > 1)
        v.mastDiameter = Designed.mastDiameter;
    if (n > 2)
        v.wallThickness = Designed.wallThickness;
    if (n > 3)
        v.sections = Designed.sections;
    if (n > 4)
        v.metrics = Designed.metrics;
    if (n > 5)
        v = {v.mastDiameter, v.wallThickness, v.sections, v.metrics, true, false, false, false};
    return v;
}

} // namespace

// QFETCH passes the enum through QVariant, which needs it registered as a metatype. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Outcome)

class FilesHostileTest : public QObject {
    Q_OBJECT
private slots:
    void everyFileEndsInAnOutcome_data();
    void everyFileEndsInAnOutcome();
};

// Each row gives the bytes of one file, how the open must end, and the values the window must then
// hold. Items 1 to 7 are judged when their control is set, so a bad one there is a stop. A bad
// eighth item already fails the read, before a control is touched.
void FilesHostileTest::everyFileEndsInAnOutcome_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<SectionFileValues>("values");
    const QByteArray valid = withLine(1, "17");
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 37 + 11) % 256);
    const QByteArray megabyte(1 << 20, 'x');
    const QByteArray digits(1 << 20, '7');

    QTest::newRow("valid") << valid << Outcome::Applied << Designed;
    QTest::newRow("empty") << QByteArray() << Outcome::Failed << StartValues;
    QTest::newRow("binary") << binary << Outcome::Failed << StartValues;
    QTest::newRow("binary, no line end") << QByteArray(5000, '\x01') << Outcome::Failed << StartValues;
    QTest::newRow("binary on line 2") << withLine(2, QByteArray("\x00\xff\x7f", 3)) << Outcome::Stopped << stoppedAt(2);
    // The literal is split because \x would otherwise take the 7 as a further hex digit. The
    // length 3 is given because the text contains a NUL.
    QTest::newRow("NUL inside a number") << withLine(1,
                                                     QByteArray("1\x00"
                                                                "7",
                                                                3))
                                         << Outcome::Stopped << stoppedAt(1);
    QTest::newRow("truncated in line 6") << valid.left(27) << Outcome::Failed << StartValues;
    // The last line has 9 bytes with its CRLF. Cutting 5 leaves "#FAL", which is no truth word,
    // while the next row cuts only the line end and still has a complete item.
    QTest::newRow("truncated inside line 8") << valid.left(valid.size() - 5) << Outcome::Failed << StartValues;
    QTest::newRow("no line end after line 8") << valid.chopped(2) << Outcome::Applied << Designed;
    QTest::newRow("ninth line") << valid + "garbage\r\n" << Outcome::Applied << Designed;
    QTest::newRow("LF only") << sectionLines({"17", "21", "6", "1", "#TRUE#", "#FALSE#", "#FALSE#", "0"}, "\n")
                             << Outcome::Applied << Designed;
    QTest::newRow("CR only") << sectionLines({"17", "21", "6", "1", "#TRUE#", "#FALSE#", "#FALSE#", "0"}, "\r")
                             << Outcome::Applied << Designed;
    QTest::newRow("blank lines") << sectionLines({"", "", "", "", "", "", "", ""}) << Outcome::Failed << StartValues;
    QTest::newRow("blank first line") << withLine(1, "") << Outcome::Stopped << stoppedAt(1);
    QTest::newRow("spaces around") << sectionLines(
        {"  17 ", "\t21", "6  ", " 1", " #TRUE# ", "#FALSE#", "#FALSE#", " 0 "})
                                   << Outcome::Applied << Designed;
    QTest::newRow("space inside a number") << withLine(1, "1 7") << Outcome::Stopped << stoppedAt(1);
    QTest::newRow("commas on one line") << QByteArray("17,21,6,1,#TRUE#,#FALSE#,#FALSE#,#FALSE#\r\n")
                                        << Outcome::Applied << Designed;
    QTest::newRow("comma shifts the items") << withLine(1, "17,21") << Outcome::Stopped << stoppedAt(3);
    QTest::newRow("quoted items") << sectionLines(
        {"\"17\"", "\"21\"", "6", "1", "\"#TRUE#\"", "#FALSE#", "#FALSE#", "0"})
                                  << Outcome::Applied << Designed;
    // Inside quotes a comma does not separate, so 17,5 arrives as one item and is not a number.
    QTest::newRow("quoted comma") << withLine(1, "\"17,5\"") << Outcome::Stopped << stoppedAt(1);
    QTest::newRow("unclosed quote") << withLine(1, "\"17") << Outcome::Failed << StartValues;
    // Halves round to the even neighbour: 16.5 gives 16, 20.5 gives 20, 6.5 gives 6 and 0.5 gives
    // 0. The next row shows the other direction, where 17.5 gives 18.
    QTest::newRow("fractions") << sectionLines({"16.5", "20.5", "6.5", "0.5", "#TRUE#", "#FALSE#", "#FALSE#", "0"})
                               << Outcome::Applied << SectionFileValues{16, 20, 6, 0, true, false, false, false};
    QTest::newRow("fraction 17.5") << withLine(1, "17.5") << Outcome::Applied
                                   << SectionFileValues{18, 21, 6, 1, true, false, false, false};
    // A number counts as true when it is not zero, and this is decided before rounding. Rounded
    // first, 0.25 would become 0 and false.
    QTest::newRow("fraction as truth") << withLine(5, "0.25") << Outcome::Applied << Designed;
    QTest::newRow("exponents") << sectionLines({"1.7e1", "2.1E+01", "60e-1", "1e0", "1", "0", "0", "0"})
                               << Outcome::Applied << Designed;
    QTest::newRow("huge number") << withLine(1, "1e300") << Outcome::Stopped << stoppedAt(1);
    QTest::newRow("beyond a double") << withLine(1, "1e999") << Outcome::Stopped << stoppedAt(1);
    QTest::newRow("beyond 16 bits on line 3") << withLine(3, "40000") << Outcome::Stopped << stoppedAt(3);
    QTest::newRow("beyond 16 bits on line 8") << withLine(8, "32768") << Outcome::Failed << StartValues;
    QTest::newRow("line 8 -32768") << withLine(8, "-32768") << Outcome::Applied
                                   << SectionFileValues{17, 21, 6, 1, false, false, false, true};
    QTest::newRow("negative") << withLine(2, "-20") << Outcome::Stopped << stoppedAt(2);
    QTest::newRow("truth word for a bar") << withLine(1, "#TRUE#") << Outcome::Stopped << stoppedAt(1);
    QTest::newRow("#TRUE# for the check box") << withLine(4, "#TRUE#") << Outcome::Stopped << stoppedAt(4);
    QTest::newRow("check box 3") << withLine(4, "3") << Outcome::Stopped << stoppedAt(4);
    QTest::newRow("lower-case truth word") << withLine(5, "#true#") << Outcome::Stopped << stoppedAt(5);
    QTest::newRow("text for a bar") << withLine(1, "seventeen") << Outcome::Stopped << stoppedAt(1);
    QTest::newRow("text for an option") << withLine(6, "yes") << Outcome::Stopped << stoppedAt(6);
    QTest::newRow("text on line 8") << withLine(8, "no") << Outcome::Failed << StartValues;
    QTest::newRow("megabyte line 1") << withLine(1, megabyte) << Outcome::TooLarge << StartValues;
    QTest::newRow("megabyte of digits") << withLine(2, digits) << Outcome::TooLarge << StartValues;
    QTest::newRow("megabyte, no line end") << megabyte << Outcome::TooLarge << StartValues;
    // Reading ends with the eighth item, so what follows does not count towards the size limit.
    // The same megabyte before that point is too large.
    QTest::newRow("megabyte after line 8") << valid + megabyte << Outcome::Applied << Designed;
    QTest::newRow("long line within the limit")
        << withLine(1, QByteArray(60000, ' ') + "17") << Outcome::Applied << Designed;
    // The three bytes of a UTF-8 mark are skipped. The row after it shows that only the mark goes:
    // a blank first line is still an item, and it stops the apply.
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + valid << Outcome::Applied << Designed;
    QTest::newRow("byte order mark, then a blank line 1")
        << "\xEF\xBB\xBF" + withLine(1, "") << Outcome::Stopped << stoppedAt(1);
}

void FilesHostileTest::everyFileEndsInAnOutcome()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Outcome, outcome);
    QFETCH(SectionFileValues, values);
    WindowFixture f;
    const QString path = f.write("hostile.msc", bytes);
    f.open(path);

    QCOMPARE(f.values(), values);
    // A stopped apply counts as an opened file just like a complete one, so path, caption and
    // FileIsOpen are expected alike for both.
    const bool read = outcome == Outcome::Applied || outcome == Outcome::Stopped;
    const SectionDocument& document = f.window.document();
    // QCOMPARE wants both sides of the same type, hence the cast.
    QCOMPARE(document.FileIsOpen(), std::int16_t(read ? 1 : 0));
    QCOMPARE(document.DocumentPath(), read ? path : QString());
    // The caption names the file Save now writes to.
    QCOMPARE(f.window.windowTitle(), read ? QStringLiteral("hostile.msc") : QStringLiteral("Hollow Mast Sections"));
    if (outcome == Outcome::Applied) {
        QVERIFY(f.services.messages().isEmpty());
    } else {
        QCOMPARE(f.services.messages().size(), 1);
        const auto& message = f.services.messages().at(0);
        QCOMPARE(message.title, QStringLiteral("Open File Error"));
        QCOMPARE(message.style, platform::MessageStyle::OkExclamation);
        QVERIFY2(message.text.contains(QStringLiteral("\"%1\"").arg(path)), qPrintable(message.text));
        // The opening words tell the two kinds of message apart: "Line " names the item a control
        // refused, "Cannot open file" a file that was not taken at all.
        QVERIFY2(message.text.startsWith(outcome == Outcome::Stopped ? QStringLiteral("Line ")
                                                                     : QStringLiteral("Cannot open file")),
                 qPrintable(message.text));
        if (outcome == Outcome::TooLarge)
            QVERIFY(message.text.endsWith(QStringLiteral("\nIt is too large to be a design.")));
    }
    // The results are those of the values now set.
    QCOMPARE(f.text(Box::txtPercentage), QString::number(values.wallThickness));
    QCOMPARE(f.text(Box::txtSections), QString::number(values.sections));
    // No Insert draws 9 lines for each section and the other options 8. The valid file gives 9 * 6
    // = 54, and the start values give 8 * 8 = 64.
    QCOMPARE(f.lines().size(), (values.noInsert ? 9 : 8) * values.sections);

    // The window goes on working: a step of a bar recalculates.
    platform::ScrollBar* sections = f.bar(Bar::hsbSections);
    // The direction depends on the current value so that the step does not run into the upper end
    // of the bar. The new value is read back from the bar, not assumed.
    sections->triggerAction(values.sections < 10 ? QAbstractSlider::SliderSingleStepAdd
                                                 : QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(f.text(Box::txtSections), QString::number(sections->value()));
    QCOMPARE(f.lines().size(), (values.noInsert ? 9 : 8) * sections->value());
}

MAST_TEST_MAIN(FilesHostileTest)
#include "tst_files_hostile.moc"
