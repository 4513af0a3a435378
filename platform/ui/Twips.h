#pragma once

#include <QRect>
#include <QRectF>

namespace platform {

// Window elements are laid out in twips: 1440 to the inch, 15 to a
// device-independent pixel at 96 dpi. Qt's high-DPI scaling then maps the
// device-independent pixels to the screen, so one table of twips serves
// every screen and the printed page.
inline constexpr double kTwipsPerPixel = 15.0;

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A frame whose properties are single-precision twips (the circle shapes).
struct TwipsFrame {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const TwipsFrame&, const TwipsFrame&) = default;
};

int twipsToPixels(double twips);
QRect twipsToPixels(const TwipsRect& r);
QRectF twipsToPixelsF(const TwipsFrame& f);

} // namespace platform
