#include "PlanKeys.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>

namespace platform {

namespace {

bool isEnter(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Tab (1), Shift+Tab (-1) or neither (0).
int tabDirection(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return 0;
    if (key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier)))
        return -1;
    return key.key() == Qt::Key_Tab ? 1 : 0;
}

// The next (or previous) control of the window that Tab stops at.
QWidget* tabNeighbour(QWidget* from, bool next)
{
    QWidget* w = from;
    for (;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return nullptr;
        if (w->window() == from->window() && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()
            && !w->focusProxy())
            return w;
    }
}

// Whether Tab (or Shift+Tab, `forward` false) at the current cell would take
// the view back round to its other end.
bool atLastCell(const QAbstractItemView& view, bool forward)
{
    const QModelIndex current = view.currentIndex();
    const QAbstractItemModel& model = *view.model();
    if (!current.isValid() || model.rowCount() == 0)
        return true;
    return forward ? current.row() == model.rowCount() - 1 && current.column() == model.columnCount() - 1
                   : current.row() == 0 && current.column() == 0;
}

void leave(QAbstractItemView& view, bool forward)
{
    if (QWidget* neighbour = tabNeighbour(&view, forward))
        neighbour->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// The view whose cell `editor` edits, when that view's cells Tab walks.
QAbstractItemView* viewEditedBy(const QWidget* editor)
{
    QWidget* viewport = editor ? editor->parentWidget() : nullptr;
    auto* view = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
    return view && view->viewport() == viewport && view->tabKeyNavigation() && view->model() ? view : nullptr;
}

// Tab in a table whose cells it walks: on to the next cell, and from the last
// one out of the table. In a cell's editor the typing is kept first.
bool leaveByTab(QAbstractItemView& view, const QKeyEvent& key, QWidget* editor)
{
    const int direction = tabDirection(key);
    if (direction == 0 || !view.tabKeyNavigation() || !view.model() || !atLastCell(view, direction > 0))
        return false;
    if (editor) {
        QAbstractItemDelegate* delegate = view.itemDelegateForIndex(view.currentIndex());
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    leave(view, direction > 0);
    return true;
}

// A table taking the focus has a current cell to show it on, marked without
// selecting it (a selected row is what Remove Station removes). One whose
// cells Tab walks is entered at its first cell by Tab, at its last by
// Shift+Tab.
void enterAtCell(QAbstractItemView& view, Qt::FocusReason reason)
{
    const QAbstractItemModel& model = *view.model();
    QModelIndex cell = view.currentIndex();
    if (view.tabKeyNavigation() && reason == Qt::TabFocusReason)
        cell = model.index(0, 0);
    else if (view.tabKeyNavigation() && reason == Qt::BacktabFocusReason)
        cell = model.index(model.rowCount() - 1, model.columnCount() - 1);
    else if (!cell.isValid())
        cell = model.index(0, 0);
    if (cell != view.currentIndex())
        view.selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
}

} // namespace

void PlanKeys::install(QWidget& root)
{
    auto* keys = root.findChild<PlanKeys*>(QString(), Qt::FindDirectChildrenOnly);
    if (!keys) {
        keys = new PlanKeys(&root);
        // A cell's editor is watched once it has the focus, after its
        // delegate, so that Tab reaches this watcher first.
        connect(qApp, &QApplication::focusChanged, keys, [keys, &root](QWidget*, QWidget* now) {
            if (now && now->window() == &root && viewEditedBy(now))
                now->installEventFilter(keys);
        });
    }
    for (QPushButton* button : root.findChildren<QPushButton*>())
        button->installEventFilter(keys);
    for (QAbstractItemView* view : root.findChildren<QAbstractItemView*>()) {
        // A list's popup is a window of its own, with its own keys.
        if (view->window() == root.window())
            view->installEventFilter(keys);
    }
}

bool PlanKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        if (event->type() == QEvent::KeyPress && isEnter(*static_cast<QKeyEvent*>(event)) && button->isEnabled()) {
            button->click();
            return true;
        }
        return false;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(watched)) {
        if (event->type() == QEvent::FocusIn && view->model() && view->selectionModel()
            && view->model()->rowCount() > 0)
            enterAtCell(*view, static_cast<QFocusEvent*>(event)->reason());
        if (event->type() == QEvent::KeyPress)
            return leaveByTab(*view, *static_cast<QKeyEvent*>(event), nullptr);
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* editor = qobject_cast<QWidget*>(watched);
        if (QAbstractItemView* view = viewEditedBy(editor))
            return leaveByTab(*view, *static_cast<QKeyEvent*>(event), editor);
    }
    return false;
}

} // namespace platform
