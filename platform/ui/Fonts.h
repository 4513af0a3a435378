#pragma once

#include <QFont>

namespace platform {

// The windows are laid out for the classic Windows fonts. Each is made here
// from the installed, metric-compatible Liberation family under that family's
// own name, so captions fit the boxes the windows give them and font matching
// goes straight to the family instead of through substitute names.
QFont systemFont();    // "System" 9.75 pt bold (Liberation Sans): every caption without a font of its own
QFont sansSerifFont(); // "MS Sans Serif" 8.25 pt (Liberation Sans)
QFont titleFont();     // "Times New Roman" 18 pt bold (Liberation Serif)

// systemFont with its letters narrowed to `stretch` percent of their width,
// for text boxes whose numbers are wider than the box in the full font.
QFont narrowSystemFont(int stretch);

} // namespace platform
