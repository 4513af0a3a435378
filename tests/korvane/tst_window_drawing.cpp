// The cross-section diagram as the window draws it: the lines issued onto
// the drawing layer, and the pixels they leave on the window's image.
#include "WindowFixture.h"
#include "tests/support/TestMain.h"
#include "platform/ui/WindowImage.h"
#include "tests/support/TextMeasure.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>

#include <cmath>

using namespace korvane;
using namespace korvane::test;
using platform::DrawnLine;
using platform::LineStyle;

namespace {

DrawnLine solid(int x1, int y1, int x2, int y2) { return {QLine(x1, y1, x2, y2), LineStyle::Solid}; }
DrawnLine dotted(int x1, int y1, int x2, int y2) { return {QLine(x1, y1, x2, y2), LineStyle::Dotted}; }

QPointF pixelsAt(const QLine& twips, double t)
{
    return QPointF(twips.x1() + t * (twips.x2() - twips.x1()), twips.y1() + t * (twips.y2() - twips.y1())) / 15.0;
}

// Black, or a grey where a slanted line shares its ink between two pixels;
// not the red of the circles.
bool isDark(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return qGray(pixel) < 170 && std::abs(r - g) < 30 && std::abs(g - b) < 30;
}

// Whether a dark pixel lies within `radius` pixels of `at`.
bool darkNear(const QImage& image, QPointF at, int radius)
{
    const int cx = int(std::lround(at.x()));
    const int cy = int(std::lround(at.y()));
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if (image.rect().contains(x, y) && isDark(image.pixel(x, y)))
                return true;
    return false;
}

double lengthOf(const QLine& l) { return std::hypot(double(l.dx()), double(l.dy())) / 15.0; }

// Distance in pixels from a point to a drawn line.
double distanceTo(QPointF p, const QLine& twips)
{
    const QPointF a = pixelsAt(twips, 0), b = pixelsAt(twips, 1);
    const QPointF d = b - a;
    const double lengthSquared = QPointF::dotProduct(d, d);
    const double t = lengthSquared == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, d) / lengthSquared, 0.0, 1.0);
    const QPointF nearest = a + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// Every line of some length shows on the image: solid ones a quarter and
// three quarters along (the middle of an outer face touches the red outer
// circle), dotted ones at their middle.
void verifyLinesShow(const QImage& image, const QList<DrawnLine>& lines)
{
    for (const DrawnLine& l : lines) {
        if (lengthOf(l.twips) < 4)
            continue;
        const QString where = QStringLiteral("line (%1,%2)-(%3,%4)")
                                  .arg(l.twips.x1())
                                  .arg(l.twips.y1())
                                  .arg(l.twips.x2())
                                  .arg(l.twips.y2());
        if (l.style == LineStyle::Solid) {
            QVERIFY2(darkNear(image, pixelsAt(l.twips, 0.25), 1), qPrintable(where));
            QVERIFY2(darkNear(image, pixelsAt(l.twips, 0.75), 1), qPrintable(where));
        } else {
            QVERIFY2(darkNear(image, pixelsAt(l.twips, 0.5), 2), qPrintable(where));
        }
    }
}

// The strongest contrast against `background` within `radius` pixels of `at`.
double bestContrastNear(const QImage& image, QPointF at, int radius, QRgb background)
{
    double best = 1;
    const int cx = int(std::lround(at.x())), cy = int(std::lround(at.y()));
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if (image.rect().contains(x, y))
                best = std::max(best, testsupport::contrast(image.pixel(x, y), background));
    return best;
}

// A dark system palette, as a desktop's dark theme sets it, for as long as it lives.
struct DarkPalette {
    QPalette before = QApplication::palette();
    DarkPalette()
    {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
        dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
        dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
        dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
        dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
        QApplication::setPalette(dark);
    }
    ~DarkPalette() { QApplication::setPalette(before); }
};

} // namespace

class WindowDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void startUpPictureHasItsLines();
    void noInsertAddsJointLinesAndDotsTheCutOut();
    void linesOfALargerSectionCountAreGone();
    void unitCheckBoxLeavesTheDrawing();
    void windowImageShowsResultsAndDiagram();
    void lightPaletteDrawsInBlackAsBefore();
    void darkPaletteKeepsTheLinesVisible();
};

void WindowDrawingTest::startUpPictureHasItsLines()
{
    WindowFixture f;
    const QList<DrawnLine>& lines = f.lines();
    QCOMPARE(lines.size(), 8 * 8);
    QCOMPARE(lines[0], solid(2961, 2040, 3840, 2919));    // first outer face
    QCOMPARE(lines[8], solid(2684, 2709, 3171, 3196));    // first inner face
    QCOMPARE(lines[16], dotted(2489, 2513, 2684, 2709));  // cut-off QB -> QA
    QCOMPARE(lines[17], dotted(2961, 2040, 2489, 2513));  // cut-off PA -> QB
    QCOMPARE(lines[32], solid(2684, 2709, 2961, 2709));   // cut-out QA -> QC
    QCOMPARE(lines[33].twips.p1(), lines[33].twips.p2()); // PB -> PA has no length
    QCOMPARE(lines[34].twips.p1(), lines[34].twips.p2()); // PC -> PA neither
    QCOMPARE(lines[35], solid(2961, 2040, 2961, 2709));   // cut-out PA -> QC
    // The eighth faces close both outlines at row 0.
    QCOMPARE(lines[7].twips.p2(), lines[0].twips.p1());
    QCOMPARE(lines[15].twips.p2(), lines[8].twips.p1());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i].style, (i >= 16 && i < 32) ? LineStyle::Dotted : LineStyle::Solid);
    QCOMPARE(f.window.drawingLayer()->lineStyle(), LineStyle::Solid);

    const QImage image = platform::windowImage(f.window.client());
    verifyLinesShow(image, lines);
    // Inside the inner polygon nothing is drawn.
    QVERIFY(!darkNear(image, QPointF(2340 / 15.0, 3540 / 15.0), 10));
}

void WindowDrawingTest::noInsertAddsJointLinesAndDotsTheCutOut()
{
    WindowFixture f;
    const QList<DrawnLine> symmetrical = f.lines();
    f.option(Option::optNoInsert)->click();
    const QList<DrawnLine> noInsert = f.lines();
    QCOMPARE(noInsert.size(), 9 * 8);
    for (int i = 0; i < 64; ++i) {
        QCOMPARE(noInsert[i].twips, symmetrical[i].twips);
        QCOMPARE(noInsert[i].style, (i >= 16) ? LineStyle::Dotted : LineStyle::Solid);
    }
    for (int i = 0; i < 8; ++i) {
        const auto& row = f.window.calculation().PointTable[i];
        QCOMPARE(noInsert[64 + i], solid(row[PA].X, row[PA].Y, row[QA].X, row[QA].Y));
    }
    QCOMPARE(f.window.drawingLayer()->lineStyle(), LineStyle::Solid);
    verifyLinesShow(platform::windowImage(f.window.client()), noInsert);

    // Back to Symmetrical Layout: the same places, solid cut-out, no joint lines.
    f.option(Option::optSymmetricalLayout)->click();
    QCOMPARE(f.lines(), symmetrical);

    f.option(Option::OptMinInsert)->click();
    QCOMPARE(f.lines().size(), 8 * 8);
    f.option(Option::OptAsymmetricalLayout)->click();
    QCOMPARE(f.lines().size(), 8 * 8);
}

void WindowDrawingTest::linesOfALargerSectionCountAreGone()
{
    WindowFixture f;
    f.option(Option::optNoInsert)->click();
    f.bar(Bar::hsbSections)->setValue(10);
    const QList<DrawnLine> ten = f.lines();
    QCOMPARE(ten.size(), 9 * 10);
    f.bar(Bar::hsbSections)->setValue(5);
    const QList<DrawnLine> five = f.lines();
    QCOMPARE(five.size(), 9 * 5);
    const auto& table = f.window.calculation().PointTable;
    for (const DrawnLine& l : five) {
        bool known = false;
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 6; ++column)
                known |= QPoint(table[row][column].X, table[row][column].Y) == l.twips.p1();
        QVERIFY(known);
    }

    // Where a solid line of ten sections ran, away from every line of five,
    // the image is light again.
    const QImage image = platform::windowImage(f.window.client());
    int checked = 0;
    for (const DrawnLine& gone : ten) {
        if (gone.style != LineStyle::Solid || lengthOf(gone.twips) < 8)
            continue;
        for (double t : {0.2, 0.4, 0.6, 0.8}) {
            const QPointF at = pixelsAt(gone.twips, t);
            double nearest = 1e9;
            for (const DrawnLine& kept : five)
                nearest = std::min(nearest, distanceTo(at, kept.twips));
            if (nearest < 4)
                continue;
            QVERIFY(!darkNear(image, at, 1));
            ++checked;
        }
    }
    QVERIFY2(checked >= 10, qPrintable(QString::number(checked)));
}

void WindowDrawingTest::unitCheckBoxLeavesTheDrawing()
{
    WindowFixture f;
    const QList<DrawnLine> before = f.lines();
    f.metrics()->click();
    QCOMPARE(f.text(Box::txtMastDiameter), QStringLiteral("50.800"));
    QCOMPARE(f.lines(), before);
    f.metrics()->click();
    QCOMPARE(f.texts(), StartTexts);
    QCOMPARE(f.lines(), before);
}

// The rendered window shows each result box with its start-up text: each box
// on the image matches a box of the same kind, size and font showing the
// expected text, and not one showing another text.
void WindowDrawingTest::windowImageShowsResultsAndDiagram()
{
    WindowFixture f;
    const QImage image = platform::windowImage(f.window.client());
    QCOMPARE(image.size(), QSize(713, 590));
    for (int i = 0; i < int(allBoxes.size()); ++i) {
        auto* box = f.control<QLineEdit>(objectNameOf(allBoxes[i]));
        auto render = [&](const QString& text) {
            QLineEdit reference(text);
            reference.setReadOnly(true);
            reference.setFont(box->font());
            reference.setAlignment(box->alignment());
            reference.resize(box->size());
            return platform::windowImage(&reference);
        };
        const QImage shown = image.copy(box->geometry());
        QVERIFY2(shown == render(StartTexts[i]), objectNameOf(allBoxes[i]));
        QVERIFY(shown != render(StartTexts[i] + QLatin1Char('1')));
    }
    verifyLinesShow(image, f.lines());
    // The red circles are on the image too: the outer one at its top.
    const QRgb top = image.pixel(2340 / 15, 2040 / 15);
    QVERIFY(qRed(top) > 200 && qGreen(top) < 120);
}

// Under a light palette the layer paints exactly what the black drawing
// routine paints, pixel for pixel.
void WindowDrawingTest::lightPaletteDrawsInBlackAsBefore()
{
    WindowFixture f;
    platform::DrawingLayer* layer = f.window.drawingLayer();
    QCOMPARE(layer->ink(), QColor(Qt::black));
    const QColor background = f.window.client()->palette().color(QPalette::Window);
    QImage shown(layer->size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(background);
    layer->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
    QImage reference(layer->size(), QImage::Format_ARGB32_Premultiplied);
    reference.fill(background);
    {
        QPainter painter(&reference);
        platform::DrawingLayer::paint(painter, f.lines());
    }
    QCOMPARE(shown, reference);
}

// Under a dark palette every line stands out from the window's background by
// at least 3:1 where it is drawn, measured on the window's image.
void WindowDrawingTest::darkPaletteKeepsTheLinesVisible()
{
    DarkPalette dark;
    WindowFixture f;
    const QRgb background = f.window.client()->palette().color(QPalette::Window).rgb();
    QCOMPARE(background, QColor(0x2b, 0x2b, 0x2b).rgb());
    QVERIFY(testsupport::contrast(f.window.drawingLayer()->ink().rgb(), background) >= 3.0);
    const QImage image = platform::windowImage(f.window.client());
    int measured = 0;
    for (const DrawnLine& l : f.lines()) {
        if (lengthOf(l.twips) < 4)
            continue;
        const double t = l.style == LineStyle::Solid ? 0.25 : 0.5;
        const int radius = l.style == LineStyle::Solid ? 1 : 2;
        const double measuredContrast = bestContrastNear(image, pixelsAt(l.twips, t), radius, background);
        QVERIFY2(measuredContrast >= 3.0,
                 qPrintable(QStringLiteral("line (%1,%2)-(%3,%4): %5:1")
                                .arg(l.twips.x1())
                                .arg(l.twips.y1())
                                .arg(l.twips.x2())
                                .arg(l.twips.y2())
                                .arg(measuredContrast)));
        ++measured;
    }
    QVERIFY(measured > 40);
}

MAST_TEST_MAIN(WindowDrawingTest)
#include "tst_window_drawing.moc"
