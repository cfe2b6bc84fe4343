#include "protocol/request_budget.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace {

EHttpError Failure(THttpErrorKind kind, bool answered = false) {
    return EHttpError(kind, QStringLiteral("failed"), 0, answered);
}

// Calls of an operation that fails every time after taking its time.
int CallsUntilGivenUp(const EHttpError& failure, int takesMs, int budgetMs, int attempts) {
    int calls = 0;
    EXPECT_THROW(WithRetries(
                     {}, budgetMs,
                     [&](const THttpRequestOptions&) -> QByteArray {
                         ++calls;
                         QThread::msleep(takesMs);
                         throw failure;
                     },
                     attempts),
                 EHttpError);
    return calls;
}

TEST(RequestBudget, DefaultsWaitTenSecondsToConnectAndFifteenInAll) {
    const TControllerLimits limits;
    EXPECT_EQ(limits.connectTimeoutMs, 10000);
    EXPECT_EQ(limits.budgetMs, 15000);
    EXPECT_EQ(limits.answerTimeMs, 15000);
    EXPECT_EQ(limits.lowSpeedBytesPerSecond, 64);
    EXPECT_EQ(limits.lowSpeedSeconds, 30);
    const TControllerLimits scaled = TControllerLimits::WithConnectTimeout(300);
    EXPECT_EQ(scaled.connectTimeoutMs, 300);
    EXPECT_EQ(scaled.budgetMs, 450);
    EXPECT_EQ(scaled.answerTimeMs, 450);
    EXPECT_EQ(scaled.lowSpeedSeconds, 30); // a slow file is no unreachable controller
}

// No attempt waits to connect beyond the budget, whatever limit the request has.
TEST(RequestBudget, TheConnectLimitIsCutToTheBudget) {
    THttpRequestOptions options;
    options.connectTimeoutMs = 10000;
    options.readTimeoutMs = 4000;
    const THttpRequestOptions cut = TRetryBudget(options, 1000, 50).NextAttempt();
    EXPECT_GT(cut.connectTimeoutMs, 0);
    EXPECT_LE(cut.connectTimeoutMs, 1000);
    EXPECT_EQ(cut.readTimeoutMs, 4000);
    options.connectTimeoutMs = 300;
    EXPECT_EQ(TRetryBudget(options, 1000, 50).NextAttempt().connectTimeoutMs, 300);
    options.connectTimeoutMs = 0; // libcurl's own default would be 300 s
    const int unlimited = TRetryBudget(options, 1000, 50).NextAttempt().connectTimeoutMs;
    EXPECT_GT(unlimited, 0);
    EXPECT_LE(unlimited, 1000);
}

TEST(RequestBudget, OnlyRetryableFailuresAreTriedAgain) {
    EXPECT_EQ(CallsUntilGivenUp(Failure(THttpErrorKind::ConnectTimeout), 0, 5000, 50), 1);
    EXPECT_EQ(CallsUntilGivenUp(Failure(THttpErrorKind::HttpStatus, true), 0, 5000, 50), 1);
    EXPECT_EQ(CallsUntilGivenUp(Failure(THttpErrorKind::Socket), 0, 5000, 3), 3);
}

// Failing to reach the controller ends with the budget; a failure after part of the answer had
// come starts it anew, so a long transfer that breaks is still tried again.
TEST(RequestBudget, TheBudgetCountsOnlyTheTimeSpentFailingToReachTheController) {
    QElapsedTimer clock;
    clock.start();
    EXPECT_LT(CallsUntilGivenUp(Failure(THttpErrorKind::Socket), 20, 300, 50), 50);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(CallsUntilGivenUp(Failure(THttpErrorKind::Socket), 320, 300, 3), 1);
    EXPECT_EQ(CallsUntilGivenUp(Failure(THttpErrorKind::ClosedGracefully, true), 320, 300, 3), 3);
}

} // namespace
