#pragma once

#include "StrengthInputStore.h"

#include <QObject>

#include <array>

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QWidget;

namespace mastplan {

// The strength check's inputs: nine spin boxes and the lists (luff load,
// mast type where the mast may be either, stepping, strength basis), set up
// as the library's specs say for the units shown. Each value is kept in
// the unit it was typed in, so a switch of units shows it converted and
// switching back shows exactly what was typed; the check takes the kept
// value itself, so a switch of units changes no result. A height that has
// not been edited is its share of the mast's length exactly and moves with
// the mast (a design opened, a length changed, an import, a restart);
// once edited it keeps the typed value until btnResetHeights puts all five
// back to following.
class StrengthInputBoxes : public QObject {
    Q_OBJECT
public:
    // The controls as children of `parent`, in tab order, one form row each;
    // the mast type list only with `mastType`.
    StrengthInputBoxes(QWidget* parent, QFormLayout& form, bool mastType);

    // Values kept from an earlier run, or a whole set that replaces them (a
    // plan file's): the heights missing follow the mast, the other inputs
    // missing are not set. Each change is kept again as it is made.
    void restore(const KeptInputs& kept);

    // Shows the inputs in `units` for a mast of `mastLength` inches; a mast
    // of no length keeps the heights of the last one.
    void show(TextUnits units, double mastLength);

    // The inputs in inches and pounds.
    StrengthInputs inputs() const;

    // Chooses a list's item as the user would: kept, and the check runs.
    void choose(StrengthChoice choice, int index);

    // Offers the luff load "From the sail plan" (the list's last item) or
    // takes it away. A choice of it that is not offered stays the choice,
    // shown as the triangular load the check falls back to, and comes back
    // when it is offered again; the heights' boxes, whose heights then come
    // from the sail plan, are disabled while it is in use.
    void offerSailPlan(bool offered);

signals:
    // The user has changed an input.
    void edited();

private:
    // The units a kept value was typed in: the program's, metric or not.
    TextUnits unitsTypedIn(const KeptInput& kept) const;
    double shownOf(std::size_t input) const;
    void typed(std::size_t input, double value);
    void followTheMast();

    std::array<QDoubleSpinBox*, AllStrengthInputs.size()> boxes_{};
    std::array<QLabel*, AllStrengthInputs.size()> captions_{};
    std::array<QComboBox*, AllStrengthChoices.size()> lists_{};
    std::array<KeptInput, AllStrengthInputs.size()> values_{};
    // The heights that follow the mast, not edited since they last did.
    std::array<bool, AllStrengthInputs.size()> following_{};
    StrengthInputs choices_; // the lists' values
    TextUnits units_;
    double mastLength_ = 0;
    bool showing_ = false;
    // The tack and head come from the sail plan: their boxes are disabled.
    bool fromSailPlan_ = false;
};

} // namespace mastplan
