/*
 * Builds the group of rig load inputs and results: the shroud layout, the wire safety factor, the
 * design load and a table of loads. It calculates nothing itself. A change of either input raises
 * edited, apply copies both inputs into the strength inputs, and showTexts puts the finished texts
 * into the label and the table. The table and its model are made by the caller and taken over
 * here.
 */
#include "RigLoadsGroup.h"

#include "StrengthObjectNames.h"

#include "platform/settings/InputSettings.h"
#include "platform/ui/RememberedInputs.h"
#include "platform/ui/TextTableModel.h"
#include "platform/ui/ValueLabel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace mastplan {

RigLoadsGroup::RigLoadsGroup(QTableView* table, platform::TextTableModel* model, QWidget* parent)
        : QGroupBox(QStringLiteral("Rig loads"), parent),
          table_(table),
          model_(model)
{
    shrouds_ = new QComboBox(this);
    shrouds_->setObjectName(QString::fromLatin1(ShroudsObjectName));
    shrouds_->addItems(shroudLayoutItems());
    shrouds_->setToolTip(shroudLayoutToolTip());
    safety_ = new QDoubleSpinBox(this);
    safety_->setObjectName(QString::fromLatin1(WireSafetyObjectName));
    // The same full stop as every other number of the programs.
    safety_->setLocale(QLocale::c());
    safety_->setAlignment(Qt::AlignRight);
    // Decimals and range come before the value, because the spin box rounds and limits a value by
    // the settings in force when it is set.
    safety_->setDecimals(1);
    safety_->setSingleStep(0.1);
    safety_->setRange(MinWireSafety, MaxWireSafety);
    safety_->setValue(DefaultWireSafety);
    safety_->setToolTip(wireSafetyToolTip());
    designCaption_ = new QLabel(this);
    designLoad_ = new platform::ValueLabel("lblShroudDesignLoad", QStringLiteral("0000000.00"), this);

    // With the group as parent, the model and the table are deleted along with it, so the caller
    // must not delete them afterwards.
    model_->setParent(this);
    model_->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    table_->setParent(this);
    table_->setObjectName(QStringLiteral("tblRigLoads"));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumHeight(table_->fontMetrics().height() * 5);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Shrouds"), shrouds_);
    form->addRow(QStringLiteral("Wire safety factor"), safety_);
    form->addRow(designCaption_, designLoad_);
    auto* note = new QLabel(rigLoadsNote(), this);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(table_, 1);
    layout->addWidget(note);
    // The table was made before the lists it follows.
    setTabOrder(safety_, table_);

    const platform::InputSettings kept(QStringLiteral("frmStrength"));
    platform::rememberChoice(shrouds_, kept, QString::fromLatin1(ShroudsObjectName));
    platform::rememberValue(safety_, kept, QString::fromLatin1(WireSafetyObjectName));
    // Connected after the inputs have been filled and tied to their kept settings, so nothing set
    // during construction raises edited.
    connect(shrouds_, &QComboBox::currentIndexChanged, this, &RigLoadsGroup::edited);
    connect(safety_, &QDoubleSpinBox::valueChanged, this, &RigLoadsGroup::edited);
}

void RigLoadsGroup::apply(StrengthInputs& inputs) const
{
    // The list position is cast straight to the enum, so the items must stand in the order of
    // ShroudLayout. The clamp turns -1, a list with nothing selected, into the first layout.
    inputs.shrouds = ShroudLayout(std::clamp(shrouds_->currentIndex(), 0, int(shroudLayoutItems().size()) - 1));
    inputs.wireSafety = safety_->value();
}

void RigLoadsGroup::showTexts(const StrengthTexts& texts)
{
    if (designCaption_->text() != texts.shroudDesignLoadCaption)
        designCaption_->setText(texts.shroudDesignLoadCaption);
    if (designLoad_->text() != texts.shroudDesignLoad)
        designLoad_->setText(texts.shroudDesignLoad);
    // Compared before setTexts, which replaces the header it is compared with. Columns are fitted
    // only when the headings change, as with another unit, so widths the user has dragged survive
    // an update of the numbers alone.
    const bool header = texts.rigLoadsHeader != model_->header();
    model_->setTexts(texts.rigLoadsHeader, texts.rigLoadsRows);
    if (header)
        table_->resizeColumnsToContents();
}

} // namespace mastplan
