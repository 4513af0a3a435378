#pragma once

#include "ItemFile.h"
#include "MastCalculation.h"
#include "MastControls.h"
#include "MastFile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace fuzzing {

// The mast window's input controls on plain values, driving a calculation of
// their own: what the window must show after the same changes. A change of
// value or selection runs the control's handler before the setter returns
// (so the length bar pulls the taper bars down through their own handlers);
// an equal value runs nothing. A bar refuses a value outside its current
// ends, a check box anything but 0, 1 and 2, a list a position below -1 or
// past its last item.
class MastReference final : public brastow::MastControls {
public:
    // The controls' design values, then Form_Load.
    MastReference();
    MastReference(const MastReference&) = delete;
    MastReference& operator=(const MastReference&) = delete;

    // Sets the control of `line`; false, with nothing changed, when the
    // control refuses the value.
    bool Set(brastow::MastFileLine line, std::int16_t value);
    std::int16_t Setting(brastow::MastFileLine line) const;

    std::int16_t Value(brastow::Bar bar) const override { return bars_[Index(bar)].value; }
    std::int16_t Value(brastow::Check check) const override { return checks_[Index(check)]; }
    std::int16_t ListIndex(brastow::List list) const override { return lists_[Index(list)]; }
    std::int32_t ItemData(brastow::List list) const override;
    void SetText(brastow::Box box, const QString& text) override { texts_[Index(box)] = text; }
    void SetValue(brastow::Bar bar, std::int16_t value) override;
    void SetTopEnd(brastow::Bar bar, std::int16_t value) override;
    void SetListIndex(brastow::List list, std::int16_t index) override;

    QString Text(brastow::Box box) const { return texts_[Index(box)]; }
    std::int16_t TopEnd(brastow::Bar bar) const { return bars_[Index(bar)].top; }
    // What the calculation asked of the controls that a real control could
    // not do: a value outside a bar's ends, a top end that would move a
    // value, ItemData of a list with nothing selected.
    const QStringList& faults() const { return faults_; }

    brastow::MastCalculation calculation{*this};

private:
    struct BarState {
        std::int16_t top;    // Min: the top end of a vertical bar, the left end of the horizontal one
        std::int16_t bottom;
        std::int16_t value;
    };
    template <class E>
    static std::size_t Index(E e) { return static_cast<std::size_t>(e); }
    static bool InRange(const BarState& bar, int value);
    bool SetBar(brastow::Bar bar, std::int16_t value);
    bool SetCheck(brastow::Check check, std::int16_t value);
    bool SetList(brastow::List list, std::int16_t index);
    void RunBarHandler(brastow::Bar bar);
    void RunCheckHandler(brastow::Check check);
    void RunListHandler(brastow::List list);

    std::array<BarState, 4> bars_{};
    std::array<std::int16_t, 3> checks_{};
    std::array<std::int16_t, 3> lists_{};
    std::array<QString, brastow::BoxCount> texts_;
    mutable QStringList faults_;
};

// What LoadInput must do with a record read by ReadItemFile: the ten
// settings in file order, items 1 to 9 converted to integers as the file
// format says, stopping at the first one its control cannot take. True when
// all ten were applied.
bool ApplyExpected(const platform::ItemRecord& record, MastReference& reference);

} // namespace fuzzing
