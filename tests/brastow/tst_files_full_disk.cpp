// Saves that meet a full disk, on real file descriptors: a child process
// that may not grow a file past a few bytes, and a full tmpfs where the test
// may mount one. Save, Save As, Exit's save and the save of closing the
// window keep the earlier file byte for byte, leave nothing beside it, tell
// the user why, and keep the program open.
#include "WindowFixture.h"

#include "tests/support/Controls.h"
#include "tests/support/RealFiles.h"
#include "platform/ui/ScrollBar.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QTest>

#include <optional>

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
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("fileOpen"); // false: the save goes through the save dialog
    // "ulimit -f" leaves SIGXFSZ as a shell sets it, ending the process by default.
    for (const char* disk : {"file size limit", "ulimit -f", "full tmpfs"}) {
        QTest::addRow("%s, Save", disk) << disk << "Save" << true;
        QTest::addRow("%s, Save As", disk) << disk << "Save As" << false;
        QTest::addRow("%s, Exit with a file open", disk) << disk << "Exit" << true;
        QTest::addRow("%s, Exit through Save As", disk) << disk << "Exit" << false;
        QTest::addRow("%s, closing with a file open", disk) << disk << "close" << true;
        QTest::addRow("%s, closing through Save As", disk) << disk << "close" << false;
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
    const QString path = f.write(QStringLiteral("design.mst"), Earlier);
    if (fileOpen)
        f.open(path);
    control<platform::ScrollBar>(&f.win(), "hsbSailArea")->setValue(123);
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
    QCOMPARE(QString::fromUtf8(outcome), QStringLiteral("Cannot save the file \"%1\".\n%2|running").arg(path, reason));
    QCOMPARE(readBytes(path), Earlier);
    QStringList expected{"design.mst"};
    if (!limited)
        expected << "filler";
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), expected);
}

MAST_TEST_MAIN(FilesFullDiskTest)
#include "tst_files_full_disk.moc"
