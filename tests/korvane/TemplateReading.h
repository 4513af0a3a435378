/*
 * Turns generated drawings back into plain geometry, so that tests can measure it. The SVG side is
 * a single pass over the XML that carries the dash state down through nested groups. The PDF side
 * works in steps: the page contents are inflated first, each one is then replayed to get its
 * segments, and those can be filtered by length. Page sizes are read separately from the raw file.
 * Both sides understand just the constructs handled here and pass over the rest without an error.
 */
#pragma once

#include <QByteArray>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStack>
#include <QTransform>
#include <QXmlStreamReader>

#include <cmath>

// Reads back what the template writes: the circles and lines of an SVG in its
// user units, and the lines and page sizes of a PDF in points.
namespace korvane::test {

struct SvgCircle {
    QPointF centre;
    double radius = 0;
};

struct SvgLine {
    QLineF line;
    bool dashed = false;
};

struct SvgDrawing {
    QString width, height; // attributes as written, with their unit
    QRectF viewBox;
    QList<SvgCircle> circles;
    QList<SvgLine> lines;
    // Coordinates are stored as written, without applying group transforms, so they are in user
    // units only while this stays true.
    bool untransformed = true; // every group's transform is the identity
};

inline SvgDrawing readSvg(const QByteArray& svg)
{
    SvgDrawing drawing;
    QXmlStreamReader xml(svg);
    // The bottom entry stands for shapes outside any group, so top() always has a value to read.
    QStack<bool> dashed{{false}};
    // Malformed XML also ends the loop, and the shapes read up to that point are returned.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Pairs with the push for each opening group. An empty group element reports both a start
        // and an end, so the stack stays balanced.
        if (token == QXmlStreamReader::EndElement && xml.name() == u"g")
            dashed.pop();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        // A missing attribute reads as 0.
        auto number = [&a](const char* name) { return a.value(QLatin1String(name)).toDouble(); };
        if (xml.name() == u"svg") {
            drawing.width = a.value(QLatin1String("width")).toString();
            drawing.height = a.value(QLatin1String("height")).toString();
            const QStringList box = a.value(QLatin1String("viewBox")).toString().split(u' ', Qt::SkipEmptyParts);
            if (box.size() == 4)
                drawing.viewBox = QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
        } else if (xml.name() == u"g") {
            const QString transform = a.value(QLatin1String("transform")).toString();
            // Compared as text, so the identity passes in this one spelling only.
            if (!transform.isEmpty() && transform != u"matrix(1,0,0,1,0,0)")
                drawing.untransformed = false;
            // A group inside a dashed one is dashed too, even without the attribute itself. The
            // attribute's presence decides, not its value.
            dashed.push(a.hasAttribute(QLatin1String("stroke-dasharray")) || dashed.top());
        } else if (xml.name() == u"circle") {
            drawing.circles.append({QPointF(number("cx"), number("cy")), number("r")});
        } else if (xml.name() == u"polyline") {
            const QStringList points = a.value(QLatin1String("points")).toString().split(u' ', Qt::SkipEmptyParts);
            QList<QPointF> p;
            for (const QString& pair : points) {
                const QStringList xy = pair.split(u',');
                p.append(QPointF(xy.value(0).toDouble(), xy.value(1).toDouble()));
            }
            // Each point is joined to the one before: "0,0 10,0 10,5" gives two lines, and a
            // single point gives none.
            for (qsizetype i = 1; i < p.size(); ++i)
                drawing.lines.append({QLineF(p[i - 1], p[i]), dashed.top()});
        }
    }
    return drawing;
}

// Inflates the deflated streams of a PDF and keeps those that are page
// contents, in the order the pages were written.
inline QList<QByteArray> pdfContentStreams(const QByteArray& pdf)
{
    QList<QByteArray> contents;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream\n", at)) >= 0) {
        const qsizetype start = at + 7;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        at = end + 9; // past "endstream", which itself ends in "stream"
        const QByteArray deflated = pdf.mid(start, end - start);
        // qUncompress expects the data's unpacked length in four bytes, high byte first, ahead of
        // the zlib data. That length isn't known here, so a generous estimate is used: 1000 packed
        // bytes give 68096, written as 00 01 0A 00.
        QByteArray sized(4, '\0');
        const quint32 room = static_cast<quint32>(deflated.size()) * 64 + 4096;
        for (int i = 0; i < 4; ++i)
            sized[i] = static_cast<char>((room >> (24 - 8 * i)) & 0xff);
        // Data that can't be inflated comes back empty, fails the tests below and is dropped.
        const QByteArray inflated = qUncompress(sized + deflated);
        // Page contents are recognised by a graphics state or matrix at work together with a path
        // start or shown text. Other streams, such as fonts, are meant to fall out here.
        if (inflated.startsWith("/GSa gs") || inflated.contains(" cm\n"))
            if (inflated.contains(" m\n") || inflated.contains(" Tj"))
                contents.append(inflated);
    }
    return contents;
}

// The straight segments (moveto, lineto) of a page's content, in points.
inline QList<QLineF> pdfSegments(const QByteArray& content)
{
    QList<QLineF> segments;
    QList<double> operands;
    QTransform ctm;
    QStack<QTransform> saved;
    QPointF current;
    // PDF puts operands before their operator, so numbers collect until a word arrives: "10 20 m
    // 110 20 l" gives one segment from (10,20) to (110,20). Line breaks count as spaces after
    // simplified().
    for (const QByteArray& token : content.simplified().split(' ')) {
        bool isNumber = false;
        const double value = token.toDouble(&isNumber);
        if (isNumber) {
            operands.append(value);
            continue;
        }
        if (token == "q") {
            saved.push(ctm);
        } else if (token == "Q" && !saved.isEmpty()) {
            ctm = saved.pop();
        } else if (token == "cm" && operands.size() >= 6) {
            const auto o = operands.mid(operands.size() - 6);
            // The new matrix goes on the left, so it acts on a point before the earlier ones. With
            // a scale of 0.5 in force, a shift by 100 moves the origin to 50.
            ctm = QTransform(o[0], o[1], o[2], o[3], o[4], o[5]) * ctm;
        } else if (token == "m" && operands.size() >= 2) {
            // Mapped at once, so the current point stays in page coordinates when the matrix
            // changes later.
            current = ctm.map(QPointF(operands[operands.size() - 2], operands.last()));
        } else if (token == "l" && operands.size() >= 2) {
            const QPointF to = ctm.map(QPointF(operands[operands.size() - 2], operands.last()));
            segments.append(QLineF(current, to));
            current = to;
        } else if (token == "c" && operands.size() >= 6) {
            // A curve adds no segment, but its end point is where a following line starts.
            current = ctm.map(QPointF(operands[operands.size() - 2], operands.last()));
        }
        // Cleared after every operator, known or not, so leftover numbers never reach the next
        // one.
        operands.clear();
    }
    return segments;
}

// Horizontal segments on a page whose length is `points` to within `tolerance`.
inline QList<QLineF> horizontalOfLength(const QList<QLineF>& segments, double points, double tolerance)
{
    QList<QLineF> found;
    // The sign of dx is ignored, so lines drawn right to left count too. For 100 points with a
    // tolerance of 0.5, lengths from 99.5 to 100.5 match.
    for (const QLineF& s : segments)
        if (std::abs(s.dy()) < 1e-6 && std::abs(std::abs(s.dx()) - points) <= tolerance)
            found.append(s);
    return found;
}

// Every page's MediaBox, width and height in points.
inline QList<QSizeF> pdfPageSizes(const QByteArray& pdf)
{
    QList<QSizeF> sizes;
    // Matches only boxes that start at 0 0, which lets the last two numbers be taken as width and
    // height.
    static const QRegularExpression box(QStringLiteral(R"(/MediaBox \[\s*0 0 ([0-9.]+) ([0-9.]+)\s*\])"));
    auto it = box.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        const auto m = it.next();
        sizes.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return sizes;
}

} // namespace korvane::test
