/*
 * Keeps the strength inputs apart from the controls that show them: values_, following_ and
 * choices_ are what counts, and the boxes are filled from them. A user's edit goes through typed()
 * or a list's handler, which records it, stores it and emits edited(). While the code itself fills
 * the controls, showing_ is set, so the same signals store and announce nothing. Captions, ranges
 * and values appear only with show(), which is also needed after restore() to bring the boxes up
 * to date.
 */
#include "StrengthInputBoxes.h"

#include "SpecialValueSpinBox.h"
#include "StrengthObjectNames.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace mastplan {

namespace {

// The heights the sail plan's mainsail gives while its luff load is used.
bool fromMainsail(StrengthInput input) { return input == StrengthInput::Tack || input == StrengthInput::Head; }

} // namespace

StrengthInputBoxes::StrengthInputBoxes(QWidget* parent, QFormLayout& form, bool mastType) : QObject(parent)
{
    const auto addRow = [&](QWidget* control, QLabel* caption) {
        caption->setBuddy(control);
        form.addRow(caption, control);
    };
    const auto addBox = [&](std::size_t i) {
        auto* box = new SpecialValueSpinBox(parent);
        box->setObjectName(objectNameOf(AllStrengthInputs[i]));
        following_[i] = followedShare(AllStrengthInputs[i]).has_value();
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
        list->setObjectName(objectNameOf(AllStrengthChoices[c]));
        list->addItems(spec.items);
        list->setToolTip(spec.toolTip);
        addRow(list, new QLabel(spec.caption, parent));
        lists_[c] = list;
        connect(list, &QComboBox::currentIndexChanged, this, [this, c](int index) {
            // Recorded even while showing_ is set, so a restored list still reaches choices_; only
            // storing and announcing are kept for the user's changes.
            setChoiceIndex(choices_, AllStrengthChoices[c], index);
            if (showing_)
                return;
            saveChoice(AllStrengthChoices[c], index);
            emit edited();
        });
    };
    // Qt's default tab order is the order of creation, so making the lists right after the head's
    // box puts them there in both the form and the tab order.
    for (std::size_t i = 0; i < AllStrengthInputs.size(); ++i) {
        addBox(i);
        if (AllStrengthInputs[i] != StrengthInput::Head)
            continue;
        // A mast type list that is not wanted leaves a null in lists_, which later loops must test
        // for.
        for (std::size_t c = 0; c < AllStrengthChoices.size(); ++c)
            if (mastType || AllStrengthChoices[c] != StrengthChoice::MastType)
                addList(c);
    }
    auto* reset = new QPushButton(QStringLiteral("Heights from the mast"), parent);
    reset->setObjectName(QStringLiteral("btnResetHeights"));
    reset->setToolTip(QStringLiteral("Partners, tack, head, spreaders and hounds at 10, 20, 95, 50 and 100 % of the "
                                     "mast's length, following it"));
    form.addRow(reset);
    connect(reset, &QPushButton::clicked, this, &StrengthInputBoxes::followTheMast);
}

// Every input the set leaves out goes back to its start: a height follows
// the mast, any other is not set.
void StrengthInputBoxes::restore(const KeptInputs& kept)
{
    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i] = kept.values[i].value_or(KeptInput{});
        // Only an input with a share of the mast can follow it; a kept value, even zero, stops the
        // following.
        following_[i] = !kept.values[i] && followedShare(AllStrengthInputs[i]).has_value();
    }
    // Keeps the list handlers from writing back what was just read.
    showing_ = true;
    for (std::size_t c = 0; c < lists_.size(); ++c)
        if (lists_[c])
            lists_[c]->setCurrentIndex(kept.choices[c].value_or(0));
    showing_ = false;
}

void StrengthInputBoxes::choose(StrengthChoice choice, int index)
{
    // showing_ is not set here, so the list's handler stores the choice and emits edited().
    // Choosing the item already current changes nothing and emits nothing.
    for (std::size_t c = 0; c < lists_.size(); ++c)
        if (AllStrengthChoices[c] == choice && lists_[c])
            lists_[c]->setCurrentIndex(index);
}

void StrengthInputBoxes::offerSailPlan(bool offered)
{
    QComboBox* list = nullptr;
    for (std::size_t c = 0; c < lists_.size(); ++c)
        if (AllStrengthChoices[c] == StrengthChoice::LuffLoad)
            list = lists_[c];
    // The item is last in the list, so its number is also the count of the items without it: a
    // count equal to it means the item is absent.
    const int item = int(LuffShape::FromSailPlan);
    // Moving the list runs its handler, which overwrites choices_.luff, so the real choice is held
    // here and put back afterwards. When the offer ends, the list shows the triangular load while
    // choices_ still says sail plan.
    const LuffShape chosen = choices_.luff;
    showing_ = true;
    if (offered && list->count() == item) {
        list->addItem(choiceSpec(StrengthChoice::LuffLoad).items.value(item));
        if (chosen == LuffShape::FromSailPlan)
            list->setCurrentIndex(item);
    } else if (!offered && list->count() > item) {
        // Moved before the removal, so the list does not pick a neighbouring item by itself.
        if (chosen == LuffShape::FromSailPlan)
            list->setCurrentIndex(int(LuffShape::Triangular));
        list->removeItem(item);
    }
    showing_ = false;
    choices_.luff = chosen;
    const bool fromPlan = offered && chosen == LuffShape::FromSailPlan;
    // The boxes change only when use of the sail plan starts or ends.
    if (fromPlan == fromSailPlan_)
        return;
    fromSailPlan_ = fromPlan;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (fromMainsail(AllStrengthInputs[i])) {
            boxes_[i]->setEnabled(!fromPlan);
            boxes_[i]->setToolTip(fromPlan ? QStringLiteral("From the sail plan's mainsail")
                                           : spinBoxSpec(AllStrengthInputs[i], units_).toolTip);
        }
    }
}

TextUnits StrengthInputBoxes::unitsTypedIn(const KeptInput& kept) const
{
    // A kept value records only metric or not; the other unit settings are the current ones.
    TextUnits units = units_;
    units.metric = kept.metric;
    return units;
}

double StrengthInputBoxes::shownOf(std::size_t i) const
{
    const StrengthInput input = AllStrengthInputs[i];
    // A share of 0.95 on a mast of 400 inches gives 380 inches, then turned into the shown units.
    if (following_[i])
        return shownValue(input, *followedShare(input) * mastLength_, units_);
    const KeptInput& kept = values_[i];
    // Returned untouched, as a conversion there and back could alter the typed figure.
    if (kept.metric == units_.metric)
        return kept.value;
    return shownValue(input, internalValue(input, kept.value, unitsTypedIn(kept)), units_);
}

void StrengthInputBoxes::show(TextUnits units, double mastLength)
{
    units_ = units;
    if (mastLength > 0)
        mastLength_ = mastLength;
    // Setting decimals, range or value can each emit valueChanged, which would otherwise be stored
    // as typing and stop a height from following the mast.
    showing_ = true;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const SpinBoxSpec spec = spinBoxSpec(AllStrengthInputs[i], units_);
        QDoubleSpinBox* box = boxes_[i];
        captions_[i]->setText(spec.caption);
        box->setDecimals(spec.decimals);
        // The range and decimals of the new units come before the value, since setValue clamps and
        // rounds to those in force.
        box->setRange(spec.minimum, spec.maximum);
        box->setSpecialValueText(spec.specialValueText);
        // While the sail plan gives this height, the tool tip set by offerSailPlan stays.
        if (!fromSailPlan_ || !fromMainsail(AllStrengthInputs[i]))
            box->setToolTip(spec.toolTip);
        box->setValue(shownOf(i));
    }
    showing_ = false;
}

StrengthInputs StrengthInputBoxes::inputs() const
{
    // Starts from the lists' choices and adds the numbers. These come from the kept values, not
    // the boxes, so display rounding does not reach the check.
    StrengthInputs inputs = choices_;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const StrengthInput input = AllStrengthInputs[i];
        const KeptInput& kept = values_[i];
        const double internal =
            following_[i] ? *followedShare(input) * mastLength_ : internalValue(input, kept.value, unitsTypedIn(kept));
        setInputValue(inputs, input, internal);
    }
    return inputs;
}

void StrengthInputBoxes::typed(std::size_t i, double value)
{
    if (showing_)
        return;
    values_[i] = {value, units_.metric};
    // From here on the height stays as typed when the mast's length changes.
    following_[i] = false;
    saveStrengthInput(i, values_[i]);
    emit edited();
}

void StrengthInputBoxes::followTheMast()
{
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (!followedShare(AllStrengthInputs[i]) || following_[i])
            continue;
        following_[i] = true;
        // Removing the stored value makes the next restore find none, so the height follows the
        // mast after a restart too.
        forgetStrengthInput(i);
    }
    // Fills the boxes silently, so edited() goes out once for all the heights together.
    show(units_, mastLength_);
    emit edited();
}

} // namespace mastplan
