// libFuzzer target: download plan texts (from main.db, the plan field and quorvel-cli). Any text
// is refused at a position inside it or taken; a taken plan's next time lies after the time
// asked about, on a whole second, and is found again from just before it. The first four bytes
// choose the time asked about, the rest is the plan. Build and run with ./quorvel.sh fuzz
// [SECONDS].
#include "fuzz_check.h"
#include "plans/plan_evaluator.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4)
        return 0;
    std::uint32_t seconds = 0;
    std::memcpy(&seconds, data, 4);
    const TDateTime after = EncodeDateTime(1990, 1, 1) + seconds / SecondsPerDay;
    const QString plan = QString::fromUtf8(reinterpret_cast<const char*>(data) + 4,
                                           static_cast<qsizetype>(size - 4));

    const int broken = TPlanEvaluator::Validate(plan);
    FUZZ_CHECK(broken >= 0 && broken <= plan.size() + 1);
    TPlanEvaluator evaluator;
    FUZZ_CHECK(evaluator.SetPlan(plan) == (broken == 0));
    FUZZ_CHECK(NextRunText(plan, after).isEmpty() || broken == 0);
    if (broken != 0)
        return 0;
    const std::optional<TDateTime> next = evaluator.NextAfter(after);
    if (!next)
        return 0;
    FUZZ_CHECK(*next > after);
    FUZZ_CHECK(DecodeDateTime(*next).msec == 0);
    FUZZ_CHECK(evaluator.NextAfter(*next - 0.5 / SecondsPerDay) == next);
    return 0;
}
