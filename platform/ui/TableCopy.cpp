/*
 * Turns item views, forms and whole windows into tab-separated text for the clipboard. An event
 * filter on a view answers the copy key and the context menu; both end in tableText, which reads
 * the model at the moment of copying, so no text is kept in between. A window's text is joined
 * from its visible forms and tables. Texts from forms and models alike pass through cellText,
 * which keeps one value from spilling into the next column or row.
 */
#include "TableCopy.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

#include <set>

namespace platform {

namespace {

// One line of one cell: a tab or line break would start a new column or row.
QString cellText(QString text)
{
    for (QChar& c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return text;
}

// A caption as it reads, without the mark of its access key.
QString captionText(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skipping the ampersand and taking the next character as it is also handles a doubled
        // one: "Save && E&xit" gives "Save & Exit". An ampersand at the very end is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

// Tries the known kinds of field in turn. Another kind gives an empty text, so its row in formText
// keeps the caption with nothing after the tab.
QString fieldText(const QWidget* field)
{
    if (const auto* label = qobject_cast<const QLabel*>(field))
        return label->text();
    if (const auto* box = qobject_cast<const QAbstractSpinBox*>(field))
        return box->text();
    if (const auto* list = qobject_cast<const QComboBox*>(field))
        return list->currentText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    return {};
}

void putOnClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

// Ctrl+C in the view and its context menu.
class TableCopier : public QObject {
public:
    static inline const QString Name = QStringLiteral("tableCopier");

    // The view is the parent and so deletes the copier, which lets the copier hold it by
    // reference. The object name is what makeCopyable looks for.
    explicit TableCopier(QAbstractItemView& view) : QObject(&view), view_(view) { setObjectName(Name); }

    QString selection() const { return selectionText(view_); }
    QString all() const { return tableText(*view_.model()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true keeps the event from the view, whose own copy handling would put just the
        // current cell on the clipboard.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            putOnClipboard(selection());
            return true;
        }
        if (event->type() == QEvent::ContextMenu && watched == view_.viewport()) {
            // popup returns at once, so the menu has to outlive this call and deletes itself when
            // closed. The texts are made when an item is chosen, not when the menu opens.
            auto* menu = new QMenu(&view_);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            addCopyItems(
                *menu, [this] { return selection(); }, [this] { return all(); });
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return false;
    }

private:
    QAbstractItemView& view_;
};

} // namespace

QList<QStringList> shownRows(const QAbstractItemModel& model)
{
    QList<QStringList> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model.columnCount(); ++c)
            row << model.index(r, c).data().toString();
        rows << row;
    }
    return rows;
}

QString tableText(const QAbstractItemModel& model, const QModelIndexList& cells)
{
    // Sets sort the rows and columns and drop duplicates. The result is the full grid they span:
    // cells (4,2) and (1,0) give rows 1 and 4 with columns 0 and 2, four cells of which two were
    // not in the list.
    std::set<int> rows, columns;
    for (const QModelIndex& cell : cells) {
        if (cell.model() == &model) {
            rows.insert(cell.row());
            columns.insert(cell.column());
        }
    }
    // Tests the list passed in, not the sets: a list holding only another model's cells does not
    // turn into a copy of the whole table.
    if (cells.isEmpty()) {
        for (int r = 0; r < model.rowCount(); ++r)
            rows.insert(r);
        for (int c = 0; c < model.columnCount(); ++c)
            columns.insert(c);
    }
    QStringList lines;
    QStringList header;
    for (int c : columns)
        header << cellText(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    lines << header.join(QLatin1Char('\t'));
    for (int r : rows) {
        QStringList line;
        for (int c : columns)
            line << cellText(model.index(r, c).data(Qt::DisplayRole).toString());
        lines << line.join(QLatin1Char('\t'));
    }
    // The closing line break ends the last row; windowText's joining break after it then makes the
    // blank line between parts.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString selectionText(const QAbstractItemView& view)
{
    const QItemSelectionModel* selected = view.selectionModel();
    return view.model() ? tableText(*view.model(), selected ? selected->selectedIndexes() : QModelIndexList())
                        : QString();
}

QString formText(const QFormLayout& form)
{
    QString text;
    for (int row = 0; row < form.rowCount(); ++row) {
        const QLayoutItem* caption = form.itemAt(row, QFormLayout::LabelRole);
        const QLayoutItem* field = form.itemAt(row, QFormLayout::FieldRole);
        const auto* label = caption ? qobject_cast<const QLabel*>(caption->widget()) : nullptr;
        const QWidget* value = field ? field->widget() : nullptr;
        // Skips rows without a label widget and rows whose field is a layout. isHidden asks about
        // the widget itself, so a form whose parent is not on screen yet still gives its text.
        if (!label || !value || label->isHidden() || value->isHidden())
            continue;
        text +=
            cellText(captionText(label->text())) + QLatin1Char('\t') + cellText(fieldText(value)) + QLatin1Char('\n');
    }
    return text;
}

QString windowText(const QWidget& window)
{
    QStringList parts;
    for (const QFormLayout* form : window.findChildren<QFormLayout*>()) {
        const QWidget* holder = form->parentWidget();
        // isVisibleTo asks whether the holder would show if the window did. A form directly on the
        // window is accepted without that question, so the window need not be shown.
        const bool shown = holder == &window || (holder && holder->isVisibleTo(&window));
        if (const QString text = shown ? formText(*form) : QString(); !text.isEmpty())
            parts << text;
    }
    for (const QTableView* table : window.findChildren<QTableView*>()) {
        if (table->isVisibleTo(&window) && table->model())
            parts << tableText(*table->model());
    }
    return parts.join(QLatin1Char('\n'));
}

void makeCopyable(QAbstractItemView& view)
{
    // A repeated call finds the first copier and adds no second one.
    if (view.findChild<QObject*>(TableCopier::Name, Qt::FindDirectChildrenOnly))
        return;
    auto* copier = new TableCopier(view);
    // Key presses reach the view itself, context menu events its viewport, so both are watched.
    view.installEventFilter(copier);
    view.viewport()->installEventFilter(copier);
}

void addCopyItems(QMenu& menu, const std::function<QString()>& part, const std::function<QString()>& whole)
{
    // The functions are captured by copy because they run when the item is chosen, long after the
    // references passed in may have ended.
    QAction* copy = menu.addAction(QStringLiteral("&Copy"), [part, whole] { putOnClipboard(part ? part() : whole()); });
    copy->setObjectName(QStringLiteral("mnuCopy"));
    copy->setShortcut(QKeySequence::Copy);
    QAction* copyAll = menu.addAction(QStringLiteral("Copy &All"), [whole] { putOnClipboard(whole()); });
    copyAll->setObjectName(QStringLiteral("mnuCopyAll"));
}

} // namespace platform
