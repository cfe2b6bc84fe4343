#pragma once

#include "protocol/http_client.h"

#include <QDeadlineTimer>
#include <atomic>

// What one poll request may take: the controller's answers are a few kilobytes, and the whole
// request (probe, settings and values) ends within its time limit.
struct TPollLimits {
    qint64 maxAnswerBytes = 1024 * 1024;
    int timeLimitMs = 10000;
};

// Cuts a poll request's transfers short, by throwing, once the request is abandoned, its time
// is up or an answer outgrows the cap; the request then ends as a failed reading.
class TPollTransferGuard : public THttpTransferEvents {
public:
    TPollTransferGuard(const std::atomic<bool>& abort, const TPollLimits& limits);

    void TransferProgress(qint64 received) override;
    void Poll() override;

private:
    const std::atomic<bool>& FAbort;
    qint64 FMaxAnswerBytes;
    QDeadlineTimer FDeadline;
};
