/*
 * Keeps count of the time and attempts left to one request, and cuts each attempt's connect limit
 * to fit.
 */
#include "protocol/request_budget.h"

#include <QThread>
#include <algorithm>

TRetryBudget::TRetryBudget(const THttpRequestOptions& options, int budgetMs, int attempts)
    : FOptions(options), FBudgetMs(budgetMs), FAttemptsLeft(attempts) {
    FClock.start();
}

int TRetryBudget::LeftMs() const {
    return static_cast<int>(std::max<qint64>(0, FBudgetMs - FClock.elapsed()));
}

THttpRequestOptions TRetryBudget::NextAttempt() const {
    THttpRequestOptions attempt = FOptions;
    // libcurl reads 0 as its own default; an attempt always has at least a millisecond.
    const int left = std::max(1, LeftMs());
    // With a limit of 10000 ms and a budget of 15000, an attempt starting after 6000 ms gets 9000.
    attempt.connectTimeoutMs =
        FOptions.connectTimeoutMs > 0 ? std::min(FOptions.connectTimeoutMs, left) : left;
    return attempt;
}

bool TRetryBudget::TryAgain(const EHttpError& failure) {
    // The restart must precede the LeftMs check, which then sees a full budget.
    if (failure.Answered())
        FClock.restart();
    return failure.Retryable() && --FAttemptsLeft > 0 && LeftMs() > AttemptPauseMs;
}

void SleepBeforeAttempt() {
    QThread::msleep(AttemptPauseMs);
}
