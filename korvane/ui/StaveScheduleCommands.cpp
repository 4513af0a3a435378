// The stave schedule's commands: import of a mast design, the exports and
// printing.
#include "StaveScheduleWindow.h"

#include "CuttingListGroup.h"
#include "HollowMastsWindow.h"
#include "brastow/import/MastDesignImport.h"
#include "plan/file/PlanFile.h"
#include "plan/file/PlanInputSets.h"
#include "plan/ui/StrengthInputStore.h"
#include "plan/strength/WoodStrength.h"
#include "plan/ui/StrengthWindow.h"
#include "platform/report/Report.h"
#include "korvane/schedule/ScheduleTexts.h"
#include "korvane/schedule/TaperCsv.h"
#include "TaperModel.h"
#include "platform/ui/Services.h"

#include <QComboBox>
#include <QFileInfo>

namespace korvane {

using namespace schedule;

namespace {

const QString ImportTitle = QStringLiteral("Import Mast Design");
const QString OpenTaperTitle = QStringLiteral("Open Taper");

} // namespace

// A mast file, or a brastow plan file: its design, and then, asked
// separately, its boat and rig for the strength check.
void StaveScheduleWindow::importMast()
{
    const platform::FileChoice choice =
        services().showOpen(this,
                            {QStringLiteral("Mast Designs (*.mst *.mastplan)|*.mst;*.mastplan"), 1,
                             QStringLiteral("mst"), platform::FileDialogFlag::ReportExtensionDiffers});
    if (!choice.accepted)
        return;
    const QString name = QFileInfo(choice.fileName).fileName();
    // The reason goes in front of the message's full stop, so it has to be a phrase without one.
    // Passing both texts to one arg call matters, as a "%2" within the file name is then not taken
    // for a place to fill.
    auto refuse = [&](const QString& reason) {
        services().msgBox(this, QStringLiteral("Cannot import the mast design \"%1\": %2.").arg(name, reason),
                          platform::MessageStyle::OkExclamation, ImportTitle);
    };
    const bool plan =
        QFileInfo(choice.fileName).suffix().compare(QLatin1String(mastplan::PlanFileExtension), Qt::CaseInsensitive)
        == 0;
    // A plan's extension differs from the default, mst, as well, so plans are excepted before the
    // flag is judged.
    if (!plan && (choice.flags & platform::FileDialogFlag::ReportExtensionDiffers)) {
        refuse(QStringLiteral("it is not a mast file (.mst) or a brastow plan (.mastplan)"));
        return;
    }
    brastow::ImportedDesign design;
    QVariantMap boat;
    if (plan) {
        // Building the layout also fills strengthRules_, which the boat question at the end relies
        // on.
        const mastplan::PlanFileRead read = mastplan::readPlanFile(choice.fileName, brastowPlanLayout());
        if (!read.isRead()) {
            services().msgBox(this, mastplan::planRefusalMessage(choice.fileName, read),
                              platform::MessageStyle::OkExclamation, ImportTitle);
            return;
        }
        design = brastow::importMastItems(read.plan.design);
        // Only a plan can fill boat; for a mast file it stays empty and the boat question is never
        // put.
        boat = read.plan.inputs.value(mastplan::strengthInputsGroup());
    } else {
        design = brastow::importMastDesign(choice.fileName);
    }
    // Every return from here up to the taper question leaves the stations, the wood and the design
    // weight as they were.
    if (!design.ok) {
        refuse(design.reason);
        return;
    }
    // Stations the user typed or opened are not replaced unasked.
    if (taperUnsaved_ && taper_->rowCount() > 0
        && services().msgBox(
               this,
               QStringLiteral("Replace the %1 stations of the taper with the imported mast's?").arg(taper_->rowCount()),
               platform::MessageStyle::YesNoQuestion, ImportTitle)
            != platform::MessageResult::Yes)
        return;
    const std::optional<mastplan::WoodStrength> designWood = mastplan::woodStrengthAt(design.woodIndex);
    const QString wood = designWood ? mastplan::woodName(*designWood) : QString();
    // Set before setStations, whose refresh ends in showWeight and rowsChanged, so that neither
    // runs with the previous design's weight.
    designWeight_ = schedule::DesignWeight{design.hollowWeight, design.hollowCentre, wood};
    if (design.woodIndex >= 0) {
        // With its signal let through, the new wood would set off a refresh over the old stations.
        // The refresh in setStations reads the wood anyway.
        const QSignalBlocker block(wood_);
        wood_->setCurrentIndex(design.woodIndex);
    }
    setStations(design.stations);
    // setStations does not go through taperChanged, so the mark has to be cleared here, both in
    // the window and in the remembered inputs.
    taperUnsaved_ = false;
    remembered_.setValue(QStringLiteral("taperUnsaved"), false);
    // The mast is already in place, so answering No declines the boat and rig alone.
    if (!boat.isEmpty()
        && services().msgBox(this, QStringLiteral("Take the plan's boat and rig into the strength check as well?"),
                             platform::MessageStyle::YesNoQuestion, ImportTitle)
            == platform::MessageResult::Yes)
        mastplan::replaceRemembered(strengthRules_, mastplan::strengthInputsForKorvane(boat));
}

// What korvane takes of a brastow plan: the design and the strength check's
// inputs, by korvane's own strength window's rules.
mastplan::PlanLayout StaveScheduleWindow::brastowPlanLayout()
{
    // The window is made before its group is asked for, because the group's rules are those of
    // that window. They are kept in the member for importMast to use once the plan has been read.
    sections_.madePlanWindow<mastplan::StrengthWindow>();
    strengthRules_ = mastplan::rememberedGroup(mastplan::strengthInputsGroup());
    return {QStringLiteral("brastow"), brastow::MastFileLineCount, {strengthRules_}, true};
}

// A taper kept in a spreadsheet comes in directly; a file that cannot be
// used is refused whole, and the stations stay as they were.
void StaveScheduleWindow::openTaper()
{
    const platform::FileChoice choice = services().showOpen(
        this, {QStringLiteral("Taper Files (*.csv)|*.csv|All Files (*.*)|*.*"), 1, QStringLiteral("csv"), {}});
    if (!choice.accepted)
        return;
    // The file's numbers are taken in the unit the window shows now, and setValues stores them as
    // typed in that unit.
    const TaperFileRead read = readTaperFile(choice.fileName, metric_);
    if (!read.read) {
        const QString where = read.line > 0 ? QStringLiteral("line %1: ").arg(read.line) : QString();
        services().msgBox(this,
                          QStringLiteral("Cannot open the taper \"%1\": %2%3.")
                              .arg(QFileInfo(choice.fileName).fileName(), where, read.reason),
                          platform::MessageStyle::OkExclamation, OpenTaperTitle);
        return;
    }
    // setValues emits no edited signal, so taperChanged is called to mark the taper unsaved and
    // recalculate.
    taper_->setValues(read.rows);
    taperChanged();
}

void StaveScheduleWindow::saveTaper()
{
    const std::vector<std::pair<double, double>> rows = taper_->values();
    // The mark is cleared only when exportFile reports success; otherwise a later import still
    // asks before it replaces the stations.
    if (exportFile(QStringLiteral("csv"), QStringLiteral("taper.csv"), [&] { return taperCsv(rows, metric_); })) {
        taperUnsaved_ = false;
        remembered_.setValue(QStringLiteral("taperUnsaved"), false);
    }
}

platform::report::Report::Fields StaveScheduleWindow::designFields() const
{
    // The qualifier is needed: inside this method the plain name finds the member itself, not the
    // function in schedule.
    platform::report::Report::Fields fields = schedule::designFields(inputs_, thickness_->currentText());
    fields.append({QStringLiteral("Wood"), wood_->currentText()});
    return fields;
}

platform::report::Report StaveScheduleWindow::report() const
{
    // The rows, cutting list and weight are those of the last refresh, while the wood, the
    // thickness rule and the left-out rows are read from the controls now.
    return scheduleReport({inputs_, thickness_->currentText(), rows_, cuttingGroup_->inputFields(), cutting_,
                           wood_->currentText(), weight_, designWeight_, leftOut()});
}

std::vector<LeftOutRow> StaveScheduleWindow::leftOut() const
{
    // data() without a role gives the display text, so numbers appear rounded as in the table and
    // other text as typed.
    return leftOutRows(taper_->check(),
                       [this](int row, int column) { return taper_->index(row, column).data().toString(); });
}

void StaveScheduleWindow::exportCsv()
{
    exportFile(QStringLiteral("csv"), QStringLiteral("staves.csv"),
               [this] { return scheduleCsv(rows_, leftOut(), metric_); });
}

void StaveScheduleWindow::print()
{
    // Built once, before printing starts. The callback holds it by reference, so it may run only
    // while print is still active, and it reports success when paint returns more than zero.
    const platform::report::Report document = report();
    printDocument([&document](QPagedPaintDevice& device) { return document.paint(device) > 0; });
}

} // namespace korvane
