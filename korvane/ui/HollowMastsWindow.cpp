#include "HollowMastsWindow.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/DrawingLayer.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScrollBar.h"
#include "korvane/calc/SectionDesign.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>

namespace korvane {

HollowMastsWindow::HollowMastsWindow(platform::Services& services, QWidget* parent)
        : platform::MainWindowShell(parent),
          services_(services)
{
    setObjectName(QStringLiteral("frmHollowMasts"));
    setWindowTitle(QStringLiteral("Hollow Mast Sections"));

    client_ = new QWidget(this);
    client_->setFixedSize(platform::twipsToPixels(design::ClientWidth), platform::twipsToPixels(design::ClientHeight));
    // The client's own background, so that the window image shows it too.
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    layer_ = new platform::DrawingLayer(client_);

    buildControls();
    setTabOrder();
    document_ = std::make_unique<SectionDocument>(this, client_, services, sectionInputs());
    buildMenu();
    connectHandlers();

    // The first results and the diagram are there before the window is shown.
    calc_.Form_Load();
    designInputs_ = schedule::inputsOf(calc_, *this);
    // What start-up sets is no change to the document.
    planFile_ = new mastplan::PlanFileCommands(this, services_, *this);
    bar(Bar::hsbMastDiameter)->setFocus();
}

// The controls go first, while the calculation and the document they notify
// still exist; nothing they might send on the way runs a handler.
HollowMastsWindow::~HollowMastsWindow()
{
    stopHandlers();
    delete client_;
}

SectionInputs HollowMastsWindow::sectionInputs() const
{
    return {bar(Bar::hsbMastDiameter),
            bar(Bar::hsbWallThickness),
            bar(Bar::hsbSections),
            chkMetrics_,
            option(Option::optNoInsert),
            option(Option::optSymmetricalLayout),
            option(Option::OptAsymmetricalLayout),
            option(Option::OptMinInsert)};
}

void HollowMastsWindow::setSaveFileFactory(platform::SaveFileFactory factory)
{
    document_->setSaveFileFactory(std::move(factory));
}

void HollowMastsWindow::connectHandlers()
{
    auto onBar = [this](Bar b, void (SectionCalculation::*handler)()) {
        connect(bar(b), &QScrollBar::valueChanged, this, [this, handler] { run(handler); });
    };
    onBar(Bar::hsbMastDiameter, &SectionCalculation::hsbMastDiameter_Change);
    onBar(Bar::hsbWallThickness, &SectionCalculation::hsbWallThickness_Change);
    onBar(Bar::hsbSections, &SectionCalculation::hsbSections_Change);

    auto onOption = [this](Option o, void (SectionCalculation::*handler)()) {
        connect(option(o), &platform::OptionButton::selected, this, [this, handler] { run(handler); });
    };
    onOption(Option::optNoInsert, &SectionCalculation::optNoInsert_Click);
    onOption(Option::OptMinInsert, &SectionCalculation::OptMinInsert_Click);
    onOption(Option::optSymmetricalLayout, &SectionCalculation::optSymmetricalLayout_Click);
    onOption(Option::OptAsymmetricalLayout, &SectionCalculation::OptAsymmetricalLayout_Click);

    connect(chkMetrics_, &QCheckBox::stateChanged, this, [this] { run(&SectionCalculation::chkMetrics_Click); });
}

void HollowMastsWindow::run(void (SectionCalculation::*handler)())
{
    runHandler([this, handler] { (calc_.*handler)(); });
}

void HollowMastsWindow::inputHandled()
{
    designInputs_ = schedule::inputsOf(calc_, *this);
    if (planFile_)
        planFile_->markChanged();
}

// Closing by the frame asks Exit's question, with its outcomes: the window
// stays open when a save was asked for and failed.
void HollowMastsWindow::closeEvent(QCloseEvent* event)
{
    if (!hasEnded() && !document_->EndProgram()) {
        event->ignore();
        return;
    }
    event->accept();
    endProgramNow();
}

} // namespace korvane
