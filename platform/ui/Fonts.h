#pragma once

#include <QFont>

namespace platform {

// The windows name the classic Windows fonts. They resolve to the installed,
// metric-compatible Liberation fonts, so captions fit the boxes the windows
// give them. Call once after the QApplication exists.
void installFontSubstitutes();

QFont systemFont();        // "System" 9.75 pt bold: every caption without a font of its own
QFont sansSerifFont();     // "MS Sans Serif" 8.25 pt
QFont titleFont();         // "Times New Roman" 18 pt bold

// systemFont with its letters narrowed to `stretch` percent of their width,
// for text boxes whose numbers are wider than the box in the full font.
QFont narrowSystemFont(int stretch);

} // namespace platform
