#pragma once

// One table for the saves that meet a full disk, in both programs, and the
// check of each row: each save
// is tried against a file size limit in a child process, the same limit with
// SIGXFSZ left at its default as "ulimit -f" in a shell leaves it, then set
// as program start sets it (which keeps the process alive), and a full tmpfs.

#include "platform/files/FileSizeSignal.h"
#include "platform/ui/Services.h"
#include "tests/support/RealFiles.h"

#include <QDir>
#include <QStringList>
#include <QTest>

#include <functional>
#include <initializer_list>
#include <optional>

namespace testsupport {

struct FullDiskSave {
    const char* name;    // the row's name after the disk's
    const char* command; // what the test runs to save
    bool fileOpen;       // false: the save goes through the save dialog
};

// The saves of the File menu of both programs, and Exit's.
inline constexpr FullDiskSave MenuSaves[] = {
    {"Save", "Save", true},
    {"Save As", "Save As", false},
    {"Exit with a file open", "Exit", true},
    {"Exit through Save As", "Exit", false},
};

// The columns "disk", "command" and "fileOpen" and a row "<disk>, <name>"
// for every save of the menus and then every one of `more` on every disk.
inline void addFullDiskRows(std::initializer_list<FullDiskSave> more = {})
{
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("fileOpen");
    for (const char* disk : {"file size limit", "ulimit -f", "full tmpfs"}) {
        auto add = [disk](const FullDiskSave& save) {
            QTest::addRow("%s, %s", disk, save.name)
                << QString::fromLatin1(disk) << QString::fromLatin1(save.command) << save.fileOpen;
        };
        for (const FullDiskSave& save : MenuSaves)
            add(save);
        for (const FullDiskSave& save : more)
            add(save);
    }
}

// The disk of one row. A file size limit lets a file grow to 20 bytes in a
// child process that does the save; a full tmpfs is mounted on the test's
// folder and filled, and the save runs in the test itself.
class FullDisk {
public:
    explicit FullDisk(const QString& kind) : kind_(kind) {}

    bool isSizeLimit() const { return kind_ != QLatin1String("full tmpfs"); }

    // Mounts the tmpfs a row wants on `folder`; false where mounting is refused.
    bool mount(const QString& folder)
    {
        if (isSizeLimit())
            return true;
        tmpfs_.emplace(folder);
        return tmpfs_->isMounted();
    }

    // Fills the tmpfs; true once no byte more fits (and for a size limit).
    bool fill() { return isSizeLimit() || tmpfs_->fill(); }

    // Runs `save` on this disk: what it returns comes back as the report.
    ChildOutcome run(const std::function<QByteArray()>& save)
    {
        if (!isSizeLimit())
            return ChildOutcome{true, 0, save()};
        const bool shellDefault = kind_ == QLatin1String("ulimit -f");
        return runWithFileSizeLimit(20, [&] {
            if (shellDefault) {
                std::signal(SIGXFSZ, SIG_DFL);
                platform::ignoreFileSizeSignal(); // as both programs do at start
            }
            return save();
        });
    }

    // The system's words for why the write failed.
    QString reason() const
    {
        return isSizeLimit() ? QStringLiteral("File too large") : QStringLiteral("No space left on device");
    }

    // What the folder holds after a failed save of `file`: the earlier file
    // alone, with the tmpfs's filler where there is one.
    QStringList entriesAfter(const QString& file) const
    {
        QStringList entries{file};
        if (!isSizeLimit())
            entries << QStringLiteral("filler");
        return entries;
    }

private:
    QString kind_;
    std::optional<FullTmpfs> tmpfs_;
};

// What a program's full-disk rows save: the earlier file, which every failed
// save must keep, the first line of the message the user is then shown (%1
// the file's path, the system's reason on the next line), and a change to
// the design, so that the save has something new to write.
template <class Fixture>
struct FullDiskDesign {
    QString fileName;
    QByteArray earlier;
    QString failure;
    std::function<void(Fixture&)> change;
};

// One row of addFullDiskRows on a main window fixture of either program: the
// row's command ("Save", "Save As", "Exit" or "close", the last two answering
// Yes to the save question) runs on the row's disk and fails there; the user
// is told why, the window stays open, and the folder holds the earlier file
// alone, byte for byte.
template <class Fixture>
void checkFailedSaveKeepsEverything(const FullDiskDesign<Fixture>& design)
{
    QFETCH(QString, disk);
    QFETCH(QString, command);
    QFETCH(bool, fileOpen);
    Fixture f;
    f.window.show();
    FullDisk fullDisk(disk);
    if (!fullDisk.mount(f.dir.path()))
        QSKIP("no right to mount a tmpfs here");
    const QString path = f.write(design.fileName, design.earlier);
    if (fileOpen)
        f.open(path);
    design.change(f);
    QVERIFY(fullDisk.fill());

    const ChildOutcome child = fullDisk.run([&] {
        if (command == QLatin1String("Save")) {
            f.choose("mnuSave");
        } else if (command == QLatin1String("Save As")) {
            f.saveAs(path);
        } else {
            f.services.queueAnswer(platform::MessageResult::Yes);
            if (!fileOpen)
                f.services.queueSave(path);
            if (command == QLatin1String("Exit"))
                f.choose("mnuExit");
            else
                f.window.close();
        }
        const QString last = f.services.messages().isEmpty() ? QString() : f.services.messages().constLast().text;
        const bool running = !f.window.hasEnded() && f.window.isVisible();
        return (last + QLatin1Char('|') + (running ? QStringLiteral("running") : QStringLiteral("ended"))).toUtf8();
    });
    QVERIFY(child.exited);
    QCOMPARE(child.status, 0);
    QCOMPARE(QString::fromUtf8(child.report),
             design.failure.arg(path) + QLatin1Char('\n') + fullDisk.reason() + QStringLiteral("|running"));
    QCOMPARE(Fixture::read(path), design.earlier);
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             fullDisk.entriesAfter(design.fileName));
}

} // namespace testsupport
