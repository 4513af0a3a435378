#pragma once

class QMenuBar;

namespace platform {

// Lets the keyboard open the menus of `bar` without access keys in their
// captions: F10 opens the first menu, and Alt with the first letter of a
// menu's caption opens that menu. The keys act while the bar's window is
// active; the menus must all have been added.
void openMenusFromKeyboard(QMenuBar* bar);

} // namespace platform
