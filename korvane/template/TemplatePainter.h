#pragma once

#include "TemplateGeometry.h"
#include "TemplateSection.h"
#include "TilePlan.h"

#include <QPageLayout>
#include <QPageSize>

#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace korvane::tmpl {

// What a template is made of: the section, the unit its texts are in, and
// the paper it is printed on.
struct TemplateDocument {
    TemplateSection section;
    float unitFactor = 1.0f; // 1 inches, MetricUnitFactor millimetres
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;

    friend bool operator==(const TemplateDocument&, const TemplateDocument&) = default;
};

// The true-size drawing of one document, laid out on its sheet and cut into
// pages. Painting works in millimetres: one millimetre of the painter's units
// is one millimetre of the section.
class TemplateSheet {
public:
    explicit TemplateSheet(const TemplateDocument& document);

    const TemplateDocument& document() const { return document_; }
    const SectionGeometry& geometry() const { return geometry_; }
    const SheetLayout& layout() const { return layout_; }
    const TilePlan& plan() const { return plan_; }
    int pageCount() const { return static_cast<int>(plan_.pages.size()); }
    // The chosen paper as a full page without margins, so that nothing
    // shifts or scales what is drawn on it.
    QPageLayout pageLayout() const;

    // The whole sheet, painter units millimetres from its top left corner.
    void paintSheet(QPainter& painter) const;
    // One page, painter units millimetres from the paper's top left corner.
    void paintPage(QPainter& painter, int index) const;
    // The same with the sheet drawn by `drawSheet` (painter units sheet
    // millimetres), for a preview that draws one image of the sheet, made
    // once, on all its pages.
    void paintPage(QPainter& painter, int index, const std::function<void(QPainter&)>& drawSheet) const;
    // The two parts of paintPage, in the order it paints them: the part of
    // the sheet the page shows, with the join targets on it (within the
    // page's window of the sheet when the sheet is tiled), then the crop
    // marks and the footer around it, or the crop marks alone (tiled sheets
    // only).
    enum class Marks { CropMarksAndFooter, CropMarks };
    void paintPageSheet(QPainter& painter, int index, const std::function<void(QPainter&)>& drawSheet) const;
    void paintPageMarks(QPainter& painter, int index, Marks marks = Marks::CropMarksAndFooter) const;
    // The page's window of the sheet, painter units page millimetres: what
    // paintPageSheet clips a tiled sheet to.
    QRectF pageWindow(int index) const;
    // Whether paintPageMarks paints the same on `other`'s pages: the same
    // pages, windows, labels and map, to the last digit.
    bool sameMarks(const TemplateSheet& other) const;
    // Sets the page layout on the device, paints every page at true size and
    // puts the device's own layout back. False when the device refused the
    // layout or painting failed.
    bool paintDocument(QPagedPaintDevice& device) const;

    // Lengths of the two scale bars, millimetres.
    static constexpr double InchBarMm = 25.4;
    static constexpr double MetricBarMm = 25.0;

private:
    bool paintPages(QPagedPaintDevice& device) const;
    // The part of the sheet the pages show together, sheet millimetres.
    QRectF coveredByPages() const;
    void paintSection(QPainter& painter) const;
    void paintTitleBlock(QPainter& painter) const;
    void paintJoinMarks(QPainter& painter, const TilePage& page) const;
    void paintCropMarks(QPainter& painter, const QRectF& window, const TilePage& page) const;
    void paintFooter(QPainter& painter, const QRectF& window, const TilePage& page) const;

    TemplateDocument document_;
    SectionGeometry geometry_;
    QStringList titleLines_;
    SheetLayout layout_;
    TilePlan plan_;
};

} // namespace korvane::tmpl
