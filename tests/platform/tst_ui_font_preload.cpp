// The start-up's font thread: it reads fontconfig's configuration, fills Qt's
// font database when asked, and ends either way without holding up the
// program.
#include "platform/ui/FontConfigPreload.h"
#include "platform/ui/Fonts.h"
#include "tests/support/TestMain.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class FontPreloadTest : public QObject {
    Q_OBJECT
private slots:
    void endsWhenNotAskedToFill();
    void fillsTheFontDatabaseTheWindowsUse();
};

void FontPreloadTest::endsWhenNotAskedToFill()
{
    platform::FontConfigPreload fonts;
    fonts.wait();
    fonts.wait(); // a second wait returns at once
}

void FontPreloadTest::fillsTheFontDatabaseTheWindowsUse()
{
    {
        platform::FontConfigPreload fonts;
        fonts.fillFontDatabase();
        // The main thread measures text while the thread fills the database.
        QCOMPARE(QFontInfo(platform::systemFont()).family(), QStringLiteral("Liberation Sans"));
    }
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Serif")));
}

MAST_TEST_MAIN(FontPreloadTest)
#include "tst_ui_font_preload.moc"
