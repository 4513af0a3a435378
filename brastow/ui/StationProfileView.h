#pragma once

#include "StationTable.h"

#include <QWidget>

#include <vector>

namespace brastow {

// profileView: the three masts' outlines with their stations, drawn in the
// widget's palette, redrawn whenever the design or the stations change.
class StationProfileView : public QWidget {
    Q_OBJECT
public:
    explicit StationProfileView(QWidget* parent = nullptr);

    void setProfile(const plan::MastOutlines& outlines, const std::vector<double>& stations);

    QSize sizeHint() const override { return {640, 200}; }
    QSize minimumSizeHint() const override { return {240, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    plan::MastOutlines outlines_;
    std::vector<double> stations_;
};

} // namespace brastow
