// A Qt generic plugin that end-to-end tests load into the real, installed
// programs (QT_QPA_GENERIC_PLUGINS=e2eprobe:<output file>[|<image.png>]).
// Once the main window is shown it writes the caption and every text box's
// text to the output file (and, if asked, the window's image to a PNG file)
// and ends the program, so a test can check what a user would see at
// start-up without any test hook in the programs themselves.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

class Probe : public QObject {
public:
    explicit Probe(const QString& parameter)
        : output_(parameter.section(QLatin1Char('|'), 0, 0)),
          image_(parameter.section(QLatin1Char('|'), 1, 1))
    {
        clock_.start();
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, &Probe::poll);
        timer_.start();
    }

private:
    void poll()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<QMainWindow*>(widget);
            if (window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed()) {
                finish(window);
                return;
            }
        }
        if (clock_.elapsed() > 20000) {
            write(QByteArray("error=no window shown within 20 s\n"));
            QCoreApplication::exit(3);
        }
    }

    void finish(QMainWindow* window)
    {
        timer_.stop();
        QByteArray dump = "caption=" + window->windowTitle().toUtf8() + '\n';
        dump += "window=" + window->objectName().toUtf8() + '\n';
        QList<QLineEdit*> boxes = window->findChildren<QLineEdit*>();
        std::sort(boxes.begin(), boxes.end(),
                  [](QLineEdit* a, QLineEdit* b) { return a->objectName() < b->objectName(); });
        for (QLineEdit* box : boxes)
            if (!box->objectName().isEmpty() && !box->objectName().startsWith(QLatin1String("qt_")))
                dump += box->objectName().toUtf8() + '=' + box->text().toUtf8() + '\n';
        write(dump);
        if (!image_.isEmpty() && !window->grab().save(image_, "PNG"))
            QCoreApplication::exit(4);
        else
            QCoreApplication::exit(0);
    }

    void write(const QByteArray& bytes)
    {
        QFile file(output_);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }

    QString output_;
    QString image_;
    QTimer timer_;
    QElapsedTimer clock_;
};

} // namespace

class E2eProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "e2eprobe.json")
public:
    QObject* create(const QString& key, const QString& parameter) override
    {
        if (key.compare(QLatin1String("e2eprobe"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new Probe(parameter);
    }
};

#include "E2eProbe.moc"
