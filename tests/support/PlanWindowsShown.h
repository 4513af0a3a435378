#pragma once

#include "platform/ui/PlanWindow.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <algorithm>

namespace testsupport {

// Everything every plan window of `mainWindow` shows, brought up to date as
// showing it would: each named control's text (labels, boxes, lists) and
// each table's cells, one line a control, windows and controls by name. Two
// programs whose plan windows show the same design and inputs give the same
// text.
inline QString planWindowsShown(QWidget& mainWindow)
{
    QList<platform::PlanWindow*> windows = mainWindow.findChildren<platform::PlanWindow*>();
    std::sort(windows.begin(), windows.end(),
              [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); });
    QStringList lines;
    for (platform::PlanWindow* window : windows) {
        window->catchUp();
        QList<QWidget*> controls = window->findChildren<QWidget*>();
        std::stable_sort(controls.begin(), controls.end(),
                         [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); });
        for (const QWidget* control : controls) {
            if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QString shown;
            if (const auto* label = qobject_cast<const QLabel*>(control))
                shown = label->text();
            else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
                shown = spin->text();
            else if (const auto* list = qobject_cast<const QComboBox*>(control))
                shown = list->currentText();
            else if (const auto* edit = qobject_cast<const QLineEdit*>(control))
                shown = edit->text();
            else if (const auto* view = qobject_cast<const QAbstractItemView*>(control); view && view->model()) {
                const QAbstractItemModel& model = *view->model();
                for (int r = 0; r < model.rowCount(); ++r) {
                    QStringList cells;
                    for (int c = 0; c < model.columnCount(); ++c)
                        cells << model.index(r, c).data().toString();
                    shown += QLatin1Char('\n') + cells.join(QLatin1Char('|'));
                }
            } else {
                continue;
            }
            lines << window->objectName() + QLatin1Char('.') + control->objectName() + QLatin1Char('=') + shown;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace testsupport
