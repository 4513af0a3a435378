/*
 * Gathers a report as a list of blocks and lays them out on the pages of a paint device or into
 * PDF bytes; separate helpers turn a table into CSV text. Report only stores the blocks until
 * paint() walks them twice, each time with a new Pager: the first has no painter and counts the
 * pages, the second draws with that count in its footers. Within a Pager the blocks share one
 * vertical position, which each moves down, and a common check that starts a new page. Both walks
 * must make the same page breaks, so layout may not depend on whether a painter is present. The
 * title has to be laid out first and finish() called last.
 */
#include "Report.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace platform::report {

namespace {

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: a "b", c becomes "a ""b"", c". Searching the UTF-8 bytes is enough, since these ASCII
// characters never occur inside a multi-byte sequence.
QByteArray csvField(const QString& text)
{
    QByteArray field = text.toUtf8();
    if (field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r'))
        field = '"' + field.replace("\"", "\"\"") + '"';
    return field;
}

// Joins the fields without a line end; csvBytes adds that. An empty list gives an empty line.
QByteArray csvLine(const QStringList& fields)
{
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        line += csvField(fields[i]);
    }
    return line;
}

bool looksNumeric(const QString& text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

// Lays the blocks out page by page in device units. With `painter` null it
// only measures, so the page count is known before the first page is drawn.
class Pager {
public:
    Pager(QPagedPaintDevice& device, QPainter* painter, int pageCount)
            : device_(device),
              painter_(painter),
              pageCount_(pageCount)
    {
        // Device units in one millimetre: about 47.2 at 1200 units to the inch. Every distance
        // below is scaled by it, so the layout keeps its physical size at any resolution.
        mm_ = device.logicalDpiY() / 25.4;
        // The margin is taken from the device's own width and height, so any margin set on the
        // device comes on top of it.
        const double margin = 12 * mm_;
        page_ = QRectF(margin, margin, device.width() - 2 * margin, device.height() - 2 * margin);
        body_ = reportFont(9);
        bold_ = reportFont(9, true);
        title_ = reportFont(14, true);
        y_ = page_.top();
    }

    int pages() const { return pageNumber_; }
    double mm() const { return mm_; }
    double width() const { return page_.width(); }

    void title(const QString& text)
    {
        // Kept for the running header of the later pages.
        titleText_ = text;
        // Metrics are taken for the device, here and below, so that the measuring walk gets the
        // same sizes as the drawing one.
        const QFontMetricsF m(title_, &device_);
        drawText(title_, QRectF(page_.left(), y_, page_.width(), m.height()), Qt::AlignLeft, text);
        y_ += m.height() + 4 * mm_;
        // Until this is set, room() cannot tell an empty page from a used one.
        pageTop_ = y_;
    }

    // A heading is never the last thing on a page: `lead` is how much of the
    // block below it has to stand on the heading's page.
    void heading(const QString& text, double lead)
    {
        // Asks for no more than a page can offer. The gaps added below, 2 and 1.5 mm, are the 3.5
        // mm in headingHeight(); change them together.
        room(std::min(headingHeight() + lead, usableHeight()));
        const QFontMetricsF m(bold_, &device_);
        y_ += 2 * mm_;
        drawText(bold_, QRectF(page_.left(), y_, page_.width(), m.height()), Qt::AlignLeft, text);
        y_ += m.height() + 1.5 * mm_;
        afterHeading_ = true;
    }

    // A fields block goes on over pages only when it and its heading are
    // taller than a page; otherwise it comes whole below its heading. A
    // table needs its header and first row, a drawing all of itself.
    double leadOfFields(const Report::Fields& fields) const
    {
        // A block too tall to share one page with its heading asks for its first line only, and
        // for nothing when it has no fields.
        const double whole = fieldsHeight(fields.size());
        return keepsWhole(whole, true) ? whole : fieldsHeight(std::min<qsizetype>(fields.size(), 1));
    }
    double leadOfTable(const QStringList& header, const QList<QStringList>& rows) const
    {
        const TableLayout t = tableLayout(header, rows);
        return t.headHeight + (rows.isEmpty() ? 0 : t.rowHeight);
    }
    double leadOfDrawing(double heightMm) const { return drawingHeight(heightMm); }

    void fields(const Report::Fields& fields)
    {
        const QFontMetricsF m(body_, &device_);
        // The label column is as wide as the longest label of the whole block, so the values line
        // up even where the block goes on over a page.
        double labelWidth = 0;
        for (const auto& [label, value] : fields)
            labelWidth = std::max(labelWidth, m.horizontalAdvance(label));
        labelWidth += labelGap();
        // Below a heading the heading has made the room already.
        if (!afterHeading_ && keepsWhole(fieldsHeight(fields.size()), false))
            room(fieldsHeight(fields.size()));
        afterHeading_ = false;
        for (const auto& [label, value] : fields) {
            // Asks for the bare text height, not the wider line spacing, so a last line still fits
            // when only the gap below it would not.
            room(m.height());
            drawText(body_, QRectF(page_.left(), y_, labelWidth, m.height()), Qt::AlignLeft, label);
            drawText(body_, QRectF(page_.left() + labelWidth, y_, page_.width() - labelWidth, m.height()),
                     Qt::AlignLeft, value);
            y_ += fieldLine();
        }
        y_ += 2 * mm_;
    }

    void drawing(double heightMm, const Report::DrawingPainter& paint)
    {
        afterHeading_ = false;
        // May be less than was asked for, so the painting function has to fit its drawing to the
        // rectangle it is given.
        const double height = drawingHeight(heightMm);
        room(height);
        if (painter_ && paint) {
            // Saved and restored so that pens, fonts or transforms set by the painting function do
            // not reach the blocks after it.
            painter_->save();
            // Words in a drawing are body text, whatever was set before it.
            painter_->setFont(body_);
            painter_->setPen(Qt::black);
            paint(*painter_, QRectF(page_.left(), y_, page_.width(), height));
            painter_->restore();
        }
        y_ += height + 3 * mm_;
    }

    void table(const QStringList& header, const QList<QStringList>& rows)
    {
        afterHeading_ = false;
        const TableLayout t = tableLayout(header, rows);
        const QList<double>& widths = t.widths;
        const QFont& font = t.font;
        const QFont& headFont = t.headFont;
        const double rowHeight = t.rowHeight;
        const double headHeight = t.headHeight;
        auto drawHeader = [&] {
            double x = page_.left();
            for (qsizetype c = 0; c < header.size(); ++c) {
                drawText(headFont, QRectF(x + pad(), y_ + pad(), widths[c] - 2 * pad(), headHeight - 2 * pad()),
                         Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap, header[c]);
                x += widths[c];
            }
            y_ += headHeight;
            line(y_);
        };
        // Makes room for the header and one row together, so that a header does not stand alone at
        // the foot of a page.
        room(headHeight + rowHeight);
        drawHeader();
        for (const QStringList& row : rows) {
            // On a new page the header is drawn again before the row.
            if (room(rowHeight))
                drawHeader();
            double x = page_.left();
            // Cells beyond the header's columns are left out; a row that is too short leaves its
            // last columns blank.
            for (qsizetype c = 0; c < row.size() && c < widths.size(); ++c) {
                const int align = looksNumeric(row[c]) ? Qt::AlignRight : Qt::AlignLeft;
                drawText(font, QRectF(x + pad(), y_, widths[c] - 2 * pad(), rowHeight), align | Qt::AlignVCenter,
                         row[c]);
                x += widths[c];
            }
            y_ += rowHeight;
        }
        line(y_);
        y_ += 3 * mm_;
    }

    // room() puts a footer only on a page it leaves, so the last page gets its footer here.
    void finish() { pageFooter(); }

private:
    struct TableLayout {
        QFont font, headFont;
        QList<double> widths;
        double rowHeight = 0;
        double headHeight = 0;
    };

    // Settles type size, column widths and heights for the whole table, so that leadOfTable and
    // table() work from the same figures and every page of a table looks alike.
    TableLayout tableLayout(const QStringList& header, const QList<QStringList>& rows) const
    {
        TableLayout t;
        t.font = body_;
        t.widths = columnWidths(t.font, header, rows);
        // A table wider than the page is set in a smaller type.
        while (sum(t.widths) > page_.width() && t.font.pointSizeF() > 5) {
            // Goes down from 9 points in half-point steps and stops at 5 at the latest. The widths
            // are measured anew each time because they depend on the font.
            t.font.setPointSizeF(t.font.pointSizeF() - 0.5);
            t.widths = columnWidths(t.font, header, rows);
        }
        // Space left over is shared equally: columns of 126 mm in all on a 186 mm wide page leave
        // 60 mm, so each of three columns gains 20 mm.
        const double spare = std::max(0.0, page_.width() - sum(t.widths));
        for (double& w : t.widths)
            w += spare / t.widths.size();
        t.headFont = t.font;
        t.headFont.setBold(true);
        t.rowHeight = QFontMetricsF(t.font, &device_).height() * 1.35;
        const QFontMetricsF hm(t.headFont, &device_);
        for (qsizetype c = 0; c < header.size(); ++c) {
            // Measured only now, as the wrapping depends on the final widths. The box is
            // practically unlimited in height, so the result is the full height of the wrapped
            // title.
            const QRectF r = hm.boundingRect(QRectF(0, 0, t.widths[c] - 2 * pad(), 1e9), Qt::TextWordWrap, header[c]);
            t.headHeight = std::max(t.headHeight, r.height() + 2 * pad());
        }
        return t;
    }

    double pad() const { return 1 * mm_; }
    // Strip kept free at the foot of each page for the page number.
    double footer() const { return 8 * mm_; }
    // Labels end at least this far before their values: a few spaces of the body face.
    double labelGap() const { return 4 * mm_; }
    double fieldLine() const { return QFontMetricsF(body_, &device_).height() * 1.2; }
    double fieldsHeight(qsizetype lines) const { return static_cast<double>(lines) * fieldLine(); }
    double headingHeight() const { return QFontMetricsF(bold_, &device_).height() + 3.5 * mm_; }
    // A drawing is at most a page tall, its heading included.
    double drawingHeight(double heightMm) const { return std::min(heightMm * mm_, usableHeight() - headingHeight()); }
    // The 3 mm are the gaps runningHeader() puts above and below its line, 1 and 2 mm.
    double runningHeaderHeight() const { return QFontMetricsF(bold_, &device_).height() + 3 * mm_; }
    // The height a block has on a page after the first, below the running header.
    double usableHeight() const { return page_.height() - footer() - runningHeaderHeight(); }
    bool keepsWhole(double height, bool withHeading) const
    {
        return height + (withHeading ? headingHeight() : 0) <= usableHeight();
    }
    static double sum(const QList<double>& values)
    {
        double total = 0;
        for (double v : values)
            total += v;
        return total;
    }

    QList<double> columnWidths(const QFont& font, const QStringList& header, const QList<QStringList>& rows) const
    {
        const QFontMetricsF m(font, &device_);
        QFont headFont = font;
        headFont.setBold(true);
        const QFontMetricsF hm(headFont, &device_);
        QList<double> widths;
        for (const QString& title : header) {
            // A header may wrap at its blanks; its longest word sets the least width.
            double longest = 0;
            for (const QString& word : title.split(QLatin1Char(' ')))
                longest = std::max(longest, hm.horizontalAdvance(word));
            widths.append(longest + 2 * pad());
        }
        for (const QStringList& row : rows) {
            // Cells are drawn on one line without wrapping, so the widest one sets the least width
            // of its column.
            for (qsizetype c = 0; c < row.size() && c < widths.size(); ++c)
                widths[c] = std::max(widths[c], m.horizontalAdvance(row[c]) + 2 * pad());
        }
        return widths;
    }

    // Starts a new page unless `height` fits below y, or nothing but the
    // title stands on this page yet; true when it did.
    bool room(double height)
    {
        // On an A4 sheet with no device margin the limit lies at 285 - 8 = 277 mm: a 30 mm block
        // at 250 mm would end at 280 and moves on. The second test places a block too tall for any
        // page where it is, instead of leaving an empty page before it.
        if (y_ + height <= page_.bottom() - footer() || y_ <= pageTop_)
            return false;
        // The footer belongs to the page being left, so it is drawn before the device moves on.
        pageFooter();
        if (painter_)
            device_.newPage();
        // Counted with or without a painter; this is how the first walk learns the number of
        // pages.
        ++pageNumber_;
        y_ = page_.top();
        runningHeader();
        return true;
    }

    // Every page after the first names the report at its head.
    void runningHeader()
    {
        const QFontMetricsF m(bold_, &device_);
        drawText(bold_, QRectF(page_.left(), y_, page_.width(), m.height()), Qt::AlignLeft, titleText_);
        y_ += m.height() + 1 * mm_;
        line(y_);
        y_ += 2 * mm_;
        pageTop_ = y_;
    }

    void pageFooter()
    {
        const QFontMetricsF m(body_, &device_);
        drawText(body_, QRectF(page_.left(), page_.bottom() - m.height(), page_.width(), m.height()), Qt::AlignRight,
                 QStringLiteral("Page %1 of %2").arg(pageNumber_).arg(pageCount_));
    }

    void line(double y)
    {
        if (painter_) {
            painter_->setPen(QPen(Qt::black, 0.25 * mm_));
            painter_->drawLine(QPointF(page_.left(), y), QPointF(page_.right(), y));
        }
    }

    // Does nothing while measuring, so callers have to advance the position themselves, from font
    // metrics.
    void drawText(const QFont& font, const QRectF& box, int flags, const QString& text)
    {
        if (!painter_)
            return;
        painter_->setFont(font);
        painter_->setPen(Qt::black);
        painter_->drawText(box, flags, text);
    }

    QPagedPaintDevice& device_;
    QPainter* painter_;
    // 0 while measuring, when no footer is drawn.
    int pageCount_;
    double mm_ = 1;
    QRectF page_;
    QFont body_, bold_, title_;
    QString titleText_;
    // Where the next block starts, in device units from the top of the sheet.
    double y_ = 0;
    double pageTop_ = 0; // where the page's first block starts, below its title
    int pageNumber_ = 1;
    bool afterHeading_ = false; // the block being laid out comes right below a heading
};

} // namespace

// Sets each property explicitly rather than leaving it to defaults. The style hint guides the
// choice of another sans serif face where the named one is not installed.
QFont reportFont(double points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setStretch(QFont::Unstretched);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setWordSpacing(0);
    font.setCapitalization(QFont::MixedCase);
    font.setUnderline(false);
    font.setOverline(false);
    font.setStrikeOut(false);
    font.setFixedPitch(false);
    font.setKerning(true);
    // Every property counts as set, the ones left at their defaults too.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

// Ends each line, the last one too, with a single LF: header a, b and row 1, 2 give "a,b\n1,2\n".
// Rows are written as they are, neither cut nor filled up to the header's length.
QByteArray csvBytes(const QStringList& header, const QList<QStringList>& rows)
{
    QByteArray bytes = csvLine(header);
    for (const QStringList& row : rows)
        bytes += '\n' + csvLine(row);
    return bytes + '\n';
}

Report::Report(QString title) : title_(std::move(title)) {}

// The values follow the order of Block's members, as in the three functions below, so a change to
// that order has to be made in all four.
void Report::addHeading(const QString& text) { blocks_.push_back({Block::Kind::Heading, text, {}, 0, {}, {}, {}}); }

void Report::addFields(const Fields& fields) { blocks_.push_back({Block::Kind::Fields, {}, fields, 0, {}, {}, {}}); }

// The function is kept and called only when the report is painted, once for each paint(), so
// whatever it refers to must live until then.
void Report::addDrawing(double heightMm, DrawingPainter paint)
{
    blocks_.push_back({Block::Kind::Drawing, {}, {}, heightMm, std::move(paint), {}, {}});
}

void Report::addTable(const QStringList& header, const QList<QStringList>& rows)
{
    blocks_.push_back({Block::Kind::Table, {}, {}, 0, {}, header, rows});
}

// Returns the number of pages, or 0 when painting could not be started or ended. Even an empty
// report has one page, so 0 can only mean failure. Page size and margins must be set on the device
// beforehand, as each Pager reads them when it is created.
int Report::paint(QPagedPaintDevice& device) const
{
    // What of the block below a heading has to share the heading's page.
    auto leadOf = [](const Pager& pager, const Block& next) {
        switch (next.kind) {
        case Block::Kind::Fields: return pager.leadOfFields(next.fields);
        case Block::Kind::Drawing: return pager.leadOfDrawing(next.heightMm);
        case Block::Kind::Table: return pager.leadOfTable(next.header, next.rows);
        case Block::Kind::Heading: break;
        }
        return 0.0;
    };
    auto layOut = [this, &leadOf](Pager& pager) {
        pager.title(title_);
        for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
            const Block& block = *it;
            switch (block.kind) {
            case Block::Kind::Heading:
                // A heading that ends the report, or is followed by another heading, asks only for
                // its own height.
                pager.heading(block.text, it + 1 == blocks_.end() ? 0 : leadOf(pager, it[1]));
                break;
            case Block::Kind::Fields: pager.fields(block.fields); break;
            case Block::Kind::Drawing: pager.drawing(block.heightMm, block.paint); break;
            case Block::Kind::Table: pager.table(block.header, block.rows); break;
            }
        }
        pager.finish();
    };
    Pager measure(device, nullptr, 0);
    layOut(measure);
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    Pager pager(device, &painter, measure.pages());
    layOut(pager);
    // The painter is ended here rather than by its destructor, so that a failure to finish the
    // output shows in the result.
    return painter.end() ? pager.pages() : 0;
}

// Gives an empty array when painting fails. The inner block destroys the writer before the bytes
// are returned.
QByteArray Report::pdfBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title_);
        writer.setCreator(title_);
        // Letter paper for the US system of measures only; other locales, those with British
        // imperial measures included, get A4.
        const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
        writer.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
        // Without device margins its width and height are those of the whole sheet, and the
        // Pager's 12 mm are the only margin.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (paint(writer) == 0)
            return {};
    }
    return bytes;
}

} // namespace platform::report
