/*
 * Performs blocking HTTP requests with libcurl, using a new handle for each request. Get and Head
 * give Perform a TTransfer, which the header, body and progress callbacks fill while they pass
 * events to the caller's THttpTransferEvents. An exception from an event stops the transfer and is
 * rethrown once curl's resources are released. Failed transfers become EHttpError; an answer
 * outside 2xx is an error for Get but a plain return value for Head.
 */
#include "protocol/http_client.h"

#include "platform/system_info.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSysInfo>
#include <cstring>
#include <curl/curl.h>
#include <exception>
#include <mutex>

namespace {

// curl_global_init has to finish before other curl use; call_once makes threads that arrive
// together wait for the first one.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QString Tr(const char* text) {
    return QCoreApplication::translate("Http", text);
}

// What one transfer needs inside libcurl's callbacks.
struct TTransfer {
    QByteArray body;
    THttpTransferEvents* events = nullptr;
    CURL* curl = nullptr;
    // The first exception an event threw, held until Perform can rethrow it.
    std::exception_ptr failure;
    // Set at the end of the headers of a 2xx answer; progress is reported only after that.
    bool started = false;
    bool connected = false;
    bool readTimedOut = false;
    int readTimeoutMs = 0;
    QElapsedTimer sinceData;
    QByteArray statusLine;
    // Starts at -1 so that a first count of 0 still differs and can be reported.
    curl_off_t lastReceived = -1;

    void Touch() { sinceData.restart(); }
    // Exceptions must not unwind through libcurl's C frames. They are stored here, and false tells
    // the callback to make curl give up.
    template <class F> bool Call(F f) {
        try {
            f();
            return true;
        } catch (...) {
            failure = std::current_exception();
            return false;
        }
    }
};

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<TTransfer*>(user);
    const QByteArray line(data, static_cast<int>(size * count));
    t->Touch();
    // Each new status line replaces the one before, so after an interim 100 answer the final
    // status remains.
    if (line.startsWith("HTTP/"))
        t->statusLine = line.trimmed();
    // The empty line closes a header block. An interim block has status 1xx, and 100 / 100 is 1,
    // so it does not count as the start.
    if (line == "\r\n" && !t->started && t->events) {
        long status = 0;
        curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
        if (status / 100 == 2) {
            // Stays -1 when the answer announces no length, as with chunked encoding.
            curl_off_t length = -1;
            curl_easy_getinfo(t->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            t->started = true;
            // Returning a count other than the one received makes curl abort; this line is 2 bytes
            // long, so 0 is such a count.
            if (!t->Call([&] { t->events->TransferStarted(length); }))
                return 0;
        }
    }
    return size * count;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<TTransfer*>(user);
    t->Touch();
    t->body.append(data, static_cast<int>(size * count));
    return size * count;
}

// Curl calls this about once a second even when no data flows, which lets Poll stop a silent
// transfer and lets the read timeout be noticed. A nonzero return aborts the transfer.
int OnProgress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
    auto* t = static_cast<TTransfer*>(user);
    curl_off_t connectTime = 0;
    curl_easy_getinfo(t->curl, CURLINFO_CONNECT_TIME_T, &connectTime);
    if (connectTime > 0 && !t->connected) {
        t->connected = true;
        if (t->events && !t->Call([&] { t->events->Connected(); }))
            return 1;
    }
    if (t->events && !t->Call([&] { t->events->Poll(); }))
        return 1;
    // Calls without new bytes are not passed on as progress.
    if (received != t->lastReceived) {
        t->lastReceived = received;
        if (t->started && t->events && !t->Call([&] { t->events->TransferProgress(received); }))
            return 1;
    }
    // Every header line and body block restarts sinceData. With a limit of 5000 ms, data arriving
    // after 4900 ms begins a new wait, so a long but steady download is not cut off.
    if (t->readTimeoutMs > 0 && connectTime > 0 && t->sinceData.elapsed() > t->readTimeoutMs) {
        t->readTimedOut = true;
        return 1;
    }
    return 0;
}

// Once connected, only the low-speed limit, when set, times a transfer out: no total time is set.
THttpErrorKind KindOf(CURLcode code, bool connected, bool lowSpeedLimited) {
    switch (code) {
    // The peer closed the connection, either before sending anything or before the announced
    // length was reached.
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return THttpErrorKind::ClosedGracefully;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return THttpErrorKind::Socket;
    case CURLE_OPERATION_TIMEDOUT:
        if (!connected)
            return THttpErrorKind::ConnectTimeout;
        return lowSpeedLimited ? THttpErrorKind::TooSlow : THttpErrorKind::ReadTimeout;
    default:
        return THttpErrorKind::Other;
    }
}

// The system's reason ("Connection refused") says more than curl's summary of a failed connect.
QString MessageOf(THttpErrorKind kind, CURLcode code, const char* detail, long osError) {
    if (code == CURLE_COULDNT_CONNECT && osError != 0)
        return QString::fromLocal8Bit(std::strerror(static_cast<int>(osError)));
    switch (kind) {
    case THttpErrorKind::ConnectTimeout:
        return Tr(QT_TRANSLATE_NOOP("Http", "Connect timed out."));
    case THttpErrorKind::ReadTimeout:
        return Tr(QT_TRANSLATE_NOOP("Http", "Read timed out."));
    case THttpErrorKind::TooSlow:
        return Tr(QT_TRANSLATE_NOOP("Http", "The controller sent its answer too slowly."));
    case THttpErrorKind::ClosedGracefully:
        return Tr(QT_TRANSLATE_NOOP("Http", "Connection closed gracefully."));
    default:
        // The error buffer begins zeroed, so an empty detail means curl wrote none and its general
        // text for the code is used.
        return QString::fromLocal8Bit(*detail ? detail : curl_easy_strerror(code));
    }
}

// Runs one request; the body is kept only for GET.
int Perform(const QString& url, const QString& userAgent, const THttpRequestOptions& options,
            bool head, TTransfer& t) {
    GlobalInit();
    CURL* curl = curl_easy_init();
    t.curl = curl;
    t.readTimeoutMs = options.readTimeoutMs;
    t.Touch();
    char error[CURL_ERROR_SIZE] = {};
    // Curl does not copy this list, so it must exist until the transfer is over.
    curl_slist* headers = curl_slist_append(nullptr, "Connection: close");
    const QByteArray address = url.toUtf8();
    const QByteArray agent = userAgent.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // A redirect is not followed: its 3xx status comes back, and Get then throws it as HttpStatus.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // The star matches every host, so proxies set in the environment are bypassed too.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    // Keeps curl from using signals for timeouts, which would be unsafe with requests running on
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    // Without this, curl never calls OnProgress, and with it Poll and the read timeout would be
    // lost.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    if (head)
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    // When the option is 0 or less, curl's own default connect timeout applies.
    if (options.connectTimeoutMs > 0)
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(options.connectTimeoutMs));
    if (options.receiveBufferBytes > 0)
        curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, options.receiveBufferBytes);
    // Both values are needed. With 100 bytes and 30 seconds, a transfer that stays below 100 bytes
    // per second for 30 seconds ends as TooSlow.
    const bool lowSpeedLimited = options.lowSpeedBytesPerSecond > 0 && options.lowSpeedSeconds > 0;
    if (lowSpeedLimited) {
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytesPerSecond);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, options.lowSpeedSeconds);
    }

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    // The handle's details must be read before curl_easy_cleanup destroys it.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t connectTime = 0;
    curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectTime);
    long osError = 0;
    curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &osError);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);

    // Checked before the curl code, because a callback that stops the transfer also makes curl
    // fail; the stored exception tells the real reason.
    if (t.failure)
        std::rethrow_exception(t.failure);
    if (t.readTimedOut)
        throw EHttpError(THttpErrorKind::ReadTimeout,
                         Tr(QT_TRANSLATE_NOOP("Http", "Read timed out.")));
    if (code != CURLE_OK) {
        const THttpErrorKind kind = KindOf(code, connectTime > 0, lowSpeedLimited);
        // True if a status line or some body arrived before the failure, which sets a broken
        // answer apart from none at all.
        const bool answered = !t.statusLine.isEmpty() || !t.body.isEmpty();
        throw EHttpError(kind, MessageOf(kind, code, error, osError), 0, answered);
    }
    return static_cast<int>(status);
}

} // namespace

// Strips whitespace and the control characters 0 to 31 and 127 to 159 from both ends, leaving the
// inside alone. For a 5-character text of code 2, "OK", CR and LF, start stops at 1 and end at 3,
// giving "OK". A text made up only of such characters gives an empty string.
QString TrimmedAnswer(const QString& text) {
    auto trimmed = [](QChar c) {
        const ushort u = c.unicode();
        return c.isSpace() || u < 32 || (u >= 127 && u <= 159);
    };
    int start = 0, end = text.size();
    while (start < end && trimmed(text[start]))
        ++start;
    while (end > start && trimmed(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

QString THttpClient::UserAgent(const QString& languageCode) {
    QString system = QSysInfo::kernelType();
    // Turns "linux" into "Linux"; the check avoids writing to the first character of an empty
    // string.
    if (!system.isEmpty())
        system[0] = system[0].toUpper();
    return QStringLiteral("Quorvel/%1 (%2; U; %3-%4)")
        .arg(ProgramVersionText(0), system, SystemLanguageName(), languageCode);
}

QByteArray THttpClient::Get(const QString& url, const THttpRequestOptions& options,
                            THttpTransferEvents* events) const {
    TTransfer t;
    t.events = events;
    const int status = Perform(url, FUserAgent, options, false, t);
    // Integer division keeps the hundreds: 204 gives 2 and passes, 404 gives 4 and throws with the
    // status line as its message, or the bare number if there was none.
    if (status / 100 != 2)
        throw EHttpError(
            THttpErrorKind::HttpStatus,
            QString::fromLatin1(t.statusLine.isEmpty() ? QByteArray::number(status) : t.statusLine),
            status);
    // Reached only after a complete 2xx answer, so a failed transfer that was started gets no
    // TransferEnded.
    if (events)
        events->TransferEnded();
    return t.body;
}

int THttpClient::Head(const QString& url, const THttpRequestOptions& options,
                      THttpTransferEvents* events) const {
    TTransfer t;
    t.events = events;
    // The status is returned whatever it is, so callers must check it; TransferEnded is not raised
    // here, though TransferStarted can be.
    return Perform(url, FUserAgent, options, true, t);
}
