#include "PlanWindow.h"

#include "FileExport.h"
#include "MainWindowShell.h"
#include "DesktopState.h"
#include "PlanPlacement.h"
#include "PlanKeys.h"
#include "SaveFailure.h"
#include "TableCopy.h"
#include "WheelGuard.h"
#include "platform/files/SafeSave.h"
#include "platform/settings/InputSettings.h"
#include "platform/settings/InputStore.h"
#include "TextCellDelegate.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QScrollArea>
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

// Where each plan window was left, by its object name, kept between runs.
const QString PlacesGroup = QStringLiteral("planWindowPlaces");
const QString ButtonRowName = QStringLiteral("planButtonRow");

constexpr SaveFailureWords ExportFailure{CannotSaveTheFile, "Export Error"};

} // namespace

const QString PlanWindow::FailureTitle = QString::fromUtf8(ExportFailure.title);

PlanWindow::PlanWindow(QWidget& mainWindow, Services& services, const Names& names)
        : QWidget(&mainWindow, Qt::Window),
          mainWindow_(mainWindow),
          services_(services),
          document_(names.document)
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
    row->setObjectName(ButtonRowName);
    row->addStretch(1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

void PlanWindow::open()
{
    if (!placed_) {
        placed_ = true;
        if (QScreen* screen = mainWindow_.screen()) {
            const QRect room = screen->availableGeometry();
            scrollWhenTooLarge(room.size().shrunkBy(frameMargins()));
            // Restored, the window's geometry is its inside, not yet framed.
            if (restorePlace())
                takePlace(keptOnScreen(geometry().marginsAdded(frameMargins()), room));
            else
                placeBesideMainWindow(room);
        }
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

void PlanWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous() && placed_)
        setDesktopState(PlacesGroup + QLatin1Char('/') + objectName(), QString::fromLatin1(saveGeometry().toBase64()));
}

bool PlanWindow::restorePlace()
{
    const QString kept = desktopState(PlacesGroup + QLatin1Char('/') + objectName());
    return !kept.isEmpty() && restoreGeometry(QByteArray::fromBase64(kept.toLatin1()));
}

// Done once, before the window is first shown: the controls move into the
// scroll area's page with the layout that holds them.
void PlanWindow::scrollWhenTooLarge(const QSize& room)
{
    auto* outer = qobject_cast<QBoxLayout*>(layout());
    if (findChild<QScrollArea*>(QStringLiteral("scrPlanWindow"), Qt::FindDirectChildrenOnly))
        return;
    const QSize needed = minimumSizeHint().expandedTo(minimumSize());
    if (!outer || (needed.width() <= room.width() && needed.height() <= room.height()))
        return;
    QLayout* buttons = nullptr;
    for (int i = outer->count() - 1; i >= 0 && !buttons; --i) {
        if (outer->itemAt(i)->layout() && outer->itemAt(i)->layout()->objectName() == ButtonRowName) {
            buttons = outer->takeAt(i)->layout();
            buttons->setParent(nullptr);
        }
    }
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pagPlanWindow"));
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    page->setLayout(outer);
    for (QWidget* control : controls) {
        // Windows of their own stay, and so do the buttons below the page.
        if (control->isWindow() || (buttons && buttons->indexOf(control) >= 0))
            continue;
        const bool hidden = control->testAttribute(Qt::WA_WState_ExplicitShowHide) && control->isHidden();
        control->setParent(page);
        control->setVisible(!hidden);
    }
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrPlanWindow"));
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* frame = new QVBoxLayout(this);
    frame->addWidget(scroll, 1);
    if (buttons) {
        frame->addLayout(buttons);
        // The window opens on the page's first control, as before; the
        // buttons stay last in the tab order.
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->focusProxy()) {
                w->setFocus();
                break;
            }
        }
        QWidget* previous = nullptr;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (w->focusPolicy() & Qt::TabFocus)
                previous = w;
        }
        for (int i = 0; previous && i < buttons->count(); ++i) {
            if (QWidget* button = buttons->itemAt(i)->widget()) {
                setTabOrder(previous, button);
                previous = button;
            }
        }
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
        *menu, [this, table] { return table ? selectionText(*table) : windowText(*this); },
        [this] { return windowText(*this); });
    menu->popup(event->globalPos());
}

// The frame's margins are known once the window has been shown; before that
// the main window's frame stands for this one's, so that the first placement
// already keeps the title bar and the lower edge on the screen.
QMargins PlanWindow::frameMargins() const
{
    const QWidget& window =
        testAttribute(Qt::WA_WState_Created) && isVisible() ? static_cast<const QWidget&>(*this) : mainWindow_;
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

void PlanWindow::placeBesideMainWindow(const QRect& screen)
{
    PlanRoom room{screen, mainWindow_.frameGeometry(), {}};
    for (const PlanWindow* other : mainWindow_.findChildren<PlanWindow*>(Qt::FindDirectChildrenOnly)) {
        if (other != this && other->isVisible())
            room.others << other->frameGeometry();
    }
    const QMargins frame = frameMargins();
    takePlace(placePlanWindow(room, size().grownBy(frame), leastAt(width()).grownBy(frame)));
}

// Wrapped texts take more lines, and so more height, as the window narrows.
QSize PlanWindow::leastAt(int width) const
{
    QSize least = minimumSizeHint().expandedTo(minimumSize());
    if (layout() && layout()->hasHeightForWidth())
        least.setHeight(std::max(least.height(), layout()->totalHeightForWidth(width)));
    return least;
}

void PlanWindow::takePlace(const QRect& frame)
{
    const QSize inner = frame.size().shrunkBy(frameMargins());
    const QSize least = leastAt(inner.width());
    // Given less room than its controls take, the window scrolls them.
    if (inner.width() < least.width() || inner.height() < least.height())
        scrollWhenTooLarge(inner);
    resize(inner);
    move(frame.topLeft());
}

bool PlanWindow::exportFile(const QString& extension, const QString& suggestedName,
                            const std::function<QByteArray()>& content)
{
    const QString filter = QStringLiteral("%1 Files (*.%2)|*.%2").arg(extension.toUpper(), extension);
    const ExportOutcome outcome =
        exportThroughDialog(services_, this, {filter, 1, extension, FileDialogFlag::LongFileNames, suggestedName},
                            content, QStringLiteral("The %1 could not be drawn.").arg(document_), saveFileFactory_);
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
        services_.msgBox(this, QStringLiteral("The %1 could not be printed.").arg(document_),
                         MessageStyle::OkExclamation, FailureTitle);
}

void PlanWindow::tellFileFailure(const QString& path, const QString& reason)
{
    showSaveFailure(services_, this, ExportFailure, path, reason);
}

} // namespace platform
