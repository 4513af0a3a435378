#include "StrengthInputBoxes.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>

namespace mastplan {

StrengthInputBoxes::StrengthInputBoxes(QWidget* parent, QFormLayout& form, bool mastType) : QObject(parent)
{
    const auto addRow = [&](QWidget* control, QLabel* caption) {
        caption->setBuddy(control);
        form.addRow(caption, control);
    };
    const auto addBox = [&](std::size_t i) {
        auto* box = new QDoubleSpinBox(parent);
        box->setObjectName(QString::fromLatin1(spinBoxSpec(AllStrengthInputs[i], units_, 0).objectName));
        // The same full stop as every other number of the programs.
        box->setLocale(QLocale::c());
        box->setAlignment(Qt::AlignRight);
        auto* caption = new QLabel(parent);
        addRow(box, caption);
        boxes_[i] = box;
        captions_[i] = caption;
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, i](double value) { typed(i, value); });
    };
    const auto addList = [&](std::size_t c) {
        const ChoiceSpec spec = choiceSpec(AllStrengthChoices[c]);
        auto* list = new QComboBox(parent);
        list->setObjectName(QString::fromLatin1(spec.objectName));
        list->addItems(spec.items);
        addRow(list, new QLabel(spec.caption, parent));
        lists_[c] = list;
        connect(list, &QComboBox::currentIndexChanged, this, [this, c](int index) {
            setChoiceIndex(choices_, AllStrengthChoices[c], index);
            if (showing_)
                return;
            saveChoice(AllStrengthChoices[c], index);
            emit edited();
        });
    };
    for (std::size_t i = 0; i < AllStrengthInputs.size(); ++i) {
        addBox(i);
        if (AllStrengthInputs[i] != StrengthInput::Head)
            continue;
        for (std::size_t c = 0; c < AllStrengthChoices.size(); ++c)
            if (mastType || AllStrengthChoices[c] != StrengthChoice::MastType)
                addList(c);
    }
}

void StrengthInputBoxes::restore(const KeptInputs& kept)
{
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (kept.values[i]) {
            values_[i] = *kept.values[i];
            haveValue_[i] = true;
        }
    }
    showing_ = true;
    for (std::size_t c = 0; c < lists_.size(); ++c)
        if (lists_[c] && kept.choices[c])
            lists_[c]->setCurrentIndex(*kept.choices[c]);
    showing_ = false;
}

void StrengthInputBoxes::choose(StrengthChoice choice, int index)
{
    for (std::size_t c = 0; c < lists_.size(); ++c)
        if (AllStrengthChoices[c] == choice && lists_[c])
            lists_[c]->setCurrentIndex(index);
}

double StrengthInputBoxes::shownOf(std::size_t i) const
{
    const KeptInput& kept = values_[i];
    if (kept.metric == units_.metric)
        return kept.value;
    const StrengthInput input = AllStrengthInputs[i];
    return shownValue(input, internalValue(input, kept.value, {units_.program, kept.metric}), units_);
}

void StrengthInputBoxes::show(TextUnits units, double mastLength)
{
    units_ = units;
    if (mastLength > 0)
        mastLength_ = mastLength;
    if (mastLength > 0) {
        const std::array<double, AllStrengthInputs.size()> defaults = defaultShownValues(mastLength, units);
        for (std::size_t i = 0; i < defaults.size(); ++i) {
            if (!haveValue_[i])
                values_[i] = {defaults[i], units.metric};
            haveValue_[i] = true;
        }
    }
    showing_ = true;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const SpinBoxSpec spec = spinBoxSpec(AllStrengthInputs[i], units_, mastLength_);
        QDoubleSpinBox* box = boxes_[i];
        captions_[i]->setText(spec.caption);
        box->setDecimals(spec.decimals);
        box->setRange(spec.minimum, spec.maximum);
        box->setSpecialValueText(spec.specialValueText);
        box->setValue(shownOf(i));
    }
    showing_ = false;
}

StrengthInputs StrengthInputBoxes::inputs() const
{
    StrengthInputs inputs = choices_;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const StrengthInput input = AllStrengthInputs[i];
        const KeptInput& kept = values_[i];
        const double maximum = boxes_[i]->maximum();
        const double internal = shownOf(i) > maximum ? internalValue(input, maximum, units_)
                                                     : internalValue(input, kept.value, {units_.program, kept.metric});
        setInputValue(inputs, input, internal);
    }
    return inputs;
}

void StrengthInputBoxes::typed(std::size_t i, double value)
{
    if (showing_)
        return;
    values_[i] = {value, units_.metric};
    haveValue_[i] = true;
    saveStrengthInput(i, values_[i]);
    emit edited();
}

} // namespace mastplan
