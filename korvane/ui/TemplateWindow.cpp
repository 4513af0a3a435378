#include "TemplateWindow.h"

#include "HollowMastsWindow.h"
#include "korvane/template/TemplateExport.h"
#include "TemplatePreview.h"

#include "platform/ui/RememberedInputs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLocale>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvane {
namespace {

// Higher than any station of a taper, inches.
constexpr double LongestStationHeight = 1e6;

// The sizes users print on, by their short names.
const QList<QPageSize::PageSizeId> PageSizes{QPageSize::A4, QPageSize::Letter, QPageSize::A3, QPageSize::Legal,
                                             QPageSize::Tabloid};
const QStringList PageSizeNames{QStringLiteral("A4"), QStringLiteral("Letter"), QStringLiteral("A3"),
                                QStringLiteral("Legal"), QStringLiteral("Tabloid")};

QPageSize::PageSizeId localePageSize()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

// Where `chosen` is among `stations`: the station nearest its height, which
// a change of units leaves in place while it renames it, or else the one of
// the same name; -1 when it is gone. The heights come back through the
// schedule's cells, written to seven significant digits in the other unit,
// so they may differ in the seventh digit.
qsizetype sameStation(const QList<tmpl::TemplateSection>& stations, const tmpl::TemplateSection& chosen)
{
    qsizetype nearest = -1;
    if (chosen.height) {
        double best = 1e-6 * (1 + std::abs(*chosen.height));
        for (qsizetype i = 0; i < stations.size(); ++i) {
            if (stations[i].height && std::abs(*stations[i].height - *chosen.height) <= best) {
                best = std::abs(*stations[i].height - *chosen.height);
                nearest = i;
            }
        }
    }
    for (qsizetype i = 0; nearest < 0 && i < stations.size(); ++i) {
        if (stations[i].label == chosen.label)
            nearest = i;
    }
    return nearest;
}

const QString MainWindowSource = QStringLiteral("Main window");

} // namespace

TemplateWindow::TemplateWindow(platform::Services& services, HollowMastsWindow& mainWindow)
        : PlanWindow(mainWindow, services,
                     {QStringLiteral("frmTemplate"), QStringLiteral("Section Template"), QStringLiteral("template")}),
          main_(mainWindow)
{
    buildControls();
    refresh();
}

void TemplateWindow::buildControls()
{
    auto combo = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    source_ = combo("cboTemplateSource");
    source_->addItem(MainWindowSource);
    pageSize_ = combo("cboPageSize");
    for (qsizetype i = 0; i < PageSizes.size(); ++i)
        pageSize_->addItem(PageSizeNames.at(i), static_cast<int>(PageSizes.at(i)));
    pageSize_->setCurrentIndex(static_cast<int>(PageSizes.indexOf(localePageSize())));
    orientation_ = combo("cboOrientation");
    orientation_->addItem(QStringLiteral("Portrait"), static_cast<int>(QPageLayout::Portrait));
    orientation_->addItem(QStringLiteral("Landscape"), static_cast<int>(QPageLayout::Landscape));

    preview_ = new TemplatePreview(this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Sec&tion:"), source_);
    form->addRow(QStringLiteral("Page si&ze:"), pageSize_);
    form->addRow(QStringLiteral("&Orientation:"), orientation_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(preview_, 1);
    layout->addLayout(buttonRow({
        commandButton(
            "btnExportPdf", QStringLiteral("Export P&DF..."),
            [this] { exportFile(QStringLiteral("pdf"), QString(), [this] { return tmpl::templatePdf(*sheet_); }); }),
        commandButton(
            "btnExportSvg", QStringLiteral("Export &SVG..."),
            [this] { exportFile(QStringLiteral("svg"), QString(), [this] { return tmpl::templateSvg(*sheet_); }); }),
        commandButton("btnPrint", QStringLiteral("&Print..."), [this] { print(); }),
    }));

    for (QComboBox* box : {source_, pageSize_, orientation_})
        connect(box, &QComboBox::currentIndexChanged, this, &TemplateWindow::refresh);
    platform::rememberChoice(pageSize_, remembered_, QStringLiteral("pageSize"));
    platform::rememberChoice(orientation_, remembered_, QStringLiteral("orientation"));
    restoreSource();
    remembered_.whenReplaced(this, [this] {
        restoreSource();
        pickRememberedSource();
    });
    connect(source_, &QComboBox::currentIndexChanged, this, [this](int index) {
        rememberedSource_.reset();
        const qsizetype station = index - 1;
        const bool isStation = station >= 0 && station < stations_.size();
        remembered_.setValue(QStringLiteral("source"), source_->currentText());
        if (isStation && stations_.at(station).height)
            remembered_.setNumber(QStringLiteral("sourceHeight"), *stations_.at(station).height);
        else
            remembered_.remove(QStringLiteral("sourceHeight"));
    });
}

// The station is found again by its height (or else its name) once the
// schedule hands its stations over; a choice made before then replaces it.
void TemplateWindow::restoreSource()
{
    // Read whatever the source, so that its bound is known for a plan file.
    const std::optional<double> height = remembered_.number(QStringLiteral("sourceHeight"), 0, LongestStationHeight);
    rememberedSource_.reset();
    if (const std::optional<QString> label = remembered_.text(QStringLiteral("source"))) {
        tmpl::TemplateSection station;
        station.label = *label;
        station.height = height;
        rememberedSource_ = station;
    }
}

// A whole set replaced: its station when the schedule has it, else the main
// window's design until the schedule hands its stations over.
void TemplateWindow::pickRememberedSource()
{
    const qsizetype kept = rememberedSource_ ? sameStation(stations_, *rememberedSource_) : -1;
    {
        const QSignalBlocker quiet(source_);
        source_->setCurrentIndex(static_cast<int>(kept + 1));
    }
    refresh();
}

void TemplateWindow::setStations(const QList<tmpl::TemplateSection>& stations)
{
    const qsizetype chosenIndex = source_->currentIndex() - 1;
    const std::optional<tmpl::TemplateSection> chosen =
        chosenIndex >= 0 && chosenIndex < stations_.size() ? std::optional(stations_.at(chosenIndex)) : std::nullopt;
    const bool sameNames = stations.size() == stations_.size()
        && std::equal(stations.begin(), stations.end(), stations_.begin(),
                      [](const auto& a, const auto& b) { return a.label == b.label; });
    stations_ = stations;
    // Most schedule changes keep every station's name: the list and the
    // choice in it then stay as they are.
    if (!sameNames) {
        const QSignalBlocker quiet(source_);
        source_->clear();
        source_->addItem(MainWindowSource);
        for (const tmpl::TemplateSection& station : stations_)
            source_->addItem(station.label);
        const std::optional<tmpl::TemplateSection> wanted = chosen ? chosen : rememberedSource_;
        const qsizetype kept = wanted ? sameStation(stations_, *wanted) : -1;
        source_->setCurrentIndex(static_cast<int>(kept + 1));
    }
    refresh();
}

tmpl::TemplateDocument TemplateWindow::currentDocument() const
{
    tmpl::TemplateDocument document;
    const int station = source_->currentIndex() - 1;
    document.section = station >= 0 && station < stations_.size()
        ? stations_.at(station)
        : tmpl::mainWindowSection(main_.calculation(), main_.designInputs().construction());
    document.unitFactor = main_.calculation().UnitFactor;
    document.pageSize = QPageSize(static_cast<QPageSize::PageSizeId>(pageSize_->currentData().toInt()));
    document.orientation = static_cast<QPageLayout::Orientation>(orientation_->currentData().toInt());
    return document;
}

// A change of the main window and the schedule's new stations that follows
// it both land here; the sheet is laid out again only when what it draws
// has changed.
void TemplateWindow::refresh()
{
    tmpl::TemplateDocument document = currentDocument();
    if (sheet_ && document == document_)
        return;
    document_ = std::move(document);
    sheet_ = std::make_shared<const tmpl::TemplateSheet>(document_);
    preview_->setSheet(sheet_);
}

// The printer gets the same full pages as the PDF, at 100 %.
void TemplateWindow::print()
{
    const std::shared_ptr<const tmpl::TemplateSheet> sheet = sheet_;
    printDocument([sheet](QPagedPaintDevice& device) { return sheet->paintDocument(device); });
}

} // namespace korvane
