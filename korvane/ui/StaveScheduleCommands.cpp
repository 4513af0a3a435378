// The stave schedule's commands: import of a mast design, the exports and
// printing.
#include "StaveScheduleWindow.h"

#include "HollowMastsWindow.h"
#include "plan/outline/MastImport.h"
#include "platform/report/Report.h"
#include "korvane/schedule/ScheduleTexts.h"
#include "platform/ui/Services.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QTableWidget>

namespace korvane {

using namespace schedule;

namespace {

const QString ImportTitle = QStringLiteral("Import Mast Design");

QString constructionName(const DesignInputs& inputs)
{
    static const char* const names[] = {"No Insert", "Min. Insert", "Symmetrical Layout", "Asymmetrical Layout"};
    for (std::size_t i = 0; i < AllOptions.size(); ++i) {
        if (inputs.selected[i])
            return QString::fromLatin1(names[i]);
    }
    return QStringLiteral("none selected");
}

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
    designWeight_ = DesignWeight{design.hollowWeight, design.hollowCentre};
    if (design.woodIndex >= 0) {
        const QSignalBlocker block(wood_);
        wood_->setCurrentIndex(design.woodIndex);
    }
    setStations(design.stations);
}

platform::report::Report StaveScheduleWindow::report() const
{
    platform::report::Report report(QStringLiteral("Stave Schedule"));
    report.addHeading(QStringLiteral("Design"));
    report.addFields({
        {QStringLiteral("Number of sections"), QString::number(inputs_.sections)},
        {QStringLiteral("Construction"), constructionName(inputs_)},
        {QStringLiteral("Minimum wall thickness"), QStringLiteral("%1 % of the diameter").arg(inputs_.wallPercent)},
        {QStringLiteral("Staves"), thickness_->currentText()},
        {QStringLiteral("Units"), metric_ ? QStringLiteral("millimetres") : QStringLiteral("inches")},
    });

    report.addHeading(QStringLiteral("Taper"));
    QList<QStringList> taper;
    for (const StaveRow& row : rows_)
        taper << QStringList{heightText(row.height, metric_), lengthText(row.diameter, metric_)};
    report.addTable({QStringLiteral("Height"), QStringLiteral("Diameter")}, taper);

    report.addHeading(QStringLiteral("Schedule"));
    QList<QStringList> rows;
    for (const StaveRow& row : rows_)
        rows << scheduleRowTexts(row, metric_);
    report.addTable(scheduleHeaderTexts(), rows);

    report.addHeading(QStringLiteral("Cutting list"));
    // The allowances the list was worked out with, as the spin boxes show them.
    report.addFields({
        {QStringLiteral("Spare staves"), spares_->text()},
        {QStringLiteral("Board length"), boardLength_->text()},
        {QStringLiteral("Scarf ratio"), scarfRatio_->text()},
        {QStringLiteral("Saw kerf"), kerf_->text()},
        {QStringLiteral("Width allowance"), widthAllowance_->text()},
        {QStringLiteral("Thickness allowance"), thicknessAllowance_->text()},
        {QStringLiteral("End allowance (each end)"), endAllowance_->text()},
    });
    if (!rows_.empty())
        report.addFields(cuttingListFields(cutting_, metric_));

    report.addHeading(QStringLiteral("Weight as built"));
    platform::report::Report::Fields weight{{QStringLiteral("Wood"), wood_->currentText()}};
    if (weight_.valid) {
        weight << std::pair{metric_ ? QStringLiteral("Weight (kg)") : QStringLiteral("Weight (lb)"),
                            weightText(weight_.weight, metric_)};
        weight << std::pair{metric_ ? QStringLiteral("Centre of gravity above the foot (mm)")
                                    : QStringLiteral("Centre of gravity above the foot (in)"),
                            centreText(weight_.centre, metric_)};
    }
    if (designWeight_) {
        weight << std::pair{QStringLiteral("Imported design, hollow stayed"), weightText(designWeight_->pounds, metric_)};
        weight << std::pair{QStringLiteral("Its centre of gravity"), centreText(designWeight_->centre, metric_)};
    }
    report.addFields(weight);
    return report;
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
