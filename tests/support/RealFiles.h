#pragma once

// Real file systems for tests of saving and opening: a child process whose
// files may only grow to a given size, a full tmpfs, and the special files a
// design's name may turn out to hold.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

struct ChildOutcome {
    bool exited = false; // ended by _exit, not by a signal
    int status = -1;
    QByteArray report; // what the child's work returned
};

// Runs `work` in a child process forked from the test, whose files may grow
// to at most `fileSizeLimit` bytes: SIGXFSZ is ignored, so a write past the
// limit fails with EFBIG as a write to a full disk fails, on the child's real
// file descriptors. The child's window, services and files are copies of the
// test's; what it shows comes back as the returned report.
inline ChildOutcome runWithFileSizeLimit(rlim_t fileSizeLimit, const std::function<QByteArray()>& work)
{
    ChildOutcome outcome;
    int fds[2];
    if (::pipe(fds) != 0)
        return outcome;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(3);
        const QByteArray report = work();
        // The limit does not apply to a pipe.
        qsizetype done = 0;
        while (done < report.size()) {
            const ssize_t n = ::write(fds[1], report.constData() + done, static_cast<size_t>(report.size() - done));
            if (n <= 0)
                ::_exit(4);
            done += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        outcome.report.append(buffer, n);
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    outcome.exited = WIFEXITED(status);
    outcome.status = outcome.exited ? WEXITSTATUS(status) : -1;
    return outcome;
}

// A tmpfs of a few pages mounted on a folder, filled until no byte more
// fits; unmounted again when it goes. Mounting needs the right to (root in
// most containers); `isMounted()` is false where it was refused.
class FullTmpfs {
public:
    explicit FullTmpfs(const QString& folder) : folder_(QFile::encodeName(folder))
    {
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=32k,mode=0700") == 0;
    }
    ~FullTmpfs()
    {
        if (mounted_)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    FullTmpfs(const FullTmpfs&) = delete;
    FullTmpfs& operator=(const FullTmpfs&) = delete;

    bool isMounted() const { return mounted_; }

    // Fills what room is left with a file of its own; true once a write
    // failed for want of space.
    bool fill()
    {
        QFile filler(QDir(QFile::decodeName(folder_)).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(512, 'f');
        for (int i = 0; i < 10000; ++i) {
            if (filler.write(block) != block.size())
                return true;
        }
        return false;
    }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

// A named pipe at `path`; false when it could not be made.
inline bool makeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

// A socket file at `path`, bound and then closed (the name stays).
inline bool makeSocketFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// A character device like /dev/null at `path`: needs root; false otherwise.
inline bool makeNullDevice(const QString& path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

} // namespace testsupport
