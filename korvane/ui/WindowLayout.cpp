// The controls of frmHollowMasts, in the order the window defines them, with
// their captions, places and sizes in twips of the client area.
#include "HollowMastsWindow.h"

#include "CheckBox.h"
#include "CircleShape.h"
#include "Fonts.h"
#include "FormBuilder.h"
#include "OptionButton.h"
#include "ScrollBar.h"
#include "SectionDesign.h"

#include <QLabel>
#include <QLineEdit>

#ifndef KORVANE_CONTACT_EMAIL
#define KORVANE_CONTACT_EMAIL "masts@example.org"
#endif

namespace korvane {
namespace {

using platform::TwipsRect;

const QString InstructionsText = QStringLiteral(
    "Select the Type of Construction desired.  Select the mast diameter desired using the Mast Diameter Scroll "
    "Bar.   Then select the desired wall thickness using the Wall Thickness Scroll Bar and the number of sections "
    "using the No. of Sections Scroll Bar.  The program calculates the required section width and thickness.  "
    "Mast tapering is accomplished by tapering the \"unslotted\" sides of each section.  Section lengths depend "
    "upon the length of mast being built.  Comments appreciated " KORVANE_CONTACT_EMAIL);

platform::TwipsFrame FrameOf(const CircleFrame& c) { return {c.left, c.top, c.width, c.height}; }

} // namespace

void HollowMastsWindow::BuildControls()
{
    platform::FormBuilder form(client_, platform::SystemFont());
    const QFont instructionsFont = platform::SansSerifFont();
    const QFont titleFont = platform::TitleFont();
    // Millimetre texts of 100 or more ("457.200") are wider than a box in the
    // full font: the boxes narrow their letters so that every text fits.
    const QFont boxFont = platform::NarrowSystemFont(QFont::SemiCondensed);
    auto box = [&](Box b, const TwipsRect& r) {
        boxes_[static_cast<int>(b)] =
            form.textBox(ObjectName(b), r, platform::TextBoxMode::ReadOnly, Qt::AlignLeft, QString(), &boxFont);
    };
    auto scrollBar = [&](Bar b, const TwipsRect& r, const design::ScrollBarDesign& d) {
        bars_[static_cast<int>(b)] =
            form.scrollBar(ObjectName(b), Qt::Horizontal, r, d.min, d.max, d.smallChange, d.largeChange, d.value);
    };
    auto optionButton = [&](Option o, const char* caption, const TwipsRect& r) {
        options_[static_cast<int>(o)] = form.optionButton(ObjectName(o), QString::fromLatin1(caption), r);
    };

    box(Box::txtGlueSurface, {2280, 6720, 735, 360});
    optionButton(Option::OptAsymmetricalLayout, "Asymmetrical Layout", {7920, 1560, 2535, 255});
    optionButton(Option::OptMinInsert, "Min. Insert", {6480, 1560, 1455, 255});
    optionButton(Option::optSymmetricalLayout, "Symmetrical Layout", {7920, 1200, 2415, 255});
    optionButton(Option::optNoInsert, "No Insert", {6480, 1200, 1425, 240});
    box(Box::txtOuterUncut, {6840, 6720, 735, 360});
    box(Box::txtInnerCut, {9600, 6720, 735, 360});
    box(Box::txtAngle, {9600, 6000, 735, 360});
    chkMetrics_ = form.checkBox(MetricsCheckName, QStringLiteral("Check for metric calculations"), {120, 6360, 3255, 255});
    box(Box::txtSections, {6840, 6000, 735, 360});
    scrollBar(Bar::hsbSections, {5040, 5640, 5295, 255}, design::SectionsBar);
    box(Box::txtSectionWidth, {2280, 7200, 735, 360});
    box(Box::txtPercentage, {9600, 4440, 735, 360});
    box(Box::txtSectionThickness, {5640, 7200, 735, 360});
    box(Box::txtWallThickness, {9600, 7200, 735, 360});
    scrollBar(Bar::hsbWallThickness, {5040, 3960, 5295, 255}, design::WallThicknessBar);
    box(Box::txtMastDiameter, {9600, 2880, 735, 360});
    scrollBar(Bar::hsbMastDiameter, {5040, 2520, 5295, 255}, design::MastDiameterBar);
    form.label("lblGlueSurface", QStringLiteral("Relative Glue Surface = "), {120, 6720, 1455, 615});
    form.label("lblConstructionType", QStringLiteral("Type of Construction"), {5040, 1200, 1335, 615});
    form.label("lblOuterUncut", QStringLiteral("Outer Uncut (In./mm)= "), {5040, 6600, 1335, 495});
    form.label("lblInnerUncut", QStringLiteral("Inner cut (In./mm)= "), {7920, 6600, 1455, 495});
    form.label("lblAngle", QStringLiteral("Cut out Angle (Deg) = "), {7920, 6000, 1575, 495});
    form.label("lblNoSections", QStringLiteral("No. of sections = "), {5040, 6000, 1695, 375});
    form.label("lblSections", QStringLiteral("No. of Sections Setting"), {5040, 5160, 3015, 255});
    circles_[static_cast<int>(Circle::shpOuterCircle)] =
        form.circle(ObjectName(Circle::shpOuterCircle), FrameOf(design::OuterCircle), QColor(255, 0, 0));
    circles_[static_cast<int>(Circle::shpInnerCircle)] =
        form.circle(ObjectName(Circle::shpInnerCircle), FrameOf(design::InnerCircle), QColor(255, 0, 0));
    form.label("lblThickness", QStringLiteral("Wall Thickness Setting"), {5040, 3480, 2655, 375});
    form.label("lblDiameter", QStringLiteral("Mast Diameter Setting"), {5040, 2040, 2415, 255});
    form.label("lblMaxSectionWidth", QStringLiteral("Sec. Width (In/mm) ="), {120, 7320, 2175, 255});
    form.label("lblPercent", QStringLiteral("Min. Wall Thickness as a Percent of Mast Diameter ( % ) = "),
               {5040, 4320, 3975, 615});
    form.label("lblDimensions", QStringLiteral("Calculated Section Dimensions"), {120, 5760, 3255, 255});
    form.label("lblInstructions", InstructionsText, {600, 7800, 9255, 975}, Qt::AlignLeft, &instructionsFont);
    form.label("lblSectionThickness", QStringLiteral("Sec. Thickness (In/mm) = "), {3120, 7320, 2535, 255});
    form.label("lblWallThickness", QStringLiteral("Min. Mast Wall Thick (In/mm) ="), {6480, 7320, 3135, 255});
    form.label("lblMastDiameter", QStringLiteral("Mast Diameter (In./mm) = "), {5040, 2880, 2415, 375});
    form.label("lblTitle",
               QStringLiteral("Width and Thickness of Hollow Mast Sections (When Building Round Hollow Masts )"),
               {120, 120, 7695, 855}, Qt::AlignLeft, &titleFont);

    option(design::StartOption)->setChecked(true);
    chkMetrics_->trySetValue(design::StartMetricsValue);
}

// Labels and shapes never take the focus; the others follow their tab
// positions, hsbMastDiameter first.
void HollowMastsWindow::SetTabOrder()
{
    const QList<QWidget*> order{
        bar(Bar::hsbMastDiameter),                    // 1
        boxes_[int(Box::txtMastDiameter)],            // 3
        bar(Bar::hsbWallThickness),                   // 4
        boxes_[int(Box::txtWallThickness)],           // 6
        boxes_[int(Box::txtSectionThickness)],        // 8
        boxes_[int(Box::txtPercentage)],              // 12
        boxes_[int(Box::txtSectionWidth)],            // 14
        bar(Bar::hsbSections),                        // 17
        boxes_[int(Box::txtSections)],                // 18
        chkMetrics_,                                  // 21
        boxes_[int(Box::txtAngle)],                   // 23
        boxes_[int(Box::txtInnerCut)],                // 25
        boxes_[int(Box::txtOuterUncut)],              // 27
        option(Option::optNoInsert),                  // 28
        option(Option::optSymmetricalLayout),         // 29
        option(Option::OptMinInsert),                 // 30
        option(Option::OptAsymmetricalLayout),        // 31
        boxes_[int(Box::txtGlueSurface)],             // 34
    };
    for (QWidget* w : order)
        w->setFocusPolicy(Qt::StrongFocus);
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

} // namespace korvane
