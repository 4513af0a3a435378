#pragma once

#include "FuzzHarness.h"

#include "platform/files/ItemFile.h"
#include "platform/ui/Services.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace fuzzing {

// The window the inputs go to, made anew every `inputsPerWindow` inputs:
// the scripted dialogs keep a record of every call, which must not grow
// over millions of inputs.
template <class Session>
Session& currentSession(int inputsPerWindow)
{
    static Session* session = nullptr;
    static int inputs = 0;
    if (!session || ++inputs % inputsPerWindow == 0) {
        delete session;
        session = new Session;
        expectMatches(*session, "new window");
    }
    return *session;
}

// Opens one input through the window's own Open command and checks the
// outcome against the reader and the reference: a failed read changes
// nothing, and only a file that cannot be read at all (not one that reads
// but holds no design) is told of, in one message; a read file is recorded
// and named by the caption, and one message, naming it, tells of a setting
// that did not apply. Session provides `services`, `window`, `reference`,
// and, found next to it, take(), describe(), expectMatches() and
// expectSound().
template <class Session>
void checkOpen(const char* target, Session& s, const std::uint8_t* data, std::size_t size, const QString& extension,
               int items)
{
    // Two names in turn, so that DocumentPath shows which file was read.
    static bool second = false;
    second = !second;
    const QString name = (second ? QStringLiteral("second.") : QStringLiteral("first.")) + extension;
    const QString path = writeInput(data, size, name);

    const auto before = take(s);
    const qsizetype messagesBefore = s.services.messages().size();
    s.services.queueOpen(path);
    s.window.document().mnuOpen_Click();
    const auto after = take(s);
    FUZZ_EXPECT(target, s.services.allAnswersUsed(), QStringLiteral("the open dialog was not shown"));
    const qsizetype messages = s.services.messages().size() - messagesBefore;

    const platform::ItemFileRead read = platform::readItemFile(path, items);
    if (const auto canonical = canonicalItems(data, size, items))
        expectReadAgrees(target, *canonical, read.isRead() ? std::optional(read.record) : std::nullopt);
    const QString context = describe(before) + QStringLiteral("\n  after: ") + describe(after);
    bool toldOf = false;
    if (!read.isRead()) {
        FUZZ_EXPECT(target, after == before, QStringLiteral("failed read changed the window\n  before: ") + context);
        // Every file that holds no design is told of, with what is wrong.
        toldOf = true;
    } else {
        toldOf = !applyExpected(read.record, s.reference);
        FUZZ_EXPECT(target, after.fileIsOpen == 1 && after.documentPath == path,
                    QStringLiteral("read not recorded\n  before: ") + context);
        FUZZ_EXPECT(target, after.caption == name, QStringLiteral("caption\n  before: ") + context);
    }
    FUZZ_EXPECT(target, messages == (toldOf ? 1 : 0),
                QStringLiteral("%1 messages: %2")
                    .arg(messages)
                    .arg(messages ? s.services.messages().constLast().text : QString()));
    if (toldOf) {
        const auto& message = s.services.messages().constLast();
        FUZZ_EXPECT(target, message.style == platform::MessageStyle::OkExclamation && message.text.contains(path),
                    message.text);
    }
    expectMatches(s, "after Open");
    expectSound(s, "after Open");
}

} // namespace fuzzing
