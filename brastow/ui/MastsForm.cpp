/*
 * Holds the mast window's layout as constant tables and turns them into live widgets. Each table
 * row pairs an enum value or a name with a place in twips, and buildMastsForm walks the tables one
 * after another, letting a FormBuilder create each control on the client widget. Pointers to all
 * controls but the labels are filed in a MastsForm at the index of their enum value, which is how
 * its accessors find them again. Ranges, start values, object names and list items come from
 * lookup functions outside the tables, so a row here settles place and look.
 */
#include "MastsForm.h"

#include "brastow/calc/MastDesign.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TextBox.h"

#include <QLabel>
#include <QLineEdit>

namespace brastow {
namespace {

using platform::TwipsRect;

// Which of the platform fonts a label is drawn in; fontOf makes the translation.
enum class LabelFont { System, Title, Default };

// One label as a table row. The last two members have defaults, so a row that stops after its
// rectangle is left-aligned in the system font; a row that needs another font has to spell out the
// alignment as well.
struct LabelDesign {
    const char* name;
    const char* caption;
    TwipsRect rect;
    Qt::Alignment alignment = Qt::AlignLeft;
    LabelFont font = LabelFont::System;
};

// Rectangles read left, top, width, height. lblMastLength, for example, starts at 120 and is 2295
// wide, so it ends at 2415, clear of the lblSailArea column at 3960.
constexpr LabelDesign Labels[] = {
    {"lblHeading",
     "Calculating the Diameters, Weight  and Vertical Center Of Gravity for Round Wooden Masts",
     {960, 480, 7815, 975},
     Qt::AlignLeft,
     LabelFont::Title},
    {"lblNote1",
     "Note:  Unstayed mast calculations are based on Skene's hueristic; stayed mast calculations are based on "
     "Baader's hueristic. ",
     {360, 9600, 9135, 255},
     Qt::AlignLeft,
     LabelFont::Default},
    {"lblMastLength", "Overall Mast Length (Inches/Cm.) = ", {120, 2280, 2295, 615}, Qt::AlignHCenter},
    {"lblTaper", "Starting Point for Masthead Taper (In./Cm.) = ", {1080, 3840, 2415, 735}},
    {"lblFootTaper", "Starting Point for Foot Taper (In./Cm.) = ", {1800, 5640, 1695, 735}},
    {"lblSailArea", "Sail Area (Sq. Ft./ Sq. Meters) = ", {3960, 2280, 3255, 495}},
    {"lblDispType", "Select Displacement Type of Yacht", {3960, 3840, 2655, 495}},
    {"lblWallThickness", "Select Wall Thickness Type for Hollow Masts.", {3960, 5640, 2415, 495}},
    {"lblWoodType", "SelectType of Wood", {3960, 7680, 2535, 495}},
    {"lblUnits", "Check for Metric Units", {9600, 1440, 2295, 375}},
    {"lblRigType", "Check If Rig Type Is Gaff", {9600, 2280, 2295, 615}},
    {"lblJibHeadData", "Check If JibStay Goes to MastHead", {9600, 3120, 2295, 495}},
    {"lblSolidUnstayed", "Solid Unstayed Mast", {9240, 3840, 1695, 495}},
    {"lblSolidStayedMast", "Solid Stayed Mast", {11040, 3840, 1215, 615}},
    {"lblHollowMast", "Hollow Stayed Mast", {12480, 3840, 1335, 615}},
    {"lblHeadDia", "Masthead Diameter (In./mm) = ", {7560, 4680, 1935, 495}},
    {"lblMaxDia", "Diameter Before Tapers (In./mm) = ", {7560, 5640, 1695, 615}},
    {"lblFoot", "Foot Diameter (In./mm) = ", {7560, 6720, 1575, 495}},
    {"lblWeight", "Mast Weight (Lbs./kg) = ", {7560, 7680, 1455, 495}},
    {"lblVertCOG", "Center of Gravity (In./Cm.) = ", {7560, 8640, 1935, 495}},
};

// Where a scroll bar goes and which way it lies; its range and start value come from designOf.
struct BarPlace {
    Bar bar;
    Qt::Orientation orientation;
    TwipsRect rect;
};

// The vertical bars start at different heights but end on one line: 3120 + 5535, 4680 + 3975 and
// 6720 + 1935 all give 8655. Moving the top of one means changing its height by the same amount to
// keep that.
constexpr BarPlace Bars[] = {
    {Bar::vsbMastLength, Qt::Vertical, {360, 3120, 255, 5535}},
    {Bar::vsbTaper, Qt::Vertical, {1080, 4680, 255, 3975}},
    {Bar::vsbFootTaper, Qt::Vertical, {1800, 6720, 255, 1935}},
    {Bar::hsbSailArea, Qt::Horizontal, {3960, 3120, 4335, 255}},
};

// A text box needs just its corner here, since all boxes share BoxWidth and BoxHeight.
struct BoxPlace {
    Box box;
    int left;
    int top;
    Qt::Alignment alignment;
};

// The result columns start 1440 twips apart (9600, 11040, 12480), so a width of 855 leaves a gap
// of 585 between neighbours. A box wider than 1440 would cover the next column.
constexpr int BoxWidth = 855;
constexpr int BoxHeight = 495;
// Short names that keep the rows of Boxes narrow enough to read as a table.
constexpr Qt::Alignment R = Qt::AlignRight;
constexpr Qt::Alignment L = Qt::AlignLeft;

// Input boxes beside their bars, then the result grid: columns solid
// unstayed, solid stayed, hollow stayed; rows masthead diameter, diameter
// before tapers, foot diameter, weight, centre of gravity.
constexpr BoxPlace Boxes[] = {
    {Box::txtMastLength, 1080, 3120, R}, {Box::txtTaper, 1800, 4680, R},   {Box::txtFootTaper, 2520, 6720, R},
    {Box::txtSailArea, 7440, 2280, R},   {Box::txtMinDia, 9600, 4680, R},  {Box::txtSMinDia, 11040, 4680, R},
    {Box::txtHMinDia, 12480, 4680, R},   {Box::txtMaxDia, 9600, 5640, R},  {Box::txtSMaxDia, 11040, 5640, R},
    {Box::txtHMaxDia, 12480, 5640, R},   {Box::txtFootDia, 9600, 6720, L}, {Box::txtSFootDia, 11040, 6720, L},
    {Box::txtHFootDia, 12480, 6720, L},  {Box::txtWeight, 9600, 7680, R},  {Box::txtSWeight, 11040, 7680, R},
    {Box::txtHWeight, 12480, 7680, L},   {Box::txtVertCOG, 9600, 8640, R}, {Box::txtSVertCOG, 11040, 8640, R},
    {Box::txtHVertCOG, 12480, 8640, R},
};

// An editable list also takes typed text, and buildMastsForm gives it a starting text; the others
// offer just their items.
struct ListPlace {
    List list;
    TwipsRect rect;
    bool editable;
};

constexpr ListPlace Lists[] = {
    {List::cboYachtType, {3960, 4680, 2655, 360}, false},
    {List::cboWallThickness, {3960, 6720, 2655, 360}, true},
    {List::cboWoodType, {3960, 8640, 2655, 360}, false},
};

// Only 255 twips wide, so the captions do not show; the labels to the left
// of the boxes say what they do.
struct CheckPlace {
    Check check;
    const char* caption;
    TwipsRect rect;
};

constexpr CheckPlace Checks[] = {
    {Check::chkUnits, "Units", {12480, 1320, 255, 495}},
    {Check::chkRig, "Gaff", {12480, 2160, 255, 495}},
    {Check::chkJibHead, "Jib", {12480, 3120, 255, 195}},
};

// Tells the boxes that belong to a scroll bar from those of the result grid. The builder uses it
// to decide which boxes get a tooltip with their whole text.
bool isInputBox(Box box)
{
    return box == Box::txtMastLength || box == Box::txtTaper || box == Box::txtFootTaper || box == Box::txtSailArea;
}

// The System case leaves the switch instead of returning, so it shares the final return with any
// value that has no case, and the function yields a font on every path.
QFont fontOf(LabelFont font)
{
    switch (font) {
    case LabelFont::Title: return platform::titleFont();
    // The window was designed on a platform whose default font is
    // "MS Sans Serif" 8.25 pt; the note is sized for it and would wrap out
    // of its one-line box in a larger desktop font.
    case LabelFont::Default: return platform::sansSerifFont();
    case LabelFont::System: break;
    }
    return platform::systemFont();
}

} // namespace

// The values fill MastInputControls by position, so their order is part of the file format. The
// lists come as wall thickness, wood, yacht type, which is not the order of the Lists table. The
// pointers are null until buildMastsForm has filled the form.
MastInputControls MastsForm::inputs() const
{
    return {bar(Bar::vsbMastLength), bar(Bar::vsbTaper),      bar(Bar::vsbFootTaper),   bar(Bar::hsbSailArea),
            check(Check::chkUnits),  check(Check::chkRig),    check(Check::chkJibHead), list(List::cboWallThickness),
            list(List::cboWoodType), list(List::cboYachtType)};
}

// Start values and texts set in here run no calculation, because the window connects its handlers
// after this has returned. A control that is missing from its table leaves a null pointer in the
// form, which the accessors hand out unchecked.
MastsForm buildMastsForm(QWidget* client)
{
    platform::FormBuilder build(client, platform::systemFont());
    MastsForm form;

    for (const LabelDesign& l : Labels) {
        // Kept in a named variable because the builder takes the font by address.
        const QFont font = fontOf(l.font);
        build.label(l.name, QString::fromLatin1(l.caption), l.rect, l.alignment, &font);
    }
    for (const BarPlace& b : Bars) {
        // The enum value picks the slot, so the rows of Bars may be reordered without upsetting
        // bar().
        const BarDesign& design = designOf(b.bar);
        form.bars[static_cast<std::size_t>(b.bar)] =
            build.scrollBar(objectNameOf(b.bar), b.orientation, b.rect, design.first, design.last, 1, 1, design.start);
    }
    // The widest imperial text, a weight below 0.1 lb with seven significant
    // digits ("0.09355521"), is wider than a box in the full font: the boxes
    // narrow their letters until it fits. The metric figures, with up to
    // fifteen significant digits, cannot fit: they show their leading digits,
    // and the whole text in the tooltip.
    const QFont narrow = platform::narrowSystemFont(72);
    for (const BoxPlace& b : Boxes) {
        QLineEdit* box =
            build.textBox(objectNameOf(b.box), {b.left, b.top, BoxWidth, BoxHeight}, platform::TextBoxMode::Disabled,
                          b.alignment, QString::fromLatin1(startText(b.box)), &narrow);
        // Leaves the full width of the box to the text, which is tight even in the narrowed font.
        box->setTextMargins(0, 0, 0, 0);
        platform::keepDisabledTextReadable(box);
        if (!isInputBox(b.box))
            platform::showWholeTextAsToolTip(box);
        form.boxes[static_cast<std::size_t>(b.box)] = box;
    }
    for (const ListPlace& l : Lists) {
        platform::ComboBox* combo = build.comboBox(objectNameOf(l.list), l.rect, l.editable);
        // The order of adding fixes each item's list index, and itemData is the number the
        // calculation later reads back through ItemData.
        for (const ListItem& item : itemsOf(l.list))
            combo->addItemWithData(QString::fromLatin1(item.text), item.itemData);
        // Set after the items are in, since a QComboBox can select its first item, and show that
        // item's text, when it is filled.
        if (l.editable)
            combo->setEditText(QString::fromLatin1(WallThicknessDesignText));
        form.lists[static_cast<std::size_t>(l.list)] = combo;
    }
    for (const CheckPlace& c : Checks)
        form.checks[static_cast<std::size_t>(c.check)] =
            build.checkBox(objectNameOf(c.check), QString::fromLatin1(c.caption), c.rect);
    return form;
}

} // namespace brastow
