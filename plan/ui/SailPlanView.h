#pragma once

#include "plan/sails/SailPlanDrawing.h"

#include <QWidget>

namespace mastplan {

// sailPlanView: the sails to scale beside the mast, each centre of effort
// and the plan's combined centre marked, as large as the widget holds, in
// the widget's palette.
class SailPlanView : public QWidget {
    Q_OBJECT
public:
    explicit SailPlanView(QWidget* parent = nullptr);

    void setDrawing(const sails::SailDrawing& drawing);
    const sails::SailDrawing& drawing() const { return drawing_; }

    QSize sizeHint() const override { return {320, 420}; }
    QSize minimumSizeHint() const override { return {160, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    sails::SailDrawing drawing_;
};

} // namespace mastplan
