#pragma once

#include "common/errors.h"

#include <QByteArray>
#include <QString>

// How a request failed. Closed gracefully and socket errors are worth another attempt; the
// others end the operation.
enum class THttpErrorKind {
    ClosedGracefully,
    Socket,
    ConnectTimeout,
    ReadTimeout,
    TooSlow, // below the low-speed limit for its time
    HttpStatus,
    Other
};

class EHttpError : public EError {
public:
    EHttpError(THttpErrorKind kind, const QString& message, int status = 0, bool answered = false)
        : EError(message), FKind(kind), FStatus(status), FAnswered(answered) {}
    THttpErrorKind Kind() const { return FKind; }
    int Status() const { return FStatus; }
    bool Retryable() const {
        return FKind == THttpErrorKind::ClosedGracefully || FKind == THttpErrorKind::Socket;
    }
    // Part of the answer had come before the failure.
    bool Answered() const { return FAnswered; }

private:
    THttpErrorKind FKind;
    int FStatus;
    bool FAnswered;
};

struct THttpRequestOptions {
    int connectTimeoutMs = 0; // 0: the client's default
    int readTimeoutMs = 0;    // longest time without a byte; 0: none
    long receiveBufferBytes = 0;
    // Slower than lowSpeedBytesPerSecond for lowSpeedSeconds ends the transfer; 0: never.
    long lowSpeedBytesPerSecond = 0;
    long lowSpeedSeconds = 0;
};

// Told about a body while it arrives; a handler may throw to abort the transfer, and the GET
// then ends with that exception.
class THttpTransferEvents {
public:
    virtual ~THttpTransferEvents() = default;
    // Once per attempt, when the peer has taken the connection.
    virtual void Connected() {}
    virtual void TransferStarted(qint64 announcedLength) { (void)announcedLength; }
    virtual void TransferProgress(qint64 received) { (void)received; }
    virtual void TransferEnded() {}
    // Called at least once a second for the whole request, connecting included, so that a
    // handler can abort a request that waits on a silent peer.
    virtual void Poll() {}
};

// One libcurl easy handle per request on the calling thread: no redirects, cookies, proxy or
// authentication; "Connection: close".
class THttpClient {
public:
    explicit THttpClient(const QString& userAgent) : FUserAgent(userAgent) {}

    // "Quorvel/1.2.3.4 (Linux; U; English (United States)-en)".
    static QString UserAgent(const QString& languageCode);

    // The body of a 2xx answer; throws EHttpError (or what an event handler threw).
    QByteArray Get(const QString& url, const THttpRequestOptions& options,
                   THttpTransferEvents* events = nullptr) const;
    // The status of a HEAD request; throws EHttpError for transport failures (or what an event
    // handler threw).
    int Head(const QString& url, const THttpRequestOptions& options,
             THttpTransferEvents* events = nullptr) const;

private:
    QString FUserAgent;
};

// A controller's answer without leading and trailing white space and control characters.
QString TrimmedAnswer(const QString& text);
