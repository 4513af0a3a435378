#include "StationProfileView.h"

#include "StationProfile.h"

#include <QPainter>

namespace brastow {

StationProfileView::StationProfileView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("profileView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void StationProfileView::setProfile(const plan::MastOutlines& outlines, const std::vector<double>& stations)
{
    outlines_ = outlines;
    stations_ = stations;
    update();
}

void StationProfileView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& p = palette();
    QColor fill = p.color(QPalette::Highlight);
    fill.setAlphaF(0.18f);
    const plan::ProfileColors colors{p.color(QPalette::Text), fill, p.color(QPalette::Mid), p.color(QPalette::Mid),
                                     p.color(QPalette::Text)};
    paintStationProfile(painter, QRectF(rect()).adjusted(8, 8, -8, -6), outlines_, stations_, colors);
}

} // namespace brastow
