#include "MenuKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QShortcut>

namespace platform {
namespace {

void openOnKey(QMenuBar* bar, QAction* menu, const QKeySequence& key)
{
    auto* shortcut = new QShortcut(key, bar->window());
    QObject::connect(shortcut, &QShortcut::activated, bar, [bar, menu] { bar->setActiveAction(menu); });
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
        openOnKey(bar, action, QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letter.unicode()))));
    }
}

} // namespace platform
