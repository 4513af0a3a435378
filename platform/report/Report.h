#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace platform::report {

// Comma-separated text: the header line, then one line per row, each field as
// given, UTF-8 without a byte order mark, LF line ends and no blank line at
// the end. A field holding a comma, a quote or a line break is quoted.
QByteArray csvBytes(const QStringList& header, const QList<QStringList>& rows);

// The face every printed or exported document is set in: Liberation Sans at
// `points`, regular or bold. Every property of the font is set here, so none
// comes from the application's font (which the programs make bold for the
// windows' captions) when a painter resolves it.
QFont reportFont(double points, bool bold = false);

// A printed report: a title, then blocks that flow down the pages in the
// order they were added. Every page after the first is headed by the title
// and every page carries its number. A heading goes to the next page with
// the start of its block rather than stay alone at a page's foot; a block of
// fields that fits on a page is not split, and a table that does not fit
// goes on over further pages, each repeating its header. The title, headings
// and table headers are bold, the rest regular. Text stays text (a PDF text
// extractor reads it back) and everything is vector drawing.
class Report {
public:
    using Fields = QList<std::pair<QString, QString>>;
    using DrawingPainter = std::function<void(QPainter& painter, const QRectF& area)>;

    explicit Report(QString title);

    void addHeading(const QString& text);
    // Label and value pairs, one a line.
    void addFields(const Fields& fields);
    // A drawing `heightMm` tall across the text width; `paint` draws into the
    // given area, in the painter's device units.
    void addDrawing(double heightMm, DrawingPainter paint);
    void addTable(const QStringList& header, const QList<QStringList>& rows);

    // Paints the whole report on `device` (a QPdfWriter or a QPrinter), page
    // after page; returns the number of pages, 0 when painting failed.
    int paint(QPagedPaintDevice& device) const;

    // The report as the bytes of a PDF file, A4 portrait unless the locale
    // prints on Letter.
    QByteArray pdfBytes() const;

private:
    struct Block {
        enum class Kind { Heading, Fields, Drawing, Table } kind;
        QString text;
        Fields fields;
        double heightMm = 0;
        DrawingPainter paint;
        QStringList header;
        QList<QStringList> rows;
    };
    QString title_;
    std::vector<Block> blocks_;
};

} // namespace platform::report
