// What korvane's plan files hold: the section file's eight items and the
// plan windows' inputs.
#include "HollowMastsWindow.h"

#include "korvane/document/SectionDocument.h"
#include "platform/ui/SaveFailure.h"

#include "plan/file/PlanInputSets.h"

#include <QFileInfo>

namespace korvane {

namespace {

// The eight items as a section file holds them, or why they are not such a
// file.
std::optional<SectionFileRecord> recordOf(const QStringList& items, QString* why)
{
    const SectionFileRead read =
        sectionFileOf(platform::readItemBytes(mastplan::designFileBytes(items), SectionFileItems));
    if (read.isRead())
        return read.record;
    *why = QStringLiteral("the Min. Insert choice is not a whole number or a truth word");
    return std::nullopt;
}

} // namespace

void HollowMastsWindow::openPath(const QString& path)
{
    if (QFileInfo(path).suffix().compare(QLatin1String(mastplan::PlanFileExtension), Qt::CaseInsensitive) == 0)
        planFile_->openPath(path);
    else
        document_->openPath(path);
}

mastplan::PlanLayout HollowMastsWindow::planLayout()
{
    makeEveryPlanWindow();
    return {QStringLiteral("korvane"), SectionFileItems, mastplan::rememberedGroups()};
}

QStringList HollowMastsWindow::planDesignItems() const
{
    return mastplan::designItemsOf(sectionFileBytes(currentValues(sectionInputs())), SectionFileItems);
}

// The controls' ranges stand apart, so every item is checked against its
// control before any is set.
std::optional<QString> HollowMastsWindow::planDesignRefusal(const QStringList& items) const
{
    QString why;
    const std::optional<SectionFileRecord> record = recordOf(items, &why);
    if (!record)
        return why;
    if (const std::optional<SectionApplyStop> stop = sectionRecordRefusal(*record, sectionInputs())) {
        const platform::FileItem& item = record->items[std::size_t(stop->item)];
        return QStringLiteral("line %1, \"%2\", %3").arg(item.line).arg(item.shownText(), stop->why);
    }
    return std::nullopt;
}

void HollowMastsWindow::applyPlanDesign(const QStringList& items)
{
    QString why;
    if (const std::optional<SectionFileRecord> record = recordOf(items, &why))
        applySectionRecord(*record, sectionInputs());
}

bool HollowMastsWindow::mayReplaceDocument() { return document_->EndProgram(); }

void HollowMastsWindow::holdPlanFile(std::function<bool()> save, std::function<void()> ended)
{
    document_->holdPlanFile(std::move(save), std::move(ended));
}

void HollowMastsWindow::tellPlanSaveFailure(const QString& path, const QString& reason)
{
    platform::showSaveFailure(services_, this, SaveFailureWording, path, reason);
}

} // namespace korvane
