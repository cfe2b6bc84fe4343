/*
 * Drives TQueryEvents by hand to check the ways it ends a request: an answer that takes too long,
 * one above the size cap, and cancellation by the caller. The first two arrive as EError with a
 * text for the user, cancellation as the separate type ECancelled. The last test meets the size
 * cap through real reads from a simulated controller.
 */
#include "protocol/device_info.h"
#include "protocol/plain_logs.h"
#include "protocol/query_events.h"
#include "store/device.h"

#include "qt_print.h"
#include "sim_fixture.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// An empty result means that no EError came; exceptions of other types pass through and fail the
// test.
QString Thrown(const std::function<void()>& call) {
    try {
        call();
    } catch (const EError& e) {
        return e.Message();
    }
    return QString();
}

TEST(QueryEvents, TheAnswerTimeCountsOnlyOnceConnected) {
    TQueryEvents events(nullptr, 50);
    // 80 ms is already beyond the limit of 50 ms, so a clock started by the constructor would make
    // the first Poll throw.
    QThread::msleep(80);
    EXPECT_EQ(Thrown([&] { events.Poll(); }), QString());
    events.Connected();
    EXPECT_EQ(Thrown([&] { events.Poll(); }), QString());
    QThread::msleep(80);
    events.Connected(); // a later attempt does not start it anew
    EXPECT_EQ(Thrown([&] { events.Poll(); }),
              QStringLiteral("The controller's answer took too long."));
}

TEST(QueryEvents, AnswersAboveTheCapAreTooLarge) {
    TQueryEvents events(nullptr, 1000, 100);
    // A negative size passes, and so does the cap itself: 100 of 100 is accepted, 101 is the first
    // value refused.
    EXPECT_EQ(Thrown([&] { events.TransferStarted(-1); }), QString());
    EXPECT_EQ(Thrown([&] { events.TransferProgress(100); }), QString());
    const QString tooLarge = QStringLiteral("The controller's answer is too large.");
    EXPECT_EQ(Thrown([&] { events.TransferProgress(101); }), tooLarge);
    EXPECT_EQ(Thrown([&] { events.TransferStarted(101); }), tooLarge);
    EXPECT_EQ(ControllerAnswerCapBytes, 1024 * 1024);
}

TEST(QueryEvents, CancelledEndsTheRequest) {
    bool cancelled = false;
    TQueryEvents events([&] { return cancelled; }, 1000);
    EXPECT_EQ(Thrown([&] { events.Poll(); }), QString());
    cancelled = true;
    EXPECT_THROW(events.Poll(), TQueryEvents::ECancelled);
}

// A controller that floods its answer is cut at the cap, long before the answer time.
TEST_F(SimTest, IdentityAndLogListAreCutAtTheCap) {
    TSimFaults faults;
    faults.trickle << Rule("cmd==4000000");
    Serve(faults);
    const QString tooLarge = QStringLiteral("The controller's answer is too large.");
    QElapsedTimer clock;
    clock.start();
    TWebDeviceInfo info(QStringLiteral("127.0.0.1"), Port, QStringLiteral("test"));
    EXPECT_FALSE(info.Read());
    EXPECT_EQ(info.ErrorText, tooLarge);
    EXPECT_FALSE(info.Valid);

    TDevice device(QString(), nullptr);
    device.SetNetIP(QStringLiteral("127.0.0.1"));
    device.SetNetPort(Port);
    TWebDevicePlainLogs logs(&device, QStringLiteral("test"));
    EXPECT_FALSE(logs.Read());
    EXPECT_EQ(logs.ErrorText, tooLarge);
    EXPECT_EQ(logs.Count(), 0);
    // The bound covers both reads together, as the clock was started before the first.
    EXPECT_LT(clock.elapsed(), 10000);
}

} // namespace
