/*
 * Makes shortcuts from the menus on the bar at the time of the call, each opening its menu with an
 * item highlighted. A menu added later gets none.
 */
#include "MenuKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace platform {
namespace {

void openOnKey(QMenuBar* bar, QAction* menu, const QKeySequence& key)
{
    // The shortcut belongs to the window the bar is in now, so the bar must already be in place.
    auto* shortcut = new QShortcut(key, bar->window());
    QObject::connect(shortcut, &QShortcut::activated, bar, [bar, menu] {
        bar->setActiveAction(menu);
        // As a menu opened by its access key does, the first item is
        // highlighted, so Enter alone chooses it.
        for (QAction* item : menu->menu()->actions()) {
            if (item->isEnabled() && item->isVisible() && !item->isSeparator()) {
                menu->menu()->setActiveAction(item);
                break;
            }
        }
    });
}

} // namespace

void openMenusFromKeyboard(QMenuBar* bar)
{
    bool first = true;
    for (QAction* action : bar->actions()) {
        if (!action->menu() || action->text().isEmpty())
            continue;
        if (first)
            openOnKey(bar, action, QKeySequence(Qt::Key_F10));
        first = false;
        const QChar letter = action->text().front().toUpper();
        // Qt's codes for the letter keys equal the capitals' Unicode values: "Plan" gives P, 0x50,
        // which is Qt::Key_P, hence Alt+P.
        openOnKey(bar, action, QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letter.unicode()))));
    }
}

} // namespace platform
