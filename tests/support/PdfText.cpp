/*
 * Reads a PDF back through poppler's command-line tools, for tests to compare. popplerOutput does
 * the shared work of storing the bytes in a temporary file, running a tool on it and collecting
 * its standard output; the public functions choose the tool and parse what it prints. A failing
 * tool fails the running test and yields empty bytes, so callers still return a result.
 */
#include "PdfText.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace testsupport {

namespace {

// What one of poppler's tools prints for the PDF; `arguments` come before
// the file's name, `trailing` after it.
QByteArray popplerOutput(const QString& tool, const QStringList& arguments, const QByteArray& pdf,
                         const QStringList& trailing = {})
{
    // Deletes the folder and the PDF on return, which is why the tool has to finish within this
    // function.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("document.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
        QTest::qFail("cannot write the PDF to read it back", __FILE__, __LINE__);
        return {};
    }
    // Flushes the buffered bytes to disk before another process opens the file.
    file.close();
    QProcess reader;
    reader.start(tool, arguments + QStringList{path} + trailing);
    // A tool that is not installed ends up here too, since waiting on a process that never started
    // returns false. The wait is limited to 30 seconds.
    if (!reader.waitForFinished(30000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        QTest::qFail(qPrintable(tool + QStringLiteral(" could not read the PDF")), __FILE__, __LINE__);
        return {};
    }
    return reader.readAllStandardOutput();
}

double number(const QXmlStreamAttributes& attributes, const char* name)
{
    // A missing or malformed attribute counts as 0.
    return attributes.value(QLatin1String(name)).toDouble();
}

} // namespace

QString pdfText(const QByteArray& pdf)
{
    // The trailing dash names standard output as the target; without it pdftotext would write a
    // text file beside the PDF.
    return QString::fromUtf8(
        popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout")}, pdf, {QStringLiteral("-")}));
}

QList<PdfWord> pdfWords(const QByteArray& pdf)
{
    QXmlStreamReader xml(
        popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox")}, pdf, {QStringLiteral("-")}));
    QList<PdfWord> words;
    // The page elements of this output carry no number, so pages are counted as they open, the
    // first being 1.
    int page = 0;
    QSizeF pageSize;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
            pageSize = QSizeF(number(xml.attributes(), "width"), number(xml.attributes(), "height"));
        } else if (xml.name() == QLatin1String("word")) {
            // Copied first, because readElementText below moves the reader on to the word's end
            // tag.
            const QXmlStreamAttributes a = xml.attributes();
            const QRectF box(QPointF(number(a, "xMin"), number(a, "yMin")),
                             QPointF(number(a, "xMax"), number(a, "yMax")));
            words.append({page, box, xml.readElementText(), pageSize});
        }
    }
    // A parse error also ends the loop above, so the words read up to it are still returned, with
    // the test marked as failed.
    if (xml.hasError())
        QTest::qFail(qPrintable(QStringLiteral("pdftotext -bbox: ") + xml.errorString()), __FILE__, __LINE__);
    return words;
}

QList<PdfRun> pdfRuns(const QByteArray& pdf)
{
    // Zoom 1 keeps positions in points, where the tool would otherwise enlarge them; images are
    // left out and messages silenced so that only XML arrives.
    QXmlStreamReader xml(popplerOutput(QStringLiteral("pdftohtml"),
                                       {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-q"),
                                        QStringLiteral("-stdout"), QStringLiteral("-zoom"), QStringLiteral("1")},
                                       pdf));
    QList<PdfRun> runs;
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            page = xml.attributes().value(QLatin1String("number")).toInt();
        } else if (xml.name() == QLatin1String("text")) {
            const QXmlStreamAttributes a = xml.attributes();
            PdfRun run{
                page, QRectF(number(a, "left"), number(a, "top"), number(a, "width"), number(a, "height")), {}, false};
            // The run's text, with <b> around it when its font is bold.
            while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("text"))
                   && !xml.atEnd()) {
                // One bold part marks the whole run: a plain A followed by a bold B gives the text
                // AB with bold true. Other tags are passed over, but their text is kept.
                if (xml.isStartElement() && xml.name() == QLatin1String("b"))
                    run.bold = true;
                else if (xml.isCharacters())
                    run.text += xml.text();
            }
            runs.append(run);
        }
    }
    if (xml.hasError())
        QTest::qFail(qPrintable(QStringLiteral("pdftohtml -xml: ") + xml.errorString()), __FILE__, __LINE__);
    return runs;
}

QStringList pdfFontNames(const QByteArray& pdf)
{
    const QList<QByteArray> lines = popplerOutput(QStringLiteral("pdffonts"), {}, pdf).split('\n');
    QStringList names;
    // A header line and a rule, then one font a line, its name first.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        // The output's final newline leaves an empty last piece, which is skipped here. The name
        // ends at the first space, so a subset prefix such as ABCDEF+ stays part of it.
        if (!line.isEmpty())
            names << QString::fromLatin1(line.left(line.indexOf(' ')));
    }
    return names;
}

QImage pdfPageImage(const QByteArray& pdf, int page, int dpi)
{
    const QString number = QString::number(page);
    // Giving the same number as first and last page makes the tool print a single image. Its size
    // follows dpi: at 144 a point is two pixels. Empty output gives a null image.
    return QImage::fromData(popplerOutput(QStringLiteral("pdftoppm"),
                                          {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
                                           QStringLiteral("-l"), number, QStringLiteral("-png")},
                                          pdf),
                            "PNG");
}

} // namespace testsupport
