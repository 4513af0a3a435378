#include "TemplatePreview.h"

#include <QEvent>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace korvane {
namespace {

constexpr double GapMm = 6;
// A page's footer draws nothing nearer its window than this, millimetres
// (its map's frame starts 6 mm below the window, less half a line width).
constexpr double FooterClearanceMm = 5.5;

} // namespace

TemplatePreview::TemplatePreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("templatePreview"));
    setMinimumSize(240, 240);
}

void TemplatePreview::setSheet(std::shared_ptr<const tmpl::TemplateSheet> sheet)
{
    sheet_ = std::move(sheet);
    drawnIsCurrent_ = false;
    update();
}

void TemplatePreview::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    if (drawn_.isNull() || drawn_.size() != size() * ratio || drawn_.devicePixelRatio() != ratio) {
        drawn_ = QPixmap(size() * ratio);
        drawn_.setDevicePixelRatio(ratio);
        marks_ = QPixmap();
        drawnIsCurrent_ = false;
    }
    if (!drawnIsCurrent_)
        draw();
    drawnIsCurrent_ = true;
    QPainter(this).drawPixmap(0, 0, drawn_);
}

void TemplatePreview::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        drawn_ = QPixmap();
        marks_ = QPixmap();
    }
    QWidget::changeEvent(event);
}

// A sheet on one page is drawn whole. A tiled sheet's pages keep their
// paper, crop marks and footers while the section changes within the same
// pages: only each page's window of the sheet is drawn again, and with it
// what paintPage draws over it there, so that every pixel is the one a
// page drawn whole has.
void TemplatePreview::draw()
{
    if (!sheet_ || !sheet_->plan().tiled()) {
        marks_ = QPixmap();
        QPainter painter(&drawn_);
        paintWhole(painter);
        return;
    }
    if (marks_.isNull() || !marksSheet_ || !sheet_->sameMarks(*marksSheet_)) {
        paintMarks();
        findPagePixels();
        drawn_ = marks_.copy();
    }
    if (pagesApart_) {
        paintSheetOnPages();
    } else {
        QPainter painter(&drawn_);
        paintWhole(painter);
    }
}

// Scales the painter from millimetres of the pages, laid out as they join
// with a gap around each, to fit the widget, centred.
void TemplatePreview::placePages(QPainter& painter) const
{
    const tmpl::TilePlan& plan = sheet_->plan();
    const QSizeF paper = plan.paper;
    const QSizeF all(plan.columns * paper.width() + (plan.columns + 1) * GapMm,
                     plan.rows * paper.height() + (plan.rows + 1) * GapMm);
    const double scale = std::min(width() / all.width(), height() / all.height());
    painter.translate((width() - all.width() * scale) / 2.0, (height() - all.height() * scale) / 2.0);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
}

// Moves the painter to the top left corner of page `index`.
void TemplatePreview::placePage(QPainter& painter, int index) const
{
    const tmpl::TilePlan& plan = sheet_->plan();
    const tmpl::TilePage& page = plan.pages.at(index);
    painter.translate(GapMm + page.column * (plan.paper.width() + GapMm),
                      GapMm + page.row * (plan.paper.height() + GapMm));
}

// The sheet is drawn once, at the scale it is shown, and each page shows its
// part of that image with its own marks: its texts are laid out once instead
// of once per page. Returns what draws the image, painter units sheet mm.
std::function<void(QPainter&)> TemplatePreview::sheetDrawer(const QPainter& placed) const
{
    const QSizeF sheetSize = sheet_->layout().size;
    const double pixelsPerMm = placed.transform().m11() * devicePixelRatioF();
    const QSize pixels(std::max(1, static_cast<int>(std::ceil(sheetSize.width() * pixelsPerMm))),
                       std::max(1, static_cast<int>(std::ceil(sheetSize.height() * pixelsPerMm))));
    QImage sheetImage(pixels, QImage::Format_ARGB32_Premultiplied);
    sheetImage.fill(Qt::transparent);
    {
        QPainter sheetPainter(&sheetImage);
        sheetPainter.scale(pixelsPerMm, pixelsPerMm);
        sheet_->paintSheet(sheetPainter);
    }
    const QRectF imageMm(0, 0, pixels.width() / pixelsPerMm, pixels.height() / pixelsPerMm);
    return [imageMm, sheetImage](QPainter& p) { p.drawImage(imageMm, sheetImage); };
}

void TemplatePreview::paintWhole(QPainter& painter) const
{
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    if (!sheet_)
        return;
    placePages(painter);
    const std::function<void(QPainter&)> drawSheet = sheetDrawer(painter);
    paintOnPaper(painter, [&](int index) { sheet_->paintPage(painter, index, drawSheet); });
}

// Each page's white paper, then what `paintPage` paints on it, clipped to it.
void TemplatePreview::paintOnPaper(QPainter& painter, const std::function<void(int)>& paintPage) const
{
    const QRectF sheetRect(QPointF(0, 0), sheet_->plan().paper);
    for (int index = 0; index < sheet_->pageCount(); ++index) {
        painter.save();
        placePage(painter, index);
        painter.fillRect(sheetRect, Qt::white);
        painter.setClipRect(sheetRect);
        paintPage(index);
        painter.restore();
    }
}

// The pages of a tiled sheet as paintWhole draws them, without the sheet.
void TemplatePreview::paintMarks()
{
    marks_ = QPixmap(drawn_.size());
    marks_.setDevicePixelRatio(drawn_.devicePixelRatio());
    marksSheet_ = sheet_;
    QPainter painter(&marks_);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    placePages(painter);
    paintOnPaper(painter, [&](int index) { sheet_->paintPageMarks(painter, index); });
}

// Which pixels each page's clip and its window of the sheet take, found by
// filling them through the clips that paintWhole sets. Pages shown so
// small that what one page draws may reach into a window other than its
// own, or its footer into its own window, are drawn whole instead.
void TemplatePreview::findPagePixels()
{
    const int pages = sheet_->pageCount();
    const qreal ratio = drawn_.devicePixelRatio();
    QImage clips(drawn_.size(), QImage::Format_ARGB32);
    clips.setDevicePixelRatio(ratio);
    clips.fill(Qt::transparent);
    // Device pixels of a rectangle in the painter's units, with a pixel
    // more all round for antialiased edges and hinted glyphs.
    const auto reach = [ratio](const QPainter& painter, const QRectF& rect) {
        const QRectF mapped = painter.transform().mapRect(rect);
        return QRectF(mapped.topLeft() * ratio, mapped.size() * ratio).toAlignedRect().adjusted(-1, -1, 1, 1);
    };
    QList<QRect> paperReach, footerReach;
    QList<QPoint> pageCentres, windowCentres;
    {
        QPainter painter(&clips);
        placePages(painter);
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QRectF sheetRect(QPointF(0, 0), sheet_->plan().paper);
        const QRectF everywhere(-1e5, -1e5, 2e5, 2e5);
        const auto centreOf = [&](const QRectF& rect) {
            return (painter.transform().map(rect.center()) * ratio).toPoint();
        };
        for (int index = 0; index < pages; ++index) {
            // Page n is red n + 1, and green where its window is.
            painter.save();
            placePage(painter, index);
            const QRectF window = sheet_->pageWindow(index);
            paperReach.append(reach(painter, sheetRect));
            footerReach.append(reach(painter,
                                     QRectF(window.left(), window.bottom() + FooterClearanceMm, window.width(),
                                            sheetRect.bottom() - window.bottom())));
            pageCentres.append(centreOf(sheetRect));
            windowCentres.append(centreOf(window));
            painter.setClipRect(sheetRect);
            painter.fillRect(everywhere, QColor(index + 1, 0, 0));
            painter.setClipRect(window, Qt::IntersectClip);
            painter.fillRect(everywhere, QColor(index + 1, 255, 0));
            painter.restore();
        }
    }
    // Each filled rectangle from the row and the column through its centre.
    const QRect image = clips.rect();
    const auto filled = [&clips, &image](QPoint centre, const std::function<bool(QRgb)>& holds) {
        if (!image.contains(centre) || !holds(clips.pixel(centre)))
            return QRect();
        int left = centre.x(), right = centre.x(), top = centre.y(), bottom = centre.y();
        while (left > 0 && holds(clips.pixel(left - 1, centre.y())))
            --left;
        while (right + 1 < image.width() && holds(clips.pixel(right + 1, centre.y())))
            ++right;
        while (top > 0 && holds(clips.pixel(centre.x(), top - 1)))
            --top;
        while (bottom + 1 < image.height() && holds(clips.pixel(centre.x(), bottom + 1)))
            ++bottom;
        return QRect(QPoint(left, top), QPoint(right, bottom));
    };
    pagePixels_.clear();
    pagesApart_ = true;
    for (int index = 0; index < pages; ++index) {
        const auto onPage = [index](QRgb pixel) { return qRed(pixel) == index + 1; };
        const auto inWindow = [index](QRgb pixel) { return qRed(pixel) == index + 1 && qGreen(pixel) == 255; };
        const PagePixels pixels{filled(pageCentres[index], onPage), filled(windowCentres[index], inWindow)};
        pagesApart_ = pagesApart_ && !pixels.window.isEmpty() && !footerReach[index].intersects(pixels.window);
        pagePixels_.append(pixels);
    }
    for (int index = 0; index < pages; ++index)
        for (int other = 0; other < pages; ++other)
            pagesApart_ = pagesApart_ && (other == index || !paperReach[other].intersects(pagePixels_[index].window));
}

// Each page's window of the sheet drawn anew on white, with everything
// paintPage draws after the sheet that reaches into the window; what that
// draws beyond the window is put back from the marks as they were.
void TemplatePreview::paintSheetOnPages()
{
    const qreal ratio = drawn_.devicePixelRatio();
    QPainter painter(&drawn_);
    const auto inDevicePixels = [&painter, ratio](const std::function<void()>& paint) {
        painter.save();
        painter.resetTransform();
        painter.setClipping(false);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        paint();
        painter.restore();
    };
    const auto logical = [ratio](const QRect& pixels) {
        return QRectF(pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio, pixels.height() / ratio);
    };
    placePages(painter);
    const std::function<void(QPainter&)> drawSheet = sheetDrawer(painter);
    const QRectF sheetRect(QPointF(0, 0), sheet_->plan().paper);
    for (int index = 0; index < sheet_->pageCount(); ++index) {
        const PagePixels& pixels = pagePixels_.at(index);
        inDevicePixels([&] { painter.fillRect(logical(pixels.window), Qt::white); });
        painter.save();
        placePage(painter, index);
        painter.setClipRect(sheetRect);
        sheet_->paintPageSheet(painter, index, drawSheet);
        sheet_->paintPageMarks(painter, index, tmpl::TemplateSheet::Marks::CropMarks);
        painter.restore();
        // The page's pixels around its window, as the marks have them.
        const QRect& page = pixels.page;
        const QRect& window = pixels.window;
        const QList<QRect> around{
            QRect(QPoint(page.left(), page.top()), QPoint(page.right(), window.top() - 1)),
            QRect(QPoint(page.left(), window.bottom() + 1), QPoint(page.right(), page.bottom())),
            QRect(QPoint(page.left(), window.top()), QPoint(window.left() - 1, window.bottom())),
            QRect(QPoint(window.right() + 1, window.top()), QPoint(page.right(), window.bottom())),
        };
        inDevicePixels([&] {
            for (const QRect& part : around)
                if (part.isValid())
                    painter.drawPixmap(logical(part), marks_, QRectF(part));
        });
    }
}

} // namespace korvane
