#pragma once

class QLineEdit;
class QString;

namespace platform {

// Shows a result in a text box. Writing the text it already shows changes
// nothing and so is skipped, which spares the repaint; a text wider than the
// box shows its beginning, the most significant digits.
void showText(QLineEdit* box, const QString& text);

// A disabled box keeps its inactive frame and stays out of reach, but its
// text is drawn dark enough to read: at least 7:1 against the box's disabled
// background (the styles' own disabled text is far paler), on screen and in
// every image or print of the window.
void keepDisabledTextReadable(QLineEdit* box);

// The box's tooltip follows its text, so a text wider than the box can be
// read whole; shown on hover, also while the box is disabled.
void showWholeTextAsToolTip(QLineEdit* box);

} // namespace platform
