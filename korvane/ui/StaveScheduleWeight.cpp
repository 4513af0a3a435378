// The stave schedule's weight as built, beside the imported design's own.
#include "StaveScheduleWindow.h"

#include "korvane/schedule/ScheduleReport.h"
#include "platform/ui/ValueLabel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

namespace korvane {

using namespace schedule;

// The weight as built, and the imported design's own for comparison.
QWidget* StaveScheduleWindow::buildWeight()
{
    auto* group = new QGroupBox(QStringLiteral("Weight as built"), this);
    group->setObjectName(QStringLiteral("grpWeight"));
    wood_ = new QComboBox(group);
    wood_->setObjectName(QStringLiteral("cboWood"));
    // Items go in in the order of woods(), so a position in the list is the index that woodIndex()
    // returns and refresh() takes the density by.
    for (const Wood& wood : woods())
        wood_->addItem(wood.name);
    // The constructor connects this list's signal after the controls are built, so the first
    // choice starts no refresh().
    wood_->setCurrentIndex(DefaultWoodIndex);
    // Both captions stay blank until showWeight(), because their wording depends on the unit.
    weightCaption_ = new QLabel(group);
    centreCaption_ = new QLabel(group);
    auto value = [group](const char* name, const QString& widest = QStringLiteral("board shorter than a scarf")) {
        return new platform::ValueLabel(name, widest, group);
    };
    weightValue_ = value("lblWeight");
    centreValue_ = value("lblCentre");
    designWeightValue_ = value("lblDesignWeight", QStringLiteral("0000.00 kg, Eastern Black Spruce"));
    designCentreValue_ = value("lblDesignCentre");
    auto* form = new QFormLayout(group);
    // The ampersand makes W the shortcut to the list, which addRow() sets as the label's buddy.
    form->addRow(QStringLiteral("&Wood"), wood_);
    form->addRow(weightCaption_, weightValue_);
    form->addRow(centreCaption_, centreValue_);
    form->addRow(QStringLiteral("Imported design, hollow stayed:"), designWeightValue_);
    form->addRow(QStringLiteral("Its centre of gravity:"), designCentreValue_);
    return group;
}

// refresh() calls this after setting weight_ and metric_, so captions and values change unit
// together.
void StaveScheduleWindow::showWeight()
{
    weightCaption_->setText(weightCaption(metric_));
    centreCaption_->setText(centreCaption(metric_));
    // Without a valid weight both values go blank instead of keeping the last figures.
    weightValue_->setText(weight_.valid ? weightText(weight_.weight, metric_) : QString());
    centreValue_->setText(weight_.valid ? centreText(weight_.centre, metric_) : QString());
    designWeightValue_->setText(designWeight_ ? designWeightText(*designWeight_, metric_) : QString());
    designCentreValue_->setText(designWeight_ ? centreText(designWeight_->centre, metric_) : QString());
}

} // namespace korvane
