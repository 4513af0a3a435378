#include "StaveScheduleWindow.h"

#include "HollowMastsWindow.h"
#include "korvane/schedule/ScheduleTexts.h"
#include "korvane/schedule/SectionAtDiameter.h"
#include "platform/report/Report.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korvane {

using namespace schedule;

namespace {

// The stations a new schedule starts with, inches.
constexpr double FirstStationHeight = 0;
constexpr double SecondStationHeight = 240;
// A station added above the top one goes this far higher.
constexpr double AddedStationStep = 12;

const QBrush FaultBrush{QColor(255, 205, 205)};

// A result label that draws its plain text from laid-out texts kept for the
// values it has shown, as QLabel places it (left, centred vertically): a
// value it showed before is drawn without shaping its text again.
class ValueLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QString shown = text();
        if (!isEnabled() || textFormat() != Qt::PlainText || frameWidth() != 0 || margin() != 0 || indent() > 0 || wordWrap()
            || alignment() != (Qt::AlignLeft | Qt::AlignVCenter) || shown.isRightToLeft()) {
            QLabel::paintEvent(event);
            return;
        }
        if (shown.isEmpty())
            return;
        if (font() != font_ || texts_.size() > MaxCachedTexts) {
            texts_.clear();
            font_ = font();
        }
        auto found = texts_.find(shown);
        if (found == texts_.end()) {
            QStaticText laidOut(shown);
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.prepare(QTransform(), font_);
            found = texts_.insert(shown, laidOut);
        }
        const QRect area = contentsRect();
        QPainter painter(this);
        painter.setPen(QPen(palette().brush(foregroundRole()), 1));
        painter.drawStaticText(QPointF(area.left(), area.top() + (area.height() - found->size().height()) / 2), *found);
    }

private:
    static constexpr qsizetype MaxCachedTexts = 256;
    QHash<QString, QStaticText> texts_;
    QFont font_;
};

// A label for a result. Its size is fixed, wide enough for the longest
// text it shows, and it paints its own background, so a new value repaints
// the label alone instead of laying out and repainting its group.
QLabel* valueLabel(const char* name, QWidget* parent)
{
    auto* label = new ValueLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text: a selectable label keeps a text document that every new
    // value lays out again.
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    const QFontMetrics metrics(label->font());
    label->setFixedSize(metrics.horizontalAdvance(QStringLiteral("board shorter than a scarf")) + 8,
                        metrics.height() + 4);
    return label;
}

// Gives the cell its text, creating it when missing. True when an existing
// cell's text changed.
bool setItemText(QTableWidget* table, int row, int column, const QString& text, bool editable)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem(text);
        if (!editable)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        // Numbers line up on the right; the note is text.
        item->setTextAlignment((column < 9 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        table->setItem(row, column, item);
        return false;
    }
    if (item->text() == text)
        return false;
    item->setText(text);
    return true;
}

// Draws a schedule cell from a cache of finished cells: its background with
// its text laid out and rasterised on it. The same few texts come back in
// every row and after every change, so a recalculation copies its changed
// cells instead of shaping and blending their glyphs again. A cell whose
// background is not one opaque colour is drawn directly.
class CellTextDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QString text = index.data(Qt::DisplayRole).toString();
        const bool right = index.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight;
        const QBrush background = backgroundOf(option, selected);
        const QColor pen = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        const qreal ratio = painter->device()->devicePixelRatio();
        if (background.style() != Qt::SolidPattern || !background.isOpaque() || !option.rect.isValid()
            || option.rect.width() * option.rect.height() > MaxCachedCellArea) {
            if (selected)
                painter->fillRect(option.rect, option.palette.highlight());
            drawText(painter, option.rect, option.font, pen, text, right);
            return;
        }
        if (option.font != font_ || ratio != ratio_ || cachedBytes_ > MaxCachedBytes) {
            cells_.clear();
            texts_.clear();
            cachedBytes_ = 0;
            font_ = option.font;
            ratio_ = ratio;
        }
        const CellKey key{text, option.rect.size(), background.color().rgba(), pen.rgba(), right};
        auto found = cells_.find(key);
        if (found == cells_.end()) {
            QPixmap cell(option.rect.size() * ratio);
            cell.setDevicePixelRatio(ratio);
            cell.fill(background.color());
            QPainter cellPainter(&cell);
            drawText(&cellPainter, QRect(QPoint(0, 0), option.rect.size()), option.font, pen, text, right);
            cellPainter.end();
            found = cells_.insert(key, cell);
            cachedBytes_ += qint64(cell.width()) * cell.height() * 4;
        }
        painter->drawPixmap(option.rect.topLeft(), *found);
    }

private:
    struct CellKey {
        QString text;
        QSize size;
        QRgb background;
        QRgb pen;
        bool right;
        friend bool operator==(const CellKey&, const CellKey&) = default;
        friend size_t qHash(const CellKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.size.width(), key.size.height(), key.background, key.pen, key.right);
        }
    };

    // The background that the view and its style have drawn under the cell:
    // the highlight when selected, the alternate base on banded rows, else
    // the viewport's own background. None when that is not known.
    static QBrush backgroundOf(const QStyleOptionViewItem& option, bool selected)
    {
        if (selected)
            return option.palette.highlight();
        if (option.features & QStyleOptionViewItem::Alternate) {
            QPalette::ColorGroup group = QPalette::Disabled;
            if (option.widget ? option.widget->isEnabled() : bool(option.state & QStyle::State_Enabled))
                group = option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
            return option.palette.brush(group, QPalette::AlternateBase);
        }
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        if (!view || !view->viewport()->autoFillBackground())
            return {};
        const QWidget* viewport = view->viewport();
        return viewport->palette().brush(viewport->backgroundRole());
    }

    void drawText(QPainter* painter, const QRect& rect, const QFont& font, const QColor& pen, const QString& text,
                  bool right) const
    {
        if (text.isEmpty())
            return;
        if (texts_.size() > MaxCachedTexts)
            texts_.clear();
        auto found = texts_.find(text);
        if (found == texts_.end()) {
            QStaticText laidOut(text);
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.prepare(QTransform(), font);
            found = texts_.insert(text, laidOut);
        }
        const QSizeF size = found->size();
        const QRect area = rect.adjusted(CellMargin, 0, -CellMargin, 0);
        const double x = right ? area.right() + 1 - size.width() : area.left();
        const double y = area.top() + (area.height() - size.height()) / 2;
        painter->save();
        painter->setClipRect(rect);
        painter->setFont(font);
        painter->setPen(pen);
        painter->drawStaticText(QPointF(x, y), *found);
        painter->restore();
    }

    static constexpr int CellMargin = 4;
    static constexpr qsizetype MaxCachedTexts = 1024;
    static constexpr qint64 MaxCachedBytes = 8 * 1024 * 1024;
    static constexpr int MaxCachedCellArea = 400 * 64;
    mutable QHash<CellKey, QPixmap> cells_;
    mutable QHash<QString, QStaticText> texts_;
    mutable QFont font_;
    mutable qreal ratio_ = 0;
    mutable qint64 cachedBytes_ = 0;
};

} // namespace

StaveScheduleWindow::StaveScheduleWindow(HollowMastsWindow& sections, platform::Services& services)
    : PlanWindow(sections, services,
                 {QStringLiteral("frmStaveSchedule"), QStringLiteral("Stave Schedule"), QStringLiteral("stave schedule")}),
      sections_(sections)
{
    buildControls();

    inputs_ = inputsOf(sections_.calculation(), sections_.controls());
    metric_ = inputs_.metric;
    setCuttingInputs(defaultCuttingInputs(metric_), metric_);
    const double diameter = 2.0 * double(sections_.calculation().MastRadius);
    setStations({{FirstStationHeight, diameter}, {SecondStationHeight, diameter}});
    connectControls();
}

// The tables are destroyed after this window's own members, and a table
// resets its model as it goes: nothing of that may reach this window.
StaveScheduleWindow::~StaveScheduleWindow()
{
    taper_->model()->disconnect(this);
    taper_->disconnect(this);
}

void StaveScheduleWindow::connectControls()
{
    follow(sections_);
    // Any change to the taper's cells, by the user or by this window, has
    // them read again at the next recalculation.
    QAbstractItemModel* taperModel = taper_->model();
    auto taperChanged = [this] { taperChanged_ = true; };
    connect(taperModel, &QAbstractItemModel::dataChanged, this, taperChanged);
    connect(taperModel, &QAbstractItemModel::rowsInserted, this, taperChanged);
    connect(taperModel, &QAbstractItemModel::rowsRemoved, this, taperChanged);
    connect(taperModel, &QAbstractItemModel::rowsMoved, this, taperChanged);
    connect(taperModel, &QAbstractItemModel::modelReset, this, taperChanged);
    connect(taperModel, &QAbstractItemModel::layoutChanged, this, taperChanged);
    connect(taper_, &QTableWidget::itemChanged, this, [this] {
        // The table tells of an edit before the model's other receivers.
        taperChanged_ = true;
        if (!filling_)
            refresh();
    });
    connect(thickness_, &QComboBox::currentIndexChanged, this, &StaveScheduleWindow::refresh);
    connect(wood_, &QComboBox::currentIndexChanged, this, &StaveScheduleWindow::refresh);
    for (QSpinBox* spin : {spares_, scarfRatio_})
        connect(spin, &QSpinBox::valueChanged, this, &StaveScheduleWindow::refresh);
    for (QDoubleSpinBox* spin : {boardLength_, kerf_, widthAllowance_, thicknessAllowance_, endAllowance_})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &StaveScheduleWindow::refresh);
}

void StaveScheduleWindow::buildControls()
{
    // The taper.
    auto* taperGroup = new QGroupBox(QStringLiteral("Taper"), this);
    taperGroup->setObjectName(QStringLiteral("grpTaper"));
    taperUnits_ = new QLabel(taperGroup);
    taperUnits_->setObjectName(QStringLiteral("lblTaperUnits"));
    taper_ = new QTableWidget(0, 2, taperGroup);
    taper_->setObjectName(QStringLiteral("tblTaper"));
    taper_->setHorizontalHeaderLabels({QStringLiteral("Height"), QStringLiteral("Diameter")});
    taper_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    taper_->setSelectionBehavior(QAbstractItemView::SelectRows);
    const int rowHeight = taper_->fontMetrics().height() + 8;
    taper_->verticalHeader()->setDefaultSectionSize(rowHeight);
    auto* stationButtons = new QHBoxLayout;
    stationButtons->addWidget(commandButton("btnAddStation", QStringLiteral("Add Station"), [this] { addStation(); }));
    stationButtons->addWidget(commandButton("btnRemoveStation", QStringLiteral("Remove Station"), [this] { removeStation(); }));
    auto* taperLayout = new QVBoxLayout(taperGroup);
    taperLayout->addWidget(taperUnits_);
    taperLayout->addWidget(taper_);
    taperLayout->addLayout(stationButtons);
    taperLayout->addWidget(commandButton("btnImportMast", QStringLiteral("Import Mast Design..."), [this] { importMast(); }));

    thickness_ = new QComboBox(this);
    thickness_->setObjectName(QStringLiteral("cboThickness"));
    thickness_->addItems({QStringLiteral("Constant stave thickness"), QStringLiteral("Constant wall fraction")});

    // The cutting list: its inputs, then what it gives.
    auto* cuttingGroup = new QGroupBox(QStringLiteral("Cutting list"), this);
    cuttingGroup->setObjectName(QStringLiteral("grpCuttingList"));
    auto* cuttingForm = new QFormLayout(cuttingGroup);
    spares_ = new QSpinBox(cuttingGroup);
    spares_->setObjectName(QStringLiteral("spnSpares"));
    spares_->setRange(0, 20);
    scarfRatio_ = new QSpinBox(cuttingGroup);
    scarfRatio_->setObjectName(QStringLiteral("spnScarfRatio"));
    scarfRatio_->setRange(MinScarfRatio, MaxScarfRatio);
    scarfRatio_->setSuffix(QStringLiteral(":1"));
    auto lengthSpin = [&](const char* name) {
        auto* spin = new QDoubleSpinBox(cuttingGroup);
        spin->setObjectName(QString::fromLatin1(name));
        return spin;
    };
    boardLength_ = lengthSpin("spnBoardLength");
    kerf_ = lengthSpin("spnKerf");
    widthAllowance_ = lengthSpin("spnWidthAllowance");
    thicknessAllowance_ = lengthSpin("spnThicknessAllowance");
    endAllowance_ = lengthSpin("spnEndAllowance");
    cuttingForm->addRow(QStringLiteral("Spare staves"), spares_);
    cuttingForm->addRow(QStringLiteral("Board length"), boardLength_);
    cuttingForm->addRow(QStringLiteral("Scarf ratio"), scarfRatio_);
    cuttingForm->addRow(QStringLiteral("Saw kerf"), kerf_);
    cuttingForm->addRow(QStringLiteral("Width allowance"), widthAllowance_);
    cuttingForm->addRow(QStringLiteral("Thickness allowance"), thicknessAllowance_);
    cuttingForm->addRow(QStringLiteral("End allowance (each end)"), endAllowance_);
    static const char* const cuttingNames[] = {"lblStaves",      "lblStaveLength", "lblScarfLength",
                                               "lblPieces",      "lblStockPerStave", "lblStripWidth",
                                               "lblRoughThickness", "lblBoardWidth", "lblVolume"};
    for (const char* name : cuttingNames) {
        auto* caption = new QLabel(cuttingGroup);
        QLabel* value = valueLabel(name, cuttingGroup);
        cuttingForm->addRow(caption, value);
        cuttingCaptions_.push_back(caption);
        cuttingValues_.push_back(value);
    }

    // The weight as built, and the imported design's own for comparison.
    auto* weightGroup = new QGroupBox(QStringLiteral("Weight as built"), this);
    weightGroup->setObjectName(QStringLiteral("grpWeight"));
    auto* weightForm = new QFormLayout(weightGroup);
    wood_ = new QComboBox(weightGroup);
    wood_->setObjectName(QStringLiteral("cboWood"));
    for (const Wood& wood : woods())
        wood_->addItem(wood.name);
    wood_->setCurrentIndex(DefaultWoodIndex);
    weightCaption_ = new QLabel(weightGroup);
    centreCaption_ = new QLabel(weightGroup);
    weightValue_ = valueLabel("lblWeight", weightGroup);
    centreValue_ = valueLabel("lblCentre", weightGroup);
    designWeightValue_ = valueLabel("lblDesignWeight", weightGroup);
    designCentreValue_ = valueLabel("lblDesignCentre", weightGroup);
    weightForm->addRow(QStringLiteral("Wood"), wood_);
    weightForm->addRow(weightCaption_, weightValue_);
    weightForm->addRow(centreCaption_, centreValue_);
    weightForm->addRow(QStringLiteral("Imported design, hollow stayed:"), designWeightValue_);
    weightForm->addRow(QStringLiteral("Its centre of gravity:"), designCentreValue_);

    auto* side = new QVBoxLayout;
    auto* thicknessRow = new QHBoxLayout;
    thicknessRow->addWidget(new QLabel(QStringLiteral("Staves:"), this));
    thicknessRow->addWidget(thickness_, 1);
    side->addLayout(thicknessRow);
    side->addWidget(cuttingGroup);
    side->addWidget(weightGroup);
    side->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(taperGroup, 1);
    top->addLayout(side, 1);

    schedule_ = new QTableWidget(0, static_cast<int>(scheduleHeaderTexts().size()), this);
    schedule_->setObjectName(QStringLiteral("tblSchedule"));
    schedule_->setHorizontalHeaderLabels(scheduleHeaderTexts());
    schedule_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    schedule_->setItemDelegate(new CellTextDelegate(schedule_));
    // Banded rows instead of a grid: filling a row is cheaper than stroking
    // its lines on every change.
    schedule_->setShowGrid(false);
    schedule_->setAlternatingRowColors(true);
    schedule_->verticalHeader()->setVisible(false);
    schedule_->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Columns sized once for their header and the widest text they take:
    // sizing them to their contents on every change would measure every
    // cell each time.
    const QFontMetrics metrics(schedule_->font());
    const QStringList headers = scheduleHeaderTexts();
    for (int column = 0; column + 1 < headers.size(); ++column) {
        const int text = metrics.horizontalAdvance(column == 0 ? QStringLiteral("00000.0") : QStringLiteral("0000.000"));
        const int header = metrics.horizontalAdvance(headers[column]);
        schedule_->setColumnWidth(column, std::max(text, header) + 24);
    }
    schedule_->horizontalHeader()->setStretchLastSection(true);
    schedule_->setMinimumHeight(14 * rowHeight);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblScheduleStatus"));
    status_->setWordWrap(true);


    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 0);
    layout->addWidget(schedule_, 1);
    layout->addWidget(status_);
    layout->addLayout(buttonRow({
        commandButton("btnExportCsv", QStringLiteral("Export CSV..."), [this] { exportCsv(); }),
        commandButton("btnExportPdf", QStringLiteral("Export PDF..."),
                      [this] { exportFile(QStringLiteral("pdf"), QStringLiteral("staves.pdf"), [this] { return report().pdfBytes(); }); }),
        commandButton("btnPrint", QStringLiteral("Print..."), [this] { print(); }),
    }));
    resize(980, 900);
}

ThicknessRule StaveScheduleWindow::rule() const
{
    return thickness_->currentIndex() == 1 ? ThicknessRule::ConstantWallFraction : ThicknessRule::ConstantThickness;
}

void StaveScheduleWindow::setStations(const std::vector<Station>& stations)
{
    filling_ = true;
    taper_->setRowCount(static_cast<int>(stations.size()));
    for (int row = 0; row < static_cast<int>(stations.size()); ++row) {
        setItemText(taper_, row, 0, stationCellText(stations[row].height, metric_), true);
        setItemText(taper_, row, 1, stationCellText(stations[row].diameter, metric_), true);
    }
    filling_ = false;
    refresh();
}

void StaveScheduleWindow::refresh()
{
    inputs_ = inputsOf(sections_.calculation(), sections_.controls());
    if (inputs_.metric != metric_) {
        switchUnits(inputs_.metric);
        taperChanged_ = true;
    }

    // The stations are read again only when the taper or its unit has
    // changed; a change in the sections window leaves them as they are.
    if (taperChanged_) {
        taperChanged_ = false;
        std::vector<std::pair<QString, QString>> cells;
        for (int row = 0; row < taper_->rowCount(); ++row) {
            auto text = [&](int column) {
                const QTableWidgetItem* item = taper_->item(row, column);
                return item ? item->text() : QString();
            };
            cells.emplace_back(text(0), text(1));
        }
        const TaperCheck check = checkTaper(cells, metric_);
        showTaperCheck(check);
        stations_ = check.stations;
    }

    rows_ = staveRows(stations_, inputs_, rule());
    cutting_ = schedule::cuttingList(rows_, inputs_.sections, cuttingInputs());
    const std::vector<Wood> list = woods();
    const int wood = std::clamp(wood_->currentIndex(), 0, static_cast<int>(list.size()) - 1);
    weight_ = weightAsBuilt(rows_, inputs_, rule(), list[static_cast<std::size_t>(wood)].density);

    showSchedule();
    showCuttingList();
    showWeight();
    emit rowsChanged();
}

// Cells keep what was typed in them; those that read as numbers are given
// in the new unit, as are the cutting list's inputs.
void StaveScheduleWindow::switchUnits(bool metric)
{
    const CuttingInputs cutting = cuttingInputs();
    const bool wasMetric = metric_;
    filling_ = true;
    for (int row = 0; row < taper_->rowCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            QTableWidgetItem* item = taper_->item(row, column);
            double inches = 0;
            if (item && readStationCell(item->text(), wasMetric, &inches))
                item->setText(stationCellText(inches, metric));
        }
    }
    filling_ = false;
    metric_ = metric;

    // An input left at its default takes the other unit's default.
    const CuttingInputs oldDefaults = defaultCuttingInputs(wasMetric);
    const CuttingInputs newDefaults = defaultCuttingInputs(metric);
    auto convert = [](double value, double oldDefault, double newDefault) {
        return std::abs(value - oldDefault) < 1e-9 ? newDefault : value;
    };
    CuttingInputs converted = cutting;
    converted.boardLength = convert(cutting.boardLength, oldDefaults.boardLength, newDefaults.boardLength);
    converted.kerf = convert(cutting.kerf, oldDefaults.kerf, newDefaults.kerf);
    converted.widthAllowance = convert(cutting.widthAllowance, oldDefaults.widthAllowance, newDefaults.widthAllowance);
    converted.thicknessAllowance =
        convert(cutting.thicknessAllowance, oldDefaults.thicknessAllowance, newDefaults.thicknessAllowance);
    converted.endAllowance = convert(cutting.endAllowance, oldDefaults.endAllowance, newDefaults.endAllowance);
    setCuttingInputs(converted, metric);
}

CuttingInputs StaveScheduleWindow::cuttingInputs() const
{
    const double factor = unitFactor(metric_);
    CuttingInputs inputs;
    inputs.spares = spares_->value();
    inputs.scarfRatio = scarfRatio_->value();
    inputs.boardLength = boardLength_->value() / factor;
    inputs.kerf = kerf_->value() / factor;
    inputs.widthAllowance = widthAllowance_->value() / factor;
    inputs.thicknessAllowance = thicknessAllowance_->value() / factor;
    inputs.endAllowance = endAllowance_->value() / factor;
    return inputs;
}

void StaveScheduleWindow::setCuttingInputs(const CuttingInputs& inputs, bool metric)
{
    const double factor = unitFactor(metric);
    const QString suffix = metric ? QStringLiteral(" mm") : QStringLiteral(" in");
    auto set = [&](QDoubleSpinBox* spin, double inches, double maxInches) {
        const QSignalBlocker block(spin);
        spin->setDecimals(metric ? 1 : 4);
        spin->setSingleStep(metric ? 0.5 : 0.0625);
        spin->setSuffix(suffix);
        spin->setRange(0, maxInches * factor);
        spin->setValue(inches * factor);
    };
    set(boardLength_, inputs.boardLength, 1200);
    boardLength_->setSingleStep(metric ? 100 : 12);
    boardLength_->setMinimum(metric ? 300 : 12);
    set(kerf_, inputs.kerf, 1);
    set(widthAllowance_, inputs.widthAllowance, 1);
    set(thicknessAllowance_, inputs.thicknessAllowance, 1);
    set(endAllowance_, inputs.endAllowance, 24);
    const QSignalBlocker blockSpares(spares_), blockRatio(scarfRatio_);
    spares_->setValue(inputs.spares);
    scarfRatio_->setValue(inputs.scarfRatio);
    taperUnits_->setText(metric ? QStringLiteral("Heights and diameters in millimetres")
                                : QStringLiteral("Heights and diameters in inches"));
}

void StaveScheduleWindow::showTaperCheck(const TaperCheck& check)
{
    filling_ = true;
    for (int row = 0; row < taper_->rowCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            QTableWidgetItem* item = taper_->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                taper_->setItem(row, column, item);
            }
            const auto fault = std::find_if(check.faults.begin(), check.faults.end(), [&](const CellFault& f) {
                return f.row == row && static_cast<int>(f.column) == column;
            });
            const bool marked = fault != check.faults.end();
            if (marked != item->data(Qt::BackgroundRole).isValid()) {
                item->setData(Qt::BackgroundRole, marked ? QVariant(FaultBrush) : QVariant());
                item->setToolTip(marked ? fault->reason : QString());
            }
        }
    }
    filling_ = false;
    if (status_->text() != check.status)
        status_->setText(check.status);
}

// The cells are written with the model silent, and the view is then told of
// the changed range at once: one change and one repaint of a plain
// rectangle, where a change per cell would repaint a patchwork of cells,
// each clipped to a many-sided region.
void StaveScheduleWindow::showSchedule()
{
    schedule_->setRowCount(static_cast<int>(rows_.size()));
    QAbstractItemModel* model = schedule_->model();
    int firstRow = -1, lastRow = -1, firstColumn = -1, lastColumn = -1;
    {
        const QSignalBlocker silent(model);
        for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
            const QStringList texts = scheduleRowTexts(rows_[static_cast<std::size_t>(row)], metric_);
            for (int column = 0; column < texts.size(); ++column) {
                if (!setItemText(schedule_, row, column, texts[column], false))
                    continue;
                firstRow = firstRow < 0 ? row : firstRow;
                lastRow = row;
                firstColumn = firstColumn < 0 ? column : std::min(firstColumn, column);
                lastColumn = std::max(lastColumn, column);
            }
        }
    }
    if (firstRow >= 0)
        emit model->dataChanged(model->index(firstRow, firstColumn), model->index(lastRow, lastColumn),
                                {Qt::DisplayRole});
}

void StaveScheduleWindow::showCuttingList()
{
    const auto fields = cuttingListFields(cutting_, metric_);
    const bool empty = rows_.empty();
    for (std::size_t i = 0; i < cuttingValues_.size(); ++i) {
        cuttingCaptions_[i]->setText(fields[static_cast<int>(i)].first);
        cuttingValues_[i]->setText(empty ? QString() : fields[static_cast<int>(i)].second);
    }
}

void StaveScheduleWindow::showWeight()
{
    weightCaption_->setText(metric_ ? QStringLiteral("Weight (kg)") : QStringLiteral("Weight (lb)"));
    centreCaption_->setText(metric_ ? QStringLiteral("Centre of gravity above the foot (mm)")
                                    : QStringLiteral("Centre of gravity above the foot (in)"));
    weightValue_->setText(weight_.valid ? weightText(weight_.weight, metric_) : QString());
    centreValue_->setText(weight_.valid ? centreText(weight_.centre, metric_) : QString());
    designWeightValue_->setText(designWeight_ ? weightText(designWeight_->pounds, metric_) : QString());
    designCentreValue_->setText(designWeight_ ? centreText(designWeight_->centre, metric_) : QString());
}

// A new station goes above the highest one that reads as a station, with
// its diameter; in an empty table at the foot, at the sections window's
// diameter.
void StaveScheduleWindow::addStation()
{
    std::optional<Station> top;
    for (int row = 0; row < taper_->rowCount(); ++row) {
        const QTableWidgetItem* heightItem = taper_->item(row, 0);
        const QTableWidgetItem* diameterItem = taper_->item(row, 1);
        Station station;
        if (heightItem && diameterItem && readStationCell(heightItem->text(), metric_, &station.height)
            && readStationCell(diameterItem->text(), metric_, &station.diameter)
            && (!top || station.height > top->height))
            top = station;
    }
    const Station added = top ? Station{top->height + AddedStationStep, top->diameter}
                              : Station{FirstStationHeight, 2.0 * double(sections_.calculation().MastRadius)};
    const int row = taper_->rowCount();
    filling_ = true;
    taper_->insertRow(row);
    setItemText(taper_, row, 0, stationCellText(added.height, metric_), true);
    setItemText(taper_, row, 1, stationCellText(added.diameter, metric_), true);
    filling_ = false;
    taper_->setCurrentCell(row, 0);
    refresh();
}

// Removes the selected station, or the last one when none is selected.
void StaveScheduleWindow::removeStation()
{
    if (taper_->rowCount() == 0)
        return;
    const int current = taper_->currentRow();
    taper_->removeRow(current >= 0 && taper_->item(current, 0) && taper_->item(current, 0)->isSelected()
                          ? current
                          : taper_->rowCount() - 1);
    refresh();
}

} // namespace korvane
