// Save with no file open, the save prompt of Exit and of closing the window,
// the end of the program, and saves that fail.
#include "WindowFixture.h"

#include "tests/support/Controls.h"
#include "tests/support/FailingSaveFile.h"
#include "platform/ui/ScrollBar.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace brastow;
using namespace brastow::test;
using testsupport::control;

namespace {

const QString Prompt = QStringLiteral("Do you want to save this file?");
// Each of the ten values differs from its start value (100 for 48, 200 for 10, 4 for 2), so a load
// that was not applied, or a save that put the start design in the file, shows up in a comparison.
const QByteArray Earlier = mastLines({"100", "90", "80", "200", "1", "1", "1", "2", "3", "4"});

} // namespace

// Each test builds its own WindowFixture and so starts from a fresh window and an empty list of
// messages. Answers to a prompt and to a file dialog are queued before the command that asks,
// because the command runs to its end inside choose() or close(). What was asked is read back from
// f.services afterwards.
class FilesCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void saveWithNoFileOpenShowsTheMessage();
    void failedSaveAsKeepsTheOpenFile();
    void saveAfterSaveAsShowsTheNoFileMessage();
    void closingWithCancelThenNo();
    void exitWithCancelKeepsRunning();
    void exitWithYesAndACancelledDialogEnds();
    void exitWithYesAfterSaveAsAsksForAPathAgain();
    void exitWithYesSavesTheOpenFile();
    void nothingRunsAfterTheEnd();
    void failedSaveKeepsTheEarlierFileAndTheProgram_data();
    void failedSaveKeepsTheEarlierFileAndTheProgram();
    void saveTargetWhoseFolderIsAFile();
    void saveAfterTheFileDisappeared_data();
    void saveAfterTheFileDisappeared();

private:
    // A scroll-bar step still recalculates.
    void expectWorking(WindowFixture& f);
    // The index counts all messages shown so far, from 0, and not the prompts alone.
    void expectPrompt(WindowFixture& f, qsizetype index);
};

// Moves the sail area by one step, so callers compare settings before it or read f.settings()
// afresh after it. A failed QVERIFY leaves this helper but not the test that called it: the
// failure is recorded and the caller runs on.
void FilesCommandsTest::expectWorking(WindowFixture& f)
{
    QVERIFY(!f.window.hasEnded());
    QVERIFY(f.window.isVisible());
    const QString before = f.text("txtMaxDia");
    // A step against the end of the bar would change nothing and look like a dead window. Values
    // below 500 therefore go up, as 123 to 124, and the others go down.
    auto* sail = control<platform::ScrollBar>(&f.window, "hsbSailArea");
    sail->triggerAction(sail->value() < 500 ? QAbstractSlider::SliderSingleStepAdd
                                            : QAbstractSlider::SliderSingleStepSub);
    QVERIFY(f.text("txtMaxDia") != before);
}

void FilesCommandsTest::expectPrompt(WindowFixture& f, qsizetype index)
{
    // at() must not be called past the end of the list, so the size is checked first and a prompt
    // that did not appear becomes a plain test failure.
    QVERIFY(f.services.messages().size() > index);
    const auto& message = f.services.messages().at(index);
    QCOMPARE(message.text, Prompt);
    QCOMPARE(message.title, QStringLiteral("Save file prompt."));
    QCOMPARE(message.style, platform::MessageStyle::YesNoCancelQuestion);
}

void FilesCommandsTest::saveWithNoFileOpenShowsTheMessage()
{
    WindowFixture f;
    f.choose("mnuSave");
    QCOMPARE(f.services.messages().size(), 1);
    const auto& message = f.services.messages().constFirst();
    QCOMPARE(message.text, QStringLiteral("Cannot save as no file open."));
    QCOMPARE(message.title, QStringLiteral("Save File Error."));
    QCOMPARE(message.style, platform::MessageStyle::OkExclamation);
    // The refused Save must not leave a file behind under some default name.
    QVERIFY(QDir(f.dir.path()).isEmpty());
}

// Save As writes the design but does not make its target the open file. A Save after it is
// answered as if nothing had been opened, and the target keeps what Save As wrote.
void FilesCommandsTest::saveAfterSaveAsShowsTheNoFileMessage()
{
    WindowFixture f;
    const QString target = f.path(QStringLiteral("saved.mst"));
    f.saveAs(target);
    control<platform::ScrollBar>(&f.window, "hsbSailArea")->setValue(300);
    f.choose("mnuSave");
    QCOMPARE(f.services.messages().size(), 1);
    QCOMPARE(f.services.messages().constFirst().text, QStringLiteral("Cannot save as no file open."));
    QCOMPARE(WindowFixture::read(target), mastFileBytes(StartSettings));
}

void FilesCommandsTest::closingWithCancelThenNo()
{
    WindowFixture f;
    // The spy must be connected before the first close, so that an end signalled too early, on
    // Cancel, is counted as well.
    QSignalSpy ended(&f.window, &MastsWindow::programEnded);
    f.services.queueAnswer(platform::MessageResult::Cancel);
    // close() returns false when the window refuses the close event, which is how Cancel keeps it
    // open.
    QVERIFY(!f.window.close());
    expectPrompt(f, 0);
    QCOMPARE(f.document().CancelExit(), std::int16_t(-1));
    QCOMPARE(ended.count(), 0);
    // Compared before expectWorking, which changes the sail area.
    QCOMPARE(f.settings(), StartSettings);
    expectWorking(f);

    f.services.queueAnswer(platform::MessageResult::No);
    QVERIFY(f.window.close());
    // Message 0 is the prompt that was cancelled. The second close has to ask again and not
    // remember the first answer.
    expectPrompt(f, 1);
    QVERIFY(f.window.hasEnded());
    QVERIFY(!f.window.isVisible());
    // The spy has run across both closes, so a count of 1 says that the refused one signalled
    // nothing and the accepted one signalled once.
    QCOMPARE(ended.count(), 1);
    QVERIFY(QDir(f.dir.path()).isEmpty());
    QVERIFY(f.services.saveDialogs().isEmpty());
}

// The menu command must honour Cancel just as closing the window does, with the same prompt and
// the same CancelExit value.
void FilesCommandsTest::exitWithCancelKeepsRunning()
{
    WindowFixture f;
    f.services.queueAnswer(platform::MessageResult::Cancel);
    f.choose("mnuExit");
    expectPrompt(f, 0);
    QCOMPARE(f.document().CancelExit(), std::int16_t(-1));
    expectWorking(f);
}

// With no file open, Yes leads to the Save As dialog. Cancelling that dialog gives up the save but
// not the exit: the program ends and nothing is written.
void FilesCommandsTest::exitWithYesAndACancelledDialogEnds()
{
    WindowFixture f;
    QSignalSpy ended(&f.window, &MastsWindow::programEnded);
    f.services.queueAnswer(platform::MessageResult::Yes);
    // Answers the save dialog that follows the Yes, not the prompt itself.
    f.services.queueCancel();
    f.choose("mnuExit");
    // One prompt only: the window closes without asking again.
    QCOMPARE(f.services.messages().size(), 1);
    QCOMPARE(f.services.saveDialogs().size(), 1);
    QVERIFY(f.window.hasEnded());
    QVERIFY(!f.window.isVisible());
    QCOMPARE(ended.count(), 1);
    QVERIFY(QDir(f.dir.path()).isEmpty());
}

void FilesCommandsTest::exitWithYesAfterSaveAsAsksForAPathAgain()
{
    WindowFixture f;
    const QString first = f.path(QStringLiteral("first.mst"));
    f.saveAs(first);
    control<platform::ScrollBar>(&f.window, "vsbMastLength")->setValue(200);
    const QString second = f.path(QStringLiteral("second.mst"));
    f.services.queueAnswer(platform::MessageResult::Yes);
    f.services.queueSave(second);
    f.choose("mnuExit");
    // One dialog belongs to saveAs above and one to Exit, which does not reuse the first path.
    QCOMPARE(f.services.saveDialogs().size(), 2);
    QCOMPARE(WindowFixture::read(first), mastFileBytes(StartSettings));
    QCOMPARE(WindowFixture::read(second), mastLines({"200", "0", "0", "10", "0", "0", "0", "1", "1", "2"}));
    QVERIFY(f.window.hasEnded());
}

void FilesCommandsTest::exitWithYesSavesTheOpenFile()
{
    WindowFixture f;
    const QString file = f.write(QStringLiteral("open.mst"), Earlier);
    f.open(file);
    control<platform::ScrollBar>(&f.window, "hsbSailArea")->setValue(444);
    f.services.queueAnswer(platform::MessageResult::Yes);
    f.choose("mnuExit");
    // An open file is written in place, without a dialog.
    QVERIFY(f.services.saveDialogs().isEmpty());
    QCOMPARE(WindowFixture::read(file), mastLines({"100", "90", "80", "444", "1", "1", "1", "2", "3", "4"}));
    QVERIFY(f.window.hasEnded());
}

void FilesCommandsTest::nothingRunsAfterTheEnd()
{
    WindowFixture f;
    f.services.queueAnswer(platform::MessageResult::No);
    f.choose("mnuExit");
    QVERIFY(f.window.hasEnded());
    const QString before = f.allTexts();
    // The bar itself still takes the value. What must not happen is a recalculation, so the texts
    // are compared with those from before.
    control<platform::ScrollBar>(&f.window, "hsbSailArea")->setValue(300);
    QCOMPARE(f.allTexts(), before);
    // Neither a menu command nor closing again asks anything (a question would fail the test).
    for (const char* item : {"mnuOpen", "mnuSave", "mnuSaveAs", "mnuPrintSetup", "mnuPrint", "mnuExit"})
        f.choose(item);
    // The end has hidden the window. It is shown again so that the close below is that of a
    // visible window.
    f.window.show();
    QVERIFY(f.window.close());
    // The one message is the prompt that Exit showed at the start.
    QCOMPARE(f.services.messages().size(), 1);
}

// Each row reaches the save by another way, either into the open file or through the save dialog.
// The same checks then hold for all six.
void FilesCommandsTest::failedSaveKeepsTheEarlierFileAndTheProgram_data()
{
    QTest::addColumn<QString>("command"); // "save", "exit" or "close"
    QTest::addColumn<bool>("fileOpen");   // false: the save goes through Save As
    QTest::newRow("Save") << "save" << true;
    QTest::newRow("Save As") << "saveAs" << false;
    QTest::newRow("Exit, open file") << "exit" << true;
    QTest::newRow("Exit, Save As") << "exit" << false;
    QTest::newRow("closing, open file") << "close" << true;
    QTest::newRow("closing, Save As") << "close" << false;
}

void FilesCommandsTest::failedSaveKeepsTheEarlierFileAndTheProgram()
{
    WindowFixture f;
    QFETCH(QString, command);
    QFETCH(bool, fileOpen);
    // Written in every row. Without an open file it is the target picked in the dialog, so there
    // too an existing file is at stake.
    const QString file = f.write(QStringLiteral("earlier.mst"), Earlier);
    if (fileOpen)
        f.open(file);
    control<platform::ScrollBar>(&f.window, "hsbSailArea")->setValue(123);

    // Counted after the opening and before the save, so a descriptor that the failed save left
    // open makes the later count differ.
    const int filesBefore = openFileCount();
    f.window.setSaveFileFactory(testsupport::failingAfter(5));
    // Save and Save As ask no question. A Yes queued for them would be left over and could answer
    // the Exit at the end of the test.
    if (command != QLatin1String("save") && command != QLatin1String("saveAs"))
        f.services.queueAnswer(platform::MessageResult::Yes);
    if (!fileOpen)
        f.services.queueSave(file);
    if (command == QLatin1String("save"))
        f.choose("mnuSave");
    else if (command == QLatin1String("saveAs"))
        f.choose("mnuSaveAs");
    else if (command == QLatin1String("exit"))
        f.choose("mnuExit");
    else
        QVERIFY(!f.window.close());

    QCOMPARE(WindowFixture::read(file), Earlier);
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot is
    // also found.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"earlier.mst"});
    QCOMPARE(openFileCount(), filesBefore);
    // Exit and closing show their prompt first, so the error is the last message and not the
    // first.
    const auto& message = f.services.messages().constLast();
    QCOMPARE(message.title, QStringLiteral("Save File Error."));
    QCOMPARE(message.style, platform::MessageStyle::OkExclamation);
    QCOMPARE(
        message.text,
        QStringLiteral("Cannot save the file \"%1\".\nNo space left on device").arg(QDir::toNativeSeparators(file)));
    // The caption and Save name the file the design is really in: the one
    // opened, or none after a Save As that failed.
    const QString startTitle = WindowFixture().window.windowTitle();
    QCOMPARE(f.window.windowTitle(), fileOpen ? QStringLiteral("earlier.mst") : startTitle);
    QCOMPARE(f.document().DocumentPath(), fileOpen ? file : QString());
    expectWorking(f);

    // The user can still save the design, elsewhere, and leave.
    f.window.setSaveFileFactory(platform::defaultSaveFileFactory());
    const QString elsewhere = f.path(QStringLiteral("elsewhere.mst"));
    f.saveAs(elsewhere);
    // The settings are read now and not taken from above, because expectWorking has moved the sail
    // area from 123 to 124.
    QCOMPARE(WindowFixture::read(elsewhere), mastFileBytes(f.settings()));
    // Exit asks even directly after a save that succeeded, so an answer is needed here.
    f.services.queueAnswer(platform::MessageResult::No);
    f.choose("mnuExit");
    QVERIFY(f.window.hasEnded());
}

// After a Save As that failed the design is still in the file it was opened
// from: the caption names it and Save writes it.
void FilesCommandsTest::failedSaveAsKeepsTheOpenFile()
{
    WindowFixture f;
    const QString file = f.write(QStringLiteral("earlier.mst"), Earlier);
    f.open(file);
    control<platform::ScrollBar>(&f.window, "hsbSailArea")->setValue(123);
    // A regular file stands where the path needs a folder, so creating plain/new.mst fails in the
    // system and needs no replaced save file factory.
    f.write(QStringLiteral("plain"), "not a folder");
    f.saveAs(f.path(QStringLiteral("plain/new.mst")));
    QCOMPARE(f.services.messages().size(), 1);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("earlier.mst"));
    QCOMPARE(f.document().DocumentPath(), file);
    f.choose("mnuSave");
    // Still the one message from the failed Save As: this Save went through silently.
    QCOMPARE(f.services.messages().size(), 1);
    QCOMPARE(WindowFixture::read(file), mastFileBytes(f.settings()));
}

void FilesCommandsTest::saveTargetWhoseFolderIsAFile()
{
    WindowFixture f;
    f.write(QStringLiteral("plain"), "not a folder");
    const QString target = f.path(QStringLiteral("plain/new.mst"));
    f.saveAs(target);
    QCOMPARE(f.services.messages().size(), 1);
    const auto& message = f.services.messages().constFirst();
    QCOMPARE(message.title, QStringLiteral("Save File Error."));
    QCOMPARE(message.style, platform::MessageStyle::OkExclamation);
    // The first line is compared exactly. The second is the system's own wording, so it only has
    // to be there.
    const QStringList lines = message.text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("Cannot save the file \"%1\".").arg(QDir::toNativeSeparators(target)));
    QVERIFY2(!lines[1].trimmed().isEmpty(), "the system's reason");
    // The design is in no file yet: the caption does not name one.
    QCOMPARE(f.window.windowTitle(), WindowFixture().window.windowTitle());
    QCOMPARE(f.document().DocumentPath(), QString());
    // The file that stood in the way must come out unchanged.
    QCOMPARE(WindowFixture::read(f.path(QStringLiteral("plain"))), QByteArray("not a folder"));
    expectWorking(f);
}

void FilesCommandsTest::saveAfterTheFileDisappeared_data()
{
    QTest::addColumn<bool>("folderToo");
    QTest::newRow("file removed") << false;
    QTest::newRow("folder removed") << true;
}

void FilesCommandsTest::saveAfterTheFileDisappeared()
{
    WindowFixture f;
    // The file opened earlier is gone by the time Save writes: a missing file
    // is written anew; a missing folder is reported and the window goes on.
    QFETCH(bool, folderToo);
    // A folder of its own can be removed without taking away the fixture's folder.
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("sub")));
    const QString path =
        f.write(QStringLiteral("sub/design.mst"), mastLines({"48", "0", "0", "10", "0", "0", "0", "1", "1", "2"}));
    f.open(path);
    control<platform::ScrollBar>(&f.window, "hsbSailArea")->setValue(11);
    QVERIFY(folderToo ? QDir(f.path(QStringLiteral("sub"))).removeRecursively() : QFile::remove(path));
    f.choose("mnuSave");
    if (!folderToo) {
        QVERIFY(f.services.messages().isEmpty());
        QCOMPARE(WindowFixture::read(path), mastLines({"48", "0", "0", "11", "0", "0", "0", "1", "1", "2"}));
        return;
    }
    QCOMPARE(f.services.messages().size(), 1);
    QCOMPARE(f.services.messages().constFirst().title, QStringLiteral("Save File Error."));
    // Save must not create the missing folder again.
    QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("sub"))));
    // The document keeps its path although nothing is there now.
    QCOMPARE(f.document().DocumentPath(), path);
    expectWorking(f);
}

// The class with Q_OBJECT is declared in a source file and not in a header, so its moc output has
// to be included here, after the class.
MAST_TEST_MAIN(FilesCommandsTest)
#include "tst_files_commands.moc"
