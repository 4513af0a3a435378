/*
 * Checks whether a line edit's texts fit its drawing area, and how strongly drawn text contrasts
 * with its background. The fit check compares the widest text, measured in the box's own font,
 * with the width from textArea. The contrast check counts the colours in an image area and rates
 * each against the commonest, using ratios built on luminance.
 */
#include "tests/support/TextMeasure.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace testsupport {

QRect textArea(const QLineEdit* box)
{
    // initStyleOption is protected; naming it through a derived class yields a member pointer that
    // can be applied to a plain QLineEdit.
    struct Peek : QLineEdit {
        static void init(const QLineEdit* box, QStyleOptionFrame* option) { (box->*(&Peek::initStyleOption))(option); }
    };
    QStyleOptionFrame option;
    Peek::init(box, &option);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    // With no text margins, a contents rectangle 100 px wide leaves 96 px.
    return contents.marginsRemoved(box->textMargins()).adjusted(2, 0, -2, 0);
}

QString widestTextCut(const QLineEdit* box, const QSet<QString>& texts)
{
    const QFontMetrics metrics = box->fontMetrics();
    const int room = textArea(box).width();
    // Ties go to the greater text, so that every run names the same one.
    QString widest;
    // Pairs compare by width first, then by text. An empty set leaves widest empty, which counts
    // as fitting.
    for (const QString& text : texts)
        if (std::pair(metrics.horizontalAdvance(text), text) > std::pair(metrics.horizontalAdvance(widest), widest))
            widest = text;
    const QByteArray name = box->objectName().toLatin1();
    qInfo("%s: widest \"%s\" %d px of %d px", name.constData(), qPrintable(widest), metrics.horizontalAdvance(widest),
          room);
    if (metrics.horizontalAdvance(widest) <= room)
        return {};
    return QStringLiteral("%1: \"%2\" needs %3 px, the box has %4 px")
        .arg(box->objectName(), widest)
        .arg(metrics.horizontalAdvance(widest))
        .arg(room);
}

double luminance(QRgb c)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so argument order does not matter: black and white give 1.05
    // / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double textContrast(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    // The strict comparison lets the lowest colour value win a tie, as the map is sorted.
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            background = colour;
        }
    // Starts at 1, the ratio of a colour to itself, so an area of one colour yields 1.
    double best = 1;
    for (const auto& [colour, count] : counts)
        best = std::max(best, contrast(colour, background));
    return best;
}

} // namespace testsupport
