// The spar window's exports: comma-separated text of both tables, a PDF
// report with each spar drawn to scale, and the same report printed, all
// built from the texts the tables show.
#include "SparsWindow.h"

#include "DesignFields.h"
#include "MastsWindow.h"
#include "SparsModel.h"
#include "brastow/spars/SparReport.h"
#include "brastow/spars/SparTexts.h"
#include "platform/ui/TableCopy.h"

#include <QPagedPaintDevice>

namespace brastow {

using namespace spars;

// The spar table, a blank line, then the stations of every spar that can be
// sized, each line headed by its row in the spar table.
QByteArray SparsWindow::csvBytes() const
{
    const bool metric = model_->metric();
    QList<QStringList> stations;
    for (int r = 0; r < model_->rowCount(); ++r) {
        if (const std::optional<SparResult>& result = model_->result(r)) {
            for (const QStringList& line : stationRowTexts(*result, metric))
                stations << QStringList{QString::number(r + 1)} + line;
        }
    }
    return platform::report::csvBytes(sparHeaderTexts(metric), platform::shownRows(*model_)) + '\n'
        + platform::report::csvBytes(QStringList{QStringLiteral("Row")} + stationHeaderTexts(metric), stations);
}

platform::report::Report SparsWindow::report() const
{
    const bool metric = model_->metric();
    const WoodInEffect wood = woodInEffect(masts_.calculation());
    SparReportContent content;
    content.metric = metric;
    content.inputs = {
        {QStringLiteral("Wood"),
         QStringLiteral("%1, %2 lb per cubic foot").arg(wood.name).arg(wood.poundsPerCubicFoot)},
        {QStringLiteral("Units"),
         metric ? QStringLiteral("Metric (lengths in cm, walls in mm, weights in kg)")
                : QStringLiteral("Imperial (inches, pounds)")},
    };
    content.header = sparHeaderTexts(metric);
    content.rows = platform::shownRows(*model_);
    for (int r = 0; r < model_->rowCount(); ++r) {
        if (const std::optional<SparResult>& result = model_->result(r))
            content.sized.push_back({sparName(r), *result});
    }
    return sparReport(content);
}

void SparsWindow::print()
{
    const platform::report::Report document = report();
    printDocument([&document](QPagedPaintDevice& device) { return document.paint(device) > 0; });
}

} // namespace brastow
