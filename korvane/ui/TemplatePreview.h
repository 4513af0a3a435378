#pragma once

#include "korvane/template/TemplatePainter.h"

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

private:
    std::shared_ptr<const tmpl::TemplateSheet> sheet_;
};

} // namespace korvane
