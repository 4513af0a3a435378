#pragma once

#include "korvane/template/TemplatePainter.h"

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

namespace korvane {

// Shows every page of a template, laid out as the pages join, each page
// painted as it prints, scaled to fit the widget.
class TemplatePreview : public QWidget {
    Q_OBJECT
public:
    explicit TemplatePreview(QWidget* parent = nullptr);

    void setSheet(std::shared_ptr<const tmpl::TemplateSheet> sheet);
    const tmpl::TemplateSheet* sheet() const { return sheet_.get(); }

    QSize sizeHint() const override { return {520, 560}; }

    // Paints every page whole, as the preview shows them, on a device of
    // the widget's size.
    void paintWhole(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where a tiled sheet's page shows on the widget, in device pixels: the
    // page's clip, and its window of the sheet within it.
    struct PagePixels {
        QRect page;
        QRect window;
    };

    void draw();
    void placePages(QPainter& painter) const;
    void placePage(QPainter& painter, int index) const;
    std::function<void(QPainter&)> sheetDrawer(const QPainter& placed) const;
    void paintOnPaper(QPainter& painter, const std::function<void(int)>& paintPage) const;
    void paintMarks();
    void findPagePixels();
    void paintSheetOnPages();

    std::shared_ptr<const tmpl::TemplateSheet> sheet_;
    // The pages as last drawn: repainting the unchanged sheet at the same
    // size draws this image instead of laying the sheet out once per page.
    QPixmap drawn_;
    bool drawnIsCurrent_ = false;
    // A tiled sheet's pages as drawn without the sheet on them: the paper,
    // crop marks and footers that a change of the section leaves as they
    // are, for the sheet whose marks they are.
    QPixmap marks_;
    std::shared_ptr<const tmpl::TemplateSheet> marksSheet_;
    QList<PagePixels> pagePixels_;
    bool pagesApart_ = true;
};

} // namespace korvane
