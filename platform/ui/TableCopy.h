#pragma once

#include <QModelIndexList>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractItemModel;
class QAbstractItemView;
class QFormLayout;
class QMenu;
class QWidget;

namespace platform {

// Every cell of `model` as it is shown, a list of texts a row.
QList<QStringList> shownRows(const QAbstractItemModel& model);

// The text a spreadsheet pastes as a table: the header of the columns
// `cells` lie in, then a line for each row they lie in, the cells as shown,
// tab-separated. A tab or a line break inside a text becomes a space, so the
// columns stay. All the model when `cells` is empty.
QString tableText(const QAbstractItemModel& model, const QModelIndexList& cells = {});

// What Copy takes from `view`: its selected cells with their header, or all
// of it when nothing is selected.
QString selectionText(const QAbstractItemView& view);

// The caption and the value of each row of `form`, a line each, tab
// between: "Righting moment at 30 deg:\t1157".
QString formText(const QFormLayout& form);

// Everything `window` shows as text, for Copy All: each form of captions and
// values, then each table with its header, a blank line between them.
QString windowText(const QWidget& window);

// Makes `view` copy as a spreadsheet pastes: Ctrl+C and the Copy of its
// context menu put its selection (all of it when nothing is selected) on
// the clipboard with the header, Copy All the whole table.
void makeCopyable(QAbstractItemView& view);

// Adds Copy and Copy All to `menu`; Copy All puts `whole` on the clipboard,
// Copy `part` (or `whole` when `part` is not given).
void addCopyItems(QMenu& menu, const std::function<QString()>& part, const std::function<QString()>& whole);

} // namespace platform
