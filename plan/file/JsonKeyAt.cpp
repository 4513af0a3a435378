/*
 * Walks a JSON text once up to an offset, keeping a stack of the objects and lists still open,
 * then joins the stack from the outside in into a path. It checks no syntax and reports no error,
 * so it also works on the broken text for which readPlanBytes calls it.
 */
#include "JsonKeyAt.h"

#include <QList>

#include <algorithm>

namespace mastplan {
namespace {

// One open object or list: the key last begun in an object, the position
// reached in a list.
struct Level {
    bool object = true;
    QByteArray key;
    int index = 0;
};

} // namespace

// For {"a":{"b":[1,x with the offset at x, the stack holds key a, key b and a list at index 1,
// which gives a.b[1].
QString jsonKeyAt(const QByteArray& text, qsizetype offset)
{
    QList<Level> levels;
    bool inString = false, escaped = false, stringIsKey = false, expectKey = false;
    QByteArray string;
    const qsizetype end = std::clamp<qsizetype>(offset, 0, text.size());
    for (qsizetype i = 0; i < end; ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"') {
                inString = false;
                // A key counts only once its closing quote is reached; a break inside it leaves
                // the level's key empty.
                if (stringIsKey)
                    levels.last().key = string;
                continue;
            }
            string += c;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            string.clear();
            stringIsKey = expectKey && !levels.isEmpty() && levels.last().object;
            break;
        case '{':
            levels.append({true, {}, 0});
            expectKey = true;
            break;
        case '[':
            levels.append({false, {}, 0});
            expectKey = false;
            break;
        case '}':
        case ']':
            if (!levels.isEmpty())
                levels.removeLast();
            expectKey = false;
            break;
        case ':': expectKey = false; break;
        case ',':
            if (!levels.isEmpty() && levels.last().object) {
                expectKey = true;
                // Between a comma and the next key the object has no current key, so the path
                // stops at its parent.
                levels.last().key.clear();
            } else if (!levels.isEmpty()) {
                ++levels.last().index;
            }
            break;
        default: break;
        }
    }
    QString path;
    for (const Level& level : levels) {
        if (!level.object) {
            path += QStringLiteral("[%1]").arg(level.index);
            continue;
        }
        if (level.key.isEmpty())
            break;
        if (!path.isEmpty())
            path += QLatin1Char('.');
        path += QString::fromUtf8(level.key.left(256));
    }
    return path;
}

} // namespace mastplan
