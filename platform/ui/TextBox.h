#pragma once

class QLineEdit;
class QString;

namespace platform {

// Shows a result in a text box. Writing the text it already shows changes
// nothing and so is skipped, which spares the repaint; a text wider than the
// box shows its beginning, the most significant digits.
void ShowText(QLineEdit* box, const QString& text);

} // namespace platform
