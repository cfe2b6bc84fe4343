/*
 * Runs THttpClient against a simulated controller that can throttle, stall, drop or refuse
 * requests. A simulator test first fills TSimFaults, passes it to Serve, then sends requests to
 * addresses made by Url and looks at the body, the transfer events or the EHttpError that comes
 * back. The error checks cover the kind and, in several cases, whether a retry makes sense, which
 * is what WithRetries builds on. Faults are set before Serve, and the order of requests matters
 * where a fault applies only once.
 */
#include "protocol/http_client.h"
#include "protocol/request_budget.h"

#include "qt_print.h"
#include "sim_fixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct RecordingEvents : THttpTransferEvents {
    void TransferStarted(qint64 announced) override { this->announced = announced; }
    void TransferProgress(qint64 received) override { progress << received; }
    void TransferEnded() override { ended = true; }
    // No body size can equal -2, so the size comparison fails if TransferStarted is never called.
    qint64 announced = -2;
    QList<qint64> progress;
    bool ended = false;
};

// Throws out of the callback itself, which shows that Get lets a handler's exception reach the
// caller.
struct AbortingEvents : THttpTransferEvents {
    void TransferStarted(qint64) override { throw std::logic_error("skip"); }
};

const THttpClient Client(QStringLiteral("test"));

TEST(HttpClient, UserAgent) {
    // The pattern fixes the form and not the values: four dotted numbers, some system text, then
    // the language passed in, so a new version number does not break the test.
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^Quorvel/\\d+\\.\\d+\\.\\d+\\.\\d+ \\(Linux; U; .+-pl\\)$"))
                    .match(THttpClient::UserAgent(QStringLiteral("pl")))
                    .hasMatch())
        << THttpClient::UserAgent(QStringLiteral("pl")).toStdString();
}

TEST_F(SimTest, EventsFollowTheBody) {
    TSimFaults faults;
    faults.bytesPerSecond = 40000;
    Serve(faults);
    RecordingEvents events;
    const QByteArray body = Client.Get(Url("?cmd=main_log&file=logs"), {}, &events);
    EXPECT_EQ(events.announced, body.size());
    ASSERT_FALSE(events.progress.isEmpty());
    // Progress reports are running totals and not chunk sizes, so the last one equals the whole
    // body.
    EXPECT_EQ(events.progress.last(), body.size());
    EXPECT_TRUE(events.ended);
    EXPECT_TRUE(body.contains("\tNULL\n"));
}

TEST_F(SimTest, AHandlerCanAbortTheTransfer) {
    Serve();
    AbortingEvents events;
    EXPECT_THROW(Client.Get(Url("?cmd=info"), {}, &events), std::logic_error);
}

TEST_F(SimTest, ErrorKinds) {
    TSimFaults faults;
    faults.status << Rule("file=dev_settings=500");
    // The pause of 4000 has to outlast the 1000 ms read timeout set below, or the request would
    // succeed.
    faults.pause << Rule("file=cons_dev_info=4000");
    Serve(faults);
    try {
        Client.Get(Url("?cmd=main_log&file=dev_settings"), {});
        // FAIL returns from the test function, so a request that wrongly succeeds also skips the
        // checks further down.
        FAIL() << "no error";
    } catch (const EHttpError& e) {
        EXPECT_EQ(e.Kind(), THttpErrorKind::HttpStatus);
        EXPECT_EQ(e.Status(), 500);
        EXPECT_FALSE(e.Retryable());
    }
    THttpRequestOptions quick;
    quick.readTimeoutMs = 1000;
    try {
        Client.Get(Url("?cmd=main_log&file=cons_dev_info"), quick);
        FAIL() << "no error";
    } catch (const EHttpError& e) {
        EXPECT_EQ(e.Kind(), THttpErrorKind::ReadTimeout);
        EXPECT_EQ(e.Message(), QStringLiteral("Read timed out."));
    }
    // Head gives back the status as a plain number, and the request log then proves that the
    // method on the wire was HEAD.
    EXPECT_EQ(Client.Head(QStringLiteral("http://127.0.0.1:%1").arg(Port), {}), 200);
    EXPECT_EQ(Server->Requests().last().method, QStringLiteral("HEAD"));
}

TEST_F(SimTest, ClosedAndResetConnectionsAreRetryable) {
    TSimFaults faults;
    faults.refuse = 1;
    faults.drop = 1;
    Serve(faults);
    // The order follows the faults: the first request is refused and gives Socket, the second is
    // dropped and gives ClosedGracefully.
    for (THttpErrorKind expected : {THttpErrorKind::Socket, THttpErrorKind::ClosedGracefully}) {
        try {
            Client.Get(Url("?cmd=info"), {});
            FAIL() << "no error";
        } catch (const EHttpError& e) {
            EXPECT_EQ(e.Kind(), expected) << e.Message().toStdString();
            EXPECT_TRUE(e.Retryable());
        }
    }
    // With one refusal and one drop used up above, this request gets its answer. The lambda must
    // pass on the options it is handed for each attempt.
    EXPECT_EQ(WithRetries({}, ControllerRequestBudgetMs,
                          [&](const THttpRequestOptions& attempt) {
                              return Client.Get(Url("?cmd=info"), attempt);
                          })
                  .left(11),
              QByteArray("Device name"));
}

struct ConnectionEvents : THttpTransferEvents {
    void Connected() override { ++connected; }
    int connected = 0;
};

TEST_F(SimTest, ATransferBelowTheLowSpeedLimitEnds) {
    TSimFaults faults;
    // The rule's 16 keeps this answer under the limit of 64 bytes per second for 1 second set
    // below.
    faults.trickle << Rule("cmd=info=16");
    Serve(faults);
    THttpRequestOptions options;
    options.lowSpeedBytesPerSecond = 64;
    options.lowSpeedSeconds = 1;
    ConnectionEvents events;
    try {
        Client.Get(Url("?cmd=info"), options, &events);
        FAIL() << "no error";
    } catch (const EHttpError& e) {
        EXPECT_EQ(e.Kind(), THttpErrorKind::TooSlow);
        EXPECT_EQ(e.Message(), QStringLiteral("The controller sent its answer too slowly."));
        EXPECT_FALSE(e.Retryable());
    }
    // The counter runs on across both transfers: 1 after the slow one, 2 after the full one.
    EXPECT_EQ(events.connected, 1);
    // Faster than the limit, an answer comes in full.
    EXPECT_EQ(Client.Get(Url("?cmd=main_log&file=logs"), options, &events).left(2), "1\t");
    EXPECT_EQ(events.connected, 2);
}

TEST(HttpClient, NothingListeningIsASocketError) {
    try {
        // Needs no simulator, as it relies on port 1 having no listener.
        Client.Get(QStringLiteral("http://127.0.0.1:1/cgi-bin/data.cgi?cmd=info"), {});
        FAIL() << "no error";
    } catch (const EHttpError& e) {
        EXPECT_EQ(e.Kind(), THttpErrorKind::Socket);
    }
}

} // namespace
