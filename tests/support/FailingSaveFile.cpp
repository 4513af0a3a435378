/*
 * Counts the bytes a save file has taken and turns the write that would pass the limit into a
 * partial write and an error.
 */
#include "FailingSaveFile.h"

#include <memory>
#include <utility>

namespace testsupport {

FailingSaveFile::FailingSaveFile(const QString& path, qint64 allowed, QString reason)
        : QSaveFile(path),
          allowed_(allowed),
          reason_(std::move(reason))
{
}

qint64 FailingSaveFile::writeData(const char* data, qint64 length)
{
    // With 20 allowed and 15 written, 5 more bytes fit exactly, while 10 store 5 and return -1.
    const qint64 room = allowed_ - written_;
    if (length > room) {
        if (room > 0)
            written_ += QSaveFile::writeData(data, room);
        setErrorString(reason_);
        return -1;
    }
    const qint64 done = QSaveFile::writeData(data, length);
    written_ += done;
    return done;
}

platform::SaveFileFactory failingAfter(qint64 bytes, const QString& reason)
{
    return [bytes, reason](const QString& path) { return std::make_unique<FailingSaveFile>(path, bytes, reason); };
}

} // namespace testsupport
