#pragma once

#include "plan/ui/PlanFileCommands.h"
#include "platform/files/SafeSave.h"
#include "korvane/calc/SectionCalculation.h"
#include "korvane/calc/SectionControls.h"
#include "korvane/document/SectionDocument.h"
#include "korvane/schedule/SectionAtDiameter.h"
#include "platform/ui/MainWindowShell.h"

#include <array>
#include <memory>

class QLineEdit;

namespace platform {
class CheckBox;
class CircleShape;
class DrawingLayer;
class OptionButton;
class ScrollBar;
class Services;
} // namespace platform

namespace korvane {

class TemplateWindow;
class StaveScheduleWindow;

// The main window of the sections program, frmHollowMasts. It holds the
// controls, the calculation state and the document, and connects every
// notification of an input control to its handler, so a value the program
// sets runs the same handler as a user's change. The logic lives in
// SectionCalculation and SectionDocument; the window only provides the
// controls and the drawing they work on.
class HollowMastsWindow : public platform::MainWindowShell, private SectionControls, private mastplan::PlanContent {
    Q_OBJECT
public:
    explicit HollowMastsWindow(platform::Services& services, QWidget* parent = nullptr);
    ~HollowMastsWindow() override;

    SectionCalculation& calculation() { return calc_; }
    // The design choices as the last change left them: the one snapshot the
    // plan windows work from, so that none of them reads a control here.
    const schedule::DesignInputs& designInputs() const { return designInputs_; }
    // The controls as the calculation reads them (option buttons, units).
    const SectionControls& controls() const { return *this; }
    SectionDocument& document() { return *document_; }
    // Plan, Open Plan and Save Plan As, and the plan file open.
    mastplan::PlanFileCommands& planFile() { return *planFile_; }
    // Opens a file handed over on the command line: a plan file as Open Plan
    // does, any other as File, Open does.
    void openPath(const QString& path);
    // The client area: fixed size, every control and the drawing layer.
    QWidget* client() const { return client_; }
    platform::DrawingLayer* drawingLayer() const { return layer_; }

    void setSaveFileFactory(platform::SaveFileFactory factory);

    // The section template window, made hidden on the first call and kept
    // with this window; Plan, Section Template shows it.
    TemplateWindow* sectionTemplateWindow();
    // The stave schedule window once Plan, Stave Schedule has opened it.
    StaveScheduleWindow* staveScheduleWindow() const;

protected:
    // A change of the design is a change of the plan file too.
    void inputHandled() override;
    // Closing the window by its frame asks whether to save, as File, Exit does.
    void closeEvent(QCloseEvent* event) override;

private:
    // SectionControls, on the real controls.
    int value(Bar bar) const override;
    bool selected(Option option) const override;
    int metricsValue() const override;
    CircleFrame frame(Circle circle) const override;
    void setInnerCircleTop(float top) override;
    void setInnerCircleLeft(float left) override;
    void setInnerCircleHeight(float height) override;
    void setInnerCircleWidth(float width) override;
    void setText(Box box, const QString& text) override;
    void ClearLines() override;
    void DrawDiagram() override;

    // PlanContent: the design and the plan windows' inputs in a plan file.
    mastplan::PlanLayout planLayout() override;
    QStringList planDesignItems() const override;
    std::optional<QString> planDesignRefusal(const QStringList& items) const override;
    void applyPlanDesign(const QStringList& items) override;
    bool mayReplaceDocument() override;
    void holdPlanFile(std::function<bool()> save, std::function<void()> ended) override;
    void tellPlanSaveFailure(const QString& path, const QString& reason) override;
    // The eight controls a section file holds.
    SectionInputs sectionInputs() const;

    void buildControls();
    void setTabOrder();
    void buildMenu();
    void connectHandlers();
    // Runs a handler of the calculation unless the program has ended.
    void run(void (SectionCalculation::*handler)());

    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuPrint_Click();
    void mnuExit_Click();
    void buildPlanMenu();
    // Hands the stave schedule's stations to the section template as its
    // further sources, when both windows exist.
    void passStationsToTemplate();
    void linkPlanWindows();

    void DrawOuterPolygon();
    void DrawInnerPolygon();
    void DrawCutOff();
    void DrawCutOut();
    void DrawCenterLine();
    void drawLine(const DiagramPoint& from, const DiagramPoint& to);

    platform::ScrollBar* bar(Bar b) const { return bars_[static_cast<int>(b)]; }
    platform::OptionButton* option(Option o) const { return options_[static_cast<int>(o)]; }
    platform::CircleShape* circle(Circle c) const { return circles_[static_cast<int>(c)]; }

    QWidget* client_ = nullptr;
    platform::DrawingLayer* layer_ = nullptr;
    std::array<platform::ScrollBar*, 3> bars_{};
    std::array<platform::OptionButton*, 4> options_{};
    platform::CheckBox* chkMetrics_ = nullptr;
    std::array<platform::CircleShape*, 2> circles_{};
    std::array<QLineEdit*, 10> boxes_{};

    platform::Services& services_;
    SectionCalculation calc_{*this};
    std::unique_ptr<SectionDocument> document_;
    schedule::DesignInputs designInputs_;
    mastplan::PlanFileCommands* planFile_ = nullptr;
};

} // namespace korvane
