// What brastow's plan files hold: the mast file's ten items and the plan
// windows' inputs.
#include "MastsWindow.h"

#include "brastow/document/MastDocument.h"
#include "platform/ui/SaveFailure.h"
#include "brastow/import/MastDesignImport.h"

#include "plan/file/PlanInputSets.h"

#include <QFileInfo>

namespace brastow {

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
    const ImportedDesign design = importMastItems(items);
    if (!design.ok)
        return design.reason;
    return std::nullopt;
}

void MastsWindow::applyPlanDesign(const QStringList& items)
{
    if (const std::optional<MastFileRecord> record = mastRecordOfItems(items))
        document_->applyRecord(*record);
}

bool MastsWindow::mayReplaceDocument() { return document_->EndProgram(); }

void MastsWindow::holdPlanFile(std::function<bool()> save, std::function<void()> ended)
{
    document_->holdPlanFile(std::move(save), std::move(ended));
}

void MastsWindow::tellPlanSaveFailure(const QString& path, const QString& reason)
{
    platform::showSaveFailure(services_, this, SaveFailureWording, path, reason);
}

} // namespace brastow
