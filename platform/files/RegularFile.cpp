#include "RegularFile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

RegularFileRead failed(RegularFileRead::Status status, const QString& reason)
{
    RegularFileRead read;
    read.status = status;
    read.reason = reason;
    return read;
}

RegularFileRead unreadable(int error) { return failed(RegularFileRead::Status::Unreadable, qt_error_string(error)); }

// Why a file of this type is not read, or an empty text for a regular file.
QString notRegularReason(const struct stat& info)
{
    if (S_ISREG(info.st_mode))
        return {};
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("It is a folder.");
    return QStringLiteral("It is not a regular file.");
}

// Reads up to `limit` bytes; false, with errno set, when a read fails.
bool readUpTo(int fd, qsizetype limit, QByteArray* bytes)
{
    bytes->resize(limit);
    qsizetype got = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd, bytes->data() + got, static_cast<size_t>(limit - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += n;
    }
    bytes->resize(got);
    return true;
}

} // namespace

RegularFileRead readRegularFile(const QString& path, qsizetype limit)
{
    const QByteArray name = QFile::encodeName(path);
    // The type is checked before opening, since opening some devices acts on
    // them, and again on the opened descriptor, since the name may have been
    // replaced in between; opening without blocking means a pipe swapped in
    // cannot hold the program up either.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return unreadable(errno);
    if (const QString why = notRegularReason(info); !why.isEmpty())
        return failed(RegularFileRead::Status::NotRegularFile, why);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return unreadable(errno);
    QByteArray bytes;
    bool readable = ::fstat(fd, &info) == 0;
    QString why = readable ? notRegularReason(info) : QString();
    // One byte beyond the limit tells whether the file goes on past it.
    if (readable && why.isEmpty())
        readable = readUpTo(fd, limit + 1, &bytes);
    const int error = errno;
    ::close(fd);
    if (!readable)
        return unreadable(error);
    if (!why.isEmpty())
        return failed(RegularFileRead::Status::NotRegularFile, why);
    RegularFileRead read;
    read.status = RegularFileRead::Status::Read;
    read.beyondLimit = bytes.size() > limit;
    if (read.beyondLimit)
        bytes.truncate(limit);
    read.bytes = std::move(bytes);
    return read;
}

} // namespace platform
