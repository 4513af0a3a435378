#include "SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// What QSaveFile adds to a name for its temporary file: "." and six characters.
constexpr int kTemporarySuffixLength = 7;

struct Target {
    QString path; // the file to replace: the end of any symlinks
    bool exists = false;
    QString refusal; // why it must not be replaced, or empty
};

// Follows symlinks as QSaveFile does, to write through them, and says whether
// what they end at may be replaced: only a regular file, or nothing yet.
Target resolveTarget(const QString& path)
{
    Target target;
    target.path = path;
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink(); ++depth) {
        if (depth == 40) {
            target.refusal = qt_error_string(ELOOP);
            return target;
        }
        info.setFile(info.symLinkTarget());
    }
    target.path = info.filePath();
    struct stat status {};
    if (::lstat(QFile::encodeName(target.path).constData(), &status) != 0)
        return target; // missing, or unreachable: the save itself reports why
    target.exists = true;
    if (S_ISDIR(status.st_mode))
        target.refusal = QStringLiteral("It is a folder.");
    else if (!S_ISREG(status.st_mode))
        target.refusal = QStringLiteral("It is not a regular file.");
    return target;
}

long nameMax(const QString& folder)
{
    const long max = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return max > 0 ? max : NAME_MAX;
}

// A short name in `folder` that nothing has yet, for a save whose own name
// leaves no room for QSaveFile's temporary name.
QString freeShortName(const QString& folder)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name =
            QStringLiteral(".save-%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const QString path = QDir(folder).filePath(name);
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 && errno == ENOENT)
            return path;
    }
    return {};
}

// Writes every byte through `file`, opened unbuffered, so that a failure
// shows at the write that meets it with the system's reason. A short write
// is followed by another, which reports why the rest did not fit.
bool writeAll(QSaveFile& file, const QByteArray& bytes, QString* why)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            *why = file.errorString();
            return false;
        }
        done += n;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        *why = file.errorString();
        return false;
    }
    // Some file systems report a full disk or a lost connection only here.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        *why = qt_error_string(errno);
        return false;
    }
    return true;
}

// QSaveFile leaves some reasons unnamed ("Unknown error"); the system's
// error of the failed call names them.
QString openFailure(const QSaveFile& file, int error)
{
    const QString text = file.errorString();
    if (error != 0 && (text.isEmpty() || text == QLatin1String("Unknown error")))
        return qt_error_string(error);
    return text;
}

} // namespace

QString saveRefusal(const QString& path) { return resolveTarget(path).refusal; }

SaveFileFactory defaultSaveFileFactory()
{
    return [](const QString& path) { return std::make_unique<QSaveFile>(path); };
}

bool saveFileSafely(const QString& path, const QByteArray& bytes, QString* reason, const SaveFileFactory& factory)
{
    QString why;
    auto fail = [&](const QString& text) {
        if (reason)
            *reason = text.isEmpty() ? QStringLiteral("The file could not be written.") : text;
        return false;
    };
    const Target target = resolveTarget(path);
    if (!target.refusal.isEmpty())
        return fail(target.refusal);

    // QSaveFile names its temporary file after the document; where that name
    // would be too long, the content is first saved under a short name and
    // then renamed over the document, which is just as safe.
    const QFileInfo info(target.path);
    const QString folder = info.absolutePath();
    const bool roomForTemporary = QFile::encodeName(info.fileName()).size() + kTemporarySuffixLength <= nameMax(folder);
    const QString writtenPath = roomForTemporary ? target.path : freeShortName(folder);
    if (writtenPath.isEmpty())
        return fail(qt_error_string(EEXIST));

    const std::unique_ptr<QSaveFile> file = factory(writtenPath);
    errno = 0;
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(openFailure(*file, errno));
    if (!roomForTemporary && target.exists)
        file->setPermissions(QFile::permissions(target.path));
    if (!writeAll(*file, bytes, &why)) {
        file->cancelWriting();
        return fail(why);
    }
    if (!file->commit())
        return fail(file->errorString());
    if (!roomForTemporary
        && ::rename(QFile::encodeName(writtenPath).constData(), QFile::encodeName(target.path).constData()) != 0) {
        why = qt_error_string(errno);
        QFile::remove(writtenPath);
        return fail(why);
    }
    return true;
}

} // namespace platform
