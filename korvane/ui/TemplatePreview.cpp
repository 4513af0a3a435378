#include "TemplatePreview.h"

#include <QPainter>

#include <algorithm>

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
    update();
}

void TemplatePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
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
    for (int index = 0; index < sheet_->pageCount(); ++index) {
        const tmpl::TilePage& page = plan.pages.at(index);
        painter.save();
        painter.translate(GapMm + page.column * (paper.width() + GapMm), GapMm + page.row * (paper.height() + GapMm));
        const QRectF sheetRect(QPointF(0, 0), paper);
        painter.fillRect(sheetRect, Qt::white);
        painter.setClipRect(sheetRect);
        sheet_->paintPage(painter, index);
        painter.restore();
    }
}

} // namespace korvane
