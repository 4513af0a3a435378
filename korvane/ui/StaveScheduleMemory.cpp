// The stave schedule's inputs kept between runs: the taper as typed, the
// thickness rule, the cutting list's inputs and the wood.
#include "StaveScheduleWindow.h"

#include "CuttingListGroup.h"
#include "TaperModel.h"
#include "platform/ui/RememberedInputs.h"

#include <QComboBox>

namespace korvane {

// The taper as typed, each cell in the unit it was typed in; a kept taper
// longer than the table takes is not used.
void StaveScheduleWindow::restoreTaper()
{
    // Read whatever the taper, so that its bound is known for a plan file.
    const std::optional<bool> unsaved = remembered_.truth(QStringLiteral("taperUnsaved"));
    if (const std::optional<QList<QStringList>> rows =
            remembered_.rows(QStringLiteral("taper"), TaperModel::MaxRows, 4)) {
        taper_->setTypedRows(*rows);
        taperUnsaved_ = unsaved.value_or(true);
    }
}

void StaveScheduleWindow::rememberInputs()
{
    restoreTaper();
    remembered_.whenReplaced(this, [this] {
        restoreTaper();
        refresh();
    });
    platform::rememberChoice(thickness_, remembered_, QStringLiteral("thickness"));
    platform::rememberChoice(wood_, remembered_, QStringLiteral("wood"));
    cuttingGroup_->remember(remembered_);
    // Every change of the rows, typed or made by a command, is kept.
    auto keep = [this] { remembered_.setRows(QStringLiteral("taper"), taper_->typedRows()); };
    connect(taper_, &TaperModel::modelReset, this, keep);
    connect(taper_, &TaperModel::rowsInserted, this, keep);
    connect(taper_, &TaperModel::rowsRemoved, this, keep);
    // A cell's mark changing is no change of what was typed.
    connect(taper_, &TaperModel::dataChanged, this,
            [keep](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(Qt::EditRole))
                    keep();
            });
    refresh();
}

// A change the user made to the taper, not yet in a file.
void StaveScheduleWindow::taperChanged()
{
    taperUnsaved_ = true;
    remembered_.setValue(QStringLiteral("taperUnsaved"), true);
    refresh();
}

} // namespace korvane
