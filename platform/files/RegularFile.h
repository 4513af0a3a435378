#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// How reading a small file of the user's ended.
struct RegularFileRead {
    enum class Status {
        Read,           // `bytes` holds the file's start
        Unreadable,     // the file could not be opened or read
        NotRegularFile, // a folder, a device, a pipe or a socket
    };
    Status status = Status::Unreadable;
    QByteArray bytes;         // at most the limit asked for
    bool beyondLimit = false; // the file goes on past the limit
    // The system's reason ("No such file or directory"), or why the file is
    // not read ("It is a folder.").
    QString reason;

    bool isRead() const { return status == Status::Read; }
};

// Opens `path` without blocking (a pipe or a device never holds the program
// up), reads only a regular file, at most `limit` bytes of it, and closes it
// again on every path.
RegularFileRead readRegularFile(const QString& path, qsizetype limit);

} // namespace platform
