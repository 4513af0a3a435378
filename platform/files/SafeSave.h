#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

// Creates the file object a save writes through. Tests hand in one whose
// device fails part-way, to show that a failed save keeps the earlier file.
using SaveFileFactory = std::function<std::unique_ptr<QSaveFile>(const QString& path)>;

SaveFileFactory defaultSaveFileFactory();

// Why a save to `path` is refused before anything is opened or written: it
// names a folder, something that is not a regular file (a named pipe, a
// device, a socket), or a loop of symlinks. Empty when the save may go ahead.
QString saveRefusal(const QString& path);

// How a program words the message for a file that a save, an export or a
// print to a file could not write: the first line, with %1 standing for the
// file's path (the system's reason follows on the next line), and the title.
struct SaveFailureWords {
    const char* heading;
    const char* title;
};

// The first line of that message in brastow and in every plan window.
inline constexpr const char* CannotSaveTheFile = "Cannot save the file \"%1\".";

// Writes `bytes` to `path` through a temporary file beside it, which replaces
// the earlier file only once every byte has reached the disk; a failed save
// leaves the earlier file as it was and no temporary file behind. A symlink
// is written through; only a regular file, or none, is replaced ("It is not
// a regular file." otherwise); the earlier file's permissions are kept. Any
// name the folder can hold can be saved again. On failure `*reason` gets the
// system's explanation. A write past a file-size limit fails with EFBIG only
// where SIGXFSZ is ignored, as the programs set at start.
bool saveFileSafely(const QString& path, const QByteArray& bytes, QString* reason,
                    const SaveFileFactory& factory = defaultSaveFileFactory());

} // namespace platform
