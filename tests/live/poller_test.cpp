/*
 * Drives the poller against a simulated controller or an endlessly answering one on the loopback
 * address, and checks which requests go out, how values arrive and how requests are cut short.
 * Configure describes the device in Config, SyncDevices carries it into Devices, and the poller's
 * requests then fill the channel buffers. Work runs on other threads, so the tests wait on request
 * counts and RunningRequests(). The pollers start with interval 0, so further cycles come when a
 * test asks for them. The last test calls the answer parsers directly.
 */
#include "live/poller.h"
#include "protocol/sync_elements.h"
#include "store/device.h"
#include "store/main_db_manager.h"

#include "core_application.h"
#include "endless_answer_server.h"
#include "qt_print.h"
#include "sim_fixture.h"
#include "wait_for.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

namespace {

class PollerTest : public SimTest {
protected:
    void SetUp() override { EnsureCoreApplication(); }
    // A repeated call changes the same configured device, found by its serial, and the poller
    // learns of it only at the next SyncDevices. Port is copied here, so it must be set before.
    void Configure(bool currentMeasurements = true) {
        TDevice* device = Config.FindOrAddBySerial(QStringLiteral("SIM0001"));
        device->SetChecked(true);
        device->SetNetSrvAct(true);
        device->SetNetCMAct(currentMeasurements);
        device->SetNetIP(QStringLiteral("127.0.0.1"));
        device->SetNetPort(Port);
    }
    // A poller asked only when woken, of a stand-in whose answers to the command pause for
    // pauseMs.
    void PollSlowAnswers(int pauseMs, const char* command = "current") {
        TSimFaults faults;
        // The rule joins command and pause into one text, for example "cmd=current=800".
        faults.pause << Rule(
            QByteArray(QByteArray("cmd=") + command + '=' + QByteArray::number(pauseMs))
                .constData());
        Serve(faults);
        Configure();
        Poller = std::make_unique<TCMAskDevicesThr>(Devices, 0, QStringLiteral("test"), HostGate);
    }
    // A poller asked only when woken, of a controller whose answers never end.
    void PollEndlessAnswers(const TEndlessAnswerServer& server, TPollLimits limits) {
        Port = server.Port();
        Configure();
        // The 30000 is the bound in milliseconds on the wait at shutdown; it is given here only to
        // reach the limits parameter behind it.
        Poller = std::make_unique<TCMAskDevicesThr>(Devices, 0, QStringLiteral("test"), HostGate,
                                                    30000, limits);
    }
    // Stop while the only request hangs; it is cut short well before any time-out.
    void ExpectStopCutsTheRequestShort() {
        ASSERT_TRUE(WaitFor([&] { return Poller->RunningRequests() == 1; }));
        // A request counts as running from its start; the pause gives it time to get as far as the
        // point where it hangs.
        QThread::msleep(300);
        QElapsedTimer timer;
        timer.start();
        Poller->Stop();
        EXPECT_LT(timer.elapsed(), 3000);
    }
    // This needs a device in the list, so it can be used only after a SyncDevices that added one
    // and before its removal.
    TCurrMeasDevice& Polled() { return *Devices.Items.first(); }
    // A request may be adding to the buffer meanwhile, so the reading is copied out under the
    // channel's lock.
    TMeasurement Last(int channel) {
        std::lock_guard<std::mutex> lock(Polled().Channels[channel]->Lock);
        return Polled().Channels[channel]->Buffer.Last();
    }
    // Only the target is searched, not the method, so a HEAD probe cannot be counted by its name
    // here.
    int Count(const QString& containing) const {
        int n = 0;
        for (const TSimRequest& r : Server->Requests())
            n += r.target.contains(containing);
        return n;
    }
    void TearDown() override {
        // The poller is destroyed here and not with the fixture, so that requests it gave up can
        // end while the members still exist.
        Poller.reset();
        // Let abandoned requests end and be freed.
        WaitFor([] { return false; }, 200);
        // Objects passed to deleteLater are deleted only when this event is delivered, and no
        // event loop need be running here to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir Dir;
    TDevices Config{Dir.path()};
    TCurrMeasDevices Devices;
    // The poller gets this same gate, so places a test acquires here hold the poller's requests
    // back.
    std::shared_ptr<TSyncElements> HostGate = std::make_shared<TSyncElements>();
    // Declared last, so it is destroyed before the devices and the gate that it works with.
    std::unique_ptr<TCMAskDevicesThr> Poller;
};

TEST_F(PollerTest, FirstCycleProbesReadsSettingsAndValues) {
    TSimConfig config;
    config.currentTexts = {
        {0, QStringLiteral("n/a")}, {1, QStringLiteral("+inf")}, {2, QStringLiteral("-inf")}};
    Serve({}, config);
    Configure();
    Poller = std::make_unique<TCMAskDevicesThr>(Devices, 0, QStringLiteral("test"), HostGate);
    int updates = 0;
    // The callback is set before SyncDevices, because the sync already sets off the first cycle
    // and its update would otherwise be missed.
    Poller->OnDeviceUpdated = [&](TCurrMeasDevice&) { ++updates; };
    Poller->SyncDevices(Config);
    ASSERT_EQ(Devices.Items.size(), 1);
    Devices.CurrentDevice = Devices.Items.first();
    ASSERT_TRUE(WaitFor([&] { return updates == 1; }));

    const QList<TSimRequest> requests = Server->Requests();
    // A first cycle is exactly three requests in this order: the probe, the settings, the values.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].method, QStringLiteral("HEAD"));
    EXPECT_TRUE(requests[1].target.endsWith(QStringLiteral("cmd=settings")));
    EXPECT_TRUE(requests[2].target.endsWith(QStringLiteral("cmd=current")));
    EXPECT_FALSE(Polled().NeedsProbe);
    EXPECT_EQ(Polled().Channels[0]->Settings.Name(), QStringLiteral("Temperature 1"));
    EXPECT_EQ(Polled().Channels[3]->Settings.LabelON(), QStringLiteral("Open"));
    // The texts set above do not end up as infinities: "n/a" becomes NaN, "+inf" 100 and "-inf"
    // -100.
    EXPECT_TRUE(std::isnan(Last(0).value));
    EXPECT_EQ(Last(1).value, 100);
    EXPECT_EQ(Last(2).value, -100);
    EXPECT_EQ(Last(3).value,
              Device->Value(Device->Logs().last(), 3, Device->SampleCount(Device->Logs().last())));
    // Fewer than 60 lines: the other channels keep what they had.
    EXPECT_EQ(Last(4).time, 0);
    EXPECT_GT(Last(3).time, 0);

    // Interval 0: nothing more until woken; settings only every 5 s.
    QThread::msleep(300);
    EXPECT_EQ(Server->Requests().size(), 3);
    Poller->MeasureNow();
    ASSERT_TRUE(WaitFor([&] { return updates == 2; }));
    // The second cycle comes within 5 s of the first, so it asks for values alone: settings stay
    // at 1 while values reach 2.
    EXPECT_EQ(Count(QStringLiteral("cmd=settings")), 1);
    EXPECT_EQ(Count(QStringLiteral("cmd=current")), 2);
}

TEST_F(PollerTest, IntervalChangesAndAControllerThatStopsAnswering) {
    Serve();
    Configure();
    Poller = std::make_unique<TCMAskDevicesThr>(Devices, 0, QStringLiteral("test"), HostGate);
    Poller->SyncDevices(Config);
    // The server counts a request before its answer has been read, so the wait is also for the
    // poller to have no request running.
    ASSERT_TRUE(WaitFor([&] {
        return Count(QStringLiteral("cmd=current")) == 1 && Poller->RunningRequests() == 0;
    }));
    Poller->SetInterval(0);
    QThread::msleep(300);
    EXPECT_EQ(Count(QStringLiteral("cmd=current")), 1);
    // A changed interval above zero brings a request of its own, from 1 to 2, whereas the change
    // to 0 brought none.
    Poller->SetInterval(60000);
    ASSERT_TRUE(WaitFor([&] {
        return Count(QStringLiteral("cmd=current")) == 2 && Poller->RunningRequests() == 0;
    }));

    // Kept to show later that failed requests add no reading at all, not even a NaN with a newer
    // time.
    const TDateTime before = Last(0).time;
    Server->Stop();
    Poller->MeasureNow();
    ASSERT_TRUE(
        WaitFor([&] { return Polled().NeedsProbe.load() && Poller->RunningRequests() == 0; }));
    Poller->MeasureNow();
    // No request is running at this moment either, so without the pause the next wait could
    // succeed before the new one has started.
    QThread::msleep(200);
    ASSERT_TRUE(WaitFor([&] { return Poller->RunningRequests() == 0; }));
    EXPECT_TRUE(Polled().NeedsProbe);
    EXPECT_EQ(Last(0).time, before);
}

// "Measure" while the device's request is still on its way asks once more when it ends,
// without waiting for the next interval.
TEST_F(PollerTest, MeasureDuringARunningRequestAsksAgainAfterIt) {
    // The 800 ms leave room to call MeasureNow while the answer is still pending; the check of
    // RunningRequests() below confirms that it is.
    PollSlowAnswers(800);
    Poller->SyncDevices(Config);
    ASSERT_TRUE(WaitFor([&] { return Count(QStringLiteral("cmd=current")) == 1; }));
    ASSERT_EQ(Poller->RunningRequests(), 1);
    Poller->MeasureNow();
    ASSERT_TRUE(WaitFor([&] {
        return Count(QStringLiteral("cmd=current")) == 2 && Poller->RunningRequests() == 0;
    }));
    QThread::msleep(300);
    QCoreApplication::processEvents();
    EXPECT_EQ(Count(QStringLiteral("cmd=current")), 2); // once, not on and on
}

// The request of a device taken off is cut short: the device goes within about a second, not
// when the controller has finished its answer.
TEST_F(PollerTest, DeviceSwitchedOffWhileItsRequestRuns) {
    PollSlowAnswers(20000);
    QString removed;
    Poller->OnDeviceRemoved = [&](const QString& serial) { removed = serial; };
    Poller->SyncDevices(Config);
    ASSERT_TRUE(WaitFor([&] { return Count(QStringLiteral("cmd=current")) == 1; }));
    // This switches off only the device's current measurements in Config; the polled device is
    // marked by the sync that follows.
    Configure(false);
    Poller->SyncDevices(Config);
    EXPECT_EQ(Devices.Items.size(), 1); // still asking
    EXPECT_TRUE(Polled().RemoveMark);
    // Three seconds against a pause of 20 s show that the request was cut and not waited for.
    ASSERT_TRUE(WaitFor([&] { return !removed.isEmpty(); }, 3000));
    EXPECT_EQ(removed, QStringLiteral("SIM0001"));
    EXPECT_TRUE(Devices.Items.isEmpty());
}

TEST_F(PollerTest, DeviceSwitchedOffAndOnWhileItsRequestRunsIsPolledAgain) {
    PollSlowAnswers(20000);
    QString removed;
    Poller->OnDeviceRemoved = [&](const QString& serial) { removed = serial; };
    Poller->SyncDevices(Config);
    ASSERT_TRUE(WaitFor([&] { return Count(QStringLiteral("cmd=current")) == 1; }));
    // Holding the pointer keeps the object alive, so a newly made device could not get the same
    // address and pass the comparison below.
    const std::shared_ptr<TCurrMeasDevice> polled = Devices.Items.first();
    Configure(false);
    Poller->SyncDevices(Config);
    Configure(true);
    // The second sync has to take back the removal mark while the device is still in the list, so
    // that it is asked again instead of removed.
    Poller->SyncDevices(Config);
    ASSERT_TRUE(WaitFor([&] { return Count(QStringLiteral("cmd=current")) == 2; }));
    EXPECT_TRUE(removed.isEmpty());
    ASSERT_EQ(Devices.Items.size(), 1);
    // It is the same object, so the readings in its channels are not lost by switching off and on.
    EXPECT_EQ(Devices.Items.first(), polled);
    EXPECT_FALSE(polled->RemoveMark);
}

// Requests read the address under the polled device's lock, so a change of the configured
// device reaches the polled one only under that lock too.
TEST_F(PollerTest, AddressChangesOnlyUnderTheDevicesLock) {
    Serve();
    Configure();
    Poller = std::make_unique<TCMAskDevicesThr>(Devices, 0, QStringLiteral("test"), HostGate);
    Poller->SyncDevices(Config);
    ASSERT_TRUE(WaitFor([&] { return Poller->RunningRequests() == 0; }));
    Config.FindBySerial(QStringLiteral("SIM0001"))->SetNetIP(QStringLiteral("localhost"));
    TCurrMeasDevice& polled = Polled();
    QString seenWhileLocked;
    {
        // With the lock held here, a sync that respects it has to wait; the 200 ms give one that
        // ignores it time to show the new address.
        std::unique_lock<std::mutex> held(polled.Lock);
        std::thread sync([&] { Poller->SyncDevices(Config); });
        QThread::msleep(200);
        seenWhileLocked = polled.NetIP();
        // The lock is released before the join, since the other thread is waiting for it and would
        // never end.
        held.unlock();
        sync.join();
    }
    EXPECT_EQ(seenWhileLocked, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(polled.Address().host, QStringLiteral("localhost"));
}

// A request still waiting for its place at the host gate cannot be cut short.
TEST_F(PollerTest, ShutdownWaitsForAHangingRequestOnlyUpToItsBound) {
    Serve();
    Configure();
    const QString host = QStringLiteral("127.0.0.1");
    // Taking every place for this host leaves the poller's request waiting at the gate, before it
    // has a connection that could be cut.
    for (int i = 0; i < TSyncElements::Capacity; ++i)
        HostGate->Acquire(host);
    Poller = std::make_unique<TCMAskDevicesThr>(Devices, 0, QStringLiteral("test"), HostGate, 300);
    Poller->SyncDevices(Config);
    ASSERT_TRUE(WaitFor([&] { return Poller->RunningRequests() == 1; }));
    QThread::msleep(100);
    QElapsedTimer timer;
    timer.start();
    Poller->Stop();
    // Stop must use up its bound of 300 ms, with a little slack for the timers, and then give up
    // on the request.
    EXPECT_LT(timer.elapsed(), 1500);
    EXPECT_GE(timer.elapsed(), 250);
    // Without these releases the abandoned request would still be waiting at the gate during
    // TearDown.
    for (int i = 0; i < TSyncElements::Capacity; ++i)
        HostGate->Release(host); // the hanging request ends now
}

// The time limit counts from the place at the host gate: a wait behind other requests to the
// same controller does not fail the reading.
TEST_F(PollerTest, TheTimeLimitLeavesOutTheWaitAtTheHostGate) {
    Serve();
    Configure();
    const QString host = QStringLiteral("127.0.0.1");
    for (int i = 0; i < TSyncElements::Capacity; ++i)
        HostGate->Acquire(host);
    TPollLimits limits;
    // The limit is shorter than the 1000 ms spent waiting below, so a limit that counted the wait
    // would fail the reading and leave NeedsProbe set.
    limits.timeLimitMs = 300;
    Poller = std::make_unique<TCMAskDevicesThr>(Devices, 0, QStringLiteral("test"), HostGate, 30000,
                                                limits);
    Poller->SyncDevices(Config);
    ASSERT_TRUE(WaitFor([&] { return Poller->RunningRequests() == 1; }));
    QThread::msleep(1000);
    for (int i = 0; i < TSyncElements::Capacity; ++i)
        HostGate->Release(host);
    ASSERT_TRUE(WaitFor([&] { return Poller->RunningRequests() == 0; }));
    EXPECT_FALSE(Polled().NeedsProbe);
    EXPECT_EQ(Count(QStringLiteral("cmd=current")), 1);
    EXPECT_GT(Last(0).time, 0);
}

TEST_F(PollerTest, ShutdownCutsShortARequestToASilentAddress) {
    TSimFaults faults;
    faults.blackhole = true;
    Serve(faults);
    Configure();
    Poller = std::make_unique<TCMAskDevicesThr>(Devices, 0, QStringLiteral("test"), HostGate);
    Poller->SyncDevices(Config);
    ExpectStopCutsTheRequestShort();
}

TEST_F(PollerTest, ShutdownCutsShortARequestWhoseAnswerPauses) {
    // Settings are asked for before values, so pausing them leaves one hanging request and no
    // values request behind it.
    PollSlowAnswers(20000, "settings");
    Poller->SyncDevices(Config);
    ASSERT_TRUE(WaitFor([&] { return Count(QStringLiteral("cmd=settings")) == 1; }));
    ExpectStopCutsTheRequestShort();
}

TEST_F(PollerTest, ShutdownCutsShortARequestWhoseAnswerTricklesOn) {
    // About 160 bytes a second would take days to reach the default limit of 64 MiB, so the answer
    // does not end by itself during the test.
    const TEndlessAnswerServer server(16, 100);
    PollEndlessAnswers(server, {});
    Poller->SyncDevices(Config);
    ASSERT_TRUE(WaitFor([&] { return server.Count(QStringLiteral("cmd=settings")) == 1; }));
    ExpectStopCutsTheRequestShort();
}

// A fast answer without end is cut at the cap, long before the time limit; the failed reading
// sends the device back to its probe at the next cycle.
TEST_F(PollerTest, AnEndlessAnswerIsCutAtItsSizeCap) {
    const TEndlessAnswerServer server(64 * 1024, 0);
    TPollLimits limits;
    // A minute is far more than the test needs, so the cut can be put down to the size and not to
    // the time.
    limits.timeLimitMs = 60000;
    PollEndlessAnswers(server, limits);
    Poller->SyncDevices(Config);
    ASSERT_TRUE(WaitFor([&] {
        return server.Count(QStringLiteral("cmd=settings")) == 1 && Poller->RunningRequests() == 0;
    }));
    // The client hung up before the server had sent its own 64 MiB.
    EXPECT_FALSE(server.AnswerCompleted());
    EXPECT_TRUE(Polled().NeedsProbe);
    Poller->MeasureNow();
    // Both counts reach 2: the device is probed again, and the settings are asked for again
    // because the first attempt failed.
    ASSERT_TRUE(WaitFor([&] {
        return server.Count(QStringLiteral("HEAD /")) == 2 &&
               server.Count(QStringLiteral("cmd=settings")) == 2;
    }));
}

// An answer that trickles on below the cap, never silent long enough for the read time-out,
// ends at the time limit.
TEST_F(PollerTest, AnAnswerThatTricklesOnIsCutAtTheTimeLimit) {
    const TEndlessAnswerServer server(16, 100);
    TPollLimits limits;
    limits.timeLimitMs = 1000;
    PollEndlessAnswers(server, limits);
    QElapsedTimer timer;
    timer.start();
    Poller->SyncDevices(Config);
    ASSERT_TRUE(WaitFor([&] {
        return server.Count(QStringLiteral("cmd=settings")) == 1 && Poller->RunningRequests() == 0;
    }));
    // The lower bound shows that the answer was not cut early; its 100 ms below the limit are
    // slack for timers.
    EXPECT_GE(timer.elapsed(), 900);
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_TRUE(Polled().NeedsProbe);
    Poller->MeasureNow();
    ASSERT_TRUE(WaitFor([&] {
        return server.Count(QStringLiteral("HEAD /")) == 2 &&
               server.Count(QStringLiteral("cmd=settings")) == 2;
    }));
}

TEST(CurrentAnswers, ValuesAndSettingsThatDoNotRead) {
    TCurrMeasDevice device;
    EXPECT_FALSE(TCMAskDeviceThr::ReadValues(device, QString(), 1));
    // The second line has no value and fails the whole answer, yet the first has already been
    // stored. A false result does not mean that the device is unchanged.
    EXPECT_FALSE(TCMAskDeviceThr::ReadValues(device, QStringLiteral("0\t1.5\r\n1"), 1));
    EXPECT_EQ(device.Channels[0]->Buffer.Last().value, 1.5);
    QString sixtyOne;
    for (int i = 0; i < 61; ++i)
        sixtyOne += QStringLiteral("%1\t%1\r\n").arg(i);
    // The lines run from 0 to 60 and the device has 60 channels, so the last one fails while
    // channel 59 still gets its value.
    EXPECT_FALSE(TCMAskDeviceThr::ReadValues(device, sixtyOne.trimmed(), 2));
    EXPECT_EQ(device.Channels[59]->Buffer.Last().value, 59);
    // Nine fields are one short: the line that reads below has ten. The next line has ten, but its
    // first field is no number.
    EXPECT_FALSE(
        TCMAskDeviceThr::ReadSettings(device, QStringLiteral("1\tA\t1\tV\t0\ton\toff\t5\t0")));
    EXPECT_FALSE(
        TCMAskDeviceThr::ReadSettings(device, QStringLiteral("x\tA\t1\tV\t0\ton\toff\t5\t0\t0.0")));
    // An unreadable upper limit does not fail the line: "big" leaves 0, while "-2" is taken as the
    // lower limit. The "@1;" in front of the ON label is dropped.
    EXPECT_TRUE(TCMAskDeviceThr::ReadSettings(
        device, QStringLiteral("1\tA\t0\tV\t0\t@1;on\toff\tbig\t-2\t0.0")));
    const TCurrMeasChSettings& s = device.Channels[0]->Settings;
    EXPECT_EQ(s.Name(), QStringLiteral("(Channel 1)")); // the name counts only for an active mode
    EXPECT_EQ(s.LabelON(), QStringLiteral("on"));
    EXPECT_EQ(s.HiValue(), 0);
    EXPECT_EQ(s.LoValue(), -2);
    EXPECT_NE(device.LastSettingsTick.load(), 0u);
}

} // namespace
