#pragma once

#include "brastow/plan/StationTable.h"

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
    // The drawing's proportions: heights along the mast over its length,
    // diameters across over the widest. A change that moves nothing by a
    // visible fraction of a pixel is not repainted.
    struct Proportions {
        std::vector<double> along;
        std::vector<double> across;
    };
    static Proportions proportionsOf(const plan::MastOutlines& outlines, const std::vector<double>& stations);
    bool looksTheSame(const Proportions& a, const Proportions& b) const;

    plan::MastOutlines outlines_;
    std::vector<double> stations_;
    Proportions painted_;
    bool paintedOnce_ = false;
};

} // namespace brastow
