// The station window's exports: comma-separated text, a PDF report and the
// same report printed, all built from the texts the table shows.
#include "StationWindow.h"

#include "DesignFields.h"
#include "MastsWindow.h"
#include "platform/numbers/NumberText.h"
#include "brastow/plan/StationReport.h"
#include "platform/ui/TextTableModel.h"

#include <QPagedPaintDevice>

namespace brastow {

platform::report::Report::Fields StationWindow::inputFields() const
{
    const plan::StationRule r = rule();
    // The rule holds its interval in inches whatever the unit shown, so 12 becomes 30.48 cm here.
    // Only the choice in force is described, though the rule carries both numbers.
    const QString stations = r.mode == plan::StationMode::EqualDivisions
        ? QStringLiteral("%1 equal divisions of the length").arg(r.divisions)
        : QStringLiteral("Every %1 from the foot")
              .arg(platform::fixedText(metric_ ? r.interval * 2.54 : r.interval, 2)
                   + (metric_ ? QStringLiteral(" cm") : QStringLiteral(" in")));
    platform::report::Report::Fields fields = designFields(masts_.calculation(), metric_);
    fields.append({QStringLiteral("Stations"), stations});
    return fields;
}

QByteArray StationWindow::csvBytes() const { return platform::report::csvBytes(model_->header(), model_->rows()); }

platform::report::Report StationWindow::report() const
{
    // Outlines, stations and table texts all date from the last refresh, so the drawing and the
    // table in the report agree with each other.
    return plan::stationReport(inputFields(), outlines_, stations_, model_->header(), model_->rows());
}

void StationWindow::print()
{
    const platform::report::Report document = report();
    // The report is captured by reference, so the painting has to be done before printDocument
    // returns.
    printDocument([&document](QPagedPaintDevice& device) { return document.paint(device) > 0; });
}

} // namespace brastow
