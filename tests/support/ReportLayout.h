#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// What a printed report is checked against.
struct ReportExpectation {
    QString title;        // the window's title, at the head of every page
    QStringList headings; // set in bold
    QStringList labels;   // field labels, in the regular face, each apart from its value
};

// A report's pages as poppler reads them back, measured.
struct ReportLayout {
    QStringList faults; // one line for each fault found; empty when the layout is sound
    int pages = 0;
    double smallestLabelGap = 1e9; // points between a label's last glyph and its value's first
};

// Reads the PDF back with pdftotext (-layout and -bbox), pdftohtml and
// pdffonts and checks that every page starts with the title; that no page
// ends with a bold line (a heading or a table's header left at the foot);
// that the headings are bold and the labels regular, in a document set in
// Liberation Sans regular and bold and no other face; that every label is
// followed on its line, at least a space apart, by its value; that no word
// runs into the page's edge; and that no word comes closer than a space to
// the next on its line or stands over another (text cut at a column's edge).
ReportLayout readReportLayout(const QByteArray& pdf, const ReportExpectation& expected);

// The pages (from 1) on which a run of text starting with `text` stands.
QList<int> pagesOf(const QByteArray& pdf, const QString& text);

} // namespace testsupport
