/*
 * Ends a poll transfer by throwing from the client's callbacks. The deadline starts at
 * construction, so each transfer needs a guard of its own; an answer of exactly the cap still
 * passes.
 */
#include "live/poll_transfer_guard.h"

#include <stdexcept>

TPollTransferGuard::TPollTransferGuard(const std::atomic<bool>& abort, const TPollLimits& limits)
    : FAbort(abort), FMaxAnswerBytes(limits.maxAnswerBytes), FDeadline(limits.timeLimitMs) {}

void TPollTransferGuard::TransferProgress(qint64 received) {
    if (received > FMaxAnswerBytes)
        throw std::runtime_error("poll answer over its size cap");
}

void TPollTransferGuard::Poll() {
    if (FAbort)
        throw std::runtime_error("poll request abandoned");
    if (FDeadline.hasExpired())
        throw std::runtime_error("poll transfer over its time limit");
}
