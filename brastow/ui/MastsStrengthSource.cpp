/*
 * Answers the strength window from the mast window's current calculation, read afresh on each call
 * with nothing cached, and passes on that window's signals, turning a rig click into a suggested
 * luff shape.
 */
#include "MastsStrengthSource.h"

#include "DesignFields.h"
#include "MastsWindow.h"

#include "brastow/plan/MastStrength.h"

namespace brastow {

MastsStrengthSource::MastsStrengthSource(MastsWindow& masts) : masts_(masts)
{
    connect(&masts_, &MastsWindow::designChanged, this, &StrengthSource::designChanged);
    connect(&masts_, &MastsWindow::programEnded, this, &StrengthSource::programEnded);
    connect(&masts_, &MastsWindow::rigClicked, this, [this](bool gaff) {
        emit luffShapeSuggested(gaff ? mastplan::LuffShape::Uniform : mastplan::LuffShape::Triangular);
    });
}

QWidget& MastsStrengthSource::mainWindow() const { return masts_; }

mastplan::MastSet MastsStrengthSource::masts() { return plan::strengthMastsOf(masts_.calculation()); }

mastplan::TextUnits MastsStrengthSource::units() const { return plan::strengthUnitsOf(masts_.calculation()); }

platform::report::Report::Fields MastsStrengthSource::designFields() const
{
    // The qualifier is needed: inside this member, the plain name would find the member itself,
    // not the free function.
    return brastow::designFields(masts_.calculation(), units().metric);
}

} // namespace brastow
