/*
 * Paints a section template at true size, as one sheet or spread over overlapping pages. The
 * constructor fixes everything in turn: bounded section, geometry, title lines, sheet layout, page
 * plan; the painting methods only read these. paintDocument sets up the device and paintPages
 * scales it to millimetres, then paintPage draws the sheet shifted to each page's window, followed
 * by the crop marks and footer. Sheet coordinates and paper coordinates are both in millimetres
 * and differ by the page's offset, so each method must be given rectangles in the right one.
 */
#include "TemplatePainter.h"

#include "LaidOutText.h"

#include "platform/report/Report.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace korvane::tmpl {
namespace {

constexpr double MmPerInch = 25.4;
constexpr double LineWidthMm = 0.25;
constexpr double TitleWidthMm = 85;
constexpr double TitlePaddingMm = 4;
constexpr double HeadingMm = 8;
constexpr double LineStepMm = 5;
constexpr double ScaleBarsMm = 18;
constexpr double TextMm = 3.5;

QPen linePen(bool dotted = false)
{
    // The width is in painter units, so it is 0.25 mm only once the painter is scaled to
    // millimetres. The dotted pattern then repeats every 1 mm.
    QPen pen(Qt::black, LineWidthMm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (dotted)
        pen.setDashPattern({1.0, 3.0}); // in line widths: short dots, clear gaps
    return pen;
}

// A font whose em is `heightMm` in the painter's millimetre units, on any
// device resolution.
QFont fontMm(const QPainter& painter, double heightMm, bool bold = false)
{
    // A point is 1/72 inch, so this size comes to `heightMm` device units, which the painter's
    // scale turns into millimetres. For 3.5 mm at 96 dpi it is 2.625 points.
    return platform::report::reportFont(heightMm * 72.0 / painter.device()->logicalDpiY(), bold);
}

QSizeF titleBlockSize(int lines)
{
    // Must agree with the steps in paintTitleBlock. Four lines need 8 + 8 + 20 + 18 = 54 mm.
    return {TitleWidthMm, 2 * TitlePaddingMm + HeadingMm + lines * LineStepMm + ScaleBarsMm};
}

QSizeF paperMm(const QPageSize& size, QPageLayout::Orientation orientation)
{
    const QSizeF mm = size.size(QPageSize::Millimeter);
    // Landscape swaps the sides: A4 becomes 297 by 210.
    return orientation == QPageLayout::Landscape ? mm.transposed() : mm;
}

void drawText(QPainter& painter, QPointF baseline, double heightMm, const QString& text, bool bold = false)
{
    // The font must be set first, as drawLaidOutText shapes the text in the painter's current one.
    // It stays set afterwards, and the text takes the colour of the current pen.
    painter.setFont(fontMm(painter, heightMm, bold));
    drawLaidOutText(painter, baseline, text);
}

// A bar of `lengthMm` with ticks at both ends and its label after it.
void drawScaleBar(QPainter& painter, QPointF start, double lengthMm, const QString& label)
{
    painter.setPen(linePen());
    painter.drawLine(QLineF(start, start + QPointF(lengthMm, 0)));
    // y grows downwards, so the ticks point up from the bar.
    painter.drawLine(QLineF(start, start - QPointF(0, 2.5)));
    painter.drawLine(QLineF(start + QPointF(lengthMm, 0), start + QPointF(lengthMm, -2.5)));
    drawText(painter, start + QPointF(lengthMm + 3, 1.2), TextMm, label);
}

// A ring with a cross, placed at the same sheet position on both pages of a
// join so the two can be laid one over the other.
void drawTarget(QPainter& painter, QPointF at)
{
    painter.setPen(linePen());
    painter.drawEllipse(at, 2.0, 2.0);
    painter.drawLine(QLineF(at - QPointF(3.5, 0), at + QPointF(3.5, 0)));
    painter.drawLine(QLineF(at - QPointF(0, 3.5), at + QPointF(0, 3.5)));
}

} // namespace

// geometry_ and titleLines_ read document_, so the class must declare document_ before them:
// members are initialised in the order of declaration, not of this list.
TemplateSheet::TemplateSheet(const TemplateDocument& document)
        : document_{boundedSection(document.section), document.unitFactor, document.pageSize, document.orientation},
          geometry_(computeSectionGeometry(document_.section)),
          titleLines_(titleLines(document_.section, document_.unitFactor))
{
    // The inner outline's chords come no nearer the axis than r cos h.
    const double hollowMm = geometry_.innerRadius * std::cos(geometry_.halfAngle) * MmPerInch;
    // The layout needs the drawing's reach, the free space in the hollow and the title block's
    // size, and the page plan needs the layout, so neither can be moved up.
    layout_ =
        layOutSheet(geometry_.extent() * MmPerInch, hollowMm, titleBlockSize(static_cast<int>(titleLines_.size())));
    plan_ = planPages(layout_, paperMm(document.pageSize, document.orientation));
}

QPageLayout TemplateSheet::pageLayout() const
{
    // With no margins and full-page mode the painter's origin is the corner of the paper, which is
    // where the page offsets are measured from.
    QPageLayout layout(document_.pageSize, document_.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

void TemplateSheet::paintSheet(QPainter& painter) const
{
    // The painter must already work in millimetres. Its state is restored at the end, and the
    // brush is cleared so that circles and frames are not filled.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    paintSection(painter);
    paintTitleBlock(painter);
    painter.restore();
}

void TemplateSheet::paintSection(QPainter& painter) const
{
    const QPointF centre = layout_.centre;
    // Geometry already has y downwards, so nothing is flipped: with the centre at (100, 100), the
    // point (1, -1) inch lands at (125.4, 74.6).
    auto mm = [&centre](QPointF inches) { return centre + inches * MmPerInch; };

    painter.setPen(linePen());
    painter.drawEllipse(centre, geometry_.outerRadius * MmPerInch, geometry_.outerRadius * MmPerInch);
    painter.drawEllipse(centre, geometry_.innerRadius * MmPerInch, geometry_.innerRadius * MmPerInch);
    for (const TemplateLine& line : geometry_.lines) {
        painter.setPen(linePen(line.dotted));
        painter.drawLine(QLineF(mm(line.line.p1()), mm(line.line.p2())));
    }
    // The centre cross stays inside the hollow.
    const double arm = std::min(6.0, geometry_.innerRadius * MmPerInch * 0.6);
    // An inner radius of 1 inch gives the full 6 mm arm, one of 0.25 inch gives 3.81 mm, and
    // without a hollow there is no cross.
    if (arm <= 0)
        return;
    painter.setPen(linePen());
    painter.drawLine(QLineF(centre - QPointF(arm, 0), centre + QPointF(arm, 0)));
    painter.drawLine(QLineF(centre - QPointF(0, arm), centre + QPointF(0, arm)));
}

void TemplateSheet::paintTitleBlock(QPainter& painter) const
{
    const QRectF block = layout_.titleBlock;
    painter.setPen(linePen());
    painter.drawRect(block);
    const double left = block.left() + TitlePaddingMm;
    double baseline = block.top() + TitlePaddingMm + 5.0;
    drawText(painter, QPointF(left, baseline), 5.0, QStringLiteral("Section Template"), true);
    // The 5 mm of the heading's own height is taken off again, so the first line stands at padding
    // + heading + one step, 17 mm below the top.
    baseline += HeadingMm - 5.0 + LineStepMm;
    for (const QString& line : titleLines_) {
        drawText(painter, QPointF(left, baseline), TextMm, line);
        baseline += LineStepMm;
    }
    // Counted from the bottom, so the bars rely on the block having the height titleBlockSize
    // gives. In a 54 mm block the fourth line stands at 32 mm and the bars at 38 and 47.
    const double barsTop = block.bottom() - TitlePaddingMm - ScaleBarsMm;
    drawScaleBar(painter, QPointF(left, barsTop + 6.0), InchBarMm, QStringLiteral("1 in"));
    drawScaleBar(painter, QPointF(left, barsTop + 15.0), MetricBarMm, QStringLiteral("25 mm"));
}

void TemplateSheet::paintPage(QPainter& painter, int index) const
{
    paintPage(painter, index, [this](QPainter& p) { paintSheet(p); });
}

// `drawSheet` stands in for paintSheet and must draw in sheet millimetres. The marks come second,
// so they lie on top of the sheet.
void TemplateSheet::paintPage(QPainter& painter, int index, const std::function<void(QPainter&)>& drawSheet) const
{
    paintPageSheet(painter, index, drawSheet);
    paintPageMarks(painter, index);
}

// The part of the paper that shows the sheet: the page's window is in sheet coordinates, and the
// offset moves it to paper coordinates. The index must be that of a planned page.
QRectF TemplateSheet::pageWindow(int index) const
{
    const TilePage& page = plan_.pages.at(index);
    return page.window.translated(page.offset);
}

void TemplateSheet::paintPageSheet(QPainter& painter, int index, const std::function<void(QPainter&)>& drawSheet) const
{
    const TilePage& page = plan_.pages.at(index);
    // The clip is set before the shift because pageWindow is in paper coordinates; set afterwards,
    // it would be moved twice. Restoring undoes both, which lets paintPageMarks draw in the
    // margins.
    painter.save();
    if (plan_.tiled())
        painter.setClipRect(pageWindow(index));
    painter.translate(page.offset);
    drawSheet(painter);
    // Drawn while the painter is still shifted, as the targets have sheet positions.
    if (plan_.tiled())
        paintJoinMarks(painter, page);
    painter.restore();
}

void TemplateSheet::paintPageMarks(QPainter& painter, int index, Marks marks) const
{
    // A template on a single page has no joins, so it gets neither crop marks nor footer.
    if (!plan_.tiled())
        return;
    const TilePage& page = plan_.pages.at(index);
    const QRectF window = pageWindow(index);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintCropMarks(painter, window, page);
    if (marks == Marks::CropMarksAndFooter)
        paintFooter(painter, window, page);
    painter.restore();
}

namespace {

// Exact equality: the marks are drawn from these figures, so a difference
// in the last digit may move a pixel.
bool same(const QRectF& a, const QRectF& b)
{
    // The parts are compared one by one because QRectF's own == allows small differences.
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

bool same(const QPointF& a, const QPointF& b) { return a.x() == b.x() && a.y() == b.y(); }

} // namespace

// True when paintPageMarks would draw the same on every page of both sheets. It compares the
// figures that paintCropMarks and paintFooter use, so a new figure used there must be added here
// too.
bool TemplateSheet::sameMarks(const TemplateSheet& other) const
{
    // The page counts are compared before the loop, which uses one index for both lists.
    const TilePlan& a = plan_;
    const TilePlan& b = other.plan_;
    if (a.paper.width() != b.paper.width() || a.paper.height() != b.paper.height() || a.rows != b.rows
        || a.columns != b.columns || a.pages.size() != b.pages.size())
        return false;
    for (int i = 0; i < pageCount(); ++i) {
        const TilePage& p = a.pages[i];
        const TilePage& q = b.pages[i];
        if (p.row != q.row || p.column != q.column || p.label != q.label || p.joinsLeft != q.joinsLeft
            || p.joinsRight != q.joinsRight || p.joinsTop != q.joinsTop || p.joinsBottom != q.joinsBottom
            || !same(pageWindow(i), other.pageWindow(i)))
            return false;
    }
    // The footer's map outlines the section where it lies on the pages.
    const QRectF covered = coveredByPages();
    // The centre is compared relative to the covered area, so a shift of the whole sheet makes no
    // difference. The width alone is enough, as the map takes its scale from it.
    const QRectF otherCovered = other.coveredByPages();
    return covered.width() == otherCovered.width()
        && same(layout_.centre - covered.topLeft(), other.layout_.centre - otherCovered.topLeft())
        && geometry_.outerRadius == other.geometry_.outerRadius;
}

// Needs at least one page, and the first and last page at opposite corners of the grid.
QRectF TemplateSheet::coveredByPages() const { return plan_.pages.first().window.united(plan_.pages.last().window); }

// Targets in the middle of every overlap band this page shares.
void TemplateSheet::paintJoinMarks(QPainter& painter, const TilePage& page) const
{
    const QRectF w = page.window;
    // Half the overlap in from the edge is the same sheet position on both pages. With a 10 mm
    // overlap, a page ending at 200 and the next starting at 190 both put the target at 195.
    const double half = OverlapMm / 2.0;
    // Three targets along a join fix the turn of the page as well as its place.
    for (double f : {0.25, 0.5, 0.75}) {
        const double y = w.top() + f * w.height();
        const double x = w.left() + f * w.width();
        if (page.joinsLeft)
            drawTarget(painter, QPointF(w.left() + half, y));
        if (page.joinsRight)
            drawTarget(painter, QPointF(w.right() - half, y));
        if (page.joinsTop)
            drawTarget(painter, QPointF(x, w.top() + half));
        if (page.joinsBottom)
            drawTarget(painter, QPointF(x, w.bottom() - half));
    }
}

// Ticks in the margin continuing each edge that joins another page, and the
// edge itself dotted: cut along it on one page and lay that page over the
// overlap of the other.
void TemplateSheet::paintCropMarks(QPainter& painter, const QRectF& w, const TilePage& page) const
{
    // Here `w` is in paper coordinates, as pageWindow gives it; the ticks lie outside it, where
    // the sheet is not drawn.
    auto vertical = [&](double x) {
        painter.setPen(linePen());
        painter.drawLine(QLineF(x, w.top() - 2, x, w.top() - 7));
        // Shorter than the other ticks: it ends 5 mm below the window, and the footer starts at 6
        // mm.
        painter.drawLine(QLineF(x, w.bottom() + 1, x, w.bottom() + 5));
        painter.setPen(linePen(true));
        painter.drawLine(QLineF(x, w.top(), x, w.bottom()));
    };
    auto horizontal = [&](double y) {
        painter.setPen(linePen());
        painter.drawLine(QLineF(w.left() - 2, y, w.left() - 7, y));
        painter.drawLine(QLineF(w.right() + 2, y, w.right() + 7, y));
        painter.setPen(linePen(true));
        painter.drawLine(QLineF(w.left(), y, w.right(), y));
    };
    if (page.joinsLeft)
        vertical(w.left());
    if (page.joinsRight)
        vertical(w.right());
    if (page.joinsTop)
        horizontal(w.top());
    if (page.joinsBottom)
        horizontal(w.bottom());
}

// The page's label, how the pages join, and a map of all pages with this one
// filled and the section's outline on it.
void TemplateSheet::paintFooter(QPainter& painter, const QRectF& w, const TilePage& page) const
{
    // Everything in the footer is placed from here, just below the lower crop ticks.
    const double top = w.bottom() + 6;
    painter.setPen(Qt::black);
    drawText(painter, QPointF(w.left() + 2, top + 8), 7.0, page.label, true);
    // The two labels go in together and fill %1 and %2; each later arg fills the lowest number
    // left, so their order must follow the text. The page is counted against the label of the last
    // row and column.
    drawText(painter, QPointF(w.left() + 20, top + 4), 3.0,
             QStringLiteral("Page %1 of %2 (%3 rows, %4 columns), %5 mm overlap")
                 .arg(page.label, pageLabel(plan_.rows - 1, plan_.columns - 1))
                 .arg(plan_.rows)
                 .arg(plan_.columns)
                 .arg(OverlapMm));
    drawText(painter, QPointF(w.left() + 20, top + 8.5), 3.0,
             QStringLiteral("Trim at the dotted edge and lay over the next page, targets on targets. ")
                 + PrintAtFullSizeText);

    // Square cells, as large as fit in 36 by 9 mm. Two rows of three columns give the smaller of
    // 4.5 and 12, so a map of 13.5 by 9 mm.
    const double cell = std::min(9.0 / plan_.rows, 36.0 / plan_.columns);
    const QRectF map(w.right() - plan_.columns * cell - 2, top, plan_.columns * cell, plan_.rows * cell);
    painter.setPen(linePen());
    for (const TilePage& p : plan_.pages) {
        const QRectF c(map.left() + p.column * cell, map.top() + p.row * cell, cell, cell);
        painter.setBrush(p.row == page.row && p.column == page.column ? QBrush(Qt::lightGray) : QBrush(Qt::NoBrush));
        painter.drawRect(c);
    }
    // The section's outline, at the map's scale.
    const QRectF covered = coveredByPages();
    // One scale serves both directions, so the outline stays round. A map 13.5 mm wide for 540 mm
    // of sheet gives 0.025, and a radius of 100 mm becomes 2.5 mm.
    const double scale = map.width() / covered.width();
    const QPointF centre = map.topLeft() + (layout_.centre - covered.topLeft()) * scale;
    // The last cell may have left the grey brush set, which would fill the outline and cover the
    // map.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, geometry_.outerRadius * MmPerInch * scale, geometry_.outerRadius * MmPerInch * scale);
}

bool TemplateSheet::paintDocument(QPagedPaintDevice& device) const
{
    // The device may be the program's one printer: it gets its own layout
    // back afterwards, so later prints of the windows are not changed.
    const QPageLayout previous = device.pageLayout();
    // The result is held so that the old layout is put back on failure too. The painter lives
    // inside paintPages, so it is finished with the device by then.
    const bool painted = paintPages(device);
    device.setPageLayout(previous);
    return painted;
}

bool TemplateSheet::paintPages(QPagedPaintDevice& device) const
{
    // Set before the painter begins, since the first page takes its size from the layout at that
    // point.
    if (!device.setPageLayout(pageLayout()))
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int index = 0; index < pageCount(); ++index) {
        // Beginning to paint opens the first page, so only later ones are asked for. A device that
        // refuses a page ends the whole run.
        if (index > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        // From here on one unit is 1 mm; at 300 dpi that is 11.81 device units. The save and
        // restore around each page keep the scales from multiplying.
        painter.scale(device.logicalDpiX() / MmPerInch, device.logicalDpiY() / MmPerInch);
        paintPage(painter, index);
        painter.restore();
    }
    // Ending can fail as well, so its result is the result of the whole run.
    return painter.end();
}

} // namespace korvane::tmpl
