#include "Twips.h"

#include "platform/numbers/Rounding.h"

namespace platform {

int twipsToPixels(double twips) { return nearestInt(twips / kTwipsPerPixel); }

QRect twipsToPixels(const TwipsRect& r)
{
    // Edges are rounded, not sizes, so that neighbours that touch in twips
    // still touch in pixels.
    const int left = twipsToPixels(r.left);
    const int top = twipsToPixels(r.top);
    return QRect(QPoint(left, top), QPoint(twipsToPixels(r.left + r.width) - 1, twipsToPixels(r.top + r.height) - 1));
}

QRectF twipsToPixelsF(const TwipsFrame& f)
{
    return QRectF(f.left / kTwipsPerPixel, f.top / kTwipsPerPixel, f.width / kTwipsPerPixel, f.height / kTwipsPerPixel);
}

} // namespace platform
