#pragma once

#include "platform/files/SafeSave.h"

#include <QSaveFile>
#include <QString>

namespace testsupport {

// A save file whose device takes `allowed` bytes and then fails with
// `reason`, as a full disk does.
class FailingSaveFile : public QSaveFile {
public:
    FailingSaveFile(const QString& path, qint64 allowed, QString reason = noSpaceLeft());

    static QString noSpaceLeft() { return QStringLiteral("No space left on device"); }

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    qint64 allowed_;
    qint64 written_ = 0;
    QString reason_;
};

// Save files that fail after `bytes` bytes, for saveFileSafely and the
// documents' Save.
platform::SaveFileFactory failingAfter(qint64 bytes, const QString& reason = FailingSaveFile::noSpaceLeft());

} // namespace testsupport
