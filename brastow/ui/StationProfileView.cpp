#include "StationProfileView.h"

#include "brastow/plan/StationProfile.h"
#include "platform/ui/Contrast.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace brastow {

StationProfileView::StationProfileView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("profileView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // paintEvent covers every pixel, so nothing is painted beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

StationProfileView::Proportions StationProfileView::proportionsOf(const plan::MastOutlines& outlines,
                                                                  const std::vector<double>& stations)
{
    Proportions p;
    const plan::MastShape& shape = outlines.shape;
    const double length = shape.length > 0 ? shape.length : 1;
    p.along = {shape.footTaperStart / length, shape.taperStart / length};
    for (double z : stations)
        p.along.push_back(z / length);
    for (const plan::TaperedDiameters* mast : {&outlines.solidUnstayed, &outlines.solidStayed, &outlines.hollowStayed})
        p.across.insert(p.across.end(), {mast->foot, mast->body, mast->masthead});
    const double widest = *std::max_element(p.across.begin(), p.across.end());
    for (double& d : p.across)
        d = widest > 0 ? d / widest : 0;
    p.across.push_back(outlines.wallFactor);
    return p;
}

bool StationProfileView::looksTheSame(const Proportions& a, const Proportions& b) const
{
    // A quarter of a pixel over the whole width, or over a mast's band.
    constexpr double Unseen = 0.25;
    // Lists of different length differ at once, which catches an added or removed station. At 640
    // pixels wide, a shift of 0.0003 of the length is 0.19 pixel and passes as the same, while
    // 0.0004 is 0.256 and does not.
    auto close = [](const std::vector<double>& x, const std::vector<double>& y, double pixels) {
        if (x.size() != y.size())
            return false;
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (std::abs(x[i] - y[i]) * pixels >= Unseen)
                return false;
        }
        return true;
    };
    return close(a.along, b.along, width()) && close(a.across, b.across, height() / 3.0);
}

void StationProfileView::setProfile(const plan::MastOutlines& outlines, const std::vector<double>& stations)
{
    outlines_ = outlines;
    stations_ = stations;
    if (paintedOnce_ && looksTheSame(proportionsOf(outlines_, stations_), painted_))
        return;
    update();
}

void StationProfileView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& p = palette();
    painter.fillRect(rect(), p.color(QPalette::Base));
    // A light tint of the highlight, mixed here so the fill is opaque.
    const QColor base = p.color(QPalette::Base), tint = p.color(QPalette::Highlight);
    auto mix = [](int a, int b) { return (a * 82 + b * 18) / 100; };
    const QColor fill(mix(base.red(), tint.red()), mix(base.green(), tint.green()), mix(base.blue(), tint.blue()));
    // The stations and the bore are quieter than the outline, in the style's
    // mid grey. A dark scheme's mid grey is often hardly apart from its base,
    // so there it is lightened until it stands out from the fill at 3:1.
    const QColor mid = p.color(QPalette::Mid);
    const QColor faint = platform::isDark(base) ? platform::readable(mid, fill, 3.0) : mid;
    const plan::ProfileColors colors{p.color(QPalette::Text), fill, faint, faint, p.color(QPalette::Text)};
    paintStationProfile(painter, QRectF(rect()).adjusted(8, 8, -8, -6), outlines_, stations_, colors);
    painted_ = proportionsOf(outlines_, stations_);
    paintedOnce_ = true;
}

} // namespace brastow
