// Both programs under a dark desktop palette: what they draw in colours of
// their own (an unusable taper cell, the station profile's lines) still
// reads, measured on the drawn pixels, and under the light palette every
// pixel is as it always was.
#include "ProgramWindow.h"

#include "brastow/plan/StationProfile.h"
#include "brastow/ui/StationProfileView.h"
#include "tests/support/TestMain.h"
#include "tests/support/TextMeasure.h"

#include <QApplication>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>

#include <algorithm>
#include <map>

using testsupport::contrast;

namespace {

// Fusion with its own light palette, as a desktop without a theme shows it.
void useLightDesktop()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

// Fusion with a dark scheme as a desktop sets one: the shades of its buttons
// derived from their colour (so Mid is darker still), light text, a dark base
// and a blue highlight.
void useDarkDesktop()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    QApplication::setPalette(dark);
}

// korvane's stave schedule with a taper whose second row's height is not a
// number, typed into the cell as a user types it; no cell is current or
// selected, so the cell shows its own colours.
struct TaperWithFault {
    TaperWithFault()
    {
        testsupport::control<QAction>(program.main.get(), "mnuStaveSchedule")->trigger();
        schedule = program.main->findChild<QWidget*>(QStringLiteral("frmStaveSchedule"));
        view = testsupport::control<QTableView>(schedule, "tblTaper");
        auto* model = view->model();
        model->setData(model->index(0, 0), QStringLiteral("0"));
        model->setData(model->index(0, 1), QStringLiteral("6"));
        view->setFocus();
        view->setCurrentIndex(model->index(1, 0));
        QTest::keyClick(view, Qt::Key_F2);
        QLineEdit* editor = view->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("abc"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        view->selectionModel()->clear();
        view->clearFocus();
        QVERIFY(model->index(1, 0).data(Qt::BackgroundRole).isValid());
    }
    QImage image() const { return view->viewport()->grab().toImage(); }
    QRect faultCell() const { return view->visualRect(view->model()->index(1, 0)).adjusted(1, 1, -2, -2); }

    testwindows::Program program{true};
    QWidget* schedule = nullptr;
    QTableView* view = nullptr;
};

// The taper model as it coloured an unusable cell before palettes were
// considered: a fixed pink behind the table's own text colour.
class FixedPinkFaults : public QIdentityProxyModel {
public:
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::BackgroundRole)
            return sourceModel()->data(mapToSource(index), role).isValid() ? QVariant(QBrush(QColor(255, 205, 205)))
                                                                           : QVariant();
        if (role == Qt::ForegroundRole)
            return {};
        return QIdentityProxyModel::data(index, role);
    }
};

// A 360 in mast, straight from 60 in to 260 in, with stations every 40 in.
brastow::plan::MastOutlines exampleOutlines()
{
    brastow::plan::MastOutlines o;
    o.shape = {360, 260, 60};
    o.solidUnstayed = {3.0, 5.0, 4.5};
    o.solidStayed = {2.5, 4.0, 3.8};
    o.hollowStayed = {3.0, 4.8, 4.4};
    o.wallFactor = 0.4;
    return o;
}
const std::vector<double> ExampleStations{0, 40, 80, 120, 160, 200, 240, 280, 320, 360};

QImage profileImage()
{
    brastow::StationProfileView view;
    view.resize(640, 200);
    view.setProfile(exampleOutlines(), ExampleStations);
    return view.grab().toImage();
}

// The commonest colour of an image other than `except`.
QRgb commonest(const QImage& image, QRgb except)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    counts.erase(except);
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// The axis under the masts: the longest run of one colour on a row, other
// than the background colours, from the masts' foot to their head.
struct Axis {
    int y = -1, left = 0, right = 0;
};
Axis findAxis(const QImage& image, QRgb base, QRgb fill)
{
    Axis axis;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width();) {
            int end = x;
            while (end < image.width() && image.pixel(end, y) == image.pixel(x, y))
                ++end;
            if (image.pixel(x, y) != base && image.pixel(x, y) != fill && end - x > axis.right - axis.left)
                axis = {y, x, end - 1};
            x = end;
        }
    }
    return axis;
}

// The contrast of every thin line drawn inside `area`, crossed along its rows
// and columns: at most three pixels between two wider stretches of one
// colour each (the backgrounds it is drawn over, whatever their colour), at
// the line's strongest pixel against the weaker of the two.
std::vector<double> lineContrasts(const QImage& image, const QRect& area)
{
    std::vector<double> found;
    auto scan = [&](int from, int to, auto pixelAt) {
        struct Stretch {
            QRgb colour;
            int first, length;
        };
        std::vector<Stretch> stretches;
        for (int i = from; i <= to; ++i) {
            if (!stretches.empty() && stretches.back().colour == pixelAt(i))
                ++stretches.back().length;
            else
                stretches.push_back({pixelAt(i), i, 1});
        }
        constexpr int Thin = 3;
        for (std::size_t s = 0; s < stretches.size(); ++s) {
            if (stretches[s].length <= Thin)
                continue;
            std::size_t next = s + 1;
            int width = 0;
            while (next < stretches.size() && stretches[next].length <= Thin && width + stretches[next].length <= Thin)
                width += stretches[next++].length;
            if (width == 0 || next >= stretches.size() || stretches[next].length <= Thin)
                continue;
            double before = 1, after = 1;
            for (std::size_t k = s + 1; k < next; ++k) {
                before = std::max(before, contrast(stretches[k].colour, stretches[s].colour));
                after = std::max(after, contrast(stretches[k].colour, stretches[next].colour));
            }
            found.push_back(std::min(before, after));
        }
    };
    for (int y = area.top(); y <= area.bottom(); ++y)
        scan(area.left(), area.right(), [&](int x) { return image.pixel(x, y); });
    for (int x = area.left(); x <= area.right(); ++x)
        scan(area.top(), area.bottom(), [&](int y) { return image.pixel(x, y); });
    return found;
}

} // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { useLightDesktop(); }

    void unusableTaperCellReads_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void unusableTaperCellReads()
    {
        QFETCH(bool, dark);
        dark ? useDarkDesktop() : useLightDesktop();
        TaperWithFault f;
        const double measured = testsupport::textContrast(f.image(), f.faultCell());
        QVERIFY2(measured >= 4.5, qPrintable(QStringLiteral("%1:1").arg(measured)));
    }

    // Under the light palette the taper table is drawn, pixel for pixel, as
    // with the fixed pink it always had.
    void lightTaperIsUnchanged()
    {
        useLightDesktop();
        TaperWithFault f;
        const QImage drawn = f.image();
        FixedPinkFaults before;
        before.setSourceModel(f.view->model());
        f.view->setModel(&before);
        QCOMPARE(drawn, f.image());
    }

    // Every line of the station profile (outlines, stations, the bore, the
    // axis) stands out from the base or the masts' fill it is drawn over.
    void profileLinesRead()
    {
        useDarkDesktop();
        const QImage image = profileImage();
        const QRgb base = QApplication::palette().color(QPalette::Base).rgb();
        QCOMPARE(image.pixel(2, 2), base);
        const QRgb fill = commonest(image, base);
        // Where the masts are straight (60 in to 260 in of 360 in), so no
        // line is smoothed into its background, from the top to the axis.
        const Axis axis = findAxis(image, base, fill);
        QVERIFY(axis.y > 0);
        const double inch = (axis.right - axis.left) / 360.0;
        const QRect straight(QPoint(axis.left + int(60 * inch) + 2, 0),
                             QPoint(axis.left + int(260 * inch) - 2, axis.y + 1));
        const std::vector<double> lines = lineContrasts(image, straight);
        QVERIFY(lines.size() > 100);
        const double weakest = *std::min_element(lines.begin(), lines.end());
        QVERIFY2(weakest >= 3.0, qPrintable(QStringLiteral("weakest line %1:1").arg(weakest)));
    }

    // Under the light palette the profile is drawn as it always was: the
    // outlines and names in the text colour, the stations and the bore in
    // the palette's mid grey, over a fill of the base tinted with the
    // highlight.
    void lightProfileIsUnchanged()
    {
        useLightDesktop();
        const QImage drawn = profileImage();
        QImage before(drawn.size(), drawn.format());
        QPainter painter(&before);
        const QPalette p = QApplication::palette();
        const QColor base = p.color(QPalette::Base), tint = p.color(QPalette::Highlight);
        auto mix = [](int a, int b) { return (a * 82 + b * 18) / 100; };
        const QColor fill(mix(base.red(), tint.red()), mix(base.green(), tint.green()), mix(base.blue(), tint.blue()));
        painter.fillRect(before.rect(), base);
        brastow::plan::paintStationProfile(
            painter, QRectF(before.rect()).adjusted(8, 8, -8, -6), exampleOutlines(), ExampleStations,
            {p.color(QPalette::Text), fill, p.color(QPalette::Mid), p.color(QPalette::Mid), p.color(QPalette::Text)});
        painter.end();
        QCOMPARE(drawn, before);
    }
};

MAST_TEST_MAIN(DarkPaletteTest)
#include "tst_ui_dark_palette.moc"
