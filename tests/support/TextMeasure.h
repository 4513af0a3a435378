#pragma once

// Measures of what a window draws: whether a box's texts fit where it draws
// text, and how far drawn text stands out from its background.

#include <QImage>
#include <QLineEdit>
#include <QRect>
#include <QSet>
#include <QString>

namespace testsupport {

// Where a text box draws its text: the style's contents rectangle less the
// text margins and the two pixels QLineEdit keeps clear on either side.
QRect textArea(const QLineEdit* box);

// Logs the widest of `texts` in `box`'s font against the width of its text
// area; empty when it fits, else what does not, naming the box.
QString widestTextCut(const QLineEdit* box, const QSet<QString>& texts);

// Relative luminance and contrast ratio of two colours, as the usual
// accessibility guidelines define them.
double luminance(QRgb c);
double contrast(QRgb a, QRgb b);

// The contrast of a box's text inside `area` of a rendered image: the
// commonest colour there is the background, the pixel farthest from it in
// luminance the text.
double textContrast(const QImage& image, const QRect& area);

} // namespace testsupport
