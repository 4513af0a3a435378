#include "PlanWindow.h"

#include "FileExport.h"
#include "MainWindowShell.h"
#include "PlanKeys.h"
#include "TableCopy.h"
#include "WheelGuard.h"
#include "platform/files/SafeSave.h"
#include "platform/settings/InputStore.h"
#include "TextCellDelegate.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QPointer>
#include <QTableView>

#include <algorithm>

namespace platform {

namespace {

// Room left between the main window's frame and the plan window's.
constexpr int Gap = 8;

} // namespace

const QString PlanWindow::FailureTitle = QStringLiteral("Export Error");

PlanWindow::PlanWindow(QWidget& mainWindow, Services& services, const Names& names)
    : QWidget(&mainWindow, Qt::Window), mainWindow_(mainWindow), services_(services), document_(names.document)
{
    setObjectName(names.objectName);
    setWindowTitle(names.title);
    connect(&InputStore::instance(), &InputStore::noteChanged, this, [this] {
        if (isVisible())
            tellInputsNote();
    });
    auto* closing = new QAction(this);
    closing->setObjectName(QStringLiteral("actClosePlanWindow"));
    QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Close))
        if (!keys.contains(key))
            keys << key;
    closing->setShortcuts(keys);
    closing->setShortcutContext(Qt::WindowShortcut);
    connect(closing, &QAction::triggered, this, &QWidget::close);
    addAction(closing);
}

// Said once per window and note; the window goes on with its inputs kept
// for this run only.
void PlanWindow::tellInputsNote()
{
    const QString note = InputStore::instance().note();
    if (note.isEmpty() || note == toldNote_)
        return;
    toldNote_ = note;
    auto* line = findChild<QLabel*>(QStringLiteral("lblInputsNote"), Qt::FindDirectChildrenOnly);
    if (!line) {
        line = new QLabel(this);
        line->setObjectName(QStringLiteral("lblInputsNote"));
        line->setWordWrap(true);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (auto* box = qobject_cast<QBoxLayout*>(layout()))
            box->addWidget(line);
    }
    line->setText(note);
    line->show();
}

void PlanWindow::followMainWindow(MainWindowShell& main)
{
    if (!following_)
        follow(main);
}

QPushButton* PlanWindow::commandButton(const char* name, const QString& caption, const std::function<void()>& command)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    // Enter in a table or a spin box is not a click.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, command);
    return button;
}

QTableView* PlanWindow::readOnlyTable(const char* name, QAbstractItemModel* model)
{
    auto* table = new QTableView(this);
    table->setObjectName(QString::fromLatin1(name));
    table->setModel(model);
    table->setItemDelegate(new TextCellDelegate(table));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One stop of the tab order; the arrow keys move in the table.
    table->setTabKeyNavigation(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Banded rows and no grid: easier to follow across, and quicker to paint.
    table->setAlternatingRowColors(true);
    table->setShowGrid(false);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    // Rows as tight as a list's, so a tenths table shows whole.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return table;
}

QHBoxLayout* PlanWindow::buttonRow(const QList<QPushButton*>& buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

void PlanWindow::open()
{
    if (!placed_) {
        placed_ = true;
        placeBesideMainWindow();
    }
    show();
    raise();
    activateWindow();
}

void PlanWindow::catchUp()
{
    if (!stale_)
        return;
    stale_ = false;
    refresh();
}

void PlanWindow::mainWindowChanged()
{
    if (isVisible())
        refresh();
    else
        stale_ = true;
}

void PlanWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        settleControls();
        catchUp();
        tellInputsNote();
    }
}

// Run at each showing, so controls a window adds as it goes are included.
void PlanWindow::settleControls()
{
    WheelGuard::guard(*this);
    PlanKeys::install(*this);
    for (QAbstractItemView* view : findChildren<QAbstractItemView*>()) {
        // A list's popup is a window of its own.
        if (view->window() == this)
            makeCopyable(*view);
    }
}

void PlanWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PlanWindow::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QAbstractItemView> table = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
    if (table && table->window() != this)
        table = nullptr;
    addCopyItems(
        *menu,
        [this, table] { return table ? selectionText(*table) : windowText(*this); },
        [this] { return windowText(*this); });
    menu->popup(event->globalPos());
}

QRect PlanWindow::placeBeside(const QRect& main, const QSize& size, const QSize& minimum, const QRect& screen)
{
    QSize fitted = size.boundedTo(screen.size());
    const int roomRight = screen.right() - main.right() - Gap;
    const int roomLeft = main.left() - screen.left() - Gap;
    const int room = std::max(roomRight, roomLeft);
    // Narrower beside the main window rather than over it, while the window
    // can still be that narrow.
    if (fitted.width() > room && minimum.width() <= room)
        fitted.setWidth(room);
    int x = 0;
    if (fitted.width() <= roomRight)
        x = main.right() + 1 + Gap;
    else if (fitted.width() <= roomLeft)
        x = main.left() - Gap - fitted.width();
    else
        x = roomRight >= roomLeft ? screen.right() + 1 - fitted.width() : screen.left();
    const int y = std::clamp(main.top(), screen.top(), screen.bottom() + 1 - fitted.height());
    return QRect(QPoint(x, y), fitted);
}

// The frame's margins are known once the window has been shown; before that
// the main window's frame stands for this one's, so that the first placement
// already keeps the title bar and the lower edge on the screen.
void PlanWindow::placeBesideMainWindow()
{
    QScreen* screen = mainWindow_.screen();
    if (!screen)
        return;
    const auto marginsOf = [](const QWidget& window) {
        const QRect outer = window.frameGeometry();
        const QRect inner = window.geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    const QMargins frame = testAttribute(Qt::WA_WState_Created) && isVisible() ? marginsOf(*this)
                                                                                : marginsOf(mainWindow_);
    const QRect placed = placeBeside(mainWindow_.frameGeometry(), size().grownBy(frame),
                                     minimumSizeHint().expandedTo(minimumSize()).grownBy(frame),
                                     screen->availableGeometry());
    resize(placed.size().shrunkBy(frame));
    move(placed.topLeft());
}

bool PlanWindow::exportFile(const QString& extension, const QString& suggestedName,
                            const std::function<QByteArray()>& content)
{
    const QString filter = QStringLiteral("%1 Files (*.%2)|*.%2").arg(extension.toUpper(), extension);
    const ExportOutcome outcome =
        exportThroughDialog(services_, this, {filter, 1, extension, FileDialogFlag::LongFileNames, suggestedName}, content,
                            QStringLiteral("The %1 could not be drawn.").arg(document_), saveFileFactory_);
    if (outcome.failed())
        tellFileFailure(outcome.path, outcome.reason);
    return !outcome.cancelled && !outcome.failed();
}

// A print to a file is written as an export is, and its failure told alike.
void PlanWindow::printDocument(const DocumentPainter& paint)
{
    const PrintResult printed = services_.printDocument(this, paint);
    if (printed.fileFailed())
        tellFileFailure(printed.fileName, printed.reason);
    else if (printed.outcome == PrintOutcome::Failed)
        services_.msgBox(this, QStringLiteral("The %1 could not be printed.").arg(document_), MessageStyle::OkExclamation,
                         FailureTitle);
}

void PlanWindow::tellFileFailure(const QString& path, const QString& reason)
{
    services_.msgBox(this, cannotSaveMessage(path, reason), MessageStyle::OkExclamation, FailureTitle);
}

} // namespace platform
