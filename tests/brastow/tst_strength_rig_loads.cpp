// The rig loads of the strength window on the real mast window: the worked
// figures typed into its boxes in both units, the layout and safety factor
// chosen from the keyboard and kept between runs, and the report.
#include "WindowFixture.h"

#include "tests/support/PdfText.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/StrengthView.h"
#include "tests/support/TestMain.h"

#include "platform/ui/CheckBox.h"

#include <QDoubleSpinBox>

using namespace brastow::test;
using testsupport::StrengthView;

namespace {

// RM30 30,000 ft·lbf: 20,000 lb on a GZ of 18 in, the chainplates 66 in out.
void typeWorkedBoat(const StrengthView& view)
{
    // The righting moment at 30° is displacement times arm: 20,000 × 18 / 12 = 30,000 ft·lbf.
    // These three boxes are enough for the rig loads table, so the sail heights stay as they are.
    view.type("spnDisplacement", QStringLiteral("20000"));
    view.type("spnGZ30", QStringLiteral("18.0"));
    view.type("spnChainplate", QStringLiteral("66.0"));
}

} // namespace

class StrengthRigLoadsTest : public QObject {
    Q_OBJECT
private slots:
    void workedFiguresInBothUnits();
    void emptyUntilTheChainplateIsSet();
    void layoutAndSafetyAreKeptBetweenRuns();

    // Qt Test calls init() before each test function and cleanup() after it, so a layout or safety
    // factor kept by one test never reaches the next.
    void init() { settings_ = std::make_unique<testsupport::SettingsSandbox>(); }
    void cleanup() { settings_.reset(); }

private:
    std::unique_ptr<testsupport::SettingsSandbox> settings_;
};

void StrengthRigLoadsTest::workedFiguresInBothUnits()
{
    WindowFixture f;
    StrengthView view(f.window);
    auto* shrouds = view.control<QComboBox>("cboShrouds");
    QCOMPARE(shrouds->count(), 3);
    QCOMPARE(shrouds->itemText(1), QStringLiteral("Cap shrouds and double lowers"));
    auto* safety = view.control<QDoubleSpinBox>("spnWireSafety");
    QCOMPARE(safety->value(), 2.5);
    QCOMPARE(safety->minimum(), 1.5);
    QCOMPARE(safety->maximum(), 4.0);
    typeWorkedBoat(view);
    testsupport::chooseByKeys(shrouds, 1);
    QCOMPARE(view.label("lblRM30"), QStringLiteral("30000"));
    // The design load is 1.5 × the righting moment over the chainplate offset: 1.5 × 30,000 × 12 /
    // 66 = 8181.8 lbf.
    QCOMPARE(view.label("lblShroudDesignLoad"), QStringLiteral("8182"));
    QCOMPARE(view.header("tblRigLoads"), (QStringList{"Shroud", "Load (lbf)", "Required breaking strength (lbf)"}));
    // With double lowers the cap shroud takes 0.45 of 8181.8 and each lower 0.325. The strength is
    // the load times the factor 2.5, as in 3681.8 × 2.5 = 9204.5.
    QCOMPARE(view.rows("tblRigLoads"),
             (QList<QStringList>{{"Cap shroud", "3682", "9205"}, {"Each lower shroud", "2659", "6648"}}));
    view.type("spnWireSafety", QStringLiteral("4.0"));
    // The factor multiplies the unrounded load: 3681.82 × 4 = 14727, where the shown 3682 would
    // give 14728.
    QCOMPARE(view.rows("tblRigLoads").value(0), (QStringList{"Cap shroud", "3682", "14727"}));

    auto* units = testsupport::control<platform::CheckBox>(&f.window, "chkUnits");
    QTest::mouseClick(units, Qt::LeftButton, {}, QPoint(4, units->height() / 2));
    QCOMPARE(view.header("tblRigLoads"), (QStringList{"Shroud", "Load (N)", "Required breaking strength (kN)"}));
    // 2659.09 lbf is 11828 N, and four times that is 47.31 kN.
    QCOMPARE(view.rows("tblRigLoads").value(1), (QStringList{"Each lower shroud", "11828", "47.31"}));

    const QString path = f.path(QStringLiteral("strength.pdf"));
    // The answer to the save dialog has to be queued before the click that asks for it.
    f.services.queueSave(path);
    QTest::mouseClick(view.control<QPushButton>("btnExportPdf"), Qt::LeftButton);
    const QString text = testsupport::pdfText(WindowFixture::read(path)).simplified();
    QVERIFY2(text.contains(QStringLiteral("Rig loads")), qPrintable(text));
    // The window is still in metric at factor 4.0, so the report carries 16378 N and 65.51 kN.
    QVERIFY(text.contains(QStringLiteral("Cap shroud 16378 65.51")));
    QVERIFY(text.contains(QStringLiteral("fore-and-aft loads of gaff rigs")));
}

void StrengthRigLoadsTest::emptyUntilTheChainplateIsSet()
{
    WindowFixture f;
    StrengthView view(f.window);
    view.type("spnDisplacement", QStringLiteral("20000"));
    view.type("spnGZ30", QStringLiteral("18.0"));
    // The moment is known here, but there is no offset to divide it by.
    QVERIFY(view.rows("tblRigLoads").isEmpty());
    QCOMPARE(view.label("lblShroudDesignLoad"), QStringLiteral("–"));
    view.type("spnChainplate", QStringLiteral("66.0"));
    // The first layout has a single lower, which takes 0.55 of 8181.8 lbf, or 4500.
    QCOMPARE(view.rows("tblRigLoads"),
             (QList<QStringList>{{"Cap shroud", "3682", "9205"}, {"Lower shroud", "4500", "11250"}}));
}

void StrengthRigLoadsTest::layoutAndSafetyAreKeptBetweenRuns()
{
    {
        // The inner scope destroys the first window before the second is built on the same
        // settings.
        WindowFixture f;
        StrengthView view(f.window);
        testsupport::chooseByKeys(view.control<QComboBox>("cboShrouds"), 2);
        view.type("spnWireSafety", QStringLiteral("3.0"));
    }
    WindowFixture f;
    StrengthView view(f.window);
    typeWorkedBoat(view);
    QCOMPARE(view.control<QComboBox>("cboShrouds")->currentIndex(), 2);
    // A lone shroud takes the whole design load: 8181.8 × 3.0 = 24545.
    QCOMPARE(view.rows("tblRigLoads"), (QList<QStringList>{{"Shroud", "8182", "24545"}}));
}

MAST_TEST_MAIN(StrengthRigLoadsTest)
#include "tst_strength_rig_loads.moc"
