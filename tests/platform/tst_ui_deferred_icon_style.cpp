// The menu bar's overflow icon is read when first drawn, not as the bar is
// made, and is then the style's own icon.
#include "platform/ui/DeferredIconStyle.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

using platform::DeferredIconStyle;

class DeferredIconStyleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(new DeferredIconStyle); }
    void menuBarReadsItsIconOnlyWhenItOverflows();
    void iconIsTheStylesOwn_data();
    void iconIsTheStylesOwn();
};

void DeferredIconStyleTest::menuBarReadsItsIconOnlyWhenItOverflows()
{
    const int before = DeferredIconStyle::iconsRead();
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
    window.menuBar()->addMenu(QStringLiteral("Plan"));
    window.resize(713, 610);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(DeferredIconStyle::iconsRead(), before);

    // Too narrow for its menus, the bar shows its overflow button, and the
    // icon is read as the button is drawn.
    window.resize(60, 200);
    auto* overflow = window.menuBar()->findChild<QToolButton*>();
    QVERIFY(overflow);
    QTRY_VERIFY(overflow->isVisible());
    overflow->grab();
    QCOMPARE(DeferredIconStyle::iconsRead(), before + 1);
}

void DeferredIconStyleTest::iconIsTheStylesOwn_data()
{
    QTest::addColumn<int>("icon");
    QTest::newRow("horizontal overflow") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
    QTest::newRow("vertical overflow") << int(QStyle::SP_ToolBarVerticalExtensionButton);
}

void DeferredIconStyleTest::iconIsTheStylesOwn()
{
    QFETCH(int, icon);
    const auto which = QStyle::StandardPixmap(icon);
    const auto* style = static_cast<const QProxyStyle*>(QApplication::style());
    const QIcon deferred = style->standardIcon(which);
    const QIcon own = style->baseStyle()->standardIcon(which);
    const int before = DeferredIconStyle::iconsRead();
    QVERIFY(!deferred.isNull());
    QCOMPARE(DeferredIconStyle::iconsRead(), before);

    QCOMPARE(deferred.availableSizes(), own.availableSizes());
    QCOMPARE(deferred.actualSize(QSize(32, 32)), own.actualSize(QSize(32, 32)));
    for (const qreal ratio : {1.0, 2.0}) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
            QCOMPARE(deferred.pixmap(QSize(16, 16), ratio, mode).toImage(),
                     own.pixmap(QSize(16, 16), ratio, mode).toImage());
        }
    }
    QCOMPARE(DeferredIconStyle::iconsRead(), before + 1);

    // Drawn on a button, as the overflow button draws it.
    QToolButton onDeferred;
    QToolButton onOwn;
    onDeferred.setIcon(deferred);
    onOwn.setIcon(own);
    for (QToolButton* button : {&onDeferred, &onOwn})
        button->resize(24, 24);
    QCOMPARE(onDeferred.grab().toImage(), onOwn.grab().toImage());
}

MAST_TEST_MAIN(DeferredIconStyleTest)
#include "tst_ui_deferred_icon_style.moc"
