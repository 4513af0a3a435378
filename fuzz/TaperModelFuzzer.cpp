// Random edits, unit switches, added and removed stations, opened values
// and kept rows set again on korvane's taper model, as the stave schedule
// and the next run give them.
//
// Input: a list of commands, one a line: "e R C text" types text into row
// R, column C; "u" switches the unit; "a" adds a station above the highest;
// "r R" removes row R; "v h d ..." sets opened values (pairs); "k" sets the
// model's own kept rows again, as a later run does; "t" then lines
// "h|d|unit[|unit]" until "." sets kept rows as a settings file holds them.
//
// Checked: never more rows than a taper file holds; what typedRows() keeps,
// set again on a new model, keeps the same and shows every cell the same in
// both units; a switch of units and back shows every cell as before; an
// opened value is a cell of plain decimals that reads back as that value;
// the check the model holds is the check of its cells.
#include "FuzzChecks.h"

#include "korvane/schedule/TaperStations.h"
#include "korvane/ui/TaperModel.h"

#include <QCoreApplication>
#include <QLocale>

using korvane::TaperModel;
using namespace korvane::schedule;

namespace {

constexpr const char* Target = "fuzz_taper_model";
constexpr int MaxCommands = 32;

QStringList cells(const TaperModel& model)
{
    QStringList texts;
    for (int r = 0; r < model.rowCount(); ++r)
        texts << model.index(r, 0).data(Qt::EditRole).toString() << model.index(r, 1).data(Qt::EditRole).toString();
    return texts;
}

std::vector<std::pair<QString, QString>> cellPairs(const TaperModel& model)
{
    std::vector<std::pair<QString, QString>> pairs;
    for (int r = 0; r < model.rowCount(); ++r)
        pairs.emplace_back(model.index(r, 0).data(Qt::EditRole).toString(),
                           model.index(r, 1).data(Qt::EditRole).toString());
    return pairs;
}

void expectSound(const TaperModel& model, const QString& after)
{
    FUZZ_EXPECT(Target, model.rowCount() <= TaperModel::MaxRows, after);
    const TaperCheck check = checkTaper(cellPairs(model), model.metric());
    FUZZ_EXPECT(Target, check.stations == model.check().stations && check.status == model.check().status,
                after + QStringLiteral(": ") + model.check().status + QStringLiteral(" against ") + check.status);
    for (const QStringList& row : model.typedRows()) {
        FUZZ_EXPECT(Target, row.size() == 3 || row.size() == 4, after + QStringLiteral(": ") + fuzzing::joined(row));
        for (qsizetype i = 2; i < row.size(); ++i)
            FUZZ_EXPECT(Target, row[i] == QLatin1String("in") || row[i] == QLatin1String("mm"), fuzzing::joined(row));
    }
}

// Kept and set again, in a later run starting in either unit.
void expectKeptComesBack(const TaperModel& model, const QString& after)
{
    const QList<QStringList> kept = model.typedRows();
    for (bool startMetric : {false, true}) {
        TaperModel later;
        later.setMetric(startMetric);
        later.setTypedRows(kept);
        FUZZ_EXPECT(Target, later.typedRows() == kept, after);
        later.setMetric(model.metric());
        FUZZ_EXPECT(Target, cells(later) == cells(model),
                    after + QStringLiteral(": ") + fuzzing::joined(cells(later)) + QStringLiteral(" against ")
                        + fuzzing::joined(cells(model)));
    }
}

int number(const QString& word) { return word.toInt(); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(u'\n').mid(0, 4 * MaxCommands);
    TaperModel model;
    model.setStations({{0, 2.0}, {120, 1.8}, {240, 1.2}});
    int commands = 0;
    for (qsizetype i = 0; i < lines.size() && commands < MaxCommands; ++i, ++commands) {
        const QString& line = lines[i];
        const QStringList words = line.split(u' ');
        const QString command = words.value(0);
        if (command == QLatin1String("e") && words.size() >= 3 && model.rowCount() > 0) {
            const int row = std::abs(number(words[1])) % model.rowCount();
            const int column = std::abs(number(words[2])) % 2;
            model.setData(model.index(row, column), line.section(u' ', 3));
        } else if (command == QLatin1String("u")) {
            const QStringList before = cells(model);
            model.setMetric(!model.metric());
            model.setMetric(!model.metric());
            FUZZ_EXPECT(Target, cells(model) == before,
                        fuzzing::joined(before) + QStringLiteral(" against ") + fuzzing::joined(cells(model)));
            model.setMetric(!model.metric());
        } else if (command == QLatin1String("a")) {
            const std::optional<Station> top = model.topStation();
            const bool full = model.isFull();
            FUZZ_EXPECT(Target,
                        model.appendStation(top ? Station{top->height + 12, top->diameter} : Station{0, 2.0}) != full,
                        line);
        } else if (command == QLatin1String("r") && model.rowCount() > 0) {
            model.removeRows(std::abs(number(words.value(1))) % model.rowCount(), 1);
        } else if (command == QLatin1String("v")) {
            std::vector<std::pair<double, double>> values;
            const QLocale c = QLocale::c();
            for (qsizetype w = 1; w + 1 < words.size(); w += 2) {
                bool hOk = false, dOk = false;
                const double h = c.toDouble(words[w], &hOk), d = c.toDouble(words[w + 1], &dOk);
                if (hOk && dOk && std::isfinite(h) && std::isfinite(d))
                    values.emplace_back(h, d);
            }
            model.setValues(values);
            for (int r = 0; r < model.rowCount(); ++r) {
                const QString text = model.index(r, 1).data(Qt::EditRole).toString();
                FUZZ_EXPECT(Target, plainDecimal(text) == std::optional<double>(values[std::size_t(r)].second), text);
            }
        } else if (command == QLatin1String("k")) {
            model.setTypedRows(model.typedRows());
        } else if (command == QLatin1String("t")) {
            QList<QStringList> rows;
            while (++i < lines.size() && lines[i] != QLatin1String("."))
                rows.append(lines[i].split(u'|'));
            model.setTypedRows(rows);
        }
        FUZZ_EXPECT(Target, model.rowCount() <= TaperModel::MaxRows, line);
    }
    expectSound(model, QStringLiteral("the end"));
    expectKeptComesBack(model, QStringLiteral("the end"));
    return 0;
}
