#pragma once

#include "Controls.h"
#include "KeyInput.h"
#include "platform/ui/TableCopy.h"

#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWidget>

namespace testsupport {

// Spin boxes named with the texts typed into them, in order.
using TypedInputs = QList<std::pair<QString, QString>>;

// "lblRM30=1157 lblSF30=3.08 ..." for the names and texts paired in order.
inline QString labelLine(const QStringList& names, const QStringList& texts)
{
    QStringList pairs;
    for (qsizetype i = 0; i < names.size(); ++i)
        pairs << names[i] + QLatin1Char('=') + texts.value(i);
    return pairs.join(QLatin1Char(' '));
}

// The strength window of either program, opened from the Plan menu of
// `mainWindow`, and what it shows, read off its controls.
struct StrengthView {
    explicit StrengthView(QWidget& mainWindow) : main(mainWindow)
    {
        // The action is triggered before the lookup, because its directly connected slots have run
        // by the time trigger() returns.
        testsupport::control<QAction>(&main, "mnuStrengthCheck")->trigger();
        window = testsupport::control<QWidget>(&main, "frmStrength");
    }

    template <class T>
    T* control(const char* name) const
    {
        // The qualified name reaches the free function; a bare control would find this member
        // template, which takes no parent.
        return testsupport::control<T>(window, name);
    }

    QString label(const char* name) const { return control<QLabel>(name)->text(); }
    // "lblRM30=1157 lblSF30=3.08 ..." for the labels named.
    QString labels(const QStringList& names) const
    {
        QStringList texts;
        for (const QString& name : names)
            texts << label(qPrintable(name));
        return labelLine(names, texts);
    }

    static QList<QStringList> rowsOf(const QAbstractItemModel& model) { return platform::shownRows(model); }
    static QStringList headerOf(const QAbstractItemModel& model)
    {
        QStringList header;
        for (int c = 0; c < model.columnCount(); ++c)
            header << model.headerData(c, Qt::Horizontal).toString();
        return header;
    }
    QList<QStringList> rows(const char* table) const { return rowsOf(*control<QTableView>(table)->model()); }
    QStringList header(const char* table) const { return headerOf(*control<QTableView>(table)->model()); }

    // The columns of a table that do not show their header and every cell
    // whole at the table's size: narrower than their texts, or running past
    // the view's right edge. Empty when every column reads.
    QStringList cutColumns(const char* name) const
    {
        auto* table = control<QTableView>(name);
        const QAbstractItemView* view = table;
        QHeaderView* header = table->horizontalHeader();
        QStringList cut;
        for (int c = 0; c < header->count(); ++c) {
            const int needed = std::max(header->sectionSizeHint(c), view->sizeHintForColumn(c));
            const int right = header->sectionViewportPosition(c) + header->sectionSize(c);
            if (header->sectionSize(c) < needed || right > table->viewport()->width())
                cut << QStringLiteral("%1 (%2 of %3 px, ends at %4 of %5)")
                           .arg(table->model()->headerData(c, Qt::Horizontal).toString())
                           .arg(header->sectionSize(c))
                           .arg(needed)
                           .arg(right)
                           .arg(table->viewport()->width());
        }
        return cut;
    }

    // Top to bottom as listed; an empty list widget gives an empty result.
    QStringList warnings() const
    {
        QStringList lines;
        const auto* list = control<QListWidget>("lstStrengthWarnings");
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }

    // A box that shows "not set" or "estimate" is clicked and typed into as
    // it stands; any other has its text selected first.
    void type(const char* spinBox, const QString& text) const
    {
        auto* box = control<QAbstractSpinBox>(spinBox);
        if (!box->specialValueText().isEmpty() && box->text() == box->specialValueText())
            typeIntoWords(box, text);
        else
            typeInto(box, text);
    }
    void typeAll(const TypedInputs& inputs) const
    {
        for (const auto& [box, text] : inputs)
            type(qPrintable(box), text);
    }
    void chooseStepping(int index) const { choose("cboStepping", index); }
    void choose(const char* list, int index) const { chooseByKeys(control<QComboBox>(list), index); }

    QWidget& main;
    QWidget* window = nullptr;
};

} // namespace testsupport
