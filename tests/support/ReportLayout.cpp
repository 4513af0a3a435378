#include "ReportLayout.h"

#include "PdfText.h"

#include <QRegularExpression>

#include <algorithm>

namespace testsupport {

namespace {

// In Liberation Sans a word's box is 1.117 em tall (ascent and descent) and
// a space 0.278 em wide.
double spaceWidth(const QRectF& wordBox) { return wordBox.height() * 0.278 / 1.117; }

// The words of each printed line, left to right.
QList<QList<PdfWord>> linesOf(QList<PdfWord> words)
{
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return a.page != b.page ? a.page < b.page : a.box.top() < b.box.top();
    });
    QList<QList<PdfWord>> lines;
    for (const PdfWord& word : words) {
        if (lines.isEmpty() || lines.last().first().page != word.page
            || std::abs(lines.last().first().box.top() - word.box.top()) > 1)
            lines.append(QList<PdfWord>());
        lines.last().append(word);
    }
    for (QList<PdfWord>& line : lines)
        std::sort(line.begin(), line.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
    return lines;
}

bool isFooter(const PdfRun& run)
{
    // The whole run must match: "Page 2 of 5" is a footer, "Page 2 of 5 follows" is not.
    static const QRegularExpression footer(QStringLiteral("^Page \\d+ of \\d+$"));
    return footer.match(run.text.trimmed()).hasMatch();
}

void checkPages(const QList<PdfRun>& runs, const ReportExpectation& expected, ReportLayout& layout)
{
    for (int page = 1; page <= layout.pages; ++page) {
        QList<PdfRun> onPage;
        for (const PdfRun& run : runs)
            if (run.page == page && !isFooter(run))
                onPage.append(run);
        std::sort(onPage.begin(), onPage.end(),
                  [](const PdfRun& a, const PdfRun& b) { return a.box.top() < b.box.top(); });
        if (onPage.isEmpty()) {
            layout.faults << QStringLiteral("page %1 is empty").arg(page);
            continue;
        }
        if (onPage.first().text.trimmed() != expected.title || !onPage.first().bold)
            layout.faults << QStringLiteral("page %1 starts with \"%2\", not the title in bold")
                                 .arg(page)
                                 .arg(onPage.first().text);
        const double lastTop = onPage.last().box.top();
        const bool lastLineBold = std::all_of(onPage.begin(), onPage.end(), [lastTop](const PdfRun& run) {
            return run.box.top() < lastTop - 2 || run.bold;
        });
        if (lastLineBold)
            layout.faults << QStringLiteral("page %1 ends with a bold line, \"%2\"").arg(page).arg(onPage.last().text);
    }
}

void checkFaces(const QList<PdfRun>& runs, const QStringList& fonts, const ReportExpectation& expected,
                ReportLayout& layout)
{
    // Set in Liberation Sans, its regular and bold faces and nothing else.
    for (const QString& font : fonts) {
        const QString face = font.mid(font.indexOf(QLatin1Char('+')) + 1);
        if (face != QLatin1String("LiberationSans") && face != QLatin1String("LiberationSans-Bold"))
            layout.faults << QStringLiteral("font %1 is not Liberation Sans, regular or bold").arg(font);
    }
    const bool boldFace =
        std::any_of(fonts.begin(), fonts.end(), [](const QString& f) { return f.contains(QLatin1String("Bold")); });
    const bool regularFace = std::any_of(fonts.begin(), fonts.end(), [](const QString& f) {
        return !f.contains(QLatin1String("Bold")) && !f.contains(QLatin1String("Italic"))
            && !f.contains(QLatin1String("Oblique"));
    });
    if (!boldFace || !regularFace)
        layout.faults << QStringLiteral("fonts are not one bold and one regular face: ")
                + fonts.join(QStringLiteral(", "));
    // A heading may be a label's text as well ("Stations"): one bold run of it is the heading.
    for (const QString& heading : expected.headings) {
        const bool bold = std::any_of(runs.begin(), runs.end(),
                                      [&](const PdfRun& run) { return run.bold && run.text.trimmed() == heading; });
        if (!bold)
            layout.faults << QStringLiteral("heading \"%1\" is missing or not bold").arg(heading);
    }
    for (const QString& label : expected.labels)
        for (const PdfRun& run : runs)
            if (run.bold && run.text.trimmed().startsWith(label) && !expected.headings.contains(run.text.trimmed()))
                layout.faults << QStringLiteral("label \"%1\" is bold").arg(label);
}

void checkLabelGaps(const QList<PdfWord>& words, const QString& text, const ReportExpectation& expected,
                    ReportLayout& layout)
{
    const QList<QList<PdfWord>> lines = linesOf(words);
    // A line is the longest label's that starts it: "Staves to cut" is not "Staves".
    QStringList labels = expected.labels;
    std::stable_sort(labels.begin(), labels.end(), [](const QString& a, const QString& b) {
        return a.count(QLatin1Char(' ')) > b.count(QLatin1Char(' '));
    });
    QList<bool> taken(lines.size(), false);
    for (const QString& label : labels) {
        const QStringList labelWords = label.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const qsizetype k = labelWords.size();
        bool found = false;
        for (qsizetype l = 0; l < lines.size(); ++l) {
            const QList<PdfWord>& line = lines[l];
            if (taken[l] || line.size() <= k)
                continue;
            bool starts = true;
            for (qsizetype i = 0; i < k && starts; ++i)
                starts = line[i].text == labelWords[i];
            if (!starts)
                continue;
            found = true;
            taken[l] = true;
            const double gap = line[k].box.left() - line[k - 1].box.right();
            layout.smallestLabelGap = std::min(layout.smallestLabelGap, gap);
            // pdftotext -layout keeps at least one blank between them too.
            const QRegularExpression apart(
                QStringLiteral("(^|\\s)%1\\s+%2")
                    .arg(QRegularExpression::escape(label), QRegularExpression::escape(line[k].text)),
                QRegularExpression::MultilineOption);
            if (!apart.match(text).hasMatch())
                layout.faults
                    << QStringLiteral("label \"%1\" touches its value \"%2\" in the text").arg(label, line[k].text);
            // One space is enough; allow for the rounding of the boxes.
            if (gap < spaceWidth(line[k - 1].box) - 0.05)
                layout.faults << QStringLiteral("label \"%1\" ends %2 pt before its value \"%3\" on page %4")
                                     .arg(label)
                                     .arg(gap, 0, 'f', 2)
                                     .arg(line[k].text)
                                     .arg(line[k].page);
        }
        if (!found)
            layout.faults << QStringLiteral("label \"%1\" has no value on its line").arg(label);
    }
}

// No word runs off its page: every one stands inside the page's margins.
void checkWordsOnPage(const QList<PdfWord>& words, ReportLayout& layout)
{
    const double margin = 10 * 72 / 25.4;
    for (const PdfWord& word : words) {
        if (!QRectF(QPointF(margin, margin), word.pageSize - 2 * QSizeF(margin, margin)).contains(word.box))
            layout.faults
                << QStringLiteral("\"%1\" on page %2 runs into the page's edge").arg(word.text).arg(word.page);
    }
}

// No text is cut at the edge of its box: a caption or a cell wider than its
// column runs into the next one, and then its glyphs stand over or right
// against its neighbour's. Words of one line keep at least a space apart,
// and no word stands over another.
void checkWordsApart(const QList<PdfWord>& words, ReportLayout& layout)
{
    for (const QList<PdfWord>& line : linesOf(words)) {
        for (qsizetype i = 1; i < line.size(); ++i) {
            const double gap = line[i].box.left() - line[i - 1].box.right();
            // pdftotext gives a word's box from its glyphs' advances: a
            // space is its width, less the kerning after a letter such as
            // "A" (a tenth of an em at most), while cut text comes nearer.
            if (gap < 0.6 * spaceWidth(line[i - 1].box))
                layout.faults << QStringLiteral("\"%1\" runs into \"%2\" on page %3 (%4 pt apart)")
                                     .arg(line[i - 1].text, line[i].text)
                                     .arg(line[i].page)
                                     .arg(gap, 0, 'f', 2);
        }
    }
    for (qsizetype i = 0; i < words.size(); ++i)
        for (qsizetype j = i + 1; j < words.size(); ++j)
            if (words[i].page == words[j].page && words[i].box.intersects(words[j].box)
                && std::abs(words[i].box.top() - words[j].box.top()) > 1)
                layout.faults << QStringLiteral("\"%1\" stands over \"%2\" on page %3")
                                     .arg(words[i].text, words[j].text)
                                     .arg(words[i].page);
}

} // namespace

ReportLayout readReportLayout(const QByteArray& pdf, const ReportExpectation& expected)
{
    ReportLayout layout;
    const QString text = pdfText(pdf);
    layout.pages = static_cast<int>(text.split(QLatin1Char('\f'), Qt::SkipEmptyParts).size());
    const QList<PdfRun> runs = pdfRuns(pdf);
    checkPages(runs, expected, layout);
    checkFaces(runs, pdfFontNames(pdf), expected, layout);
    const QList<PdfWord> words = pdfWords(pdf);
    checkWordsOnPage(words, layout);
    checkWordsApart(words, layout);
    checkLabelGaps(words, text, expected, layout);
    return layout;
}

QList<int> pagesOf(const QByteArray& pdf, const QString& text)
{
    // Holds a page once however many runs match. The text must start a single run; words split
    // over two runs are not joined.
    QList<int> pages;
    for (const PdfRun& run : pdfRuns(pdf))
        if (run.text.trimmed().startsWith(text) && !pages.contains(run.page))
            pages.append(run.page);
    return pages;
}

} // namespace testsupport
