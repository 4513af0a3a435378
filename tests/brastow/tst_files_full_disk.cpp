// Saves that meet a full disk, on real file descriptors: a child process
// that may not grow a file past a few bytes, and a full tmpfs where the test
// may mount one. Save, Save As, Exit's save and the save of closing the
// window keep the earlier file byte for byte, leave nothing beside it, tell
// the user why, and keep the program open.
#include "WindowFixture.h"

#include "tests/support/Controls.h"
#include "tests/support/FullDisk.h"
#include "platform/ui/ScrollBar.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QTest>

using namespace brastow;
using namespace brastow::test;
using testsupport::control;

namespace {

const QByteArray Earlier = mastLines({"100", "90", "80", "200", "1", "1", "1", "2", "3", "4"});

// Runs one command that saves to `path`, as the user reaches it.
void runCommand(WindowFixture& f, const QString& command, const QString& path)
{
    if (command == QLatin1String("Save")) {
        f.trigger("mnuSave");
        return;
    }
    if (command == QLatin1String("Save As")) {
        f.saveAs(path);
        return;
    }
    f.services.queueAnswer(platform::MessageResult::Yes);
    if (f.document().FileIsOpen() == 0)
        f.services.queueSave(path);
    if (command == QLatin1String("Exit"))
        f.trigger("mnuExit");
    else
        f.win().close();
}

// What the user was last shown, and whether the window stayed.
QByteArray outcomeOf(WindowFixture& f)
{
    const QString last = f.services.messages().isEmpty() ? QString() : f.services.messages().constLast().text;
    const bool running = !f.win().hasEnded() && f.win().isVisible();
    return (last + QStringLiteral("|") + (running ? QStringLiteral("running") : QStringLiteral("ended"))).toUtf8();
}

} // namespace

class FilesFullDiskTest : public QObject {
    Q_OBJECT
private slots:
    void failedSaveKeepsEverything_data();
    void failedSaveKeepsEverything();
};

void FilesFullDiskTest::failedSaveKeepsEverything_data()
{
    testsupport::addFullDiskRows({
        {"Save", "Save", true},
        {"Save As", "Save As", false},
        {"Exit with a file open", "Exit", true},
        {"Exit through Save As", "Exit", false},
        {"closing with a file open", "close", true},
        {"closing through Save As", "close", false},
    });
}

void FilesFullDiskTest::failedSaveKeepsEverything()
{
    QFETCH(QString, disk);
    QFETCH(QString, command);
    QFETCH(bool, fileOpen);
    WindowFixture f;
    testsupport::FullDisk fullDisk(disk);
    if (!fullDisk.mount(f.dir.path()))
        QSKIP("no right to mount a tmpfs here");
    const QString path = f.write(QStringLiteral("design.mst"), Earlier);
    if (fileOpen)
        f.open(path);
    control<platform::ScrollBar>(&f.win(), "hsbSailArea")->setValue(123);
    QVERIFY(fullDisk.fill());

    const testsupport::ChildOutcome child = fullDisk.run([&] {
        runCommand(f, command, path);
        return outcomeOf(f);
    });
    QVERIFY(child.exited);
    QCOMPARE(child.status, 0);
    QCOMPARE(QString::fromUtf8(child.report),
             QStringLiteral("Cannot save the file \"%1\".\n%2|running").arg(path, fullDisk.reason()));
    QCOMPARE(readBytes(path), Earlier);
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             fullDisk.entriesAfter(QStringLiteral("design.mst")));
}

MAST_TEST_MAIN(FilesFullDiskTest)
#include "tst_files_full_disk.moc"
