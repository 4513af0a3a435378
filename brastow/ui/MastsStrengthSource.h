#pragma once

#include "plan/ui/StrengthSource.h"

namespace brastow {

class MastsWindow;

// The mast window's three masts as the strength window checks them: the
// solid unstayed mast in bending, the solid and hollow stayed masts as
// columns, in the units of chkUnits. Follows every input change there.
class MastsStrengthSource final : public mastplan::StrengthSource {
    Q_OBJECT
public:
    explicit MastsStrengthSource(MastsWindow& masts);

    QWidget& mainWindow() const override;
    mastplan::MastSet masts() override;
    mastplan::TextUnits units() const override;
    platform::report::Report::Fields designFields() const override;

private:
    MastsWindow& masts_;
};

} // namespace brastow
