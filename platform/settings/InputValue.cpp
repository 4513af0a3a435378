/*
 * Turns numbers into stored text and back, and checks stored values in two ways.
 * withinStoredLimits() holds the sizes no input may pass, and InputBound::accepts() what one
 * control takes. replaceGroup() asks both, since a bound on rows does not look at the length of
 * their texts.
 */
#include "InputValue.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace platform {

std::optional<double> storedNumber(const QString& text)
{
    bool ok = false;
    const double x = QLocale::c().toDouble(text, &ok);
    // QLocale reads "inf" and "nan" as numbers, so a successful parse alone is not enough.
    if (!ok || !std::isfinite(x))
        return std::nullopt;
    return x;
}

QString storedNumberText(double value) { return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest); }

bool withinStoredLimits(const StoredValue& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return text->size() <= kMaxTextLength;
    const auto& rows = std::get<QList<QStringList>>(value);
    return rows.size() <= kMaxStoredRows && std::all_of(rows.begin(), rows.end(), [](const QStringList& row) {
               return row.size() <= kMaxStoredCells
                   && std::all_of(row.begin(), row.end(), [](const QString& t) { return t.size() <= kMaxTextLength; });
           });
}

bool InputBound::accepts(const StoredValue& value) const
{
    if (kind == Kind::Rows) {
        const auto* rows = std::get_if<QList<QStringList>>(&value);
        return rows && rows->size() <= maxRows
            && std::all_of(rows->begin(), rows->end(),
                           [this](const QStringList& row) { return row.size() <= columns; });
    }
    const auto* text = std::get_if<QString>(&value);
    if (!text || text->size() > kMaxTextLength)
        return false;
    switch (kind) {
    case Kind::Text: return true;
    case Kind::Choice: return choices.contains(*text);
    case Kind::Whole: {
        bool ok = false;
        const qlonglong n = text->toLongLong(&ok);
        // Text such as "3.0", or too large for 64 bits, fails the parse. Both ends belong to the
        // range: whole(1, 10) takes "10" and refuses "11".
        return ok && double(n) >= min && double(n) <= max;
    }
    case Kind::Number: {
        const std::optional<double> x = storedNumber(*text);
        return x && *x >= min && *x <= max;
    }
    case Kind::Truth: return *text == QLatin1String("true") || *text == QLatin1String("false");
    case Kind::Rows: break;
    }
    return false;
}

} // namespace platform
