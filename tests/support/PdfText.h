#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace testsupport {

// The text of a PDF as poppler's pdftotext reads it, in its physical layout,
// so a table's row reads as one line. Fails the test when the PDF cannot be read.
inline QString pdfText(const QByteArray& pdf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("document.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
        QTest::qFail("cannot write the PDF to read it back", __FILE__, __LINE__);
        return {};
    }
    file.close();
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0) {
        QTest::qFail("pdftotext could not read the PDF", __FILE__, __LINE__);
        return {};
    }
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace testsupport
