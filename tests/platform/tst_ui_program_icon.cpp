// The window icons the programs take from their embedded desktop icons.
#include "platform/ui/ProgramIcon.h"
#include "tests/support/TestMain.h"

#include <QPainter>
#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace platform;

namespace {

const QString Korvane = QStringLiteral("io.github.mastcalc.korvane");
const QString Brastow = QStringLiteral("io.github.mastcalc.brastow");

// The share of the image's pixels within `tolerance` of `colour`, opaque.
double shareOf(const QImage& image, QColor colour, int tolerance = 12)
{
    int near = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            near += pixel.alpha() == 255 && std::abs(pixel.red() - colour.red()) <= tolerance
                && std::abs(pixel.green() - colour.green()) <= tolerance
                && std::abs(pixel.blue() - colour.blue()) <= tolerance;
        }
    }
    return double(near) / (image.width() * image.height());
}

// Notes at its first paint whether the application had a window icon yet.
class FirstPaintWindow : public QWidget {
public:
    bool painted = false;
    bool iconAtFirstPaint = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!painted)
            iconAtFirstPaint = !QApplication::windowIcon().isNull();
        painted = true;
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

} // namespace

class ProgramIconTest : public QObject {
    Q_OBJECT
private slots:
    void drawnAtEverySize_data();
    void drawnAtEverySize();
    void eachProgramShowsItsOwnDrawing();
    void windowsTakeTheProgramIcon();
    void iconComesAfterTheFirstFrame();
    void iconComesToAWindowNeverShownOnScreen();
};

void ProgramIconTest::drawnAtEverySize_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("korvane") << Korvane;
    QTest::newRow("brastow") << Brastow;
}

// Every size is a rendering of its own, not a scaled copy of another.
void ProgramIconTest::drawnAtEverySize()
{
    QFETCH(QString, id);
    const QIcon icon = programIcon(id);
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(image, QImage(QStringLiteral(":/icons/%1/%2.png").arg(id).arg(size)).convertToFormat(image.format()));
    }
    QVERIFY(programIcon(QStringLiteral("io.github.mastcalc.none")).isNull());
}

void ProgramIconTest::eachProgramShowsItsOwnDrawing()
{
    const QImage korvane = programIcon(Korvane).pixmap(128).toImage();
    const QImage brastow = programIcon(Brastow).pixmap(128).toImage();
    QVERIFY(korvane != brastow);
    // korvane: the dark bore inside the ring of staves.
    QVERIFY(shareOf(korvane.copy(54, 54, 20, 20), QColor(0x4a, 0x32, 0x20)) > 0.9);
    QVERIFY(shareOf(brastow, QColor(0x4a, 0x32, 0x20)) < 0.01);
    // brastow: the pale sail.
    QVERIFY(shareOf(brastow, QColor(0xf7, 0xf4, 0xec), 4) > 0.05);
    QVERIFY(shareOf(korvane, QColor(0xf7, 0xf4, 0xec), 4) < 0.01);
}

// Once the programs set it: every window shows the program's icon.
void ProgramIconTest::windowsTakeTheProgramIcon()
{
    QApplication::setWindowIcon(programIcon(Korvane));
    QWidget window;
    QCOMPARE(window.windowIcon().pixmap(48).toImage(), programIcon(Korvane).pixmap(48).toImage());
}

// The images are decoded after the first frame is drawn, and the window then
// shows the same icon as one set before it was shown.
void ProgramIconTest::iconComesAfterTheFirstFrame()
{
    QApplication::setWindowIcon(QIcon());
    FirstPaintWindow window;
    window.resize(200, 200);
    window.show();
    setProgramIconOnceDrawn(window, Brastow);
    QVERIFY(QApplication::windowIcon().isNull());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(window.painted);
    QVERIFY(!window.iconAtFirstPaint);
    const QImage expected = programIcon(Brastow).pixmap(48).toImage();
    QCOMPARE(window.windowIcon().pixmap(48).toImage(), expected);
    QCOMPARE(window.windowHandle()->icon().pixmap(48).toImage(), expected);
    QCOMPARE(window.windowIcon().availableSizes(), programIcon(Brastow).availableSizes());
}

// A window that is made but not put on screen (started minimised) still
// gets the icon for its taskbar entry.
void ProgramIconTest::iconComesToAWindowNeverShownOnScreen()
{
    QApplication::setWindowIcon(QIcon());
    QWidget window;
    window.winId(); // the native window exists, but is never exposed
    setProgramIconOnceDrawn(window, Korvane);
    QVERIFY(QApplication::windowIcon().isNull());
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::windowIcon().isNull(), 3000);
    QCOMPARE(window.windowIcon().pixmap(48).toImage(), programIcon(Korvane).pixmap(48).toImage());
}

MAST_TEST_MAIN(ProgramIconTest)
#include "tst_ui_program_icon.moc"
