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
        // Fields that can never match, refused where they break.
        {"0 */0 * * * * *", 5},        // a step of 0
        {"0 */00 * * * * *", 6},       // still 0 at the number's end
        {"*/0 * * * * * *", 3},        // in the seconds
        {"0 0 0 * * * */0", 15},       // in the years
        {"0 10-20/0 * * * * *", 9},    // after a range
        {"0 30-20 * * * * *", 7},      // a range running backwards
        {"0 0 23-1 * * * *", 8},       // ranges do not wrap round midnight
        {"0 0 0 * 12-1 * *", 12},      // nor the year's end
        {"0 0 0 * * 5-1 *", 13},       // nor the week's end
        {"0 0 0 * * * 2030-2025", 21}, // years backwards
        {"0 1-2-3 * * * * *", 6},      // one "-" per part
        {"0 */5/2 * * * * *", 6},      // one "/" per part
        {"0 5/2-3 * * * * *", 6},      // a step is a number, not a range
        {"0 20-20 * * * * *", 0},      // a range of one value
        {"0 30-59,0-20 * * * * *", 0}, // round the hour, written out
        {"0 0 */01 * * * *", 0},       // a step of 1
        {"0 0 0 30 2 * *", 0},         // each field matches; the day never comes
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

// Next times across the ends of days, months and years, the day and the weekday both matching,
// and plans that never fire again. Each answer comes from a bounded search, not a walk.
TEST(PlanEvaluator, NextTimesAndNeverFiringPlans) {
    struct Case {
        const char* plan;
        const char* after;
        const char* next; // "" for none
    } cases[] = {
        {"*/20 * * * * * *", "2024-12-31 23:59:41", "2025-01-01 00:00:00"},
        {"30 59 23 31 12 * *", "2024-12-31 23:59:30", "2025-12-31 23:59:30"},
        {"0 0 0 * * * *", "2024-02-28 00:00:00.500", "2024-02-29 00:00:00"},
        {"0 0 0 13 * 5 *", "2024-01-01 00:00:00", "2024-09-13 00:00:00"}, // Friday the 13th
        {"0 0 0 1 * 7 *", "2024-01-01 00:00:00", "2024-09-01 00:00:00"},  // a Sunday the 1st
        {"0 0 0 29 2 1 *", "2024-01-01 00:00:00", "2044-02-29 00:00:00"}, // 29 February, a Monday
        {"0 0 0 29 2 ? 2096-2104", "2097-01-01 00:00:00", "2104-02-29 00:00:00"},
        {"59 59 23 31 12 * 3000", "2024-01-01 00:00:00", "3000-12-31 23:59:59"},
        {"0 0 0 30 2 * *", "2024-01-01 00:00:00", ""},        // 30 February
        {"0 0 0 31 4 * *", "2024-01-01 00:00:00", ""},        // 31 April
        {"0 0 0 31 4,6,9,11 * *", "2024-01-01 00:00:00", ""}, // no 31st in these months
        {"0 0 0 29 2 ? 2100", "2024-01-01 00:00:00", ""},     // 2100 is no leap year
        {"0 0 12 * * * 2020", "2024-01-01 00:00:00", ""},     // a year in the past
        {"0 0 12 * * * 2024", "2024-12-31 12:00:00", ""},     // its last time just went by
        {"* * * * * * *", "3000-12-31 23:59:59", ""},         // beyond the last year
        {"* * * * * * 0", "2024-01-01 00:00:00", ""},         // the year 0 is no calendar year
    };
    for (const Case& c : cases) {
        TPlanEvaluator plan;
        ASSERT_TRUE(plan.SetPlan(QString::fromLatin1(c.plan))) << c.plan;
        const std::optional<TDateTime> next =
            plan.NextAfter(ParseTimeText(QString::fromLatin1(c.after)));
        EXPECT_EQ(next ? FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), *next) : QString(),
                  QString::fromLatin1(c.next))
            << c.plan << " after " << c.after;
    }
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
    list.SetEvent(QStringLiteral("S3"), QStringLiteral("0 0 0 30 2 * *"), false);
    EXPECT_FALSE(list.NextTime(QStringLiteral("S3")));
    EXPECT_EQ(list.Names(),
              (QStringList{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")}));
}

} // namespace
