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

QByteArray csvField(const QString& text)
{
    QByteArray field = text.toUtf8();
    if (field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r'))
        field = '"' + field.replace("\"", "\"\"") + '"';
    return field;
}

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
        : device_(device), painter_(painter), pageCount_(pageCount)
    {
        mm_ = device.logicalDpiY() / 25.4;
        const double margin = 12 * mm_;
        page_ = QRectF(margin, margin, device.width() - 2 * margin, device.height() - 2 * margin);
        body_ = QFont(QStringLiteral("Liberation Sans"), 9);
        bold_ = body_;
        bold_.setBold(true);
        title_ = QFont(QStringLiteral("Liberation Sans"), 14, QFont::Bold);
        y_ = page_.top();
    }

    int pages() const { return pageNumber_; }
    double mm() const { return mm_; }
    double width() const { return page_.width(); }

    void title(const QString& text)
    {
        const QFontMetricsF m(title_, &device_);
        drawText(title_, QRectF(page_.left(), y_, page_.width(), m.height()), Qt::AlignLeft, text);
        y_ += m.height() + 4 * mm_;
    }

    void heading(const QString& text)
    {
        const QFontMetricsF m(bold_, &device_);
        room(m.height() * 3); // a heading does not stay alone at the foot of a page
        y_ += 2 * mm_;
        drawText(bold_, QRectF(page_.left(), y_, page_.width(), m.height()), Qt::AlignLeft, text);
        y_ += m.height() + 1.5 * mm_;
    }

    void fields(const Report::Fields& fields)
    {
        const QFontMetricsF m(body_, &device_);
        double labelWidth = 0;
        for (const auto& [label, value] : fields)
            labelWidth = std::max(labelWidth, m.horizontalAdvance(label));
        labelWidth += 4 * mm_;
        for (const auto& [label, value] : fields) {
            room(m.height());
            drawText(body_, QRectF(page_.left(), y_, labelWidth, m.height()), Qt::AlignLeft, label);
            drawText(body_, QRectF(page_.left() + labelWidth, y_, page_.width() - labelWidth, m.height()), Qt::AlignLeft,
                  value);
            y_ += m.height() * 1.2;
        }
        y_ += 2 * mm_;
    }

    void drawing(double heightMm, const Report::DrawingPainter& paint)
    {
        const double height = std::min(heightMm * mm_, page_.height() - footer());
        room(height);
        if (painter_ && paint) {
            painter_->save();
            paint(*painter_, QRectF(page_.left(), y_, page_.width(), height));
            painter_->restore();
        }
        y_ += height + 3 * mm_;
    }

    void table(const QStringList& header, const QList<QStringList>& rows)
    {
        QFont font = body_;
        QList<double> widths = columnWidths(font, header, rows);
        // A table wider than the page is set in a smaller type.
        while (sum(widths) > page_.width() && font.pointSizeF() > 5) {
            font.setPointSizeF(font.pointSizeF() - 0.5);
            widths = columnWidths(font, header, rows);
        }
        const double spare = std::max(0.0, page_.width() - sum(widths));
        for (double& w : widths)
            w += spare / widths.size();
        QFont headFont = font;
        headFont.setBold(true);
        const QFontMetricsF m(font, &device_);
        const double rowHeight = m.height() * 1.35;
        double headHeight = 0;
        const QFontMetricsF hm(headFont, &device_);
        for (qsizetype c = 0; c < header.size(); ++c) {
            const QRectF r = hm.boundingRect(QRectF(0, 0, widths[c] - 2 * pad(), 1e9), Qt::TextWordWrap, header[c]);
            headHeight = std::max(headHeight, r.height() + 2 * pad());
        }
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
        room(headHeight + rowHeight);
        drawHeader();
        for (const QStringList& row : rows) {
            if (room(rowHeight))
                drawHeader();
            double x = page_.left();
            for (qsizetype c = 0; c < row.size() && c < widths.size(); ++c) {
                const int align = looksNumeric(row[c]) ? Qt::AlignRight : Qt::AlignLeft;
                drawText(font, QRectF(x + pad(), y_, widths[c] - 2 * pad(), rowHeight), align | Qt::AlignVCenter, row[c]);
                x += widths[c];
            }
            y_ += rowHeight;
        }
        line(y_);
        y_ += 3 * mm_;
    }

    void finish() { pageFooter(); }

private:
    double pad() const { return 1 * mm_; }
    double footer() const { return 8 * mm_; }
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
            for (qsizetype c = 0; c < row.size() && c < widths.size(); ++c)
                widths[c] = std::max(widths[c], m.horizontalAdvance(row[c]) + 2 * pad());
        }
        return widths;
    }

    // Starts a new page unless `height` fits below y; true when it did.
    bool room(double height)
    {
        if (y_ + height <= page_.bottom() - footer())
            return false;
        pageFooter();
        if (painter_)
            device_.newPage();
        ++pageNumber_;
        y_ = page_.top();
        return true;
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
    int pageCount_;
    double mm_ = 1;
    QRectF page_;
    QFont body_, bold_, title_;
    double y_ = 0;
    int pageNumber_ = 1;
};

} // namespace

QByteArray csvBytes(const QStringList& header, const QList<QStringList>& rows)
{
    QByteArray bytes = csvLine(header);
    for (const QStringList& row : rows)
        bytes += '\n' + csvLine(row);
    return bytes + '\n';
}

Report::Report(QString title) : title_(std::move(title)) {}

void Report::addHeading(const QString& text) { blocks_.push_back({Block::Kind::Heading, text, {}, 0, {}, {}, {}}); }

void Report::addFields(const Fields& fields) { blocks_.push_back({Block::Kind::Fields, {}, fields, 0, {}, {}, {}}); }

void Report::addDrawing(double heightMm, DrawingPainter paint)
{
    blocks_.push_back({Block::Kind::Drawing, {}, {}, heightMm, std::move(paint), {}, {}});
}

void Report::addTable(const QStringList& header, const QList<QStringList>& rows)
{
    blocks_.push_back({Block::Kind::Table, {}, {}, 0, {}, header, rows});
}

int Report::paint(QPagedPaintDevice& device) const
{
    auto layOut = [this](Pager& pager) {
        pager.title(title_);
        for (const Block& block : blocks_) {
            switch (block.kind) {
            case Block::Kind::Heading: pager.heading(block.text); break;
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
    return painter.end() ? pager.pages() : 0;
}

QByteArray Report::pdfBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title_);
        writer.setCreator(title_);
        const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
        writer.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (paint(writer) == 0)
            return {};
    }
    return bytes;
}

} // namespace platform::report
