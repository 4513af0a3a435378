/*
 * Renders a template into bytes in memory, as a PDF of its pages or an SVG of the whole sheet.
 * TemplateSheet does the drawing; the code here sets up the device and returns an empty array when
 * painting fails to start or the PDF's pages cannot be completed.
 */
#include "TemplateExport.h"

#include "TemplatePainter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace korvane::tmpl {
namespace {

constexpr int PdfResolution = 1200;
// Ten SVG pixels to the millimetre, so a sheet of whole millimetres has a
// whole number of pixels and its width attribute is exact.
constexpr int SvgResolution = 254;

} // namespace

QByteArray templatePdf(const TemplateSheet& sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The block destroys the writer before `bytes` is returned, while the buffer it writes to
        // still exists.
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfResolution);
        writer.setTitle(QStringLiteral("Section Template"));
        writer.setCreator(QStringLiteral("korvane"));
        if (!sheet.paintDocument(writer))
            return {};
    }
    return bytes;
}

QByteArray templateSvg(const TemplateSheet& sheet)
{
    const QSizeF mm = sheet.layout().size;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(SvgResolution);
    // A sheet of 210 by 297 mm becomes 2100 by 2970 pixels; the view box then makes the painter's
    // unit the millimetre that paintSheet draws in.
    generator.setSize(QSize(qRound(mm.width() * 10), qRound(mm.height() * 10)));
    generator.setViewBox(QRectF(QPointF(0, 0), mm));
    generator.setTitle(QStringLiteral("Section Template"));
    generator.setDescription(QStringLiteral("Full-size section template, 1 unit = 1 mm"));
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    sheet.paintSheet(painter);
    // The generator writes its document out when painting ends, so this must come before the
    // return.
    painter.end();
    return bytes;
}

} // namespace korvane::tmpl
