// The File menu of the sections window: section files written and read back,
// the apply step, the messages, Print and Exit, on scripted dialogs.
#include "tests/support/FailingSaveFile.h"
#include "tests/support/RealFiles.h"
#include "WindowFixture.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QElapsedTimer>

using namespace korvane;
using namespace korvane::test;
using platform::MessageStyle;

namespace {

// The caption before a file has been opened or saved. Tests compare against it to show that a
// cancelled or failed command left the title alone.
const QString StartCaption = QStringLiteral("Hollow Mast Sections");

// Builds file bytes from literal lines, each closed with CRLF, the last one too. It neither checks
// nor completes the list, so a test can pass seven lines or a word where a number belongs and get
// exactly that file.
QByteArray sectionLines(std::initializer_list<const char*> lines)
{
    QByteArray bytes;
    for (const char* line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

} // namespace

// Each test builds its own WindowFixture, so no window, folder or message carries over from one
// test to the next. Answers to dialogs and questions are queued on f.services before the command
// that will ask for them, and what was asked is read back from there afterwards. Many checks turn
// on two separate facts of the document: DocumentPath, the last file opened or saved, and
// FileIsOpen, which an open sets to 1 and a Save As leaves at 0.
class FilesCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void saveAsAtStartWritesTheFortyNineBytes();
    // Qt Test does not run a slot ending in _data as a test. It calls it first to fill the table,
    // then runs the slot of the same name once for each row.
    void savedFileOpensToTheSameValues_data();
    void savedFileOpensToTheSameValues();
    void fileOfTheCurrentValuesRunsNoHandler();
    void allOptionsFalseClearsTheGroupWithoutRecalculating();
    void sevenLineFileChangesNothing();
    void cancelledOpenChangesNothing();
    void valueOutOfRangeStopsTheApplyButOpensTheFile_data();
    void valueOutOfRangeStopsTheApplyButOpensTheFile();
    void stopAfterSomeValuesNamesTheLine();
    void unreadableFilesAreNamedWithTheReason_data();
    void unreadableFilesAreNamedWithTheReason();
    void openPathRunsWhatOpenRuns();
    void refusedExtensionKeepsTheDocumentPath();
    void saveAfterSaveAsShowsTheNoFileMessage();
    void exitAnsweredNoEndsWithoutWriting();
    void exitYesWithoutAFileAsksForOneAndMayBeCancelled();
    void exitYesAfterSaveAsAsksForTheFileAgain();
    void exitYesWithAnOpenFileSavesIt();
    void failedSaveInsideExitKeepsTheProgramAndTheEarlierFile();
    void saveIntoAFileInsteadOfAFolderIsReported();
    void saveAfterTheFileDisappeared_data();
    void saveAfterTheFileDisappeared();
    void printSendsOneImageOfTheWindow();
    void printFailureIsSilent();
};

void FilesCommandsTest::saveAsAtStartWritesTheFortyNineBytes()
{
    WindowFixture f;
    f.saveAs(f.path("start")); // typed without extension
    // The missing extension is completed from the dialog's default, so the name typed as "start"
    // must arrive on disk as start.msc.
    const QString saved = f.path("start.msc");
    QCOMPARE(WindowFixture::read(saved), StartFileBytes);
    // Two-digit diameter and thickness take 4 bytes each with CRLF, sections and the check box 3
    // each, the one #TRUE# 8 and the three #FALSE# 9 each: 4 + 4 + 3 + 3 + 8 + 27 = 49.
    QCOMPARE(StartFileBytes.size(), 49);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("start.msc"));
    QCOMPARE(f.window.document().DocumentPath(), saved);
    // Save As records the path and the caption but does not count as opening the file. Save and
    // Exit rely on this difference, as saveAfterSaveAsShowsTheNoFileMessage and
    // exitYesAfterSaveAsAsksForTheFileAgain show.
    QCOMPARE(f.window.document().FileIsOpen(), 0);
    const platform::FileDialogOptions& dialog = f.services.saveDialogs().at(0);
    QCOMPARE(dialog.filter, QStringLiteral("All Files (*.*)|*.*|Mast Files (*.msc)|*.msc"));
    // The filter string holds two pairs of name and pattern, so index 2, counted from one,
    // preselects *.msc.
    QCOMPARE(dialog.filterIndex, 2);
    QCOMPARE(dialog.defaultExt, QStringLiteral("msc"));
    QVERIFY(f.services.messages().isEmpty());
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"start.msc"}); // no temporary left
}

void FilesCommandsTest::savedFileOpensToTheSameValues_data()
{
    QTest::addColumn<SectionFileValues>("values");
    QTest::newRow("No Insert") << SectionFileValues{40, 23, 6, 1, true, false, false, false};
    QTest::newRow("Symmetrical Layout") << SectionFileValues{144, 15, 10, 0, false, true, false, false};
    QTest::newRow("Asymmetrical Layout") << SectionFileValues{17, 25, 5, 1, false, false, true, false};
    QTest::newRow("Min. Insert") << SectionFileValues{99, 19, 7, 0, false, false, false, true};
}

void FilesCommandsTest::savedFileOpensToTheSameValues()
{
    QFETCH(SectionFileValues, values);
    WindowFixture saving;
    // The first file comes from the test's helper, not from the program. Opening it and saving it
    // under another name must give the same bytes, which ties reader and writer to one format
    // before the second window is used.
    saving.write("design.msc", sectionFileBytes(values));
    saving.open(saving.path("design.msc"));
    QCOMPARE(saving.values(), values);
    saving.saveAs(saving.path("again.msc"));
    QCOMPARE(WindowFixture::read(saving.path("again.msc")), sectionFileBytes(values));
    const QByteArray lines = WindowFixture::read(saving.path("again.msc"));
    // The options exclude one another, so a saved design with a choice made has one true word and
    // three false ones.
    QCOMPARE(lines.count("#TRUE#"), 1);
    QCOMPARE(lines.count("#FALSE#"), 3);

    // A second, fresh window makes sure the values come from the file and not from state left in
    // the window that saved it. Comparing texts and lines also shows that the results were
    // recalculated from them.
    WindowFixture opening;
    opening.open(saving.path("again.msc"));
    QCOMPARE(opening.values(), values);
    QCOMPARE(opening.texts(), saving.texts());
    QCOMPARE(opening.lines(), saving.lines());
    QCOMPARE(opening.window.windowTitle(), QStringLiteral("again.msc"));
    QCOMPARE(opening.window.document().FileIsOpen(), 1);
    QCOMPARE(opening.window.document().DocumentPath(), saving.path("again.msc"));
    const platform::FileDialogOptions& dialog = opening.services.openDialogs().at(0);
    QCOMPARE(dialog.filter, QStringLiteral("All Files (*.*)|*.*|Mast Section Files (*.msc)|*.msc"));
    QCOMPARE(dialog.filterIndex, 2);
    QCOMPARE(dialog.defaultExt, QStringLiteral("msc"));
    // The whole flag set is compared, so an extra flag would fail here as well as a missing one.
    QCOMPARE(dialog.flags, platform::FileDialogFlags(platform::FileDialogFlag::ReportExtensionDiffers));
}

void FilesCommandsTest::fileOfTheCurrentValuesRunsNoHandler()
{
    WindowFixture f;
    const QString path = f.write("same.msc", StartFileBytes);
    // The spies are set up before the open so that they count what the apply step triggers. Giving
    // a control the value it already has is no change, and without a change no handler may run.
    HandlerSpies spies(f);
    const QList<platform::DrawnLine> lines = f.lines();
    f.open(path);
    QCOMPARE(spies.barAndCheckRuns(), 0);
    QCOMPARE(spies.optionRuns(), 0);
    QCOMPARE(f.texts(), StartTexts);
    QCOMPARE(f.lines(), lines);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("same.msc"));
    QCOMPARE(f.window.document().FileIsOpen(), 1);
}

void FilesCommandsTest::allOptionsFalseClearsTheGroupWithoutRecalculating()
{
    WindowFixture f;
    // Chosen before the spies exist, so this click's own handler run is not counted. It also makes
    // the shown results differ from those of the start option, so a reset to the start state would
    // be noticed.
    f.option(Option::OptMinInsert)->click();
    const QStringList shown = f.texts();
    const QList<platform::DrawnLine> lines = f.lines();
    HandlerSpies spies(f);
    // The four numbers equal the start values, so the bars and the check box see no change. What
    // is left to apply is the four false words, which must uncheck Min. Insert without choosing
    // another option.
    f.open(f.write("none.msc", sectionLines({"16", "20", "8", "0", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#"})));
    for (Option o : AllOptions)
        QVERIFY(!f.option(o)->isChecked());
    QCOMPARE(spies.barAndCheckRuns() + spies.optionRuns(), 0);
    // With no option chosen there is nothing to calculate for, so the results of the last choice
    // stay on show.
    QCOMPARE(f.texts(), shown);
    QCOMPARE(f.lines(), lines);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("none.msc"));
    // Saved as it stands, and the user can choose again.
    f.choose("mnuSave");
    QCOMPARE(WindowFixture::read(f.path("none.msc")),
             sectionLines({"16", "20", "8", "0", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#"}));
    // The cleared group must still accept a click, and that click must run the calculation again.
    f.option(Option::optNoInsert)->click();
    QCOMPARE(f.text(Box::txtGlueSurface), QStringLiteral("1.000"));
}

void FilesCommandsTest::sevenLineFileChangesNothing()
{
    WindowFixture f;
    HandlerSpies spies(f);
    // The first line asks for 40, yet the diameter must stay at its start value. All eight items
    // are therefore read before the first control is touched, and a short file leaves no
    // half-applied design.
    f.open(f.write("seven.msc", sectionLines({"40", "23", "6", "1", "#TRUE#", "#FALSE#", "#FALSE#"})));
    QCOMPARE(f.values(), StartValues);
    QCOMPARE(spies.barAndCheckRuns() + spies.optionRuns(), 0);
    QCOMPARE(f.window.document().FileIsOpen(), 0);
    QCOMPARE(f.window.document().DocumentPath(), QString());
    QCOMPARE(f.window.windowTitle(), StartCaption);
    // Said as a file that cannot be read is.
    QCOMPARE(f.services.messages().size(), 1);
    QCOMPARE(f.services.messages().constFirst().text,
             QStringLiteral("Cannot open file \"%1\".\nIt ends before its eighth line.")
                 .arg(QDir::toNativeSeparators(f.path("seven.msc"))));
}

void FilesCommandsTest::cancelledOpenChangesNothing()
{
    WindowFixture f;
    // The cancel has to be queued before the command is chosen, because the dialog takes its
    // answer while the command runs.
    f.services.queueCancel();
    f.choose("mnuOpen");
    QCOMPARE(f.services.openDialogs().size(), 1);
    QCOMPARE(f.values(), StartValues);
    QCOMPARE(f.window.document().FileIsOpen(), 0);
    QCOMPARE(f.window.windowTitle(), StartCaption);
    QVERIFY(f.services.messages().isEmpty());
}

void FilesCommandsTest::valueOutOfRangeStopsTheApplyButOpensTheFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("told"); // after "Line "
    // 145 and 15 lie one step outside the range 16 to 144 on either side. Each row's text begins
    // with the line number, because the test puts "Line " in front and fills %1 with the path.
    QTest::newRow("145") << sectionLines({"145", "23", "6", "1", "#TRUE#", "#FALSE#", "#FALSE#", "0"})
                         << "1 of \"%1\" cannot be set: \"145\" is outside the range 16 to 144 of the mast diameter.";
    QTest::newRow("15") << sectionLines({"15", "23", "6", "1", "#TRUE#", "#FALSE#", "#FALSE#", "0"})
                        << "1 of \"%1\" cannot be set: \"15\" is outside the range 16 to 144 of the mast diameter.";
    QTest::newRow("text") << sectionLines({"sixteen", "23", "6", "1", "#TRUE#", "#FALSE#", "#FALSE#", "0"})
                          << "1 of \"%1\" cannot be set: \"sixteen\" is not a number.";
    // 1e9 is a valid number but does not fit 16 bits, so it is refused with its own message before
    // the range of the bar comes into play.
    QTest::newRow("beyond 16 bits") << sectionLines(
        {"1e9", "23", "6", "1", "#TRUE#", "#FALSE#", "#FALSE#",
         "0"}) << "1 of \"%1\" cannot be set: \"1e9\" is beyond the whole numbers -32768 to 32767.";
}

// The apply stops at the first value its control cannot take; the user is
// told where and why, and the caption names the file Save now writes to.
void FilesCommandsTest::valueOutOfRangeStopsTheApplyButOpensTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, told);
    WindowFixture f;
    const QString path = f.write("far.msc", file);
    HandlerSpies spies(f);
    f.open(path);
    // The refused value is the first one, so nothing was applied before it and the window must be
    // exactly as it started.
    QCOMPARE(f.values(), StartValues);
    QCOMPARE(f.texts(), StartTexts);
    QCOMPARE(spies.barAndCheckRuns() + spies.optionRuns(), 0);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("far.msc"));
    QCOMPARE(f.window.document().FileIsOpen(), 1);
    QCOMPARE(f.window.document().DocumentPath(), path);
    QCOMPARE(f.services.messages().size(), 1);
    const auto& message = f.services.messages().at(0);
    QCOMPARE(message.text,
             QStringLiteral("Line ") + told.arg(path)
                 + QStringLiteral("\nThe values before it were applied, the rest were not."));
    QCOMPARE(message.title, QStringLiteral("Open File Error"));
    QCOMPARE(message.style, MessageStyle::OkExclamation);
    // The file counts as open although its values were refused, so Save replaces its content with
    // what the controls hold now, here the start values.
    f.choose("mnuSave");
    QCOMPARE(WindowFixture::read(path), StartFileBytes);
}

void FilesCommandsTest::stopAfterSomeValuesNamesTheLine()
{
    WindowFixture f;
    // A comma separates items just as a line end does, so "40,23" supplies both diameter and
    // thickness. The word "yes" is then the fifth item but stands on the fourth line, and the
    // message must count lines, not items.
    const QString path = f.write("half.msc", QByteArray("40,23\r\n6\r\n1\r\nyes\r\n#FALSE#\r\n#FALSE#\r\n0\r\n"));
    f.open(path);
    // The four numbers before "yes" stay applied, while the option remains the start choice,
    // Symmetrical Layout. The extra parentheses keep the commas inside the braces from splitting
    // the macro's arguments.
    QCOMPARE(f.values(), (SectionFileValues{40, 23, 6, 1, false, true, false, false}));
    QCOMPARE(f.services.messages().size(), 1);
    QCOMPARE(f.services.messages().at(0).text,
             QStringLiteral("Line 4 of \"%1\" cannot be set: \"yes\" is neither a number nor #TRUE# or #FALSE#.\n"
                            "The values before it were applied, the rest were not.")
                 .arg(path));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("half.msc"));
}

void FilesCommandsTest::unreadableFilesAreNamedWithTheReason_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // No branch of the test creates anything for this kind, so the path simply does not exist.
    QTest::newRow("missing") << "missing"
                             << "No such file or directory";
    QTest::newRow("folder") << "folder"
                            << "It is a folder.";
    // Opening a pipe for reading can block until someone writes to it, and /dev/zero never comes
    // to an end. The kind of file therefore has to be checked before its content is read.
    QTest::newRow("pipe") << "fifo"
                          << "It is not a regular file.";
    QTest::newRow("/dev/zero") << "/dev/zero"
                               << "It is not a regular file.";
    QTest::newRow("/dev/full") << "/dev/full"
                               << "It is not a regular file.";
    QTest::newRow("sparse 2 GiB") << "sparse"
                                  << "It is too large to be a design.";
}

// A name that is no design file Open can read is told of, at once, and
// changes nothing; a pipe or a device never holds the window up.
void FilesCommandsTest::unreadableFilesAreNamedWithTheReason()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    WindowFixture f;
    // The design opened first differs from the start values, so both a wrongly applied file and a
    // fall back to the start state would show in the texts.
    const QString first =
        f.write("first.msc", sectionLines({"40", "23", "6", "1", "#TRUE#", "#FALSE#", "#FALSE#", "0"}));
    f.open(first);
    const QStringList shown = f.texts();
    // A kind that begins with a slash is itself the path to open. The others stand for an object
    // that is made under the name other.msc.
    QString path = kind.startsWith(QLatin1Char('/')) ? kind : f.path("other.msc");
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("other.msc")));
    else if (kind == QLatin1String("fifo"))
        QVERIFY(testsupport::makeFifo(path));
    else if (kind == QLatin1String("sparse")) {
        // Resizing sets the length without writing 2 GiB of data. The cast to qint64 is needed
        // because 2 << 30 is 2147483648, one more than a 32-bit int can hold. The file is closed
        // at the end of this block, before the window opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(2) << 30));
    }
    QElapsedTimer clock;
    clock.start();
    f.open(path);
    QVERIFY(clock.elapsed() < 1000);
    QCOMPARE(f.services.messages().size(), 1);
    const auto& message = f.services.messages().at(0);
    QCOMPARE(message.text, QStringLiteral("Cannot open file \"%1\".\n%2").arg(path, reason));
    QCOMPARE(message.title, QStringLiteral("Open File Error"));
    QCOMPARE(message.style, MessageStyle::OkExclamation);
    // The failed open must leave the earlier design in place: its results, its caption and the
    // path that Save writes to.
    QCOMPARE(f.texts(), shown);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("first.msc"));
    QCOMPARE(f.window.document().DocumentPath(), first);
}

// A design named on the command line opens exactly as the open dialog's
// choice would, without the dialog.
void FilesCommandsTest::openPathRunsWhatOpenRuns()
{
    WindowFixture f;
    const QByteArray design = sectionLines({"40", "23", "6", "1", "#TRUE#", "#FALSE#", "#FALSE#", "0"});
    f.write("direct.msc", design);
    f.window.document().openPath(f.path("direct")); // completed with the default extension
    QCOMPARE(f.values(), (SectionFileValues{40, 23, 6, 1, true, false, false, false}));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("direct.msc"));
    QCOMPARE(f.window.document().DocumentPath(), f.path("direct.msc"));
    // Both of these calls are refused, one for its extension and one because the file is missing.
    // The design opened before them stays the current one, and the messages arrive in the order of
    // the calls.
    f.window.document().openPath(f.write("direct.txt", design));
    f.window.document().openPath(f.path("gone.msc"));
    QCOMPARE(f.services.messages().size(), 2);
    QCOMPARE(f.services.messages().at(0).text, QStringLiteral("Cannot open this file. Wrong file type."));
    QCOMPARE(f.services.messages().at(1).text,
             QStringLiteral("Cannot open file \"%1\".\nNo such file or directory").arg(f.path("gone.msc")));
    QVERIFY(f.services.openDialogs().isEmpty());
    QCOMPARE(f.window.document().DocumentPath(), f.path("direct.msc"));
}

void FilesCommandsTest::refusedExtensionKeepsTheDocumentPath()
{
    WindowFixture f;
    const QString first = f.write("first.msc", StartFileBytes);
    // The refused file holds valid values that differ from the start ones, so the check of the
    // values below would notice if it were applied in spite of its extension.
    const QByteArray other = sectionLines({"40", "23", "6", "1", "#TRUE#", "#FALSE#", "#FALSE#", "0"});
    const QString refused = f.write("other.txt", other);
    f.open(first);
    f.open(refused);
    QCOMPARE(f.services.messages().size(), 1);
    const auto& message = f.services.messages().at(0);
    QCOMPARE(message.text, QStringLiteral("Cannot open this file. Wrong file type."));
    QCOMPARE(message.title, QStringLiteral("Open File Error"));
    QCOMPARE(message.style, MessageStyle::OkExclamation);
    QCOMPARE(f.values(), StartValues);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("first.msc"));
    QCOMPARE(f.window.document().DocumentPath(), first);

    // Had the refused path been taken over, this save would overwrite other.txt. The change to 33
    // makes the write visible in first.msc, and the other file must keep its bytes.
    f.bar(Bar::hsbMastDiameter)->setValue(33);
    f.choose("mnuSave");
    QCOMPARE(WindowFixture::read(first),
             sectionLines({"33", "20", "8", "0", "#FALSE#", "#TRUE#", "#FALSE#", "#FALSE#"}));
    QCOMPARE(WindowFixture::read(refused), other);
}

void FilesCommandsTest::saveAfterSaveAsShowsTheNoFileMessage()
{
    WindowFixture f;
    f.saveAs(f.path("kept.msc"));
    // The change to 5 sections must not reach kept.msc. FileIsOpen is still 0 after Save As, so
    // Save reports that no file is open and writes nothing.
    f.bar(Bar::hsbSections)->setValue(5);
    f.choose("mnuSave");
    QCOMPARE(f.services.messages().size(), 1);
    const auto& message = f.services.messages().at(0);
    QCOMPARE(message.text, QStringLiteral("Cannot save file as no file open."));
    QCOMPARE(message.title, QStringLiteral("Save File Error"));
    QCOMPARE(message.style, MessageStyle::OkExclamation);
    QCOMPARE(WindowFixture::read(f.path("kept.msc")), StartFileBytes);
}

void FilesCommandsTest::exitAnsweredNoEndsWithoutWriting()
{
    WindowFixture f;
    // The spy must be connected before Exit is chosen, or the signal would be missed. The window
    // is shown so that its being hidden afterwards means something.
    QSignalSpy ended(&f.window, &HollowMastsWindow::programEnded);
    f.window.show();
    f.bar(Bar::hsbMastDiameter)->setValue(20);
    f.services.queueAnswer(platform::MessageResult::No);
    f.choose("mnuExit");
    const auto& question = f.services.messages().at(0);
    QCOMPARE(question.text, QStringLiteral("Do you want to save this file?"));
    QCOMPARE(question.title, QStringLiteral("Save File Prompt"));
    QCOMPARE(question.style, platform::MessageStyle::YesNoQuestion);
    QVERIFY(f.services.saveDialogs().isEmpty());
    QVERIFY(QDir(f.dir.path()).isEmpty());
    QVERIFY(f.window.hasEnded());
    QVERIFY(!f.window.isVisible());
    QCOMPARE(ended.count(), 1);
    // No handler or command runs after the end.
    const QStringList shown = f.texts();
    // After the end the bar may still move, but the texts must not follow it. A second Exit asks
    // nothing and Save gives no message, so the count of messages stays at one.
    f.bar(Bar::hsbMastDiameter)->setValue(30);
    f.choose("mnuExit");
    f.choose("mnuSave");
    QCOMPARE(f.texts(), shown);
    QCOMPARE(f.services.messages().size(), 1);
}

void FilesCommandsTest::exitYesWithoutAFileAsksForOneAndMayBeCancelled()
{
    WindowFixture f;
    // The answers are queued in the order they are needed: first Yes to the question, then the
    // cancel for the save dialog that follows because no file is open.
    f.services.queueAnswer(platform::MessageResult::Yes);
    f.services.queueCancel();
    f.choose("mnuExit");
    QCOMPARE(f.services.saveDialogs().size(), 1);
    QVERIFY(QDir(f.dir.path()).isEmpty());
    // Cancelling the save dialog does not cancel Exit: the program ends with nothing written. A
    // save that fails is treated differently and keeps the program running.
    QVERIFY(f.window.hasEnded());
    QCOMPARE(f.window.windowTitle(), StartCaption);
}

void FilesCommandsTest::exitYesAfterSaveAsAsksForTheFileAgain()
{
    WindowFixture f;
    f.saveAs(f.path("first.msc"));
    f.bar(Bar::hsbWallThickness)->setValue(25);
    f.services.queueAnswer(platform::MessageResult::Yes);
    f.services.queueSave(f.path("second.msc"));
    f.choose("mnuExit");
    // One dialog belongs to the Save As above and the second to Exit. Exit does not reuse the path
    // of first.msc, because a file that was only saved does not count as open.
    QCOMPARE(f.services.saveDialogs().size(), 2);
    QCOMPARE(WindowFixture::read(f.path("first.msc")), StartFileBytes);
    QCOMPARE(WindowFixture::read(f.path("second.msc")),
             sectionLines({"16", "25", "8", "0", "#FALSE#", "#TRUE#", "#FALSE#", "#FALSE#"}));
    QVERIFY(f.window.hasEnded());
}

void FilesCommandsTest::exitYesWithAnOpenFileSavesIt()
{
    WindowFixture f;
    const QString path = f.write("open.msc", StartFileBytes);
    f.open(path);
    f.bar(Bar::hsbSections)->setValue(10);
    f.services.queueAnswer(platform::MessageResult::Yes);
    f.choose("mnuExit");
    // A file opened through Open is written to directly, without a dialog.
    QVERIFY(f.services.saveDialogs().isEmpty());
    QCOMPARE(WindowFixture::read(path),
             sectionLines({"16", "20", "10", "0", "#FALSE#", "#TRUE#", "#FALSE#", "#FALSE#"}));
    QVERIFY(f.window.hasEnded());
}

void FilesCommandsTest::failedSaveInsideExitKeepsTheProgramAndTheEarlierFile()
{
    WindowFixture f;
    QSignalSpy ended(&f.window, &HollowMastsWindow::programEnded);
    const QString path = f.write("design.msc", StartFileBytes);
    f.open(path);
    f.bar(Bar::hsbMastDiameter)->setValue(17);
    // The failing factory is installed after the open, so it affects only the save inside Exit.
    // Its limit of 10 lies well below the 49 bytes of a design with two-digit diameter and
    // thickness and one-digit sections.
    f.window.setSaveFileFactory(testsupport::failingAfter(10));
    f.services.queueAnswer(platform::MessageResult::Yes);
    f.choose("mnuExit");

    // Message 0 is Exit's question and message 1 the report of the failed save.
    QCOMPARE(f.services.messages().size(), 2);
    const auto& message = f.services.messages().at(1);
    QCOMPARE(message.title, QStringLiteral("Save File Error"));
    QCOMPARE(message.style, MessageStyle::OkExclamation);
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(path)), qPrintable(message.text));
    QVERIFY2(message.text.contains(QStringLiteral("No space left on device")), qPrintable(message.text));
    // The earlier file must survive whole, and the folder listing must show no partly written file
    // beside it.
    QCOMPARE(WindowFixture::read(path), StartFileBytes);
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"design.msc"});
    QVERIFY(!f.window.hasEnded());
    QCOMPARE(ended.count(), 0);

    // Still working: a change recalculates, and a later save succeeds.
    f.bar(Bar::hsbMastDiameter)->setValue(18);
    // The program did not end, so handlers still run: a bar value of 18 is shown as 18 / 8 =
    // 2.250.
    QCOMPARE(f.text(Box::txtMastDiameter), QStringLiteral("2.250"));
    f.window.setSaveFileFactory(platform::defaultSaveFileFactory());
    f.choose("mnuSave");
    QCOMPARE(WindowFixture::read(path),
             sectionLines({"18", "20", "8", "0", "#FALSE#", "#TRUE#", "#FALSE#", "#FALSE#"}));
    QCOMPARE(f.services.messages().size(), 2);
}

void FilesCommandsTest::saveIntoAFileInsteadOfAFolderIsReported()
{
    WindowFixture f;
    // A plain file stands where the path needs a folder, so design.msc cannot be created below it.
    f.write("plain", "not a folder");
    const QString target = f.path("plain/design.msc");
    f.saveAs(target);
    QCOMPARE(f.services.messages().size(), 1);
    const auto& message = f.services.messages().at(0);
    QCOMPARE(message.title, QStringLiteral("Save File Error"));
    QCOMPARE(message.style, MessageStyle::OkExclamation);
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(target)), qPrintable(message.text));
    // The fixed text plus the path is all the message would hold without a reason. Being longer
    // than that shows that a reason follows, without tying the test to its wording.
    QVERIFY(message.text.size() > QStringLiteral("Cannot save the file \"\".\n").size() + target.size());
    QCOMPARE(WindowFixture::read(f.path("plain")), QByteArray("not a folder"));
    // The design is in no file yet: the caption does not name one, and
    // neither does Save.
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Hollow Mast Sections"));
    QCOMPARE(f.window.document().DocumentPath(), QString());
    QVERIFY(!f.window.hasEnded());
}

void FilesCommandsTest::saveAfterTheFileDisappeared_data()
{
    QTest::addColumn<bool>("folderToo");
    QTest::newRow("file removed") << false;
    QTest::newRow("folder removed") << true;
}

void FilesCommandsTest::saveAfterTheFileDisappeared()
{
    // The file opened earlier is gone by the time Save writes: a missing file
    // is written anew; a missing folder is reported and nothing is lost.
    QFETCH(bool, folderToo);
    WindowFixture f;
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("sub")));
    const QString path = f.write("sub/design.msc", StartFileBytes);
    f.open(path);
    f.bar(Bar::hsbSections)->setValue(6);
    // The removal itself is verified, since the rest of the test would prove nothing if the file
    // were still there.
    QVERIFY(folderToo ? QDir(f.path("sub")).removeRecursively() : QFile::remove(path));
    f.choose("mnuSave");
    if (!folderToo) {
        QVERIFY(f.services.messages().isEmpty());
        QCOMPARE(WindowFixture::read(path),
                 sectionLines({"16", "20", "6", "0", "#FALSE#", "#TRUE#", "#FALSE#", "#FALSE#"}));
        return;
    }
    QCOMPARE(f.services.messages().size(), 1);
    QCOMPARE(f.services.messages().at(0).title, QStringLiteral("Save File Error"));
    // Save does not create the missing folder again. The document keeps its path, so the design
    // still belongs to the same file after the failure.
    QVERIFY(!QFileInfo::exists(f.path("sub")));
    QCOMPARE(f.window.document().DocumentPath(), path);
    f.bar(Bar::hsbSections)->setValue(7);
    QCOMPARE(f.text(Box::txtSections), QStringLiteral("7"));
}

void FilesCommandsTest::printSendsOneImageOfTheWindow()
{
    WindowFixture f;
    f.choose("mnuPrint");
    QCOMPARE(f.services.printJobs().size(), 1);
    QVERIFY(f.services.printerDialogs().isEmpty());
    const QImage page = f.services.printJobs().at(0).page;
    QCOMPARE(page.size(), QSize(713, 590));
    // The first cut-out line runs straight down from (2961, 2040) to (2961, 2709).
    const QRgb onLine = page.pixel(2961 / 15, 2400 / 15);
    // Grey alone would not do: pure red has a grey value of about 87 and would pass as dark.
    // Testing the red part too rules that out.
    QVERIFY(qGray(onLine) < 100 && qRed(onLine) < 100);
    QVERIFY(qGray(page.pixel(2340 / 15, 3540 / 15)) > 150); // the diagram's centre is empty
}

void FilesCommandsTest::printFailureIsSilent()
{
    WindowFixture f;
    // Set before Print is chosen, so that the only job tried fails. The user gets no message, no
    // job is recorded, and the window stays as it was.
    f.services.setPrintingFails(true);
    f.choose("mnuPrint");
    QVERIFY(f.services.printJobs().isEmpty());
    QVERIFY(f.services.messages().isEmpty());
    QCOMPARE(f.texts(), StartTexts);
    QVERIFY(!f.window.hasEnded());
}

MAST_TEST_MAIN(FilesCommandsTest)
#include "tst_files_commands.moc"
