// The stave schedule's commands: import of a mast design, the exports and
// printing.
#include "StaveScheduleWindow.h"

#include "CuttingListGroup.h"
#include "HollowMastsWindow.h"
#include "plan/outline/MastImport.h"
#include "platform/report/Report.h"
#include "korvane/schedule/ScheduleTexts.h"
#include "platform/ui/Services.h"

#include <QComboBox>
#include <QFileInfo>

namespace korvane {

using namespace schedule;

namespace {

const QString ImportTitle = QStringLiteral("Import Mast Design");

} // namespace

void StaveScheduleWindow::importMast()
{
    const platform::FileChoice choice = services().showOpen(
        this, {QStringLiteral("Mast Files (*.mst)|*.mst"), 1, QStringLiteral("mst"), platform::FileDialogFlag::ReportExtensionDiffers});
    if (!choice.accepted)
        return;
    const QString name = QFileInfo(choice.fileName).fileName();
    auto refuse = [&](const QString& reason) {
        services().msgBox(this, QStringLiteral("Cannot import the mast design \"%1\": %2.").arg(name, reason),
                          platform::MessageStyle::OkExclamation, ImportTitle);
    };
    if (choice.flags & platform::FileDialogFlag::ReportExtensionDiffers) {
        refuse(QStringLiteral("it is not a mast file (.mst)"));
        return;
    }
    const mastplan::ImportedMast design = mastplan::importMastDesign(choice.fileName);
    if (!design.ok) {
        refuse(design.reason);
        return;
    }
    designWeight_ = schedule::DesignWeight{design.hollowWeight, design.hollowCentre};
    if (design.woodIndex >= 0) {
        const QSignalBlocker block(wood_);
        wood_->setCurrentIndex(design.woodIndex);
    }
    setStations(design.stations);
}

platform::report::Report::Fields StaveScheduleWindow::designFields() const
{
    platform::report::Report::Fields fields = schedule::designFields(inputs_, thickness_->currentText());
    fields.append({QStringLiteral("Wood"), wood_->currentText()});
    return fields;
}

platform::report::Report StaveScheduleWindow::report() const
{
    return scheduleReport({inputs_, thickness_->currentText(), rows_, cuttingGroup_->inputFields(), cutting_,
                           wood_->currentText(), weight_, designWeight_});
}

void StaveScheduleWindow::exportCsv()
{
    exportFile(QStringLiteral("csv"), QStringLiteral("staves.csv"), [this] {
        QList<QStringList> rows;
        for (const StaveRow& row : rows_)
            rows << scheduleRowTexts(row, metric_);
        return platform::report::csvBytes(scheduleHeaderTexts(), rows);
    });
}

void StaveScheduleWindow::print()
{
    const platform::report::Report document = report();
    printDocument([&document](QPagedPaintDevice& device) { return document.paint(device) > 0; });
}

} // namespace korvane
