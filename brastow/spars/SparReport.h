#pragma once

#include "SparShape.h"

#include "platform/report/Report.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace brastow::spars {

// What the spar report shows: the inputs around the table (wood, units),
// the spar table as the window shows it, and each spar that could be sized
// with its name and its result.
struct SparReportContent {
    platform::report::Report::Fields inputs;
    QStringList header;
    QList<QStringList> rows;
    struct Sized {
        QString name; // "Row 1: Gaff, 168.0 in"
        SparResult result;
    };
    std::vector<Sized> sized;
    bool metric = false;
};

// The width of paper the outlines are fitted to, mm: less than the text
// width of A4 and of Letter both, so one scale serves either.
inline constexpr double OutlineWidthMm = 180;

// The spars on paper: the title "Spars", the inputs, the table, each spar's
// outline drawn at one scale 1:n for all (named among the inputs), each
// spar's stations, and the rules with their sources.
platform::report::Report sparReport(const SparReportContent& content);

} // namespace brastow::spars
