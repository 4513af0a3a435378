// The cross-section diagram: straight lines between points of PointTable on
// the window's drawing layer, which keeps them until the next ClearLines.
#include "HollowMastsWindow.h"

#include "platform/ui/DrawingLayer.h"
#include "platform/ui/OptionButton.h"

namespace korvane {
namespace {

// The row after `row`; the last row joins the first, closing the outlines.
int nextRow(int row, int rows) { return row + 1 < rows ? row + 1 : 0; }

} // namespace

void HollowMastsWindow::ClearLines() { layer_->clear(); }

void HollowMastsWindow::DrawDiagram()
{
    DrawOuterPolygon();
    DrawInnerPolygon();
    DrawCutOff();
    DrawCutOut();
    DrawCenterLine();
}

void HollowMastsWindow::drawLine(const DiagramPoint& from, const DiagramPoint& to)
{
    layer_->line(from.X, from.Y, to.X, to.Y);
}

void HollowMastsWindow::DrawOuterPolygon()
{
    layer_->setLineStyle(platform::LineStyle::Solid);
    const int n = calc_.SectionCount;
    for (int i = 0; i < n; ++i)
        drawLine(calc_.PointTable[i][PC], calc_.PointTable[nextRow(i, n)][PB]);
}

void HollowMastsWindow::DrawInnerPolygon()
{
    layer_->setLineStyle(platform::LineStyle::Solid);
    const int n = calc_.SectionCount;
    for (int i = 0; i < n; ++i)
        drawLine(calc_.PointTable[i][QA], calc_.PointTable[nextRow(i, n)][QA]);
}

void HollowMastsWindow::DrawCutOff()
{
    layer_->setLineStyle(platform::LineStyle::Dotted);
    for (int i = 0; i < calc_.SectionCount; ++i) {
        const auto& row = calc_.PointTable[i];
        drawLine(row[QB], row[QA]);
        drawLine(row[PA], row[QB]);
    }
}

void HollowMastsWindow::DrawCutOut()
{
    const bool noInsert = selected(Option::optNoInsert);
    layer_->setLineStyle(noInsert ? platform::LineStyle::Dotted : platform::LineStyle::Solid);
    for (int i = 0; i < calc_.SectionCount; ++i) {
        const auto& row = calc_.PointTable[i];
        drawLine(row[QA], row[QC]);
        drawLine(row[PB], row[PA]);
        drawLine(row[PC], row[PA]);
        drawLine(row[PA], row[QC]);
    }
}

// The style is set before the test, so after a drawing it is always solid.
void HollowMastsWindow::DrawCenterLine()
{
    layer_->setLineStyle(platform::LineStyle::Solid);
    if (!selected(Option::optNoInsert))
        return;
    for (int i = 0; i < calc_.SectionCount; ++i)
        drawLine(calc_.PointTable[i][PA], calc_.PointTable[i][QA]);
}

} // namespace korvane
