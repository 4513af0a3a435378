// The stave schedule's stations as sources of the section template.
#include "HollowMastsWindow.h"
#include "StaveScheduleWindow.h"
#include "TemplateWindow.h"

#include "korvane/schedule/ScheduleTexts.h"

namespace korvane {

namespace {

// A station's section, named by its height and diameter. `earlier` is the
// same station as handed over before, if any: its name still holds when its
// height, diameter and unit are the same, which spares writing a thousand
// names again on every change.
tmpl::TemplateSection templateSectionOf(const schedule::StaveRow& row, const schedule::DesignInputs& inputs,
                                        const tmpl::TemplateSection* earlier)
{
    tmpl::TemplateSection section;
    static_cast<StaveSection&>(section) = row;
    section.sections = inputs.sections;
    section.construction = selectedConstruction([&](Option option) { return inputs.isSelected(option); });
    section.height = row.height;
    const QString unit = inputs.metric ? QStringLiteral(" mm") : QStringLiteral(" in");
    if (earlier && earlier->height == row.height && earlier->outerRadius * 2 == row.diameter
        && earlier->label.endsWith(unit)) {
        section.label = earlier->label;
        return section;
    }
    section.label = QStringLiteral("Station %1%3, %2%3")
                        .arg(schedule::heightText(row.height, inputs.metric),
                             schedule::lengthText(row.diameter, inputs.metric), unit);
    return section;
}

} // namespace

// Once both windows exist: a hidden schedule still follows this window's
// changes while the template it hands its stations to is shown. Connected
// after both windows' own, so the schedule knows of the change by then.
void HollowMastsWindow::linkPlanWindows()
{
    TemplateWindow* const sectionTemplate = planWindow<TemplateWindow>();
    StaveScheduleWindow* const staveSchedule = staveScheduleWindow();
    if (!sectionTemplate || !staveSchedule)
        return;
    connect(this, &HollowMastsWindow::designChanged, staveSchedule, [sectionTemplate, staveSchedule] {
        if (sectionTemplate->isVisible())
            staveSchedule->catchUp();
    });
    passStationsToTemplate();
}

void HollowMastsWindow::passStationsToTemplate()
{
    TemplateWindow* const sectionTemplate = planWindow<TemplateWindow>();
    StaveScheduleWindow* const staveSchedule = staveScheduleWindow();
    if (!sectionTemplate || !staveSchedule)
        return;
    const schedule::DesignInputs inputs = designInputs_;
    const QList<tmpl::TemplateSection>& earlier = sectionTemplate->stations();
    QList<tmpl::TemplateSection> stations;
    for (const schedule::StaveRow& row : staveSchedule->rows()) {
        const qsizetype i = stations.size();
        stations.append(templateSectionOf(row, inputs, i < earlier.size() ? &earlier[i] : nullptr));
    }
    sectionTemplate->setStations(stations);
}

} // namespace korvane
