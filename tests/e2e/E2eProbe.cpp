// A Qt generic plugin that end-to-end tests load into the real, installed
// programs (QT_QPA_GENERIC_PLUGINS=e2eprobe:<output file>[|<image.png>
// [|<steps>|<window>]]). Once the main window is shown it writes the caption
// and every text box's text to the output file (and, if asked, the window's
// image to a PNG file) and ends the program, so a test can check what a user
// would see at start-up without any test hook in the programs themselves.
//
// With steps ("vsbMastLength=360;mnuStationTable": a control's objectName and
// the value to set, or a menu item's to trigger, separated by semicolons),
// the probe first applies them through the controls' own setters, then
// reports the top-level window of the given objectName once it is shown.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGenericPlugin>
#include <QLabel>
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
              image_(parameter.section(QLatin1Char('|'), 1, 1)),
              steps_(parameter.section(QLatin1Char('|'), 2, 2).split(QLatin1Char(';'), Qt::SkipEmptyParts)),
              target_(parameter.section(QLatin1Char('|'), 3, 3))
    {
        clock_.start();
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, &Probe::poll);
        timer_.start();
    }

private:
    static bool shown(QWidget* window)
    {
        return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
    }

    void poll()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<QMainWindow*>(widget);
            if (!stepsDone_ && window && shown(window)) {
                if (target_.isEmpty()) {
                    finish(window);
                    return;
                }
                stepsDone_ = true;
                if (!applySteps())
                    return;
            }
            if (stepsDone_ && widget->isWindow() && widget->objectName() == target_ && shown(widget)) {
                finish(widget);
                return;
            }
        }
        if (clock_.elapsed() > 20000) {
            write(QByteArray("error=no window shown within 20 s\n"));
            QCoreApplication::exit(3);
        }
    }

    static QObject* find(const QString& name)
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (QObject* found = window->findChild<QObject*>(name))
                return found;
        }
        return nullptr;
    }

    bool applySteps()
    {
        for (const QString& step : steps_) {
            const QString name = step.section(QLatin1Char('='), 0, 0);
            const QString value = step.section(QLatin1Char('='), 1);
            QObject* control = find(name);
            if (auto* action = qobject_cast<QAction*>(control))
                action->trigger();
            else if (auto* slider = qobject_cast<QAbstractSlider*>(control))
                slider->setValue(value.toInt());
            else if (auto* spin = qobject_cast<QSpinBox*>(control))
                spin->setValue(value.toInt());
            else if (auto* spin = qobject_cast<QDoubleSpinBox*>(control))
                spin->setValue(value.toDouble());
            else if (auto* combo = qobject_cast<QComboBox*>(control))
                combo->setCurrentIndex(value.toInt());
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                button->setChecked(value.toInt() != 0);
            else {
                write("error=no control named " + name.toUtf8() + '\n');
                QCoreApplication::exit(5);
                return false;
            }
        }
        return true;
    }

    void finish(QWidget* window)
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
        // A plan window's note that its inputs are not remembered, and how long
        // the program took from start to the window shown.
        if (auto* note = window->findChild<QLabel*>(QStringLiteral("lblInputsNote")))
            dump += "lblInputsNote=" + note->text().toUtf8() + '\n';
        dump += "elapsedMs=" + QByteArray::number(clock_.elapsed()) + '\n';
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
    QStringList steps_;
    QString target_;
    bool stepsDone_ = false;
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
