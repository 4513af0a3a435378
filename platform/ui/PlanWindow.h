#pragma once

#include "platform/files/SafeSave.h"
#include "platform/ui/Services.h"

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractItemModel;
class QHBoxLayout;
class QPushButton;
class QTableView;

namespace platform {

class MainWindowShell;

// The frame every plan window of both programs is built on: a window of its
// own beside the main window that owns it, which follows that window's
// design, exports to files and prints, and goes when the program ends.
//
// Every plan window behaves alike as a desktop window: the wheel changes a
// spin box or list only when it has the focus (it scrolls otherwise); each
// table copies its selection with Ctrl+C, and each window's context menu
// copies the focused table or everything shown, tab-separated with headers
// for a spreadsheet; Enter presses the focused button; Esc and Ctrl+W close
// the window.
//
// A subclass builds its controls and then calls its own refresh() once; the
// main window registers it with one line (MainWindowShell::addPlanWindow),
// which adds its Plan menu item, keeps it once made, and has it follow the
// main window. A window that follows a source of its own instead calls
// follow(source) while it is built. Export and print failures are told with the same
// wording and title in every plan window:
//   "Cannot save the file "<path>".\n<reason>"   (title FailureTitle; an
//                                                export, or a print to a file)
//   "The <document> could not be printed."        (title FailureTitle)
// When the inputs cannot be remembered between runs (InputStore::note()),
// the window says so once, in a line at its foot (lblInputsNote), and goes on.
class PlanWindow : public QWidget {
    Q_OBJECT
public:
    // The title of every failure message of a plan window.
    static const QString FailureTitle;

    struct Names {
        QString objectName; // "frmStations"
        QString title;      // the window's title, "Station Table"
        QString document;   // what the messages call its output, "station table"
    };

    // A window of its own, a child of `mainWindow`, which owns it.
    // `services` must outlive the window.
    PlanWindow(QWidget& mainWindow, Services& services, const Names& names);

    // Shows the window, placed beside the main window the first time, or
    // raises it and gives it the focus when it is already shown.
    void open();

    // Follows `main`, unless the window already follows a source of its own.
    void followMainWindow(MainWindowShell& main);

    // Brings a hidden window up to date with the main window at once, as
    // showing it would; nothing when it is up to date.
    void catchUp();

    // Where exports are saved through; tests pass one that fails.
    void setSaveFileFactory(SaveFileFactory factory) { saveFileFactory_ = std::move(factory); }

protected:
    // Follows `main`: its designChanged() refreshes this window (at once
    // when it is shown, else when it is next shown) and its programEnded()
    // closes it.
    template <class MainWindow>
    void follow(MainWindow& main)
    {
        following_ = true;
        connect(&main, &MainWindow::designChanged, this, &PlanWindow::mainWindowChanged);
        connect(&main, &MainWindow::programEnded, this, &QWidget::close);
    }

    // Rebuilds everything the window shows from the main window and its own
    // choices.
    virtual void refresh() = 0;

    Services& services() const { return services_; }

    // A button named `name` that runs `command` when clicked.
    QPushButton* commandButton(const char* name, const QString& caption, const std::function<void()>& command);
    // `buttons` in a row at the right, as the export and print buttons stand.
    static QHBoxLayout* buttonRow(const QList<QPushButton*>& buttons);
    // A read-only table named `name` showing `model` with the text cell
    // delegate: one stop of the tab order, whole rows selected, banded rows without a grid, rows as tight
    // as a list's, the columns sharing the width, headers on the right.
    QTableView* readOnlyTable(const char* name, QAbstractItemModel* model);

    // Asks for a file of type `extension` ("pdf") through the save dialog,
    // suggesting `suggestedName` (none when empty), then writes what
    // `content` makes there through a safe save. A failure is told. True
    // when the file was written.
    bool exportFile(const QString& extension, const QString& suggestedName, const std::function<QByteArray()>& content);
    // Prints through the print dialog; a failed print is told, a file that
    // could not be written (or a file name refused) as a failed export is.
    void printDocument(const DocumentPainter& paint);

    void showEvent(QShowEvent* event) override;
    // Keeps where the window is, for its next opening in a later run.
    void hideEvent(QHideEvent* event) override;
    // Esc closes the window, as Ctrl+W does.
    void keyPressEvent(QKeyEvent* event) override;
    // Copy (the focused table's selection) and Copy All (everything shown).
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Gives every control of the window the desktop's habits: the wheel
    // only for a focused input, Copy in every table, Enter on buttons.
    void settleControls();
    void mainWindowChanged();
    void tellFileFailure(const QString& path, const QString& reason);
    // The margins of the window's frame (its title bar and border).
    QMargins frameMargins() const;
    // Places the window on `screen` among the main window and the plan
    // windows shown.
    void placeBesideMainWindow(const QRect& screen);
    // The least size of the window's controls at `width`.
    QSize leastAt(int width) const;
    // Gives the window `frame` (title bar and border included), scrolling
    // its controls when they need more room.
    void takePlace(const QRect& frame);
    // Puts the window where it was left in an earlier run, false when no
    // place is kept; the caller keeps it wholly on the screen.
    bool restorePlace();
    // Wraps the window's controls (all but its row of buttons, which stays
    // in view) in a scroll area when they need more room than `room`.
    void scrollWhenTooLarge(const QSize& room);
    void tellInputsNote();

    QWidget& mainWindow_;
    Services& services_;
    QString document_;
    SaveFileFactory saveFileFactory_ = defaultSaveFileFactory();
    bool stale_ = false;
    bool following_ = false;
    bool placed_ = false;
    QString toldNote_;
};

} // namespace platform
