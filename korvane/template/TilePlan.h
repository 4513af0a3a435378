#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace korvane::tmpl {

// The sheet is the whole true-size drawing: the section with the title block
// and scale bar in its hollow or below it. A sheet that fits within a page's margins goes on
// one page, the section centred; a larger one is cut into tiles that overlap
// by OverlapMm, each page keeping a footer for its label and a map.
inline constexpr double PageMarginMm = 10;
inline constexpr double OverlapMm = 10;
inline constexpr double FooterMm = 16;
inline constexpr double SheetPaddingMm = 8;
inline constexpr double TitleGapMm = 10;
inline constexpr double HollowClearanceMm = 4;
// A sheet is cut into at most this many pages across and down.
inline constexpr int MaxTilesAcross = 200;
// The largest extent a sheet is laid out for: a real mast's diameter and more.
inline constexpr double MaxExtentMm = 5000;

// Positions on the sheet, millimetres from its top left corner.
struct SheetLayout {
    QSizeF size;       // whole millimetres
    QPointF centre;    // the mast axis
    QRectF titleBlock; // title lines and scale bar
};

// Lays out a section reaching `extentMm` from its axis. The title block goes
// in the hollow, below the centre cross, when it fits inside the circle of
// `hollowMm` (the largest circle clear of the inner outline); otherwise it
// goes below the section. Sizes that are not numbers count as 0, and each is
// taken at most MaxExtentMm.
SheetLayout layOutSheet(double extentMm, double hollowMm, QSizeF titleBlockMm);

struct TilePage {
    int row = 0;
    int column = 0;
    QString label;  // row letter and column number, "A1", "A2", ..., "B1"
    QRectF window;  // the part of the sheet this page shows, sheet mm
    QPointF offset; // a sheet position plus offset is its position on the page
    bool joinsLeft = false;
    bool joinsRight = false;
    bool joinsTop = false;
    bool joinsBottom = false;
};

struct TilePlan {
    QSizeF paper; // mm, as oriented
    int rows = 1;
    int columns = 1;
    QList<TilePage> pages; // row by row

    bool tiled() const { return pages.size() > 1; }
};

// The pages of `paperMm` that show the sheet, at most MaxTilesAcross across
// and as many down.
TilePlan planPages(const SheetLayout& sheet, QSizeF paperMm);

// "A1" for the first row and column; rows past Z go on "AA", "AB", ...
QString pageLabel(int row, int column);

} // namespace korvane::tmpl
