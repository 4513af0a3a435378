// The yardstick of the start-up benchmark: a Qt Widgets program with one main
// window of the calculators' size, a File menu and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.setCentralWidget(new QWidget);
    // A client area of 713 x 590 pixels below the menu bar, as korvane's.
    window.resize(713, 590 + window.menuBar()->sizeHint().height());
    window.show();
    return app.exec();
}
