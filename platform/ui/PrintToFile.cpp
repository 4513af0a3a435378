#include "PrintToFile.h"

#include "platform/files/SafeSave.h"

#include <QPrinter>

#include <cerrno>
#include <optional>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// An anonymous file in memory, closed when it goes.
class MemoryFile {
public:
    MemoryFile() : fd_(::memfd_create("print", MFD_CLOEXEC)) {}
    ~MemoryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    int fd() const { return fd_; }
    // The name under which any code can open it again.
    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(fd_); }

    // Everything written to it; nullopt (with errno set) when it cannot be read.
    std::optional<QByteArray> contents() const
    {
        struct stat status {};
        if (::fstat(fd_, &status) != 0)
            return std::nullopt;
        QByteArray bytes(static_cast<qsizetype>(status.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pread(fd_, bytes.data() + done, static_cast<size_t>(bytes.size() - done), done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return std::nullopt;
            done += n;
        }
        return bytes;
    }

private:
    int fd_;
};

// A file that grew to the file-size limit was cut there: its writes past the
// limit failed with EFBIG.
bool reachedSizeLimit(qsizetype size)
{
    rlimit limit{};
    return ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && static_cast<rlim_t>(size) >= limit.rlim_cur;
}

} // namespace

PrintResult printToFile(QPrinter& printer, const DocumentPainter& paint)
{
    const QString path = printer.outputFileName();
    PrintResult result{PrintOutcome::Failed, path, saveRefusal(path)};
    if (!result.reason.isEmpty())
        return result;

    // Qt's printer writes its file by name and keeps any failed write to
    // itself, so it writes into memory, and the safe save, which checks every
    // step, puts the document on the disk.
    const MemoryFile memory;
    if (memory.fd() < 0) {
        result.reason = qt_error_string(errno);
        return result;
    }
    printer.setOutputFileName(memory.path());
    const bool painted = paint(printer);
    printer.setOutputFileName(path);
    const std::optional<QByteArray> document = memory.contents();
    if (!document) {
        result.reason = qt_error_string(errno);
        return result;
    }
    if (reachedSizeLimit(document->size())) {
        result.reason = qt_error_string(EFBIG);
        return result;
    }
    if (!painted || document->isEmpty())
        return {PrintOutcome::Failed};
    if (!saveFileSafely(path, *document, &result.reason))
        return result;
    return {PrintOutcome::Printed, path};
}

} // namespace platform
