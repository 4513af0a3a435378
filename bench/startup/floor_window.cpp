// The floor of the start-up benchmark: the bare window with the menu bar and
// as many standard controls as the calculators show (16 labels, 14 spin
// boxes, 10 sliders) in the application's default font, so that what the
// controls themselves cost at start-up can be told from what the programs add.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    auto* client = new QWidget;
    // Four columns of ten rows: labels, spin boxes, labels and spin boxes,
    // then the sliders, each control in a cell of 170 x 28 pixels.
    constexpr int CellWidth = 170, CellHeight = 28;
    for (int i = 0; i < 40; ++i) {
        QWidget* control = nullptr;
        if (i < 16)
            control = new QLabel(QStringLiteral("Caption %1 (in)").arg(i + 1), client);
        else if (i < 30) {
            auto* box = new QSpinBox(client);
            box->setRange(0, 1000);
            box->setValue(10 * i);
            control = box;
        } else {
            auto* slider = new QSlider(Qt::Horizontal, client);
            slider->setRange(0, 100);
            slider->setValue(3 * i);
            control = slider;
        }
        control->setGeometry(10 + (i / 10) * CellWidth, 10 + (i % 10) * CellHeight, CellWidth - 10, CellHeight - 4);
    }
    window.setCentralWidget(client);
    // A client area of 713 x 590 pixels below the menu bar, as the bare window's.
    window.resize(713, 590 + window.menuBar()->sizeHint().height());
    window.show();
    return app.exec();
}
