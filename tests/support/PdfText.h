#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace testsupport {

// The text of a PDF as poppler's pdftotext reads it, in its physical layout,
// so a table's row reads as one line; pages end with a form feed. Fails the
// test when the PDF cannot be read.
QString pdfText(const QByteArray& pdf);

// One word as pdftotext -bbox places it: its page (from 1), the box of its
// glyphs in points from the page's top left, and the page's size.
struct PdfWord {
    int page = 0;
    QRectF box;
    QString text;
    QSizeF pageSize;
};
QList<PdfWord> pdfWords(const QByteArray& pdf);

// One run of text in one font, as pdftohtml -xml reads it: words closer
// than a few spaces join in one run.
struct PdfRun {
    int page = 0;
    QRectF box;
    QString text;
    bool bold = false;
};
QList<PdfRun> pdfRuns(const QByteArray& pdf);

// The names of the fonts the PDF uses, as pdffonts lists them.
QStringList pdfFontNames(const QByteArray& pdf);

// One page (from 1) as pdftoppm renders it at `dpi` dots per inch, to
// measure what is drawn on the paper.
QImage pdfPageImage(const QByteArray& pdf, int page, int dpi);

} // namespace testsupport
