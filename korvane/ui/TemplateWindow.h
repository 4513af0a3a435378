#pragma once

#include "platform/settings/InputSettings.h"
#include "platform/ui/PlanWindow.h"
#include "korvane/template/TemplatePainter.h"
#include "korvane/template/TemplateSection.h"

#include <QList>

#include <memory>
#include <optional>

class QComboBox;

namespace korvane {

class HollowMastsWindow;
class TemplatePreview;

// The full-size section template window, frmTemplate. It draws the main
// window's current design, or one of the stations handed to it, on the
// chosen paper, previews the pages and exports them as PDF and SVG or
// prints them. Everything it draws comes from the template library; the
// window only wires the choices to it.
class TemplateWindow : public platform::PlanWindow {
    Q_OBJECT
public:
    // A window of its own, parented to the main window it follows: it
    // redraws after every settled change of that window's design.
    TemplateWindow(platform::Services& services, HollowMastsWindow& mainWindow);

    // The sections the source list offers after "Main window", in order,
    // each named by its label. A station still in the new list stays
    // chosen; otherwise the main window's design is.
    void setStations(const QList<tmpl::TemplateSection>& stations);
    const QList<tmpl::TemplateSection>& stations() const { return stations_; }

    // What is drawn now, and its pages.
    tmpl::TemplateDocument currentDocument() const;
    const tmpl::TemplateSheet& sheet() const { return *sheet_; }

protected:
    void refresh() override;

private:
    void buildControls();
    void print();
    void restoreSource();
    void pickRememberedSource();

    HollowMastsWindow& main_;
    // The choices as the user last left them, kept between runs.
    const platform::InputSettings remembered_{QStringLiteral("SectionTemplate")};
    std::optional<tmpl::TemplateSection> rememberedSource_; // the station chosen last run, until it is offered
    QList<tmpl::TemplateSection> stations_;
    std::shared_ptr<const tmpl::TemplateSheet> sheet_;
    tmpl::TemplateDocument document_; // what sheet_ was laid out from

    QComboBox* source_ = nullptr;
    QComboBox* pageSize_ = nullptr;
    QComboBox* orientation_ = nullptr;
    TemplatePreview* preview_ = nullptr;
};

} // namespace korvane
