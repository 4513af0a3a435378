// Open: the dialog and its type check, reading a mast file to its tenth item,
// and applying it control by control, including files that are not what a
// mast file should be.
#include "WindowFixture.h"

#include "platform/ui/ComboBox.h"
#include "tests/support/Controls.h"
#include "platform/numbers/Rounding.h"
#include "platform/ui/ScrollBar.h"
#include "tests/support/TestMain.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <sys/stat.h>

using namespace brastow;
using namespace brastow::test;
using testsupport::control;

namespace {

const QString StartCaption = QStringLiteral("Solid Unstayed Wooden Pellarin Program");
// The same ten values as BaseSettings, as text in file order; the two must be changed together.
// Each differs from its start value, so every value that was or was not applied can be seen.
const QByteArrayList BaseLines{"100", "90", "80", "200", "1", "1", "1", "2", "3", "4"};
constexpr MastSettings BaseSettings{100, 90, 80, 200, 1, 1, 1, 2, 3, 4};

// The base file with line `line` (0-based) replaced.
QByteArray baseWith(int line, const QByteArray& value)
{
    QByteArrayList lines = BaseLines;
    lines[line] = value;
    return mastLines(lines);
}

// BaseSettings with one value replaced.
MastSettings baseSettingsWith(int line, std::int16_t value)
{
    // Gives what a file made by baseWith should load as. For example, LineUnits with 0 gives {100,
    // 90, 80, 200, 0, 1, 1, 2, 3, 4}.
    MastSettings settings = BaseSettings;
    settings[static_cast<std::size_t>(line)] = value;
    return settings;
}

} // namespace

// Opening works in two stages, and the tests tell them apart. A file that cannot be read to a
// numeric tenth item is refused whole, and the design and path from before stay. Otherwise the
// values are applied in file order up to the first that its control does not take: those before it
// stay applied, and the file counts as open all the same.
class FilesOpenTest : public QObject {
    Q_OBJECT
private slots:
    void openDialogAsksForMastFiles();
    void cancelledOpenChangesNothing();
    void lengthAndTapersLoadCompletelyFromStart();
    void taperAboveLengthStopsAtStep2();
    void threeInLine8StopsAfterSevenSettings();
    void minusOneInLine8ClearsTheWallList();
    void nineLinesChangeNothing();
    void fileThatIsNoDesignSaysWhy_data();
    void fileThatIsNoDesignSaysWhy();
    void refusedExtensionKeepsDocumentPath();
    void yachtTypeBeyondTheListIsNamedByItsLine();
    void missingFileIsNamedWithTheReason();
    void namesWithoutOrInOtherCaseOfTheExtensionPass();
    void foldersDevicesAndPipesAreNotRead();
    void openPathRunsWhatOpenRuns();
    void hostileFiles_data();
    void hostileFiles();

private:
    // Fits a window that has not loaded a design yet, since it compares with the start state and
    // not with an earlier one.
    void expectUntouched(WindowFixture& f, const QString& context);
};

// The context is printed by the first check alone, which uses QVERIFY2 for that. A failure ends
// this helper but not the calling test.
void FilesOpenTest::expectUntouched(WindowFixture& f, const QString& context)
{
    QVERIFY2(f.settings() == StartSettings, qPrintable(context));
    // The texts are compared as well as the settings, because a calculation that ran with other
    // values could leave its results on show while the controls stand where they were.
    QCOMPARE(f.allTexts(), referenceTexts(StartSettings));
    QCOMPARE(f.window.windowTitle(), StartCaption);
    QCOMPARE(f.document().FileIsOpen(), 0);
    QVERIFY(f.document().DocumentPath().isEmpty());
}

void FilesOpenTest::openDialogAsksForMastFiles()
{
    WindowFixture f;
    f.open(f.write(QStringLiteral("a.mst"), mastLines(BaseLines)));
    QCOMPARE(f.services.openDialogs().size(), 1);
    const platform::FileDialogOptions& asked = f.services.openDialogs().constFirst();
    QCOMPARE(asked.filter, QStringLiteral("Mast Files (*.mst)|*.mst"));
    // Filters are counted from 1, so this is the first and sole entry of the filter.
    QCOMPARE(asked.filterIndex, 1);
    QCOMPARE(asked.defaultExt, QStringLiteral("mst"));
    QCOMPARE(asked.flags, platform::FileDialogFlags(platform::FileDialogFlag::ReportExtensionDiffers));
}

void FilesOpenTest::cancelledOpenChangesNothing()
{
    WindowFixture f;
    // The cancel must be queued before the command, which opens the dialog at once.
    f.services.queueCancel();
    f.choose("mnuOpen");
    expectUntouched(f, QStringLiteral("cancelled"));
    QVERIFY(f.services.messages().isEmpty());
}

// The order of loading matters here: from the start length of 48 a taper of 90 would be out of
// range. The length of 100 is applied first and widens the taper's range, and the taper of 90 then
// does the same for the foot taper of 80.
void FilesOpenTest::lengthAndTapersLoadCompletelyFromStart()
{
    WindowFixture f;
    const QString file =
        f.write(QStringLiteral("tall.mst"), mastLines({"100", "90", "80", "10", "0", "0", "0", "1", "1", "2"}));
    f.open(file);
    QCOMPARE(f.settings(), (MastSettings{100, 90, 80, 10, 0, 0, 0, 1, 1, 2}));
    QCOMPARE(f.text("txtMastLength"), QStringLiteral(" 100"));
    QCOMPARE(f.text("txtTaper"), QStringLiteral(" 90"));
    QCOMPARE(f.text("txtFootTaper"), QStringLiteral(" 80"));
    // Min() of these bars holds the upper limit of the value: the mast length of 100 for the
    // masthead taper, and that taper's 90 for the foot taper.
    QCOMPARE(control<platform::ScrollBar>(&f.window, "vsbTaper")->Min(), 100);
    QCOMPARE(control<platform::ScrollBar>(&f.window, "vsbFootTaper")->Min(), 90);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("tall.mst"));
    QCOMPARE(f.document().FileIsOpen(), 1);
    QCOMPARE(f.document().DocumentPath(), file);
}

// The second value, 120, is above the length of 100 just applied, so loading stops there with one
// value set.
void FilesOpenTest::taperAboveLengthStopsAtStep2()
{
    WindowFixture f;
    const QString file = f.write(QStringLiteral("odd.mst"), baseWith(LineTaper, "120"));
    f.open(file);
    // The length comes from the file and the other nine are still the start values. The 80 and 200
    // that follow in the file would have been valid but are not tried.
    QCOMPARE(f.settings(), (MastSettings{100, 0, 0, 10, 0, 0, 0, 1, 1, 2}));
    QCOMPARE(f.text("txtMastLength"), QStringLiteral(" 100"));
    // The results must belong to the mixed design now on show, not to the start design or the one
    // in the file.
    QCOMPARE(f.allTexts(), referenceTexts(f.settings()));
    // The caption names the file Save now writes to, and the user is told
    // where the loading stopped.
    QCOMPARE(f.window.windowTitle(), QStringLiteral("odd.mst"));
    QCOMPARE(f.document().FileIsOpen(), 1);
    QCOMPARE(f.document().DocumentPath(), file);
    QCOMPARE(f.services.messages().size(), 1);
    const auto& message = f.services.messages().constFirst();
    QCOMPARE(message.text,
             QStringLiteral("Line 2 of \"%1\" cannot be set: \"120\" is outside the range 0 to 100 of the "
                            "masthead taper start.\nThe values before it were applied, the rest were not.")
                 .arg(file));
    QCOMPARE(message.title, QStringLiteral("Open File Error."));
    QCOMPARE(message.style, platform::MessageStyle::OkExclamation);
}

void FilesOpenTest::threeInLine8StopsAfterSevenSettings()
{
    WindowFixture f;
    f.open(f.write(QStringLiteral("wall.mst"), baseWith(LineWallThickness, "3")));
    QCOMPARE(f.settings(), (MastSettings{100, 90, 80, 200, 1, 1, 1, 1, 1, 2}));
    QCOMPARE(f.allTexts(), referenceTexts(f.settings()));
    QCOMPARE(f.text("txtMastLength"), QStringLiteral("254"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("wall.mst"));
    QCOMPARE(f.services.messages().size(), 1);
    QVERIFY2(f.services.messages().constFirst().text.startsWith(
                 QStringLiteral("Line 8 of \"%1\" cannot be set: \"3\" is not a position in the list of wall "
                                "thicknesses (-1 to 2).")
                     .arg(f.path(QStringLiteral("wall.mst")))),
             qPrintable(f.services.messages().constFirst().text));
}

void FilesOpenTest::yachtTypeBeyondTheListIsNamedByItsLine()
{
    WindowFixture f;
    const QString file =
        f.write(QStringLiteral("yacht.mst"), QByteArray("100,90,80,200\r\n1\r\n1\r\n1\r\n2\r\n3\r\n9\r\n"));
    f.open(file);
    // Nine values are applied, and the yacht type keeps its start value of 2.
    QCOMPARE(f.settings(), (MastSettings{100, 90, 80, 200, 1, 1, 1, 2, 3, 2}));
    QCOMPARE(
        f.services.messages().constFirst().text,
        QStringLiteral("Line 7 of \"%1\" cannot be set: \"9\" is not a position in the list of yacht types (-1 to 6).\n"
                       "The values before it were applied, the rest were not.")
            .arg(file));
}

// Clearing the wall list does not take back what the earlier choice set: the hollow factor and the
// diameter worked out with it stay.
void FilesOpenTest::minusOneInLine8ClearsTheWallList()
{
    WindowFixture f;
    // A position other than the start's 1 is chosen first, so the factor that must survive the
    // loading is known to be 1.08.
    control<platform::ComboBox>(&f.window, "cboWallThickness")->setCurrentIndex(0);
    // 1.08 has no exact binary form, so the expected value is rounded to single precision as well;
    // compared with the double it would differ.
    QCOMPARE(f.window.calculation().HollowFactor, platform::single(1.08));
    const QString afterThin = f.text("txtHMaxDia");

    // Apart from the -1 these are the start values, so the wall list is the one thing that changes
    // and the text taken before can still be compared.
    f.open(f.write(QStringLiteral("typed.mst"), mastLines({"48", "0", "0", "10", "0", "0", "0", "-1", "1", "2"})));
    auto* wall = control<platform::ComboBox>(&f.window, "cboWallThickness");
    QCOMPARE(wall->ListIndex(), -1);
    QCOMPARE(f.window.calculation().WallFactor, platform::single(0.3));
    QCOMPARE(f.window.calculation().HollowFactor, platform::single(1.08));
    QCOMPARE(f.text("txtHMaxDia"), afterThin);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("typed.mst"));
    // Saved again, the cleared list stays -1.
    f.choose("mnuSave");
    QCOMPARE(WindowFixture::read(f.path(QStringLiteral("typed.mst"))),
             mastLines({"48", "0", "0", "10", "0", "0", "0", "-1", "1", "2"}));
}

// The tenth value is read before the first is applied. With it missing, none of the nine valid
// values in front of it reach the controls.
void FilesOpenTest::nineLinesChangeNothing()
{
    WindowFixture f;
    const QString first = f.write(QStringLiteral("first.mst"), mastLines(BaseLines));
    f.open(first);
    const QString before = f.allTexts();
    QByteArrayList nine = BaseLines;
    nine.removeLast();
    // All nine differ from the open design, so a single one applied by mistake would show.
    f.open(f.write(QStringLiteral("nine.mst"),
                   mastLines(QByteArrayList{"300", "200", "100", "400", "0", "0", "0", "0", "0"})));
    QCOMPARE(f.settings(), BaseSettings);
    QCOMPARE(f.allTexts(), before);
    QCOMPARE(f.document().DocumentPath(), first);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("first.mst"));
}

// As the stave schedule's import says it: what is wrong in the file.
void FilesOpenTest::fileThatIsNoDesignSaysWhy_data()
{
    // The picture is made in memory, so the test needs no image file beside it.
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // In a data function a failed QVERIFY returns before the rows are added.
    QVERIFY(picture.save(&buffer, "PNG"));
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // There is no check for pictures as such: the bytes are read like text and run out before a
    // tenth item.
    QTest::newRow("a PNG named .mst") << png << "It ends before its tenth line.";
    QTest::newRow("nine lines") << mastLines({"300", "200", "100", "400", "0", "0", "0", "0", "0"})
                                << "It ends before its tenth line.";
    // The tenth value must be a number for the file to be accepted at all. The same words in an
    // earlier line are met later, while applying.
    QTest::newRow("words in line 10") << mastLines({"100", "90", "80", "200", "1", "1", "1", "2", "3", "Ocean Racer"})
                                      << "Line 10 is not a number.";
}

void FilesOpenTest::fileThatIsNoDesignSaysWhy()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    WindowFixture f;
    // A design is opened first, so "nothing changed" can be told from "reset to the start".
    const QString first = f.write(QStringLiteral("first.mst"), mastLines(BaseLines));
    f.open(first);
    const QString picture = f.write(QStringLiteral("picture.mst"), content);
    f.open(picture);
    QCOMPARE(f.services.messages().size(), 1);
    const auto& message = f.services.messages().constFirst();
    QCOMPARE(message.text,
             QStringLiteral("Cannot open the file \"%1\".\n%2").arg(QDir::toNativeSeparators(picture), reason));
    QCOMPARE(message.title, QStringLiteral("Open File Error."));
    QCOMPARE(message.style, platform::MessageStyle::OkExclamation);
    // Nothing else changes: the design is still the one in the first file.
    QCOMPARE(f.settings(), BaseSettings);
    QCOMPARE(f.document().DocumentPath(), first);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("first.mst"));
}

// Save after a refused file must go on writing the earlier one. Had the path moved to the refused
// file, Save would overwrite a file that was not loaded.
void FilesOpenTest::refusedExtensionKeepsDocumentPath()
{
    WindowFixture f;
    const QString first = f.write(QStringLiteral("first.mst"), mastLines(BaseLines));
    f.open(first);
    // The content is a complete set of ten numbers, so the name is the one ground for refusing it.
    const QByteArray other = mastLines({"300", "200", "100", "400", "0", "0", "0", "0", "0", "0"});
    const QString refused = f.write(QStringLiteral("other.txt"), other);
    f.open(refused);

    QCOMPARE(f.services.messages().size(), 1);
    const auto& message = f.services.messages().constFirst();
    QCOMPARE(message.text, QStringLiteral("Cannot open this file.  Wrong file type!"));
    QCOMPARE(message.title, QStringLiteral("Open File Error."));
    QCOMPARE(message.style, platform::MessageStyle::OkExclamation);
    QCOMPARE(f.settings(), BaseSettings);
    QCOMPARE(f.document().DocumentPath(), first);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("first.mst"));

    // 250 stands in neither file, so it shows which of the two Save wrote.
    control<platform::ScrollBar>(&f.window, "hsbSailArea")->setValue(250);
    f.choose("mnuSave");
    QCOMPARE(WindowFixture::read(first), mastLines({"100", "90", "80", "250", "1", "1", "1", "2", "3", "4"}));
    QCOMPARE(WindowFixture::read(refused), other);
}

void FilesOpenTest::missingFileIsNamedWithTheReason()
{
    WindowFixture f;
    f.open(f.path(QStringLiteral("nowhere.mst")));
    // A name without an extension that is not found is reported with .mst added, so both attempts
    // give the same message.
    f.open(f.path(QStringLiteral("nowhere")));
    expectUntouched(f, QStringLiteral("missing"));
    QCOMPARE(f.services.messages().size(), 2);
    for (const auto& message : f.services.messages()) {
        QCOMPARE(message.text,
                 QStringLiteral("Cannot open the file \"%1\".\nNo such file or directory")
                     .arg(f.path(QStringLiteral("nowhere.mst"))));
        QCOMPARE(message.title, QStringLiteral("Open File Error."));
        QCOMPARE(message.style, platform::MessageStyle::OkExclamation);
    }
}

// The extension is compared without regard to case, and an existing file without one is opened
// under the name it has.
void FilesOpenTest::namesWithoutOrInOtherCaseOfTheExtensionPass()
{
    WindowFixture f;
    f.open(f.write(QStringLiteral("design"), mastLines(BaseLines)));
    QCOMPARE(f.settings(), BaseSettings);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("design"));
    // Holds the start values, which differ from the design just opened, so the second loading is
    // visible too.
    f.open(f.write(QStringLiteral("UPPER.MST"), mastLines({"48", "0", "0", "10", "0", "0", "0", "1", "1", "2"})));
    QCOMPARE(f.settings(), StartSettings);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("UPPER.MST"));
    QVERIFY(f.services.messages().isEmpty());
}

// Only regular files are read, at once: a folder cannot be, a device or a
// pipe could block the read or never end, and a huge or sparse file is not a
// design. Each is named with the reason.
void FilesOpenTest::foldersDevicesAndPipesAreNotRead()
{
    WindowFixture f;
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("folder.mst")));
    const QString pipe = f.path(QStringLiteral("pipe.mst"));
    // Nobody writes to this pipe, so a plain open for reading would wait for ever.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString sparse = f.path(QStringLiteral("sparse.mst"));
    QFile huge(sparse);
    // Gives a length of 2 GiB with no data written. The cast is needed because 2 << 30 does not
    // fit a 32-bit int.
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(2) << 30));
    huge.close();
    const QList<std::pair<QString, QString>> cases{
        {f.path(QStringLiteral("folder.mst")), QStringLiteral("It is a folder.")},
        {pipe, QStringLiteral("It is not a regular file.")},
        {QStringLiteral("/dev/zero"), QStringLiteral("It is not a regular file.")},
        {QStringLiteral("/dev/full"), QStringLiteral("It is not a regular file.")},
        {sparse, QStringLiteral("It is too large to be a design.")},
    };
    // Counted after the sparse file has been closed, so the files the test itself used do not
    // disturb the comparison.
    const int filesBefore = openFileCount();
    QElapsedTimer clock;
    clock.start();
    for (const auto& [path, reason] : cases)
        f.open(path);
    // Catches a read that goes through the 2 GiB before giving up. A blocked open would not get
    // this far and would hang the test instead.
    QVERIFY(clock.elapsed() < 2000);
    QCOMPARE(openFileCount(), filesBefore);
    expectUntouched(f, QStringLiteral("not regular"));
    // One message for each path. The check also keeps the index in the loop below within the list.
    QCOMPARE(f.services.messages().size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i)
        QCOMPARE(f.services.messages().at(i).text,
                 QStringLiteral("Cannot open the file \"%1\".\n%2").arg(cases[i].first, cases[i].second));
}

// A path handed over directly passes the same extension check and the same loading as one from the
// dialog, but no dialog is shown.
void FilesOpenTest::openPathRunsWhatOpenRuns()
{
    WindowFixture f;
    f.document().openPath(f.write(QStringLiteral("direct.mst"), mastLines(BaseLines)));
    QCOMPARE(f.settings(), BaseSettings);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("direct.mst"));
    // Holds the same valid values under a wrong extension: it costs one message, and the document
    // stays with direct.mst.
    f.document().openPath(f.write(QStringLiteral("direct.doc"), mastLines(BaseLines)));
    QCOMPARE(f.services.messages().size(), 1);
    QCOMPARE(f.document().DocumentPath(), f.path(QStringLiteral("direct.mst")));
    QVERIFY(f.services.openDialogs().isEmpty());
}

// Of the expected settings hostileFiles uses the first "applied" ones. In rows with 0 they play no
// part, and BaseSettings merely fills the column.
void FilesOpenTest::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("read");             // FileIsOpen afterwards
    QTest::addColumn<int>("applied");           // settings applied before the stop; 10: all
    QTest::addColumn<MastSettings>("expected"); // what the applied settings give

    QByteArray binary;
    for (int byte = 0; byte < 256; ++byte)
        binary.append(char(byte));
    // Each character is ASCII, so a zero byte after it gives little-endian UTF-16.
    QByteArray utf16;
    for (char c : mastLines(BaseLines))
        utf16.append(c).append('\0');
    const QByteArray megabyte(1 << 20, '7');
    const QByteArray base = mastLines(BaseLines);

    QTest::newRow("well formed") << base << true << 10 << BaseSettings;
    QTest::newRow("empty") << QByteArray() << false << 0 << BaseSettings;
    QTest::newRow("binary") << binary << false << 0 << BaseSettings;
    QTest::newRow("UTF-16") << utf16.prepend("\xFF\xFE") << false << 0 << BaseSettings;
    // The text breaks off in the third value. The two complete ones before it are not applied.
    QTest::newRow("truncated mid-line") << QByteArray("100\r\n90\r\n8") << false << 0 << BaseSettings;
    // Takes off the closing CR LF: the end of the file ends the tenth value as well.
    QTest::newRow("no line end after the last") << base.chopped(2) << true << 10 << BaseSettings;
    QTest::newRow("LF only") << QByteArray(base).replace("\r\n", "\n") << true << 10 << BaseSettings;
    QTest::newRow("CR only") << QByteArray(base).replace("\r\n", "\r") << true << 10 << BaseSettings;
    // A comma separates values just as a line end does, so one line can hold all ten.
    QTest::newRow("commas") << QByteArray("100,90,80,200,1,1,1,2,3,4") << true << 10 << BaseSettings;
    QTest::newRow("commas and lines") << QByteArray("100,90\r\n80,200\n1,1,1\r\n2,3,4\r\n") << true << 10
                                      << BaseSettings;
    QTest::newRow("eleventh line ignored") << base + "999\r\nnot read\r\n" << true << 10 << BaseSettings;
    // The base text ends with a line end, so the million digits form an eleventh item, which is
    // not looked at.
    QTest::newRow("megabyte after the tenth") << base + megabyte << true << 10 << BaseSettings;
    QTest::newRow("quoted numbers") << mastLines({"\"100\"", "\"90\"", "80", "200", "1", "1", "1", "2", "3", "\"4\""})
                                    << true << 10 << BaseSettings;
    // The quotes keep the comma inside the value. The file still has ten items, but "100,5" is no
    // length, so loading stops at the first.
    QTest::newRow("quoted comma") << baseWith(LineMastLength, "\"100,5\"") << true << 0 << BaseSettings;
    QTest::newRow("blanks and plus signs")
        << mastLines({" 100 ", "+90", "\t80", "200", "1", "1", "1", "2", "3", " 4"}) << true << 10 << BaseSettings;
    // Halves go to the even neighbour: 47.5 and 48.5 both give 48, 46.5 gives 46 and 10.5 gives
    // 10. The taper of 48 then just equals the length, which is allowed.
    QTest::newRow("47.5 and 48.5 give 48") << mastLines({"47.5", "48.5", "46.5", "10.5", "1", "1", "1", "2", "3", "4"})
                                           << true << 10 << MastSettings{48, 48, 46, 10, 1, 1, 1, 2, 3, 4};
    // 100.5 becomes 100 but 89.5 becomes 90, and 201.5 becomes 202. Further down 0.5 gives 0, 1.5
    // gives 2 and 2.5 gives 2, while 1.4 is no half and gives 1.
    QTest::newRow("halves to even") << mastLines(
        {"100.5", "89.5", "79.5", "201.5", "0.5", "1.5", "1.4", "1.5", "2.5", "4.5"})
                                    << true << 10 << MastSettings{100, 90, 80, 202, 0, 2, 1, 2, 2, 4};
    QTest::newRow("exponents") << mastLines({"1e2", "9E1", "8.0e1", "2e+2", "1e0", "1", "1", "2", "3", "4"}) << true
                               << 10 << BaseSettings;
    QTest::newRow("line 1 beyond 16 bits") << baseWith(LineMastLength, "32768") << true << 0 << BaseSettings;
    QTest::newRow("line 4 beyond 16 bits") << baseWith(LineSailArea, "-32769") << true << 3 << BaseSettings;
    // Fits 16 bits but not the range of the mast length, so it is turned away by the control's
    // limits and not by the conversion.
    QTest::newRow("line 1 out of range") << baseWith(LineMastLength, "32767") << true << 0 << BaseSettings;
    // Rounded before it is checked: 47.4 gives 47 and is too short, while the 47.5 of an earlier
    // row gives 48 and passes.
    QTest::newRow("line 1 below range") << baseWith(LineMastLength, "47.4") << true << 0 << BaseSettings;
    QTest::newRow("line 10 beyond 16 bits") << baseWith(LineYachtType, "70000") << false << 0 << BaseSettings;
    QTest::newRow("line 10 text") << baseWith(LineYachtType, "Ocean Racer") << false << 0 << BaseSettings;
    QTest::newRow("megabyte line 1") << baseWith(LineMastLength, megabyte) << false << 0 << BaseSettings;
    QTest::newRow("text in line 4") << baseWith(LineSailArea, "two hundred") << true << 3 << BaseSettings;
    // An empty line still counts as an item. It is not skipped, so the later values keep their
    // places, and it does not stand for 0.
    QTest::newRow("empty line 5") << baseWith(LineUnits, "") << true << 4 << BaseSettings;
    // The length of 4 keeps the bytes after the NUL in the array. The literal is in two parts
    // because \0 followed directly by 0 would be read as one octal escape.
    QTest::newRow("NUL in line 1") << baseWith(LineMastLength,
                                               QByteArray("10\0"
                                                          "0",
                                                          4))
                                   << true << 0 << BaseSettings;
    // The three bytes of a UTF-8 mark are skipped, so the first value is read as 100.
    QTest::newRow("byte order mark") << QByteArray(base).prepend("\xEF\xBB\xBF") << true << 10 << BaseSettings;
    // 0x5A would be 90, the very value of the base file, but hexadecimal is not taken as a number
    // here, so the taper stays at its start value.
    QTest::newRow("hexadecimal") << baseWith(LineTaper, "0x5A") << true << 1 << BaseSettings;
    QTest::newRow("nan") << baseWith(LineMastLength, "nan") << true << 0 << BaseSettings;
    QTest::newRow("beyond a double") << baseWith(LineTaper, "1e400") << true << 1 << BaseSettings;
    QTest::newRow("minus sign alone") << baseWith(LineFootTaper, "-") << true << 2 << BaseSettings;
    QTest::newRow("#FALSE# in line 5") << baseWith(LineUnits, "#FALSE#") << true << 10
                                       << baseSettingsWith(LineUnits, 0);
    QTest::newRow("#TRUE# in line 6") << baseWith(LineRig, "#TRUE#") << true << 5 << BaseSettings;
    QTest::newRow("3 in line 5") << baseWith(LineUnits, "3") << true << 4 << BaseSettings;
    QTest::newRow("greyed jib stay") << baseWith(LineJibHead, "2") << true << 10 << baseSettingsWith(LineJibHead, 2);
    QTest::newRow("-2 in line 8") << baseWith(LineWallThickness, "-2") << true << 7 << BaseSettings;
    QTest::newRow("-1 in line 9 clears") << baseWith(LineWoodType, "-1") << true << 10
                                         << baseSettingsWith(LineWoodType, -1);
    QTest::newRow("#TRUE# in line 10 clears")
        << baseWith(LineYachtType, "#TRUE#") << true << 10 << baseSettingsWith(LineYachtType, -1);
    // The list of yacht types ends at position 6, so this is the first value past it.
    QTest::newRow("7 in line 10") << baseWith(LineYachtType, "7") << true << 9 << BaseSettings;
}

void FilesOpenTest::hostileFiles()
{
    WindowFixture f;
    QFETCH(QByteArray, content);
    QFETCH(bool, read);
    QFETCH(int, applied);
    QFETCH(MastSettings, expected);

    const QString file = f.write(QStringLiteral("hostile.mst"), content);
    const int filesBefore = openFileCount();
    f.open(file);
    QCOMPARE(openFileCount(), filesBefore);
    // A stop is told of, and so is every file that holds no design, with
    // what is wrong in it.
    const bool told = read ? applied < 10 : true;
    // Exactly one message in every failing case, whether the file was refused or the applying
    // stopped, and none when all ten values were applied.
    QCOMPARE(f.services.messages().size(), told ? 1 : 0);
    if (!read)
        QVERIFY2(f.services.messages().constFirst().text.startsWith(
                     QStringLiteral("Cannot open the file \"%1\".\n").arg(QDir::toNativeSeparators(file))),
                 qPrintable(f.services.messages().constFirst().text));

    MastSettings shown = StartSettings;
    for (int i = 0; i < applied; ++i)
        shown[static_cast<std::size_t>(i)] = expected[static_cast<std::size_t>(i)];
    QCOMPARE(f.settings(), shown);
    QCOMPARE(f.allTexts(), referenceTexts(shown));
    // Depends on the reading and not on the applying: a file that stopped at its first value is
    // open too, with its path and caption.
    QCOMPARE(f.document().FileIsOpen(), std::int16_t(read ? 1 : 0));
    QCOMPARE(f.document().DocumentPath(), read ? file : QString());
    QCOMPARE(f.window.windowTitle(), read ? QStringLiteral("hostile.mst") : StartCaption);

    // The window goes on working: a step of the sail area bar recalculates.
    auto* sail = control<platform::ScrollBar>(&f.window, "hsbSailArea");
    sail->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    MastSettings stepped = shown;
    stepped[LineSailArea] = static_cast<std::int16_t>(shown[LineSailArea] + 1);
    QCOMPARE(f.settings(), stepped);
    QCOMPARE(f.allTexts(), referenceTexts(shown, &stepped));
}

// The moc output comes last because the class with Q_OBJECT is declared above in the same source
// file.
MAST_TEST_MAIN(FilesOpenTest)
#include "tst_files_open.moc"
