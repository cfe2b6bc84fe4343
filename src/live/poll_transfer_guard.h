#pragma once

#include "protocol/http_client.h"
#include "protocol/query_events.h"

#include <QDeadlineTimer>
#include <atomic>

// What each transfer of a poll request (probe, settings, values) may take: the controller's
// answers are a few kilobytes, and a transfer ends within its time limit, connecting included,
// counted once it holds its place at the host gate.
struct TPollLimits {
    qint64 maxAnswerBytes = ControllerAnswerCapBytes;
    int timeLimitMs = 10000;
};

// Cuts a poll request's transfer short, by throwing, once the request is abandoned, the
// transfer's time is up or its answer outgrows the cap; the request then ends as a failed
// reading.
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
