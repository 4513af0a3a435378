// What brastow's plan files hold: the mast file's ten items and the plan
// windows' inputs.
#include "MastsWindow.h"

#include "brastow/document/SaveFailure.h"
#include "brastow/import/MastDesignImport.h"

#include "plan/file/PlanInputSets.h"

#include <QFileInfo>

namespace brastow {

namespace {

// The ten items as a mast file holds them, or why they are not such a file.
std::optional<MastFileRecord> recordOf(const QStringList& items, QString* why)
{
    const MastFileRead read = mastFileOf(platform::readItemBytes(mastplan::designFileBytes(items), MastFileLineCount));
    if (read.isRead())
        return read.record;
    *why = read.refusedYachtType.line > 0
               ? QStringLiteral("line %1, \"%2\", %3")
                     .arg(read.refusedYachtType.line)
                     .arg(read.refusedYachtType.shownText(), read.refusedYachtType.notInt16Reason())
               : QStringLiteral("the yacht type is not a whole number");
    return std::nullopt;
}

} // namespace

void MastsWindow::openPath(const QString& path)
{
    if (QFileInfo(path).suffix().compare(QLatin1String(mastplan::PlanFileExtension), Qt::CaseInsensitive) == 0)
        planFile_->openPath(path);
    else
        document_->openPath(path);
}

mastplan::PlanLayout MastsWindow::planLayout()
{
    makeEveryPlanWindow();
    return {QStringLiteral("brastow"), MastFileLineCount, mastplan::rememberedGroups()};
}

QStringList MastsWindow::planDesignItems() const
{
    return mastplan::designItemsOf(mastFileBytes(currentSettings(form_.inputs())), MastFileLineCount);
}

// The design is applied first on the headless controls, which take it
// exactly as the window's controls do, so that a design the window would
// stop at part-way is refused before anything is set.
std::optional<QString> MastsWindow::planDesignRefusal(const QStringList& items) const
{
    QString why;
    const std::optional<MastFileRecord> record = recordOf(items, &why);
    if (!record)
        return why;
    const ImportedDesign design = importMastRecord(*record);
    if (!design.ok)
        return design.reason;
    return std::nullopt;
}

void MastsWindow::applyPlanDesign(const QStringList& items)
{
    QString why;
    if (const std::optional<MastFileRecord> record = recordOf(items, &why))
        document_->applyRecord(*record);
}

bool MastsWindow::mayReplaceDocument() { return document_->EndProgram(); }

void MastsWindow::holdPlanFile(std::function<bool()> save, std::function<void()> ended)
{
    document_->holdPlanFile(std::move(save), std::move(ended));
}

void MastsWindow::tellPlanSaveFailure(const QString& path, const QString& reason)
{
    brastow::showSaveFailure(services_, this, path, reason);
}

} // namespace brastow
