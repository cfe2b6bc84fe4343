#pragma once

#include "protocol/http_client.h"

#include <QDeadlineTimer>
#include <functional>

// An identity or log list is a few kilobytes; a longer answer is no answer of a controller.
constexpr qint64 ControllerAnswerCapBytes = 1024 * 1024;

// Ends an identity or log-list request by throwing: within a second of being cancelled (the HTTP
// client polls it while it waits), when the answer outgrows the cap, or when the answer time has
// passed since the controller first took the connection. Connecting has its own budget, and a
// silent or refusing controller keeps its own message.
class TQueryEvents : public THttpTransferEvents {
public:
    TQueryEvents(std::function<bool()> cancelled, int answerTimeMs,
                 qint64 maxAnswerBytes = ControllerAnswerCapBytes);

    void Connected() override;
    void TransferStarted(qint64 announcedLength) override;
    void TransferProgress(qint64 received) override;
    void Poll() override;

    class ECancelled : public EError {
    public:
        ECancelled() : EError(QStringLiteral("Cancelled.")) {}
    };

private:
    void CheckSize(qint64 bytes) const;

    std::function<bool()> FCancelled;
    int FAnswerTimeMs;
    qint64 FMaxAnswerBytes;
    QDeadlineTimer FDeadline{QDeadlineTimer::Forever}; // until connected
};
