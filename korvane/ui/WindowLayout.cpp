// The controls of frmHollowMasts, in the order the window defines them, with
// their captions, places and sizes in twips of the client area.
#include "HollowMastsWindow.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/CircleShape.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScrollBar.h"
#include "korvane/calc/SectionDesign.h"

#include <QLabel>
#include <QLineEdit>

#ifndef KORVANE_CONTACT_EMAIL
// Used only when the build sets no address of its own. A build that does must define the macro as
// a quoted literal, because InstructionsText joins it to its other literals at compile time.
#define KORVANE_CONTACT_EMAIL "masts@example.org"
#endif

namespace korvane {
namespace {

using platform::TwipsRect;

constexpr const char* InstructionsText =
    "Select the Type of Construction desired.  Select the mast diameter desired using the Mast Diameter Scroll "
    "Bar.   Then select the desired wall thickness using the Wall Thickness Scroll Bar and the number of sections "
    "using the No. of Sections Scroll Bar.  The program calculates the required section width and thickness.  "
    "Mast tapering is accomplished by tapering the \"unslotted\" sides of each section.  Section lengths depend "
    "upon the length of mast being built.  Comments appreciated " KORVANE_CONTACT_EMAIL;

platform::TwipsFrame frameOf(const CircleFrame& c) { return {c.left, c.top, c.width, c.height}; }

// Read-only result boxes.
struct BoxPlace {
    Box box;
    TwipsRect rect;
};

// The Box value of each row picks its slot in boxes_, so rows can change places without mixing up
// the fields. Each box needs its row: buildControls fills boxes_ from this table alone, and
// setTabOrder uses the pointers of all ten.
constexpr BoxPlace Boxes[] = {
    {Box::txtGlueSurface, {2280, 6720, 735, 360}},   {Box::txtOuterUncut, {6840, 6720, 735, 360}},
    {Box::txtInnerCut, {9600, 6720, 735, 360}},      {Box::txtAngle, {9600, 6000, 735, 360}},
    {Box::txtSections, {6840, 6000, 735, 360}},      {Box::txtSectionWidth, {2280, 7200, 735, 360}},
    {Box::txtPercentage, {9600, 4440, 735, 360}},    {Box::txtSectionThickness, {5640, 7200, 735, 360}},
    {Box::txtWallThickness, {9600, 7200, 735, 360}}, {Box::txtMastDiameter, {9600, 2880, 735, 360}},
};

struct BarPlace {
    Bar bar;
    TwipsRect rect;
    // A reference, so range, steps and start value stay with the section design and only the place
    // is set here. The constexpr table below needs the referenced objects to have static storage.
    const design::ScrollBarDesign& design;
};

// The three bars share one left edge and width and end at 5040 + 5295 = 10335, which is also the
// right edge of the boxes that start at 9600 (9600 + 735). Move or widen both together to keep
// them in line.
constexpr BarPlace Bars[] = {
    {Bar::hsbSections, {5040, 5640, 5295, 255}, design::SectionsBar},
    {Bar::hsbWallThickness, {5040, 3960, 5295, 255}, design::WallThicknessBar},
    {Bar::hsbMastDiameter, {5040, 2520, 5295, 255}, design::MastDiameterBar},
};

struct OptionPlace {
    Option option;
    TwipsRect rect;
};

// Two columns, at 6480 and 7920. OptMinInsert runs to 6480 + 1455 = 7935, 15 twips into its
// neighbour, which at 1440 twips to an inch is one pixel on a 96 dpi screen.
constexpr OptionPlace Options[] = {
    {Option::OptAsymmetricalLayout, {7920, 1560, 2535, 255}},
    {Option::OptMinInsert, {6480, 1560, 1455, 255}},
    {Option::optSymmetricalLayout, {7920, 1200, 2415, 255}},
    {Option::optNoInsert, {6480, 1200, 1425, 240}},
};

constexpr TwipsRect MetricsCheckRect{120, 6360, 3255, 255};

struct CirclePlace {
    Circle circle;
    const CircleFrame& frame;
};

constexpr CirclePlace Circles[] = {
    {Circle::shpOuterCircle, design::OuterCircle},
    {Circle::shpInnerCircle, design::InnerCircle},
};

enum class LabelFont { System, Instructions, Title };

struct LabelDesign {
    const char* name;
    const char* caption;
    TwipsRect rect;
    LabelFont font = LabelFont::System;
};

// The width of lblMaxSectionWidth takes it to 120 + 2175 = 2295, while txtSectionWidth begins at
// 2280. Overlaps like these 15 twips are why buildControls has to create the labels after the
// boxes.
constexpr LabelDesign Labels[] = {
    {"lblGlueSurface", "Relative Glue Surface = ", {120, 6720, 1455, 615}},
    {"lblConstructionType", "Type of Construction", {5040, 1200, 1335, 615}},
    {"lblOuterUncut", "Outer Uncut (In./mm)= ", {5040, 6600, 1335, 495}},
    {"lblInnerUncut", "Inner cut (In./mm)= ", {7920, 6600, 1455, 495}},
    {"lblAngle", "Cut out Angle (Deg) = ", {7920, 6000, 1575, 495}},
    {"lblNoSections", "No. of sections = ", {5040, 6000, 1695, 375}},
    {"lblSections", "No. of Sections Setting", {5040, 5160, 3015, 255}},
    {"lblThickness", "Wall Thickness Setting", {5040, 3480, 2655, 375}},
    {"lblDiameter", "Mast Diameter Setting", {5040, 2040, 2415, 255}},
    {"lblMaxSectionWidth", "Sec. Width (In/mm) =", {120, 7320, 2175, 255}},
    {"lblPercent", "Min. Wall Thickness as a Percent of Mast Diameter ( % ) = ", {5040, 4320, 3975, 615}},
    {"lblDimensions", "Calculated Section Dimensions", {120, 5760, 3255, 255}},
    {"lblInstructions", InstructionsText, {600, 7800, 9255, 975}, LabelFont::Instructions},
    {"lblSectionThickness", "Sec. Thickness (In/mm) = ", {3120, 7320, 2535, 255}},
    {"lblWallThickness", "Min. Mast Wall Thick (In/mm) =", {6480, 7320, 3135, 255}},
    {"lblMastDiameter", "Mast Diameter (In./mm) = ", {5040, 2880, 2415, 375}},
    {"lblTitle",
     "Width and Thickness of Hollow Mast Sections (When Building Round Hollow Masts )",
     {120, 120, 7695, 855},
     LabelFont::Title},
};

// The switch has no default, so a compiler that checks enum switches can point out a new LabelFont
// without a case. System leaves the switch and shares the last return with any value outside the
// enum.
QFont fontOf(LabelFont font)
{
    switch (font) {
    case LabelFont::Instructions: return platform::sansSerifFont();
    case LabelFont::Title: return platform::titleFont();
    case LabelFont::System: break;
    }
    return platform::systemFont();
}

} // namespace

// Fills boxes_, bars_, options_, circles_ and chkMetrics_, which setTabOrder relies on, so this
// has to run first. Creation order matters too, since Qt draws a later sibling over an earlier
// one.
void HollowMastsWindow::buildControls()
{
    platform::FormBuilder form(client_, platform::systemFont());
    // Millimetre texts of 100 or more ("457.200") are wider than a box in the
    // full font: the boxes narrow their letters so that every text fits.
    const QFont boxFont = platform::narrowSystemFont(QFont::SemiCondensed);
    for (const BoxPlace& b : Boxes)
        boxes_[static_cast<int>(b.box)] = form.textBox(objectNameOf(b.box), b.rect, platform::TextBoxMode::ReadOnly,
                                                       Qt::AlignLeft, QString(), &boxFont);
    for (const BarPlace& b : Bars) {
        const design::ScrollBarDesign& d = b.design;
        bars_[static_cast<int>(b.bar)] = form.scrollBar(objectNameOf(b.bar), Qt::Horizontal, b.rect, d.min, d.max,
                                                        d.smallChange, d.largeChange, d.value);
    }
    for (const OptionPlace& o : Options)
        options_[static_cast<int>(o.option)] =
            form.optionButton(objectNameOf(o.option), QString::fromLatin1(captionOf(o.option)), o.rect);
    chkMetrics_ = form.checkBox(MetricsCheckName, QStringLiteral("Check for metric calculations"), MetricsCheckRect);
    for (const CirclePlace& c : Circles)
        circles_[static_cast<int>(c.circle)] = form.circle(objectNameOf(c.circle), frameOf(c.frame), QColor(255, 0, 0));
    // The labels come last: a few overlap the edge of the box to their right
    // by a pixel and are drawn over it, as they always were.
    for (const LabelDesign& l : Labels) {
        const QFont font = fontOf(l.font);
        form.label(l.name, QString::fromUtf8(l.caption), l.rect, Qt::AlignLeft, &font);
    }

    // The start state is set last because both lines need controls made above.
    option(design::StartOption)->setChecked(true);
    chkMetrics_->trySetValue(design::StartMetricsValue);
}

// Labels and shapes never take the focus; the others follow their tab
// positions, hsbMastDiameter first.
void HollowMastsWindow::setTabOrder()
{
    // The result boxes are in the chain although they are read-only, so Tab stops at the
    // calculated figures too.
    const QList<QWidget*> order{
        bar(Bar::hsbMastDiameter),             // 1
        boxes_[int(Box::txtMastDiameter)],     // 3
        bar(Bar::hsbWallThickness),            // 4
        boxes_[int(Box::txtWallThickness)],    // 6
        boxes_[int(Box::txtSectionThickness)], // 8
        boxes_[int(Box::txtPercentage)],       // 12
        boxes_[int(Box::txtSectionWidth)],     // 14
        bar(Bar::hsbSections),                 // 17
        boxes_[int(Box::txtSections)],         // 18
        chkMetrics_,                           // 21
        boxes_[int(Box::txtAngle)],            // 23
        boxes_[int(Box::txtInnerCut)],         // 25
        boxes_[int(Box::txtOuterUncut)],       // 27
        option(Option::optNoInsert),           // 28
        option(Option::optSymmetricalLayout),  // 29
        option(Option::OptMinInsert),          // 30
        option(Option::OptAsymmetricalLayout), // 31
        boxes_[int(Box::txtGlueSurface)],      // 34
    };
    // StrongFocus accepts both Tab and a click, replacing whatever policy the control was made
    // with.
    for (QWidget* w : order)
        w->setFocusPolicy(Qt::StrongFocus);
    // Links neighbours pairwise from front to back, 17 calls for the 18 controls. Each call places
    // its second widget after its first, so the pairs must run in this order. The QWidget:: prefix
    // is needed because this method's own name hides the static function of the base class.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

} // namespace korvane
