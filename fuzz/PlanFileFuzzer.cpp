// Arbitrary bytes through the plan file reader, with no window, by a layout
// with every kind of input and by one that differs from it only in its
// program. Checked:
// - a plan read holds exactly the layout's keys (an optional one may be
//   left out), each value of its rule's type and within its bounds, and
//   the design's items, none of which a design file would read otherwise;
// - a plan read is written and read again to the same plan and the same
//   bytes;
// - a refusal leaves the plan empty and gives a reason, and its message
//   names the key; the other program's layout refuses the plan by its
//   program, or by the same key as this one.
#include "FuzzChecks.h"

#include "platform/files/ItemFile.h"
#include "plan/file/PlanFile.h"
#include "tests/support/ExamplePlanLayout.h"

#include <cmath>

namespace {

constexpr const char* Target = "fuzz_plan_file";

using mastplan::PlanInputRule;
using Kind = PlanInputRule::Kind;

void expectWithinRule(const QVariant& value, const PlanInputRule& rule, const QString& key)
{
    switch (rule.kind) {
    case Kind::Whole:
        FUZZ_EXPECT(Target, value.typeId() == QMetaType::Int, key);
        FUZZ_EXPECT(Target, value.toInt() >= rule.minimum && value.toInt() <= rule.maximum, key);
        break;
    case Kind::Number:
        FUZZ_EXPECT(Target, value.typeId() == QMetaType::Double && std::isfinite(value.toDouble()), key);
        FUZZ_EXPECT(Target, value.toDouble() >= rule.minimum && value.toDouble() <= rule.maximum, key);
        break;
    case Kind::Truth: FUZZ_EXPECT(Target, value.typeId() == QMetaType::Bool, key); break;
    case Kind::Choice: FUZZ_EXPECT(Target, rule.choices.contains(value.toString()), key); break;
    case Kind::Text:
        FUZZ_EXPECT(Target,
                    value.typeId() == QMetaType::QString && value.toString().size() <= mastplan::MaxPlanTextLength,
                    key);
        break;
    case Kind::Rows: {
        const auto rows = value.value<QList<QStringList>>();
        FUZZ_EXPECT(Target, rows.size() <= rule.maxRows, key);
        for (const QStringList& row : rows) {
            FUZZ_EXPECT(Target, row.size() <= rule.columns, key);
            for (const QString& cell : row)
                FUZZ_EXPECT(Target, cell.size() <= mastplan::MaxPlanTextLength, key);
        }
        break;
    }
    }
}

void expectSoundPlan(const mastplan::Plan& plan, const mastplan::PlanLayout& layout)
{
    FUZZ_EXPECT(Target, plan.program == layout.program, plan.program);
    FUZZ_EXPECT(Target, plan.design.size() == layout.designItems, QString::number(plan.design.size()));
    // Each item reads back from the design file as itself.
    const auto items =
        platform::readItemBytes(mastplan::designFileBytes(plan.design) + "0\r\n", layout.designItems + 1);
    FUZZ_EXPECT(Target, items.isRead(), items.reason);
    for (int i = 0; i < layout.designItems; ++i)
        FUZZ_EXPECT(Target, items.record.items[i].text == plan.design[i].toLatin1().trimmed(),
                    QStringLiteral("design[%1]").arg(i));
    FUZZ_EXPECT(Target, plan.inputs.size() == layout.groups.size(), QString::number(plan.inputs.size()));
    for (const mastplan::PlanInputGroup& group : layout.groups) {
        FUZZ_EXPECT(Target, plan.inputs.contains(group.name), group.name);
        const QVariantMap& set = plan.inputs[group.name];
        qsizetype present = 0;
        for (const PlanInputRule& rule : group.rules) {
            const QString key = group.name + QLatin1Char('.') + rule.key;
            FUZZ_EXPECT(Target, rule.optional || set.contains(rule.key), key);
            if (set.contains(rule.key)) {
                ++present;
                expectWithinRule(set[rule.key], rule, key);
            }
        }
        FUZZ_EXPECT(Target, present == set.size(), group.name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const mastplan::PlanLayout brastow = testsupport::examplePlanLayout(QStringLiteral("brastow"));
    static const mastplan::PlanLayout korvane = testsupport::examplePlanLayout(QStringLiteral("korvane"));
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const mastplan::PlanFileRead read = mastplan::readPlanBytes(bytes, brastow);
    const mastplan::PlanFileRead other = mastplan::readPlanBytes(bytes, korvane);
    if (read.isRead()) {
        expectSoundPlan(read.plan, brastow);
        const QByteArray written = mastplan::planFileBytes(read.plan);
        const mastplan::PlanFileRead again = mastplan::readPlanBytes(written, brastow);
        FUZZ_EXPECT(Target, again.isRead(), again.key + QLatin1Char(' ') + again.reason);
        FUZZ_EXPECT(Target, again.plan.design == read.plan.design && again.plan.inputs == read.plan.inputs,
                    QString::fromUtf8(written));
        FUZZ_EXPECT(Target, mastplan::planFileBytes(again.plan) == written, QString::fromUtf8(written));
        FUZZ_EXPECT(Target, !other.isRead() && other.key == QLatin1String("program"), other.key);
        return 0;
    }
    FUZZ_EXPECT(Target, read.status == mastplan::PlanFileRead::Status::Refused, QString::number(int(read.status)));
    FUZZ_EXPECT(Target, read.plan.design.isEmpty() && read.plan.inputs.isEmpty(), read.key);
    FUZZ_EXPECT(Target, !read.reason.isEmpty(), read.key);
    const QString message = mastplan::planRefusalMessage(QStringLiteral("plan.mastplan"), read);
    FUZZ_EXPECT(Target, message.contains(read.key) && message.endsWith(QLatin1String("Nothing was changed.")), message);
    if (other.isRead())
        expectSoundPlan(other.plan, korvane);
    else if (read.key != QLatin1String("program") && other.key != QLatin1String("program"))
        FUZZ_EXPECT(Target, other.key == read.key, read.key + QStringLiteral(" / ") + other.key);
    return 0;
}
