/*
 * Takes the cutting list's inputs in the current unit, hands them out in inches and shows the
 * calculated list. A length the user types is kept in typed_ with its unit, so inputs() works from
 * the typed figure and not from what the box shows after a unit switch. While applying_ is set,
 * the boxes are being filled by the program, and the handlers neither record a value as typed nor
 * emit changed(). The five lengths are matched by index in typed_, lengths(), lengthsOf() and
 * remember(), so their order has to be the same in each.
 */
#include "CuttingListGroup.h"

#include "korvane/schedule/ScheduleTexts.h"
#include "platform/ui/ValueLabel.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

namespace korvane {

using namespace schedule;

CuttingListGroup::CuttingListGroup(bool metric, QWidget* parent)
    : QGroupBox(QStringLiteral("Cutting list"), parent), metric_(metric)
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
    static const char* const keyed[] = {"&Spare staves",        "&Board length",         "Scarf ra&tio",
                                        "Saw &kerf",            "Widt&h allowance",      "Thick&ness allowance",
                                        "End a&llowance (each end)"};
    // addRow makes the label the input's buddy, which is what lets the access key in the caption
    // move the focus to the input.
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
    static const char* const valueNames[] = {"lblStaves",         "lblStaveLength", "lblScarfLength",
                                             "lblPieces",         "lblStockPerStave", "lblStripWidth",
                                             "lblRoughThickness", "lblBoardWidth",  "lblVolume"};
    // The captions stay blank until showList sets them; captions_ and values_ grow together, so
    // one index serves both.
    for (const char* name : valueNames) {
        auto* caption = new QLabel(this);
        auto* value = new platform::ValueLabel(name, QStringLiteral("board shorter than a scarf"), this);
        form->addRow(caption, value);
        captions_.push_back(caption);
        values_.push_back(value);
    }
    // Gives the length boxes their ranges, decimals and suffixes as well as their values. Until
    // then they have Qt's default maximum of 99.99 and two decimals.
    setInputs(defaultCuttingInputs(metric_));

    auto changedByUser = [this] {
        if (!applying_)
            emit changed();
    };
    for (QSpinBox* spin : {spares_, scarfRatio_})
        connect(spin, &QSpinBox::valueChanged, this, changedByUser);
    for (std::size_t i = 0; i < lengths().size(); ++i) {
        QDoubleSpinBox* spin = lengths()[i];
        // Connected before changedByUser because Qt calls slots in the order of connection: typed_
        // has to hold the new value by the time a listener to changed() calls inputs().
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

// The pointers lead into the caller's object and are valid only as long as it lives.
std::array<double*, 5> lengthsOf(CuttingInputs& inputs)
{
    return {&inputs.boardLength, &inputs.kerf, &inputs.widthAllowance, &inputs.thicknessAllowance, &inputs.endAllowance};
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
    // Leaves typed_ alone, so a length still flagged as typed is read from there by inputs() and
    // not from the value set here; setMetric sorts out the flags after its call.
    applying_ = true;
    const double factor = unitFactor(metric_);
    const QString suffix = metric_ ? QStringLiteral(" mm") : QStringLiteral(" in");
    auto set = [&](QDoubleSpinBox* spin, double inches, double maxInches) {
        // Decimals come first because the box rounds its limits and value to them: with two
        // decimals, 0.0625 would not survive. The range comes before the value, which is held
        // within it.
        spin->setDecimals(metric_ ? 1 : 4);
        spin->setSingleStep(metric_ ? 0.5 : 0.0625);
        spin->setSuffix(suffix);
        spin->setRange(0, maxInches * factor);
        spin->setValue(inches * factor);
    };
    set(boardLength_, inputs.boardLength, 1200);
    // Has to follow set(), which gave the box the small step and a minimum of 0. A shorter board
    // is raised to the minimum, so 6 in becomes 12 in.
    boardLength_->setSingleStep(metric_ ? 100 : 12);
    boardLength_->setMinimum(metric_ ? 300 : 12);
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

// Each input kept in inches, exactly as the calculation takes it.
void CuttingListGroup::remember(const platform::InputSettings& settings)
{
    // The current inputs are the fallback: a stored length that is absent or negative leaves its
    // field as it is, and one too large is held to the box's range by setInputs.
    CuttingInputs kept = inputs();
    double* lengths[] = {&kept.boardLength, &kept.kerf, &kept.widthAllowance, &kept.thicknessAllowance, &kept.endAllowance};
    const char* const keys[] = {"boardLength", "kerf", "widthAllowance", "thicknessAllowance", "endAllowance"};
    for (int i = 0; i < 5; ++i) {
        if (const std::optional<double> inches = settings.number(QString::fromLatin1(keys[i])); inches && *inches >= 0)
            *lengths[i] = *inches;
    }
    kept.spares = settings.whole(QStringLiteral("spares"), spares_->minimum(), spares_->maximum()).value_or(kept.spares);
    kept.scarfRatio = settings.whole(QStringLiteral("scarfRatio"), scarfRatio_->minimum(), scarfRatio_->maximum())
                          .value_or(kept.scarfRatio);
    setInputs(kept);
    // The settings are captured by copy because the connection outlives this call. Each call adds
    // a connection, so a second one would also write on every change. Values set by the program
    // emit no changed() and are stored only with the user's next edit.
    connect(this, &CuttingListGroup::changed, this, [this, settings, keys] {
        const CuttingInputs now = inputs();
        const double values[] = {now.boardLength, now.kerf, now.widthAllowance, now.thicknessAllowance, now.endAllowance};
        for (int i = 0; i < 5; ++i)
            settings.setNumber(QString::fromLatin1(keys[i]), values[i]);
        settings.setValue(QStringLiteral("spares"), now.spares);
        settings.setValue(QStringLiteral("scarfRatio"), now.scarfRatio);
    });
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
