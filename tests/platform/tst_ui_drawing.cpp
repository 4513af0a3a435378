/*
 * Checks how drawing in twips comes out on screen: conversion to pixels, a circle widget, a layer
 * of kept lines, the picture taken of a window, and the fonts used with them. Positions go in as
 * twips and are checked as pixels, at 15 twips to the pixel. The layer is tested in two ways: as a
 * child widget whose line list and paint events are watched, and through its static paint call on
 * a bare QImage, where single pixels can be read. The tests share no state, so they can run in any
 * order.
 */
#include "platform/ui/CircleShape.h"
#include "platform/ui/DrawingLayer.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/FormBuilder.h"
#include "tests/support/TestMain.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowImage.h"

#include <QFontInfo>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

using namespace platform;

class DrawingTest : public QObject {
    Q_OBJECT
private slots:
    void twipsMapToPixels();
    void circleFrameReadsBackAsSet();
    void layerKeepsLinesUntilCleared();
    void layerRepaintsOnlyWhereLinesChanged();
    void layerLinesAreSharpAtEveryScale_data();
    void layerLinesAreSharpAtEveryScale();
    void dottedLinesLeaveGaps();
    void windowImageShowsDrawingUnderControls();
    void fontsResolveToMetricCompatibleFamilies_data();
    void fontsResolveToMetricCompatibleFamilies();
};

void DrawingTest::twipsMapToPixels()
{
    // 840 / 15 = 56 and 2040 / 15 = 136 give the corner, and 3000 / 15 = 200 gives both sides.
    QCOMPARE(twipsToPixels(TwipsRect{840, 2040, 3000, 3000}), QRect(56, 136, 200, 200));
    QCOMPARE(twipsToPixels(10695), 713);
    // Edges that touch in twips touch in pixels.
    const QRect a = twipsToPixels(TwipsRect{0, 0, 1425, 240});
    // 1425 / 15 = 95, so the first rectangle covers columns 0 to 94 and the second starts at 95.
    // QRect::right() is the last column inside, hence the + 1 below.
    const QRect b = twipsToPixels(TwipsRect{1425, 0, 100, 240});
    QCOMPARE(a.right() + 1, b.left());
}

void DrawingTest::circleFrameReadsBackAsSet()
{
    QWidget client;
    client.resize(713, 590);
    // Declared after its parent, so it is destroyed first and leaves the parent's child list. In
    // the other order the parent would delete an object that lives on the stack.
    CircleShape inner(TwipsFrame{1140, 2340, 2400, 2400}, Qt::red, &client);
    inner.setTop(2640);
    inner.setLeft(1440);
    inner.setFrameHeight(1800);
    inner.setFrameWidth(1800);
    QCOMPARE(inner.frame(), (TwipsFrame{1440, 2640, 1800, 1800}));
    QCOMPARE(inner.geometry(), QRect(96, 176, 120, 120));
    QVERIFY(inner.testAttribute(Qt::WA_TransparentForMouseEvents));
}

void DrawingTest::layerKeepsLinesUntilCleared()
{
    QWidget client;
    client.resize(713, 590);
    DrawingLayer layer(&client);
    QCOMPARE(layer.geometry(), client.rect());
    layer.setLineStyle(LineStyle::Dotted);
    layer.line(2961, 2040, 3840, 2919);
    // The style is kept with each line as it is drawn, so this change must leave the dotted line
    // above dotted.
    layer.setLineStyle(LineStyle::Solid);
    layer.line(0, 0, 150, 0);
    QCOMPARE(layer.lines().size(), 2);
    QCOMPARE(layer.lines()[0], (DrawnLine{QLine(2961, 2040, 3840, 2919), LineStyle::Dotted}));
    QCOMPARE(layer.lineStyle(), LineStyle::Solid);
    layer.clear();
    QVERIFY(layer.lines().isEmpty());
}

// Records the area of each paint event of one widget.
class PaintSpy : public QObject {
public:
    QList<QRect> painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted << static_cast<QPaintEvent*>(event)->rect();
        // False passes the event on, so the watched widget still paints itself.
        return false;
    }
};

void DrawingTest::layerRepaintsOnlyWhereLinesChanged()
{
    QWidget client;
    client.resize(713, 590);
    DrawingLayer layer(&client);
    client.show();
    // A widget that is not visible gets no paint events, so the window has to be up before any are
    // counted.
    QVERIFY(QTest::qWaitForWindowExposed(&client));
    PaintSpy spy;
    layer.installEventFilter(&spy);
    layer.line(1500, 1500, 3000, 1500); // 100..200 px across, at 100 px down
    layer.line(1500, 1500, 1500, 3000);
    QTRY_VERIFY(!spy.painted.isEmpty());
    const QRect area = spy.painted.constLast();
    // The two lines span 100 px each way. The limit of 120 leaves room for a margin, yet fails if
    // the whole 713x590 layer is repainted.
    QVERIFY2(area.width() < 120 && area.height() < 120,
             qPrintable(QStringLiteral("%1x%2").arg(area.width()).arg(area.height())));
    QVERIFY(area.contains(QRect(100, 100, 100, 100)));
    // The same picture drawn again repaints nothing.
    spy.painted.clear();
    layer.clear();
    layer.line(1500, 1500, 3000, 1500);
    layer.line(1500, 1500, 1500, 3000);
    // No event is expected, so there is no condition to wait for; the pause gives a wrongly
    // requested repaint time to arrive.
    QTest::qWait(50);
    QVERIFY(spy.painted.isEmpty());

    // A line not drawn again is repainted away, and nothing more.
    layer.clear();
    layer.line(1500, 1500, 3000, 1500);
    QTRY_VERIFY(!spy.painted.isEmpty());
    QVERIFY(spy.painted.constLast().contains(QRect(100, 100, 1, 100)));
    // The horizontal line that stays is 100 px wide, so an area under 20 px wide cannot have
    // included it.
    QVERIFY(spy.painted.constLast().width() < 20);
}

void DrawingTest::layerLinesAreSharpAtEveryScale_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
}

void DrawingTest::layerLinesAreSharpAtEveryScale()
{
    QFETCH(qreal, ratio);
    QImage image(QSize(100, 100) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&image);
        // A horizontal line at a fractional pixel position (1007 twips = 67.13 px).
        DrawingLayer::paint(painter, {DrawnLine{QLine(150, 1007, 1350, 1007), LineStyle::Solid}});
    }
    // Every pixel of the column is either white or black: no blurred rows.
    const int x = int(50 * ratio);
    // The line runs from 150 / 15 = 10 to 1350 / 15 = 90 px, so the column at 50 px crosses it. At
    // 2x that is column 100 of 200.
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        const int gray = qGray(image.pixel(x, y));
        QVERIFY2(gray == 0 || gray == 255, qPrintable(QStringLiteral("gray %1 at row %2").arg(gray).arg(y)));
        black += gray == 0;
    }
    QCOMPARE(black, int(ratio)); // one pixel wide at any scale
}

void DrawingTest::dottedLinesLeaveGaps()
{
    QImage image(100, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawingLayer::paint(painter, {DrawnLine{QLine(0, 75, 1500, 75), LineStyle::Dotted}});
    }
    int dark = 0;
    for (int x = 0; x < 100; ++x)
        dark += qGray(image.pixel(x, 5)) < 128;
    // A solid line would darken about 100 columns and a missing one none. The wide bounds leave
    // the exact dot pattern free.
    QVERIFY(dark > 20);
    QVERIFY(dark < 80);
}

void DrawingTest::windowImageShowsDrawingUnderControls()
{
    QWidget client;
    client.resize(713, 590);
    DrawingLayer layer(&client);
    FormBuilder form(&client, systemFont());
    form.label("lblCover", QStringLiteral("covers the line"), TwipsRect{0, 0, 1500, 600});
    layer.line(0, 3000, 10695, 3000); // y = 200 px, below the label
    const QImage image = windowImage(&client);
    QCOMPARE(image.size(), QSize(713, 590));
    QCOMPARE(qGray(image.pixel(400, 200)), 0);
    // Ten pixels above the line must be light, or an all-black picture would pass the check
    // before.
    QVERIFY(qGray(image.pixel(400, 190)) > 128);
    const QImage sharp = windowImage(&client, 2.0);
    QCOMPARE(sharp.size(), QSize(1426, 1180));
}

void DrawingTest::fontsResolveToMetricCompatibleFamilies_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("family");
    QTest::newRow("System") << systemFont() << "Liberation Sans";
    QTest::newRow("MS Sans Serif") << sansSerifFont() << "Liberation Sans";
    QTest::newRow("Times New Roman") << titleFont() << "Liberation Serif";
}

void DrawingTest::fontsResolveToMetricCompatibleFamilies()
{
    QFETCH(QFont, font);
    QFETCH(QString, family);
    // QFontInfo tells the family actually matched, while QFont::family() would only repeat the one
    // asked for.
    QCOMPARE(QFontInfo(font).family(), family);
}

MAST_TEST_MAIN(DrawingTest)
#include "tst_ui_drawing.moc"
