/*
 * Places the section and its title block on one sheet, then decides which part of that sheet goes
 * on which page. The layout comes first, because the page plan works from its size and axis
 * position. Each planned page carries a window in sheet millimetres and an offset that moves sheet
 * positions onto the paper. Neighbouring windows share a strip of OverlapMm, and pages are stored
 * row by row, so a page's index is row * columns + column.
 */
#include "TilePlan.h"

#include <algorithm>
#include <cmath>

namespace korvane::tmpl {
namespace {

// Tiles of `window` advancing by window - overlap to cover `length`, at most
// MaxTilesAcross.
int tileCount(double length, double window)
{
    // Written as negated comparisons so that a NaN also gives one tile, as does a window no wider
    // than the overlap.
    const double step = window - OverlapMm;
    if (!(length > window) || !(step > 0))
        return 1;
    // n tiles cover n * step + OverlapMm. With a 190 mm window the step is 180, so 370 mm takes 2
    // tiles and 371 mm takes 3. The 1e-9 keeps rounding error from adding a tile to an exact fit,
    // and the limit is tested before the cast so that a huge count can't overflow int.
    const double tiles = std::ceil((length - OverlapMm) / step - 1e-9);
    return tiles < MaxTilesAcross ? static_cast<int>(tiles) : MaxTilesAcross;
}

// A size that is not a number counts as none.
double sizeOrZero(double mm) { return std::isfinite(mm) ? std::max(mm, 0.0) : 0.0; }

QString rowLetters(int row)
{
    QString letters;
    // There is no zero digit, hence the n - 1: row 25 gives "Z" and row 26 gives "AA".
    for (int n = row + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

} // namespace

SheetLayout layOutSheet(double extentMm, double hollowMm, QSizeF titleBlockMm)
{
    extentMm = std::min(sizeOrZero(extentMm), MaxExtentMm);
    hollowMm = std::min(sizeOrZero(hollowMm), extentMm);
    titleBlockMm = QSizeF(std::min(sizeOrZero(titleBlockMm.width()), MaxExtentMm),
                          std::min(sizeOrZero(titleBlockMm.height()), MaxExtentMm));
    SheetLayout sheet;
    const double sectionSide = 2.0 * extentMm;
    // The block hangs TitleGapMm below the axis, so its lower corners lie farthest out. A 60 by 40
    // mm block reaches hypot(30, 50), about 58.3 mm, and needs a hollow of at least 62.3 mm.
    const double farCorner = std::hypot(titleBlockMm.width() / 2.0, TitleGapMm + titleBlockMm.height());
    if (farCorner <= hollowMm - HollowClearanceMm) {
        const double side = std::ceil(sectionSide + 2.0 * SheetPaddingMm);
        sheet.size = QSizeF(side, side);
        sheet.centre = QPointF(side / 2.0, side / 2.0);
        sheet.titleBlock = QRectF(sheet.centre + QPointF(-titleBlockMm.width() / 2.0, TitleGapMm), titleBlockMm);
        return sheet;
    }
    const double width = std::ceil(std::max(sectionSide, titleBlockMm.width()) + 2.0 * SheetPaddingMm);
    const double height = std::ceil(SheetPaddingMm + sectionSide + TitleGapMm + titleBlockMm.height() + SheetPaddingMm);
    sheet.size = QSizeF(width, height);
    sheet.centre = QPointF(width / 2.0, SheetPaddingMm + extentMm);
    sheet.titleBlock =
        QRectF(QPointF((width - titleBlockMm.width()) / 2.0, SheetPaddingMm + sectionSide + TitleGapMm), titleBlockMm);
    return sheet;
}

TilePlan planPages(const SheetLayout& sheet, QSizeF paperMm)
{
    TilePlan plan;
    plan.paper = paperMm;
    const QRectF printable(PageMarginMm, PageMarginMm, paperMm.width() - 2.0 * PageMarginMm,
                           paperMm.height() - 2.0 * PageMarginMm);

    if (sheet.size.width() <= printable.width() && sheet.size.height() <= printable.height()) {
        // The section's axis on the page's centre, moved only as far as the
        // title block needs to stay within the margins.
        TilePage page;
        page.label = pageLabel(0, 0);
        page.window = QRectF(QPointF(0, 0), sheet.size);
        const QPointF centred = QPointF(paperMm.width() / 2.0, paperMm.height() / 2.0) - sheet.centre;
        // The sheet fits the printable area, so neither clamp range is reversed. On A4 portrait, a
        // 186 by 236 mm sheet with its axis at (93, 93) would go to y 55.5, but is held at 51 to
        // end on the bottom margin.
        page.offset = QPointF(std::clamp(centred.x(), printable.left(), printable.right() - sheet.size.width()),
                              std::clamp(centred.y(), printable.top(), printable.bottom() - sheet.size.height()));
        plan.pages.append(page);
        return plan;
    }

    // Only tiled pages give up height for the footer; the fit test above uses the full printable
    // height.
    const QSizeF window(printable.width(), printable.height() - FooterMm);
    plan.columns = tileCount(sheet.size.width(), window.width());
    plan.rows = tileCount(sheet.size.height(), window.height());
    // The tiles together are a little larger than the sheet; it sits centred on them.
    const double coveredWidth = plan.columns * (window.width() - OverlapMm) + OverlapMm;
    const double coveredHeight = plan.rows * (window.height() - OverlapMm) + OverlapMm;
    // Usually zero or negative, so the outer tiles extend past the sheet. When MaxTilesAcross cuts
    // the count short it can be positive, and the sheet's middle is shown.
    const QPointF start((sheet.size.width() - std::max(coveredWidth, window.width())) / 2.0,
                        (sheet.size.height() - std::max(coveredHeight, window.height())) / 2.0);
    plan.pages.reserve(plan.rows * plan.columns);
    for (int row = 0; row < plan.rows; ++row) {
        for (int column = 0; column < plan.columns; ++column) {
            TilePage page;
            page.row = row;
            page.column = column;
            page.label = pageLabel(row, column);
            const QPointF step(column * (window.width() - OverlapMm), row * (window.height() - OverlapMm));
            page.window = QRectF(start + step, window);
            // Puts the window's top left corner on the corner of the page margins.
            page.offset = printable.topLeft() - page.window.topLeft();
            page.joinsLeft = column > 0;
            page.joinsRight = column + 1 < plan.columns;
            page.joinsTop = row > 0;
            page.joinsBottom = row + 1 < plan.rows;
            plan.pages.append(page);
        }
    }
    return plan;
}

// Both indexes count from 0, so (1, 2) gives "B3".
QString pageLabel(int row, int column) { return rowLetters(row) + QString::number(column + 1); }

} // namespace korvane::tmpl
