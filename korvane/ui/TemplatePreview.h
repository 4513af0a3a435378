#pragma once

#include "korvane/template/TemplatePainter.h"

#include <QPixmap>
#include <QWidget>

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintPages(QPainter& painter) const;

    std::shared_ptr<const tmpl::TemplateSheet> sheet_;
    // The pages as last drawn: repainting the unchanged sheet at the same
    // size draws this image instead of laying the sheet out once per page.
    QPixmap drawn_;
};

} // namespace korvane
