#pragma once

#include "protocol/http_client.h"

#include <QElapsedTimer>

// How long one attempt waits for a controller to take the connection: on a network where it
// answers in milliseconds, a silent address is an error well before the system gives up
// (libcurl waits 300 s).
constexpr int ControllerConnectTimeoutMs = 10000;
// How long one request keeps trying to reach a controller; without it an unreachable host
// would be tried 50 times, each as long as the system waits.
constexpr int ControllerRequestBudgetMs = 15000;

// A file of a download may be large and its controller slow, but one that sends less than this
// for that long only trickles: it would hold the device for ever.
constexpr long DownloadLowSpeedBytesPerSecond = 64;
constexpr long DownloadLowSpeedSeconds = 30;

// The limits of every request to a controller.
struct TControllerLimits {
    int connectTimeoutMs = ControllerConnectTimeoutMs;
    int budgetMs = ControllerRequestBudgetMs;
    // How long an identity or log-list answer may take once the controller took the connection.
    int answerTimeMs = ControllerRequestBudgetMs;
    long lowSpeedBytesPerSecond = DownloadLowSpeedBytesPerSecond;
    long lowSpeedSeconds = DownloadLowSpeedSeconds;

    // A connect limit with a budget and answer time of one and a half times it, as the
    // defaults have.
    static TControllerLimits WithConnectTimeout(int ms) {
        TControllerLimits limits;
        limits.connectTimeoutMs = ms;
        limits.budgetMs = ms + ms / 2;
        limits.answerTimeMs = limits.budgetMs;
        return limits;
    }
};

// The attempts of one request. A retryable failure is tried again while attempts and budget
// last, and no attempt waits to connect longer than the budget has left. A failure after part
// of the answer had come starts the budget anew: the controller was reached, so only the time
// spent failing to reach it counts.
class TRetryBudget {
public:
    TRetryBudget(const THttpRequestOptions& options, int budgetMs, int attempts);

    // The options of the next attempt: the connect limit cut to what is left of the budget.
    THttpRequestOptions NextAttempt() const;
    // After a failed attempt: whether another one may start.
    bool TryAgain(const EHttpError& failure);

private:
    int LeftMs() const;

    THttpRequestOptions FOptions;
    int FBudgetMs;
    int FAttemptsLeft;
    QElapsedTimer FClock;
};

constexpr int AttemptPauseMs = 50;
void SleepBeforeAttempt();

// Runs operation(options of the attempt), sleeping AttemptPauseMs before each attempt after the
// first, as the budget allows; the last failure is thrown. The first attempt goes at once: a
// download asks for twenty files and more, and a pause before each would add a second to it.
template <class F>
auto WithRetries(const THttpRequestOptions& options, int budgetMs, F operation, int attempts = 50)
    -> decltype(operation(options)) {
    TRetryBudget budget(options, budgetMs, attempts);
    for (bool first = true;; first = false) {
        if (!first)
            SleepBeforeAttempt();
        try {
            return operation(budget.NextAttempt());
        } catch (const EHttpError& e) {
            if (!budget.TryAgain(e))
                throw;
        }
    }
}
