// The station window's exports: comma-separated text, a PDF report and the
// same report printed, all built from the texts the table shows.
#include "StationWindow.h"

#include "platform/ui/FileExport.h"
#include "platform/ui/ComboBox.h"
#include "MastsWindow.h"
#include "platform/numbers/NumberText.h"
#include "platform/files/SafeSave.h"
#include "platform/ui/Services.h"
#include "brastow/plan/StationReport.h"
#include "StationTableModel.h"

#include <QDir>
#include <QPagedPaintDevice>

namespace brastow {

namespace {

const QString MessageTitle = QStringLiteral("Station Table");

// The text of the list item in effect. A mast file can leave a list without
// a selected item, and then the calculation keeps the factor of the item
// chosen before; that item is the one named.
QString listText(const MastsWindow& masts, List list, float factor, float (*factorOf)(int itemData))
{
    const auto* combo = masts.findChild<platform::ComboBox*>(QLatin1String(objectNameOf(list)));
    if (!combo)
        return {};
    int index = combo->ListIndex();
    for (int i = 0; index < 0 && i < combo->count(); ++i) {
        if (factorOf(combo->ItemData(i)) == factor)
            index = i;
    }
    return index >= 0 ? combo->itemText(index).trimmed() : QString();
}

} // namespace

platform::report::Report::Fields StationWindow::inputFields() const
{
    const MastControls& controls = masts_.controls();
    const MastCalculation& c = masts_.calculation();
    auto length = [this, &controls](Bar bar) {
        const int inches = controls.value(bar);
        return metric_ ? platform::DecimalText(inches * 2.54, 15) + QStringLiteral(" cm")
                       : platform::DecimalText(inches) + QStringLiteral(" in");
    };
    const int sailArea = controls.value(Bar::hsbSailArea);
    const QString area = metric_ ? platform::DecimalText(sailArea * 0.0929, 15) + QStringLiteral(" sq m")
                                 : platform::DecimalText(sailArea) + QStringLiteral(" sq ft");
    const QString yacht = listText(masts_, List::cboYachtType, c.YachtFactor,
                                   [](int data) { return float(data / 100.0); });
    const QString wood = listText(masts_, List::cboWoodType, c.WoodDensity,
                                  [](int data) { return float(data / 1728.0); });
    const QString wall = listText(masts_, List::cboWallThickness, c.WallFactor,
                                  [](int data) { return float((data * 2) / 100.0); });
    const plan::StationRule r = rule();
    const QString stations =
        r.mode == plan::StationMode::EqualDivisions
            ? QStringLiteral("%1 equal divisions of the length").arg(r.divisions)
            : QStringLiteral("Every %1 from the foot")
                  .arg(platform::fixedText(metric_ ? r.interval * 2.54 : r.interval, 2) +
                       (metric_ ? QStringLiteral(" cm") : QStringLiteral(" in")));
    return {
        {QStringLiteral("Mast length"), length(Bar::vsbMastLength)},
        {QStringLiteral("Sail area"), area},
        {QStringLiteral("Yacht type"), yacht},
        {QStringLiteral("Wood"), wood},
        {QStringLiteral("Rig"), c.RigFactor == 2 ? QStringLiteral("Gaff") : QStringLiteral("Not gaff")},
        {QStringLiteral("Jib stay"), controls.value(Check::chkJibHead) == 1 ? QStringLiteral("To the masthead")
                                                                            : QStringLiteral("Below the masthead")},
        {QStringLiteral("Masthead taper from"), length(Bar::vsbTaper)},
        {QStringLiteral("Foot taper to"), length(Bar::vsbFootTaper)},
        {QStringLiteral("Wall type"), wall},
        {QStringLiteral("Units"), metric_ ? QStringLiteral("Metric (heights in cm, diameters in mm)")
                                          : QStringLiteral("Imperial (inches)")},
        {QStringLiteral("Stations"), stations},
    };
}

QByteArray StationWindow::csvBytes() const
{
    return platform::report::csvBytes(model_->header(), model_->rows());
}

platform::report::Report StationWindow::report() const
{
    return plan::stationReport(inputFields(), outlines_, stations_, model_->header(), model_->rows());
}

void StationWindow::exportCsv()
{
    saveThroughDialog(QStringLiteral("stations.csv"), QStringLiteral("CSV Files (*.csv)|*.csv"), QStringLiteral("csv"),
                      [this] { return csvBytes(); });
}

void StationWindow::exportPdf()
{
    saveThroughDialog(QStringLiteral("stations.pdf"), QStringLiteral("PDF Files (*.pdf)|*.pdf"), QStringLiteral("pdf"),
                      [this] { return report().pdfBytes(); });
}

void StationWindow::saveThroughDialog(const QString& fileName, const QString& filter, const QString& extension,
                                      const std::function<QByteArray()>& content)
{
    const platform::ExportOutcome outcome = platform::exportThroughDialog(
        services_, this, {filter, 1, extension, platform::FileDialogFlag::LongFileNames, fileName}, content,
        QStringLiteral("The document could not be drawn."));
    if (!outcome.failed())
        return;
    services_.msgBox(this,
                     QStringLiteral("Cannot save the file \"%1\".\n%2").arg(QDir::toNativeSeparators(outcome.path), outcome.reason),
                     platform::MessageStyle::OkExclamation, MessageTitle);
}

void StationWindow::print()
{
    const platform::report::Report document = report();
    const platform::PrintOutcome outcome =
        services_.printDocument(this, [&document](QPagedPaintDevice& device) { return document.paint(device) > 0; });
    if (outcome == platform::PrintOutcome::Failed)
        services_.msgBox(this, QStringLiteral("The station table could not be printed."), platform::MessageStyle::OkExclamation,
                         MessageTitle);
}

} // namespace brastow
