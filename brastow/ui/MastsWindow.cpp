#include "MastsWindow.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>
#include <QLayout>

namespace brastow {

MastsWindow::MastsWindow(platform::Services& services, QWidget* parent)
        : platform::MainWindowShell(parent),
          services_(services)
{
    setObjectName(QStringLiteral("frmMasts"));
    setWindowTitle(QStringLiteral("Solid Unstayed Wooden Pellarin Program"));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmMastsClient"));
    client->setFixedSize(platform::twipsToPixels(ClientWidthTwips), platform::twipsToPixels(ClientHeightTwips));
    setCentralWidget(client);
    // The controls keep their places; the window keeps the size of its
    // client area and menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    form_ = buildMastsForm(client);
    document_ = std::make_unique<MastDocument>(this, services_, form_.inputs());
    buildMenu();
    wireHandlers();

    calculation_.Form_Load();
    // What start-up sets is no change to the document.
    planFile_ = new mastplan::PlanFileCommands(this, services_, *this);
}

MastsWindow::~MastsWindow()
{
    // The controls go while the calculation they notify still exists, and
    // nothing they might emit on the way runs a handler.
    stopHandlers();
    delete takeCentralWidget();
}

void MastsWindow::setSaveFileFactory(platform::SaveFileFactory factory)
{
    document_->setSaveFileFactory(std::move(factory));
}

void MastsWindow::run(void (MastCalculation::*handler)())
{
    runHandler([this, handler] { (calculation_.*handler)(); });
}

void MastsWindow::inputHandled()
{
    if (planFile_)
        planFile_->markChanged();
}

void MastsWindow::wireHandlers()
{
    auto bar = [this](Bar b, void (MastCalculation::*handler)()) {
        connect(form_.bar(b), &QAbstractSlider::valueChanged, this, [this, handler] { run(handler); });
    };
    for (Bar b : AllBars)
        bar(b, handlerOf(b));

    auto check = [this](Check c, void (MastCalculation::*handler)()) {
        connect(form_.check(c), &QCheckBox::stateChanged, this, [this, handler] { run(handler); });
    };
    for (Check c : AllChecks)
        check(c, handlerOf(c));
    // Only the user's own click says what rig is meant; a file sets the box
    // without one.
    connect(form_.check(Check::chkRig), &QAbstractButton::clicked, this, [this] {
        if (!hasEnded())
            emit rigClicked(form_.check(Check::chkRig)->value() == 1);
    });

    auto list = [this](List l, void (MastCalculation::*handler)()) {
        connect(form_.list(l), &QComboBox::currentIndexChanged, this, [this, handler] { run(handler); });
    };
    for (List l : AllLists)
        list(l, handlerOf(l));
}

void MastsWindow::closeEvent(QCloseEvent* event)
{
    std::int16_t cancel = 0;
    if (!hasEnded())
        Form_Unload(cancel);
    if (cancel != 0)
        event->ignore();
    else
        event->accept();
}

void MastsWindow::Form_Unload(std::int16_t& cancel)
{
    // Whether the window closes is decided by the answer to this prompt, not
    // by a Cancel left from an earlier one.
    cancel = 0;
    if (document_->EndProgram())
        endProgramNow();
    else
        cancel = -1;
}

// A save that was asked for and failed keeps the program open.
void MastsWindow::mnuExit_Click()
{
    if (document_->EndProgram())
        endProgramNow();
}

} // namespace brastow
