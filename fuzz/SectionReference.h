#pragma once

#include "ItemFile.h"
#include "SectionCalculation.h"
#include "SectionControls.h"

#include <QString>

#include <array>

namespace fuzzing {

// The sections window's input controls on plain values, driving a
// calculation of their own: what the window must show after the same
// changes. A bar or the check box runs its handler only when its value
// changes; selecting an option button clears the others and runs its Click
// handler; clearing one runs nothing.
class SectionReference final : public korvane::SectionControls {
public:
    // The controls' design values, then Form_Load.
    SectionReference();
    SectionReference(const SectionReference&) = delete;
    SectionReference& operator=(const SectionReference&) = delete;

    // False, with nothing changed, for a value the window's control refuses.
    bool SetBar(korvane::Bar bar, int value);
    bool SetMetrics(int value);
    void SetOption(korvane::Option option, bool selected);

    int Value(korvane::Bar bar) const override { return bars_[Index(bar)]; }
    bool Selected(korvane::Option option) const override { return options_[Index(option)]; }
    int MetricsValue() const override { return metrics_; }
    korvane::CircleFrame Frame(korvane::Circle circle) const override;
    void SetInnerCircleTop(float top) override { inner_.top = top; }
    void SetInnerCircleLeft(float left) override { inner_.left = left; }
    void SetInnerCircleHeight(float height) override { inner_.height = height; }
    void SetInnerCircleWidth(float width) override { inner_.width = width; }
    void SetText(korvane::Box box, const QString& text) override { texts_[Index(box)] = text; }
    void ClearLines() override { lineCount_ = 0; }
    void DrawDiagram() override;

    QString Text(korvane::Box box) const { return texts_[Index(box)]; }
    // Lines the window's drawing holds: eight per section, nine with No Insert.
    int LineCount() const { return lineCount_; }

    korvane::SectionCalculation calculation{*this};

private:
    template <class E>
    static std::size_t Index(E e) { return static_cast<std::size_t>(e); }
    void RunBarHandler(korvane::Bar bar);
    void RunOptionHandler(korvane::Option option);

    std::array<int, 3> bars_{};
    std::array<bool, 4> options_{};
    int metrics_ = 0;
    korvane::CircleFrame outer_;
    korvane::CircleFrame inner_;
    std::array<QString, 10> texts_;
    int lineCount_ = 0;
};

// What Open's apply step must do with a record read by ReadItemFile: the
// eight settings in file order, each item converted as the file format says,
// stopping at the first one its control cannot take. True when all eight
// were applied.
bool ApplyExpected(const platform::ItemRecord& record, SectionReference& reference);

} // namespace fuzzing
