#pragma once

// One table for the saves that meet a full disk, in both programs: each save
// is tried against a file size limit in a child process, the same limit with
// SIGXFSZ left at its default as "ulimit -f" in a shell leaves it, then set
// as program start sets it (which keeps the process alive), and a full tmpfs.

#include "platform/files/FileSizeSignal.h"
#include "tests/support/RealFiles.h"

#include <QStringList>
#include <QTest>

#include <initializer_list>
#include <optional>

namespace testsupport {

struct FullDiskSave {
    const char* name;    // the row's name after the disk's
    const char* command; // what the test runs to save
    bool fileOpen;       // false: the save goes through the save dialog
};

// The columns "disk", "command" and "fileOpen" and a row "<disk>, <name>"
// for every save on every disk.
inline void addFullDiskRows(std::initializer_list<FullDiskSave> saves)
{
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("fileOpen");
    for (const char* disk : {"file size limit", "ulimit -f", "full tmpfs"}) {
        for (const FullDiskSave& save : saves)
            QTest::addRow("%s, %s", disk, save.name) << QString::fromLatin1(disk)
                                                    << QString::fromLatin1(save.command) << save.fileOpen;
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

} // namespace testsupport
