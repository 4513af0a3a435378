#include "Twips.h"

#include "Rounding.h"

namespace platform {

int TwipsToPixels(double twips)
{
    return NearestInt(twips / kTwipsPerPixel);
}

QRect TwipsToPixels(const TwipsRect& r)
{
    // Edges are rounded, not sizes, so that neighbours that touch in twips
    // still touch in pixels.
    const int left = TwipsToPixels(r.left);
    const int top = TwipsToPixels(r.top);
    return QRect(QPoint(left, top), QPoint(TwipsToPixels(r.left + r.width) - 1, TwipsToPixels(r.top + r.height) - 1));
}

QRectF TwipsToPixelsF(const TwipsFrame& f)
{
    return QRectF(f.left / kTwipsPerPixel, f.top / kTwipsPerPixel, f.width / kTwipsPerPixel, f.height / kTwipsPerPixel);
}

} // namespace platform
