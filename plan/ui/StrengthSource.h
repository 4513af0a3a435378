#pragma once

#include "plan/strength/StrengthCheck.h"
#include "platform/report/Report.h"

#include <QObject>

class QWidget;

namespace mastplan {

// What the strength window checks, as one program's main window has it: the
// masts, the units of their texts and the design's lines for the report.
// Each program implements it in its own window library; the window itself
// knows neither program.
class StrengthSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The main window the strength window stands beside.
    virtual QWidget& mainWindow() const = 0;
    // The masts as they stand now, heights above the mast's foot.
    virtual MastSet masts() = 0;
    // The units the main window shows now.
    virtual TextUnits units() const = 0;
    // The design's inputs as the report lists them, in the units shown.
    virtual platform::report::Report::Fields designFields() const = 0;
    // Whether the mast may be either unstayed or stayed, for the user to say.
    virtual bool mastTypeChosen() const { return false; }

signals:
    // Anything the masts, the units or the design's lines depend on has
    // changed.
    void designChanged();
    // The program is ending.
    void programEnded();
    // The user has said what rig the design has, and so how its sail loads
    // the luff (brastow's gaff box).
    void luffShapeSuggested(mastplan::LuffShape shape);
};

} // namespace mastplan
