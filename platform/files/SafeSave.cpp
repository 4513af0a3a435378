#include "SafeSave.h"

#include <QFileInfo>

namespace platform {

SaveFileFactory DefaultSaveFileFactory()
{
    return [](const QString& path) { return std::make_unique<QSaveFile>(path); };
}

bool SaveFileSafely(const QString& path, const QByteArray& bytes, QString* reason, const SaveFileFactory& factory)
{
    const std::unique_ptr<QSaveFile> file = factory(path);
    auto fail = [&](const QString& why) {
        if (reason)
            *reason = why;
        file->cancelWriting();
        return false;
    };
    if (QFileInfo(path).isDir())
        return fail(QStringLiteral("It is a folder."));
    if (!file->open(QIODevice::WriteOnly))
        return fail(file->errorString());
    if (file->write(bytes) != bytes.size())
        return fail(file->errorString());
    if (!file->commit()) {
        if (reason)
            *reason = file->errorString();
        return false;
    }
    return true;
}

} // namespace platform
