#include "TemplatePreview.h"

#include <QEvent>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

constexpr double GapMm = 6;

} // namespace

TemplatePreview::TemplatePreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("templatePreview"));
    setMinimumSize(240, 240);
}

void TemplatePreview::setSheet(std::shared_ptr<const tmpl::TemplateSheet> sheet)
{
    sheet_ = std::move(sheet);
    drawn_ = QPixmap();
    update();
}

void TemplatePreview::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    if (drawn_.isNull() || drawn_.size() != size() * ratio || drawn_.devicePixelRatio() != ratio) {
        drawn_ = QPixmap(size() * ratio);
        drawn_.setDevicePixelRatio(ratio);
        QPainter painter(&drawn_);
        paintPages(painter);
    }
    QPainter(this).drawPixmap(0, 0, drawn_);
}

void TemplatePreview::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        drawn_ = QPixmap();
    QWidget::changeEvent(event);
}

void TemplatePreview::paintPages(QPainter& painter) const
{
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    if (!sheet_)
        return;
    const tmpl::TilePlan& plan = sheet_->plan();
    const QSizeF paper = plan.paper;
    const QSizeF all(plan.columns * paper.width() + (plan.columns + 1) * GapMm,
                     plan.rows * paper.height() + (plan.rows + 1) * GapMm);
    const double scale = std::min(width() / all.width(), height() / all.height());
    painter.translate((width() - all.width() * scale) / 2.0, (height() - all.height() * scale) / 2.0);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    // The sheet is drawn once, at the scale it is shown, and each page shows
    // its part of that image with its own marks: its texts are laid out once
    // instead of once per page.
    const QSizeF sheetSize = sheet_->layout().size;
    const double pixelsPerMm = scale * devicePixelRatioF();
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
    const auto drawSheet = [&](QPainter& p) { p.drawImage(imageMm, sheetImage); };
    for (int index = 0; index < sheet_->pageCount(); ++index) {
        const tmpl::TilePage& page = plan.pages.at(index);
        painter.save();
        painter.translate(GapMm + page.column * (paper.width() + GapMm), GapMm + page.row * (paper.height() + GapMm));
        const QRectF sheetRect(QPointF(0, 0), paper);
        painter.fillRect(sheetRect, Qt::white);
        painter.setClipRect(sheetRect);
        sheet_->paintPage(painter, index, drawSheet);
        painter.restore();
    }
}

} // namespace korvane
