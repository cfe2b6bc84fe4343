#include "plans/auto_download_list.h"
#include "plans/plan_evaluator.h"

#include "core_application.h"
#include "qt_print.h"

#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(PlanEvaluator, ValidationPositions) {
    struct Case {
        const char* plan;
        int position;
    } cases[] = {
        {"0 0 12 * * 5 *", 0},
        {"0 0 6-14/2 * * 1-5 *", 0},
        {"0 30 6,14,22 * * * *", 0},
        {"*/15 * * ? * * 2027", 0},
        {"0 0 25 * * * *", 6},    // the last digit of the hour 25
        {"0 0 9 * * 8 *", 11},    // the day of the week 8
        {"0 0 9 * * *", 12},      // six fields: one past the end
        {"", 1},                  // empty
        {"0 0 9 * * * * 1", 15},  // a number in an eighth field
        {"0 0 9 * * * 3001", 16}, // a year beyond 3000
        {"0 0 9 0 * * *", 7},     // days start at 1
        {"0 0 9 * * * a", 12},    // the space before a letter
        {"0  0 9 * * * *", 2},    // a space needs a value on both sides
        {"0 0 9-* * * * *", 6},   // "-" between digits only
        {"0 0 9 ** * * *", 7},    // "*" stands alone
        {"0 0 9/ * * * *", 6},    // "/" wants a digit after it
        {"0 0 1,? * * * *", 0},
        {" 0 0 9 * * * *", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TPlanEvaluator::Validate(QString::fromLatin1(c.plan)), c.position) << c.plan;
}

// The ready-made plans across a week end, a month end, a leap day and a year end.
TEST(PlanEvaluator, NextTimesOfTheReadyMadePlans) {
    const QList<TPlanTemplate> templates = PlanTemplates();
    ASSERT_EQ(templates.size(), 11);
    EXPECT_EQ(templates[0].caption, QStringLiteral("(custom plan)"));
    // Friday 2024-02-29 (a leap day) 23:59:59 is the start.
    const TDateTime start = EncodeDateTime(2024, 2, 29, 23, 59, 59);
    const char* expected[] = {
        "2024-03-01 00:00:00", // every hour
        "2024-03-01 00:00:00", // every hour at work days: Friday 1 March
        "2024-03-01 09:00:00", "2024-03-01 09:00:00", "2024-03-01 06:30:00",
        "2024-03-01 06:30:00", "2024-03-01 06:00:00", "2024-03-01 08:00:00",
        "2024-03-04 08:15:00", // the next Monday
        "2024-03-01 12:00:00", // Friday
    };
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(NextRunText(templates[i].plan, start), QString::fromLatin1(expected[i - 1]))
            << qPrintable(templates[i].caption);

    // Saturday 2023-12-30 14:00: work-day plans wait for Monday; the year turns over.
    const TDateTime weekend = EncodeDateTime(2023, 12, 30, 14, 0, 0);
    EXPECT_EQ(NextRunText(QStringLiteral("0 0 */1 * * 1-5 *"), weekend),
              QStringLiteral("2024-01-01 00:00:00"));
    EXPECT_EQ(NextRunText(QStringLiteral("0 0 6-14/2 * * 1-5 *"), weekend),
              QStringLiteral("2024-01-01 06:00:00"));
    EXPECT_EQ(NextRunText(QStringLiteral("0 30 6,14,22 * * * *"), weekend),
              QStringLiteral("2023-12-30 14:30:00"));
    // Strictly after: at 14:00:00 itself the next full hour is 15:00.
    EXPECT_EQ(NextRunText(QStringLiteral("0 0 */1 * * * *"), weekend),
              QStringLiteral("2023-12-30 15:00:00"));
}

TEST(PlanEvaluator, StepsRangesListsAndEnds) {
    TPlanEvaluator plan;
    ASSERT_TRUE(plan.SetPlan(QStringLiteral("0 0 6-14/2 * * 1-5 *")));
    QStringList times;
    TDateTime t = EncodeDateTime(2024, 3, 4, 0, 0, 0); // Monday
    for (int i = 0; i < 6; ++i) {
        t = *plan.NextAfter(t);
        times << FormatDateTime(QStringLiteral("dd hh:nn"), t);
    }
    EXPECT_EQ(times, (QStringList{"04 06:00", "04 08:00", "04 10:00", "04 12:00", "04 14:00",
                                  "05 06:00"}));
    EXPECT_EQ(NextRunText(QStringLiteral("*/20 * * * * * *"), EncodeDateTime(2024, 1, 1, 0, 0, 41)),
              QStringLiteral("2024-01-01 00:01:00"));
    EXPECT_EQ(NextRunText(QStringLiteral("0 0 0 29 2 ? *"), EncodeDateTime(2025, 1, 1)),
              QStringLiteral("2028-02-29 00:00:00"));
    EXPECT_EQ(NextRunText(QStringLiteral("0 0 0 31 * * *"), EncodeDateTime(2024, 4, 1)),
              QStringLiteral("2024-05-31 00:00:00"));
    // No future time: a past year, or a day no month has.
    EXPECT_FALSE(plan.SetPlan(QStringLiteral("bad")));
    EXPECT_EQ(plan.Plan(), QStringLiteral("0 0 6-14/2 * * 1-5 *")); // the previous plan stays
    ASSERT_TRUE(plan.SetPlan(QStringLiteral("0 0 12 * * * 2020")));
    EXPECT_FALSE(plan.NextAfter(EncodeDateTime(2024, 1, 1)));
    EXPECT_EQ(NextRunText(QStringLiteral("0 0 0 30 2 * *"), EncodeDateTime(2024, 1, 1)), QString());
    EXPECT_EQ(NextRunText(QString()), QString());
}

} // namespace

namespace {

// An every-second plan fires at its times, never before them; a paused event drops its firings.
TEST(AutoDownloadList, FiresAtItsTimesAndDropsWhilePaused) {
    EnsureCoreApplication();
    TAutoDownloadList list;
    int firings = 0;
    TDateTime due = 0;
    list.OnFire = [&](const QString& name) {
        EXPECT_EQ(name, QStringLiteral("S1"));
        EXPECT_GE(NowDateTime(), due - 0.001 / SecondsPerDay) << "fired before its time";
        // The next time is already the following second.
        EXPECT_NEAR((*list.NextTime(name) - due) * SecondsPerDay, 1.0, 0.001);
        due = *list.NextTime(name);
        ++firings;
    };
    list.SetEvent(QStringLiteral("S1"), QStringLiteral("* * * * * * *"), true);
    QTest::qWait(1500);
    EXPECT_EQ(firings, 0);
    due = *list.NextTime(QStringLiteral("S1"));
    list.SetEvent(QStringLiteral("S1"), QStringLiteral("* * * * * * *"), false); // resumed
    EXPECT_TRUE(QTest::qWaitFor([&] { return firings >= 2; }, 5000));
    list.RemoveEvent(QStringLiteral("S1"));
    EXPECT_FALSE(list.Has(QStringLiteral("S1")));
}

// A wall clock set forward recomputes every next time; a plan without future time stops.
TEST(AutoDownloadList, ClockJumpRecomputes) {
    EnsureCoreApplication();
    double offset = 0;
    TAutoDownloadList list;
    list.Clock = [&offset] { return NowDateTime() + offset; };
    list.SetEvent(QStringLiteral("S1"), QStringLiteral("0 0 12 * * * *"), false);
    const std::optional<TDateTime> before = list.NextTime(QStringLiteral("S1"));
    ASSERT_TRUE(before);
    offset = 3; // three days on
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return list.NextTime(QStringLiteral("S1")) != before; }, 2500));
    EXPECT_GT(*list.NextTime(QStringLiteral("S1")), *before + 2);
    list.SetEvent(QStringLiteral("S2"), QStringLiteral("0 0 12 * * * 2020"), false);
    EXPECT_FALSE(list.NextTime(QStringLiteral("S2")));
    EXPECT_EQ(list.Names(), (QStringList{QStringLiteral("S1"), QStringLiteral("S2")}));
}

} // namespace
