#include "CuttingListGroup.h"

#include "korvane/schedule/ScheduleTexts.h"
#include "platform/ui/ValueLabel.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

namespace korvane {

using namespace schedule;

namespace {

// The lengths' keys in box order, and the longest each box takes, inches.
const char* const LengthKeys[] = {"boardLength", "kerf", "widthAllowance", "thicknessAllowance", "endAllowance"};
constexpr double LongestInches[] = {1200, 1, 1, 1, 24};

// The shortest a box takes in the unit of `metric`: a board is 12 in or 300 mm.
double shortest(std::size_t i, bool metric) { return i == 0 ? (metric ? 300 : 12) : 0; }

QString lengthKey(std::size_t i) { return QString::fromLatin1(LengthKeys[i]); }
QString unitKey(std::size_t i) { return lengthKey(i) + QStringLiteral("Metric"); }

} // namespace

CuttingListGroup::CuttingListGroup(bool metric, QWidget* parent)
        : QGroupBox(QStringLiteral("Cutting list"), parent),
          metric_(metric)
{
    setObjectName(QStringLiteral("grpCuttingList"));
    spares_ = new QSpinBox(this);
    spares_->setObjectName(QStringLiteral("spnSpares"));
    spares_->setRange(0, MaxSpares);
    scarfRatio_ = new QSpinBox(this);
    scarfRatio_->setObjectName(QStringLiteral("spnScarfRatio"));
    scarfRatio_->setRange(MinScarfRatio, MaxScarfRatio);
    scarfRatio_->setSuffix(QStringLiteral(":1"));
    auto lengthSpin = [this](const char* name) {
        auto* spin = new QDoubleSpinBox(this);
        spin->setObjectName(QString::fromLatin1(name));
        return spin;
    };
    boardLength_ = lengthSpin("spnBoardLength");
    kerf_ = lengthSpin("spnKerf");
    widthAllowance_ = lengthSpin("spnWidthAllowance");
    thicknessAllowance_ = lengthSpin("spnThicknessAllowance");
    endAllowance_ = lengthSpin("spnEndAllowance");

    // The captions with their access keys, in the order of captionedInputs.
    static const char* const keyed[] = {"&Spare staves",
                                        "&Board length",
                                        "Scarf ra&tio",
                                        "Saw &kerf",
                                        "Widt&h allowance",
                                        "Thick&ness allowance",
                                        "End a&llowance (each end)"};
    auto* form = new QFormLayout(this);
    int row = 0;
    QWidget* previous = nullptr;
    for (const auto& [caption, input] : captionedInputs()) {
        form->addRow(QString::fromLatin1(keyed[row++]), input);
        // Tab goes down the form, as the inputs stand.
        if (previous)
            setTabOrder(previous, input);
        previous = input;
    }
    static const char* const valueNames[] = {"lblStaves",         "lblStaveLength",   "lblScarfLength",
                                             "lblPieces",         "lblStockPerStave", "lblStripWidth",
                                             "lblRoughThickness", "lblBoardWidth",    "lblVolume"};
    for (const char* name : valueNames) {
        auto* caption = new QLabel(this);
        auto* value = new platform::ValueLabel(name, QStringLiteral("board shorter than a scarf"), this);
        form->addRow(caption, value);
        captions_.push_back(caption);
        values_.push_back(value);
    }
    setInputs(defaultCuttingInputs(metric_));

    auto changedByUser = [this] {
        if (!applying_)
            emit changed();
    };
    for (QSpinBox* spin : {spares_, scarfRatio_})
        connect(spin, &QSpinBox::valueChanged, this, changedByUser);
    for (std::size_t i = 0; i < lengths().size(); ++i) {
        QDoubleSpinBox* spin = lengths()[i];
        connect(spin, &QDoubleSpinBox::valueChanged, this, [this, i](double value) {
            if (!applying_)
                typed_[i] = {value, metric_, true};
        });
        connect(spin, &QDoubleSpinBox::valueChanged, this, changedByUser);
    }
}

// This order sets the rows of the form, the tab order and the order of inputFields(). The captions
// carry no access keys, so they can be used as plain text outside the form.
std::vector<std::pair<QString, QAbstractSpinBox*>> CuttingListGroup::captionedInputs() const
{
    return {{QStringLiteral("Spare staves"), spares_},
            {QStringLiteral("Board length"), boardLength_},
            {QStringLiteral("Scarf ratio"), scarfRatio_},
            {QStringLiteral("Saw kerf"), kerf_},
            {QStringLiteral("Width allowance"), widthAllowance_},
            {QStringLiteral("Thickness allowance"), thicknessAllowance_},
            {QStringLiteral("End allowance (each end)"), endAllowance_}};
}

std::array<QDoubleSpinBox*, 5> CuttingListGroup::lengths() const
{
    return {boardLength_, kerf_, widthAllowance_, thicknessAllowance_, endAllowance_};
}

namespace {

std::array<double*, 5> lengthsOf(CuttingInputs& inputs)
{
    return {&inputs.boardLength, &inputs.kerf, &inputs.widthAllowance, &inputs.thicknessAllowance,
            &inputs.endAllowance};
}

} // namespace

CuttingInputs CuttingListGroup::inputs() const
{
    CuttingInputs inputs;
    inputs.spares = spares_->value();
    inputs.scarfRatio = scarfRatio_->value();
    const std::array<double*, 5> fields = lengthsOf(inputs);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A typed length is divided by the factor of the unit it was typed in, whatever unit is
        // shown now. After 3 mm is typed and the unit switched, the box shows 0.1181 in, but the
        // result is still 3 mm in inches unless the switch replaced it with a default.
        const Typed& typed = typed_[i];
        *fields[i] = typed.set ? typed.value / unitFactor(typed.metric) : lengths()[i]->value() / unitFactor(metric_);
    }
    return inputs;
}

void CuttingListGroup::setMetric(bool metric)
{
    if (metric == metric_)
        return;
    // Read before metric_ changes, because a length that was not typed is divided by the current
    // unit's factor: a box showing 3000 mm would otherwise be taken as 3000 in.
    CuttingInputs before = inputs();
    CuttingInputs switched = cuttingInputsAfterSwitch(before, metric_, metric);
    // Set before setInputs, which takes the factor, suffix, decimals and ranges from it.
    metric_ = metric;
    setInputs(switched);
    // A length that took the new unit's default is no longer what was typed;
    // one typed in this unit shows as typed.
    const std::array<double*, 5> was = lengthsOf(before), now = lengthsOf(switched);
    // setInputs has cleared the flag on its way out, so it is set again for the setValue calls
    // below.
    applying_ = true;
    for (std::size_t i = 0; i < typed_.size(); ++i) {
        // The comparison is exact: a length stays typed only when its inches came through the
        // switch unchanged. One typed in the other unit keeps its flag too, but shows the
        // converted value setInputs gave it.
        if (*was[i] != *now[i])
            typed_[i].set = false;
        else if (typed_[i].set && typed_[i].metric == metric)
            lengths()[i]->setValue(typed_[i].value);
    }
    applying_ = false;
}

// The program's own values tell no change: the schedule is recalculated by
// whoever set them.
void CuttingListGroup::setInputs(const CuttingInputs& inputs)
{
    applying_ = true;
    const double factor = unitFactor(metric_);
    const QString suffix = metric_ ? QStringLiteral(" mm") : QStringLiteral(" in");
    auto set = [&](QDoubleSpinBox* spin, double inches, double maxInches) {
        spin->setDecimals(metric_ ? 1 : 4);
        spin->setSingleStep(metric_ ? 0.5 : 0.0625);
        spin->setSuffix(suffix);
        spin->setRange(0, maxInches * factor);
        spin->setValue(inches * factor);
    };
    set(boardLength_, inputs.boardLength, 1200);
    boardLength_->setSingleStep(metric_ ? 100 : 12);
    boardLength_->setMinimum(shortest(0, metric_));
    set(kerf_, inputs.kerf, 1);
    set(widthAllowance_, inputs.widthAllowance, 1);
    set(thicknessAllowance_, inputs.thicknessAllowance, 1);
    set(endAllowance_, inputs.endAllowance, 24);
    spares_->setValue(inputs.spares);
    scarfRatio_->setValue(inputs.scarfRatio);
    applying_ = false;
}

void CuttingListGroup::showList(const CuttingList& list, bool empty)
{
    // Read by index, so cuttingListFields has to give at least as many entries as values_, in the
    // order of valueNames. An empty list blanks the values but keeps the captions.
    const auto fields = cuttingListFields(list, metric_);
    for (std::size_t i = 0; i < values_.size(); ++i) {
        captions_[i]->setText(fields[qsizetype(i)].first);
        values_[i]->setText(empty ? QString() : fields[qsizetype(i)].second);
    }
}

void CuttingListGroup::remember(const platform::InputSettings& settings)
{
    restoreFrom(settings);
    settings.whenReplaced(this, [this, settings] {
        restoreFrom(settings);
        emit changed();
    });
    connect(this, &CuttingListGroup::changed, this, [this, settings] { keepIn(settings); });
}

// Each length comes back as it was typed, in the unit it was typed in, as if
// typed again: a switch of units and back shows it exactly. One kept with no
// unit (by an earlier version) is in inches.
void CuttingListGroup::restoreFrom(const platform::InputSettings& settings)
{
    CuttingInputs kept = inputs();
    std::array<Typed, 5> typed = typed_;
    const std::array<double*, 5> fields = lengthsOf(kept);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const bool metric = settings.truth(unitKey(i)).value_or(false);
        const double factor = unitFactor(metric);
        // Read within what the box takes in either unit, so that a whole set
        // (a plan file's) is checked by the same bound whatever unit it was
        // typed in; then held to the box's bound in its own unit.
        const std::optional<double> value = settings.number(
            lengthKey(i), std::min(shortest(i, false), shortest(i, true)), LongestInches[i] * unitFactor(true));
        if (value && *value >= shortest(i, metric) && *value <= LongestInches[i] * factor) {
            *fields[i] = *value / factor;
            typed[i] = {*value, metric, true};
        }
    }
    kept.spares =
        settings.whole(QStringLiteral("spares"), spares_->minimum(), spares_->maximum()).value_or(kept.spares);
    kept.scarfRatio = settings.whole(QStringLiteral("scarfRatio"), scarfRatio_->minimum(), scarfRatio_->maximum())
                          .value_or(kept.scarfRatio);
    setInputs(kept);
    typed_ = typed;
    applying_ = true;
    for (std::size_t i = 0; i < typed_.size(); ++i) {
        if (typed_[i].set && typed_[i].metric == metric_)
            lengths()[i]->setValue(typed_[i].value);
    }
    applying_ = false;
}

void CuttingListGroup::keepIn(const platform::InputSettings& settings) const
{
    // A length left at its default is not kept: it takes the default of the
    // unit shown in the next run too.
    for (std::size_t i = 0; i < typed_.size(); ++i) {
        const Typed& typed = typed_[i];
        if (typed.set) {
            settings.setNumber(lengthKey(i), typed.value);
            settings.setTruth(unitKey(i), typed.metric);
        } else {
            settings.remove(lengthKey(i));
            settings.remove(unitKey(i));
        }
    }
    settings.setText(QStringLiteral("spares"), QString::number(spares_->value()));
    settings.setText(QStringLiteral("scarfRatio"), QString::number(scarfRatio_->value()));
}

QList<std::pair<QString, QString>> CuttingListGroup::inputFields() const
{
    QList<std::pair<QString, QString>> fields;
    // text() includes the suffix, so each field carries its unit or the scarf's ":1" as the box
    // shows it.
    for (const auto& [caption, input] : captionedInputs())
        fields.append({caption, input->text()});
    return fields;
}

} // namespace korvane
