// Saves that meet a full disk, on real file descriptors: a child process
// that may not grow a file past a few bytes, and a full tmpfs where the test
// may mount one. Save, Save As and Exit's save keep the earlier file byte for
// byte, leave nothing beside it, tell the user why, and keep the program.
#include "tests/support/FullDisk.h"
#include "WindowFixture.h"
#include "tests/support/TestMain.h"

#include <QDir>

using namespace korvane;
using namespace korvane::test;

namespace {

const QByteArray Earlier = "40\r\n23\r\n6\r\n1\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n";

// Runs one command that saves to `path`, as the user reaches it.
void runCommand(WindowFixture& f, const QString& command, const QString& path)
{
    if (command == QLatin1String("Save")) {
        f.choose("mnuSave");
    } else if (command == QLatin1String("Save As")) {
        f.saveAs(path);
    } else {
        f.services.queueAnswer(platform::MessageResult::Yes);
        if (f.window.document().FileIsOpen() == 0)
            f.services.queueSave(path);
        f.choose("mnuExit");
    }
}

// What the user was shown, and whether the program went on.
QByteArray outcomeOf(WindowFixture& f)
{
    const QString last = f.services.messages().isEmpty() ? QString() : f.services.messages().constLast().text;
    return (last + QStringLiteral("|") + (f.window.hasEnded() ? QStringLiteral("ended") : QStringLiteral("running")))
        .toUtf8();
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
    const QString path = f.write("design.msc", Earlier);
    if (fileOpen)
        f.open(path);
    f.bar(Bar::hsbMastDiameter)->setValue(144);
    QVERIFY(fullDisk.fill());

    const testsupport::ChildOutcome child = fullDisk.run([&] {
        runCommand(f, command, path);
        return outcomeOf(f);
    });
    QVERIFY(child.exited);
    QCOMPARE(child.status, 0);
    QCOMPARE(QString::fromUtf8(child.report),
             QStringLiteral("Cannot save file \"%1\".\n%2|running").arg(path, fullDisk.reason()));
    QCOMPARE(WindowFixture::read(path), Earlier);
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             fullDisk.entriesAfter(QStringLiteral("design.msc")));
}

MAST_TEST_MAIN(FilesFullDiskTest)
#include "tst_files_full_disk.moc"
