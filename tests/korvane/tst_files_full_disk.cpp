// Saves that meet a full disk, on real file descriptors: a child process
// that may not grow a file past a few bytes, and a full tmpfs where the test
// may mount one. Save, Save As and Exit's save keep the earlier file byte for
// byte, leave nothing beside it, tell the user why, and keep the program.
#include "tests/support/RealFiles.h"
#include "WindowFixture.h"
#include "tests/support/TestMain.h"

#include <QDir>

#include <optional>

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
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("fileOpen"); // false: the save goes through the save dialog
    // "ulimit -f" leaves SIGXFSZ as a shell sets it, ending the process by default.
    for (const char* disk : {"file size limit", "ulimit -f", "full tmpfs"}) {
        QTest::addRow("%s, Save", disk) << disk << "Save" << true;
        QTest::addRow("%s, Save As", disk) << disk << "Save As" << false;
        QTest::addRow("%s, Exit with a file open", disk) << disk << "Exit" << true;
        QTest::addRow("%s, Exit through Save As", disk) << disk << "Exit" << false;
    }
}

void FilesFullDiskTest::failedSaveKeepsEverything()
{
    QFETCH(QString, disk);
    QFETCH(QString, command);
    QFETCH(bool, fileOpen);
    WindowFixture f;
    const bool limited = disk != QLatin1String("full tmpfs");
    std::optional<testsupport::FullTmpfs> tmpfs;
    if (!limited) {
        tmpfs.emplace(f.dir.path());
        if (!tmpfs->isMounted())
            QSKIP("no right to mount a tmpfs here");
    }
    const QString path = f.write("design.msc", Earlier);
    if (fileOpen)
        f.open(path);
    f.bar(Bar::hsbMastDiameter)->setValue(144);
    if (!limited)
        QVERIFY(tmpfs->fill());

    QByteArray outcome;
    if (limited) {
        const testsupport::ChildOutcome child = testsupport::runWithFileSizeLimit(20, [&] {
            if (disk == QLatin1String("ulimit -f"))
                std::signal(SIGXFSZ, SIG_DFL);
            runCommand(f, command, path);
            return outcomeOf(f);
        });
        QVERIFY(child.exited);
        QCOMPARE(child.status, 0);
        outcome = child.report;
    } else {
        runCommand(f, command, path);
        outcome = outcomeOf(f);
    }
    const QString reason = limited ? QStringLiteral("File too large") : QStringLiteral("No space left on device");
    QCOMPARE(QString::fromUtf8(outcome), QStringLiteral("Cannot save file \"%1\".\n%2|running").arg(path, reason));
    QCOMPARE(WindowFixture::read(path), Earlier);
    QStringList expected{"design.msc"};
    if (!limited)
        expected << "filler";
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), expected);
}

MAST_TEST_MAIN(FilesFullDiskTest)
#include "tst_files_full_disk.moc"
