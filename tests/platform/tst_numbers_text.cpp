/*
 * Table-driven checks of how numbers become text, are rounded, and are read back from text. Two
 * rules for halves stand side by side: text output rounds them away from zero, while conversion to
 * integers rounds them to the even neighbour, so the two groups of rows must not be made alike.
 * The slots pass nothing to each other. The locale test alone changes state of the whole process,
 * and puts it back at its end.
 */
#include "platform/numbers/NumberText.h"
#include "platform/numbers/Rounding.h"
#include "tests/support/TestMain.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace platform;

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    void decimalText_data();
    void decimalText();
    void decimalTextOfIntegers();
    void spacedText_data();
    void spacedText();
    void patterns_data();
    void patterns();
    void roundHalfEven_data();
    void roundHalfEven();
    void toInt16Refuses();
    void singleRoundsToNearestFloat();
    void independentOfLocale();
    void plainDecimal_data();
    void plainDecimal();
};

void NumberTextTest::decimalText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");
    QTest::newRow("single below one") << 0.9070454239845276 << 7 << "0.9070454";
    QTest::newRow("drops trailing zeros") << 19.966798782348633 << 7 << "19.9668";
    // The float nearest to 2.4, widened to a double, has a tail from the eighth digit on. Seven
    // digits hide it, and the zeros left over are dropped.
    QTest::newRow("float of 2.4") << 2.4000000953674316 << 7 << "2.4";
    QTest::newRow("fewer digits shown") << 0.3575599789619446 << 7 << "0.35756";
    QTest::newRow("15-digit double") << 46.449999999999996 << 15 << "46.45";
    QTest::newRow("metric diameter") << 0.9070454239845276 * 25.4 << 15 << "23.038953769207";
    // Rounding to seven digits carries through all the nines to 10.00000, which then loses its
    // zeros and its point.
    QTest::newRow("carry into new digit") << 9.99999995 << 7 << "10";
    QTest::newRow("carry below one") << 0.099999999 << 7 << "0.1";
    QTest::newRow("zero") << 0.0 << 7 << "0";
    // The sign of a negative zero must not show.
    QTest::newRow("negative zero") << -0.0 << 15 << "0";
    QTest::newRow("small value") << 0.000123456789 << 7 << "0.0001234568";
    QTest::newRow("negative") << -1.25 << 7 << "-1.25";
    QTest::newRow("integer valued double") << 120.0 << 7 << "120";
    // Digits beyond the seventh turn into zeros that hold the place, 1234568 and two zeros, and no
    // exponent appears.
    QTest::newRow("large integer") << 123456789.0 << 7 << "123456800";
    QTest::newRow("large with fraction") << 1219.2 << 15 << "1219.2";
    // 0.125 is exact in binary, so this is a true tie. Rounding to even would give 0.12.
    QTest::newRow("exact tie away from zero") << 0.125 << 2 << "0.13";
    QTest::newRow("negative tie away from zero") << -0.125 << 2 << "-0.13";
    QTest::newRow("integer tie") << 12345675.0 << 7 << "12345680";
}

void NumberTextTest::decimalText()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, text);
    QCOMPARE(DecimalText(value, digits), text);
}

void NumberTextTest::decimalTextOfIntegers()
{
    QCOMPARE(DecimalText(48), QStringLiteral("48"));
    QCOMPARE(DecimalText(0), QStringLiteral("0"));
    QCOMPARE(DecimalText(-1), QStringLiteral("-1"));
}

// The first character is the place of the sign: a blank, or a minus for negative values. A zero
// before the point is dropped, so 0.929 becomes .929 after the blank, but the value zero keeps its
// digit.
void NumberTextTest::spacedText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("below one loses its zero") << 10 * 0.0929 << " .929";
    QTest::newRow("15 digits") << 500 * 0.0929 << " 46.45";
    QTest::newRow("centimetres") << 48 * 2.54 << " 121.92";
    QTest::newRow("49 inches") << 49 * 2.54 << " 124.46";
    QTest::newRow("zero") << 0.0 << " 0";
    QTest::newRow("negative below one") << -0.5 << "-.5";
}

void NumberTextTest::spacedText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(SpacedText(value), text);
}

// The zeros after the point in the pattern set the number of decimals, and the one before it keeps
// a digit there for values below one.
void NumberTextTest::patterns_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::newRow("start-up diameter") << 2.0 << "0.000"
                                       << "2.000";
    QTest::newRow("zero") << 0.0 << "0.000"
                          << "0.000";
    QTest::newRow("below one") << 0.8284263475 << "0.000"
                               << "0.828";
    QTest::newRow("carry") << 0.9996 << "0.000"
                           << "1.000";
    QTest::newRow("large") << 457.2000073 << "0.000"
                           << "457.200";
    QTest::newRow("one decimal") << 22.5 << "0.0"
                                 << "22.5";
    QTest::newRow("one decimal rounds") << 25.714285714 << "0.0"
                                        << "25.7";
    // 0.5625 is nine sixteenths and exact in binary, so the tie is real and goes up to 0.563.
    QTest::newRow("exact halfway wall thickness") << 0.5625 << "0.000"
                                                  << "0.563";
    QTest::newRow("exact halfway millimetres") << 23.8125 << "0.000"
                                               << "23.813";
    // The next double below 0.5625 must go down. Shortening the value to 15 digits first would
    // turn it back into the tie and give 0.563.
    QTest::newRow("just below halfway") << std::nextafter(0.5625, 0.0) << "0.000"
                                        << "0.562";
    // The sign follows the rounded digits: once they are all zero, the minus goes.
    QTest::newRow("tiny negative shows no sign") << -0.0001 << "0.000"
                                                 << "0.000";
    QTest::newRow("negative") << -1.5 << "0.0"
                              << "-1.5";
}

void NumberTextTest::patterns()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(formatNumber(value, pattern), text);
}

void NumberTextTest::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("16.5") << 16.5 << 16.0;
    QTest::newRow("17.5") << 17.5 << 18.0;
    QTest::newRow("47.5") << 47.5 << 48.0;
    QTest::newRow("48.5") << 48.5 << 48.0;
    // Zero is the even neighbour of -0.5, so the tie goes up here, while -1.5 goes down to -2.
    QTest::newRow("-0.5") << -0.5 << -0.0;
    QTest::newRow("-1.5") << -1.5 << -2.0;
    QTest::newRow("2.4999") << 2.4999 << 2.0;
    QTest::newRow("2.5001") << 2.5001 << 3.0;
}

void NumberTextTest::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(roundHalfToEven(value), rounded);
    // nearestInt must follow the same rule. The cast loses nothing, as the expected value is
    // already whole.
    QCOMPARE(nearestInt(value), static_cast<int>(rounded));
}

// The range is checked after rounding. 32767.4 becomes 32767 and passes, while 32767.5 goes to the
// even 32768 and is refused. At the lower end the half goes to the even -32768 and still fits.
void NumberTextTest::toInt16Refuses()
{
    std::int16_t v = 0;
    QVERIFY(parseInt16(32767.4, &v));
    QCOMPARE(v, std::int16_t(32767));
    QVERIFY(parseInt16(-32768.5, &v)); // halves to even: -32768
    QCOMPARE(v, std::int16_t(-32768));
    QVERIFY(!parseInt16(32767.5, &v));
    QVERIFY(!parseInt16(-32769.0, &v));
    // In C++ the conversion of NaN or an infinity to an integer is undefined, so they have to be
    // refused before it.
    QVERIFY(!parseInt16(std::numeric_limits<double>::quiet_NaN(), &v));
    QVERIFY(!parseInt16(std::numeric_limits<double>::infinity(), &v));
}

// Widening a float to a double is exact, so the long digits show which float was chosen: just
// below 25.4, and just above 0.2.
void NumberTextTest::singleRoundsToNearestFloat()
{
    QCOMPARE(static_cast<double>(single(25.4)), 25.399999618530273);
    QCOMPARE(static_cast<double>(single(0.2)), 0.20000000298023224);
}

// German writes a comma for the decimal point. Both Qt's default locale and the C library's number
// locale are switched, so formatting through either would show.
void NumberTextTest::independentOfLocale()
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    QCOMPARE(formatNumber(1.5, u"0.000"), QStringLiteral("1.500"));
    QCOMPARE(DecimalText(1234.5, 15), QStringLiteral("1234.5"));
    // Both settings hold for the whole process and are put back for the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(saved);
}

// What a table cell or a taper file reads as a number, and what it refuses.
void NumberTextTest::plainDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "240" << true << 240.0;
    QTest::newRow("decimals") << "1.875" << true << 1.875;
    QTest::newRow("blanks around") << " \t2.5 \n" << true << 2.5;
    QTest::newRow("signs") << "-0.5" << true << -0.5;
    QTest::newRow("plus") << "+3" << true << 3.0;
    // Digits may be missing on one side of the point but not on both, as the row with the point
    // alone shows.
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("leading point") << "+.25" << true << 0.25;
    // The form is right, but 400 digits exceed the largest double, so the text is refused and not
    // read as infinity.
    QTest::newRow("beyond a double") << QString(400, u'1') + QStringLiteral(".5") << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "  " << false << 0.0;
    QTest::newRow("point alone") << "." << false << 0.0;
    QTest::newRow("sign alone") << "-" << false << 0.0;
    QTest::newRow("sign and point") << "-." << false << 0.0;
    QTest::newRow("two signs") << "+-1" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    // An exponent is refused here even though it is a valid number elsewhere.
    QTest::newRow("exponent") << "1e5" << false << 0.0;
    QTest::newRow("thousands") << "1,609.6" << false << 0.0;
    QTest::newRow("blank inside") << "1 5" << false << 0.0;
    QTest::newRow("hex") << "0x10" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    // Unicode counts these as digits, and so does QChar::isDigit. The parser takes 0 to 9 alone.
    QTest::newRow("other digits") << QStringLiteral("\u0661\u0662") << false << 0.0;
    QTest::newRow("full-width digit") << QStringLiteral("\uFF11") << false << 0.0;
}

void NumberTextTest::plainDecimal()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, value);
    // The namespace is needed because the test slot has the same name and would hide the function.
    QCOMPARE(platform::plainDecimal(text), accepted ? std::optional<double>(value) : std::nullopt);
}

MAST_TEST_MAIN(NumberTextTest)
#include "tst_numbers_text.moc"
