#pragma once

#include "korvane/schedule/TaperCsv.h"
#include "korvane/schedule/TaperStations.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace korvane {

// The stave schedule's taper: one station a row, its height and its outer
// diameter as typed, in inches or millimetres. A cell that reads as a number
// shows it at the schedule's decimals and keeps, edits and gives the full
// value; one that does not shows what was typed. Every cell takes any text;
// setData checks the whole taper again (schedule::checkTaper), and a cell
// that is not part of a usable station is marked (background and tool tip
// with the reason) until it is.
//
// The taper holds at most MaxRows stations, as many as a taper file: rows
// beyond it are left out of what is set, and a station is not added to a
// full taper.
class TaperModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int MaxRows = schedule::MaxTaperRows;

    explicit TaperModel(QObject* parent = nullptr);

    // Replaces the rows with `stations` (inches) written in the unit shown.
    void setStations(const std::vector<schedule::Station>& stations);
    // Shows the cells in the other unit: those that read as numbers are
    // given in it, the others keep what was typed.
    void setMetric(bool metric);
    bool metric() const { return metric_; }
    // The cells as they were typed, for keeping between runs: each row its
    // height, its diameter and the unit they were typed in ("in" or "mm"),
    // or, when the two were typed in different units, the height's unit and
    // the diameter's.
    QList<QStringList> typedRows() const;
    // Replaces the rows with cells kept by typedRows(), each as if typed again
    // in its unit and shown in the unit shown now; a row that is not three or
    // four such texts is left out.
    void setTypedRows(const QList<QStringList>& rows);
    // Replaces the rows with `rows` of numbers in the unit shown.
    void setValues(const std::vector<std::pair<double, double>>& rows);
    // The rows whose two cells read as plain decimal numbers, in the unit
    // shown, at their full value.
    std::vector<std::pair<double, double>> values() const;
    // Adds `station` (inches) as the last row; false when the taper is full.
    bool appendStation(const schedule::Station& station);
    bool isFull() const { return rowCount() >= MaxRows; }
    // The highest row whose two cells read as numbers, whether or not it
    // is a usable station; none when no row does.
    std::optional<schedule::Station> topStation() const;
    // What the cells give now: the usable stations, the marked cells and
    // the line that says why.
    const schedule::TaperCheck& check() const { return check_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

signals:
    // A cell's text was changed through setData (an edit in the view).
    void edited();

private:
    QString& cell(int row, int column);
    const QString& cell(int row, int column) const;
    const schedule::CellFault* faultAt(int row, int column) const;
    // Checks the taper again and tells the view of the cells whose mark changed.
    void recheck();

    // Each cell's text as last typed or set, and the unit it was in: a switch
    // of units and back shows it again exactly.
    struct Typed {
        QString text;
        bool metric = false;
    };
    void keepTyped();
    static QString shownText(const Typed& typed, bool metric);

    std::vector<std::pair<QString, QString>> cells_;
    std::vector<std::array<Typed, 2>> typed_;
    schedule::TaperCheck check_;
    bool metric_ = false;
};

} // namespace korvane
