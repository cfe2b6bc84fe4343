#include "live/poller.h"
#include "protocol/sync_elements.h"
#include "store/device.h"
#include "store/main_db_manager.h"

#include "core_application.h"
#include "qt_print.h"
#include "sim_fixture.h"
#include "wait_for.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

namespace {

class PollerTest : public SimTest {
protected:
    void SetUp() override { EnsureCoreApplication(); }
    void Configure(bool currentMeasurements = true) {
        TDevice* device = Config.FindOrAddBySerial(QStringLiteral("SIM0001"));
        device->SetChecked(true);
        device->SetNetSrvAct(true);
        device->SetNetCMAct(currentMeasurements);
        device->SetNetIP(QStringLiteral("127.0.0.1"));
        device->SetNetPort(Port);
    }
    // A poller asked only when woken, of a stand-in whose current readings pause for pauseMs.
    void PollSlowReadings(int pauseMs, int stopTimeoutMs = 30000) {
        TSimFaults faults;
        faults.pause << Rule(QByteArray("cmd=current=" + QByteArray::number(pauseMs)).constData());
        Serve(faults);
        Configure();
        Poller = std::make_unique<TCMAskDevicesThr>(Devices, 0, QStringLiteral("test"), HostGate,
                                                    stopTimeoutMs);
    }
    TCurrMeasDevice& Polled() { return *Devices.Items.first(); }
    TMeasurement Last(int channel) {
        std::lock_guard<std::mutex> lock(Polled().Channels[channel]->Lock);
        return Polled().Channels[channel]->Buffer.Last();
    }
    int Count(const QString& containing) const {
        int n = 0;
        for (const TSimRequest& r : Server->Requests())
            n += r.target.contains(containing);
        return n;
    }
    void TearDown() override {
        Poller.reset();
        // Let abandoned requests end and be freed.
        WaitFor([] { return false; }, 200);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir Dir;
    TDevices Config{Dir.path()};
    TCurrMeasDevices Devices;
    std::shared_ptr<TSyncElements> HostGate = std::make_shared<TSyncElements>();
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
    Poller->OnDeviceUpdated = [&](TCurrMeasDevice&) { ++updates; };
    Poller->SyncDevices(Config);
    ASSERT_EQ(Devices.Items.size(), 1);
    Devices.CurrentDevice = Devices.Items.first();
    ASSERT_TRUE(WaitFor([&] { return updates == 1; }));

    const QList<TSimRequest> requests = Server->Requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].method, QStringLiteral("HEAD"));
    EXPECT_TRUE(requests[1].target.endsWith(QStringLiteral("cmd=settings")));
    EXPECT_TRUE(requests[2].target.endsWith(QStringLiteral("cmd=current")));
    EXPECT_FALSE(Polled().NeedsProbe);
    EXPECT_EQ(Polled().Channels[0]->Settings.Name(), QStringLiteral("Temperature 1"));
    EXPECT_EQ(Polled().Channels[3]->Settings.LabelON(), QStringLiteral("Open"));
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
    EXPECT_EQ(Count(QStringLiteral("cmd=settings")), 1);
    EXPECT_EQ(Count(QStringLiteral("cmd=current")), 2);
}

TEST_F(PollerTest, IntervalChangesAndAControllerThatStopsAnswering) {
    Serve();
    Configure();
    Poller = std::make_unique<TCMAskDevicesThr>(Devices, 0, QStringLiteral("test"), HostGate);
    Poller->SyncDevices(Config);
    ASSERT_TRUE(WaitFor([&] {
        return Count(QStringLiteral("cmd=current")) == 1 && Poller->RunningRequests() == 0;
    }));
    Poller->SetInterval(0);
    QThread::msleep(300);
    EXPECT_EQ(Count(QStringLiteral("cmd=current")), 1);
    Poller->SetInterval(60000);
    ASSERT_TRUE(WaitFor([&] {
        return Count(QStringLiteral("cmd=current")) == 2 && Poller->RunningRequests() == 0;
    }));

    const TDateTime before = Last(0).time;
    Server->Stop();
    Poller->MeasureNow();
    ASSERT_TRUE(
        WaitFor([&] { return Polled().NeedsProbe.load() && Poller->RunningRequests() == 0; }));
    Poller->MeasureNow();
    QThread::msleep(200);
    ASSERT_TRUE(WaitFor([&] { return Poller->RunningRequests() == 0; }));
    EXPECT_TRUE(Polled().NeedsProbe);
    EXPECT_EQ(Last(0).time, before);
}

// "Measure" while the device's request is still on its way asks once more when it ends,
// without waiting for the next interval.
TEST_F(PollerTest, MeasureDuringARunningRequestAsksAgainAfterIt) {
    PollSlowReadings(800);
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

TEST_F(PollerTest, DeviceSwitchedOffWhileItsRequestRuns) {
    PollSlowReadings(1500);
    QString removed;
    Poller->OnDeviceRemoved = [&](const QString& serial) { removed = serial; };
    Poller->SyncDevices(Config);
    ASSERT_TRUE(WaitFor([&] { return Count(QStringLiteral("cmd=current")) == 1; }));
    Configure(false);
    Poller->SyncDevices(Config);
    EXPECT_EQ(Devices.Items.size(), 1); // still asking
    EXPECT_TRUE(Polled().RemoveMark);
    ASSERT_TRUE(WaitFor([&] { return !removed.isEmpty(); }));
    EXPECT_EQ(removed, QStringLiteral("SIM0001"));
    EXPECT_TRUE(Devices.Items.isEmpty());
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
        std::unique_lock<std::mutex> held(polled.Lock);
        std::thread sync([&] { Poller->SyncDevices(Config); });
        QThread::msleep(200);
        seenWhileLocked = polled.NetIP();
        held.unlock();
        sync.join();
    }
    EXPECT_EQ(seenWhileLocked, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(polled.Address().host, QStringLiteral("localhost"));
}

TEST_F(PollerTest, ShutdownWaitsForAHangingRequestOnlyUpToItsBound) {
    PollSlowReadings(3000, 300);
    Poller->SyncDevices(Config);
    ASSERT_TRUE(WaitFor([&] { return Count(QStringLiteral("cmd=current")) == 1; }));
    QElapsedTimer timer;
    timer.start();
    Poller->Stop();
    EXPECT_LT(timer.elapsed(), 1500);
    EXPECT_GE(timer.elapsed(), 250);
    Server->Stop(); // the hanging request ends now
}

TEST(CurrentAnswers, ValuesAndSettingsThatDoNotRead) {
    TCurrMeasDevice device;
    EXPECT_FALSE(TCMAskDeviceThr::ReadValues(device, QString(), 1));
    EXPECT_FALSE(TCMAskDeviceThr::ReadValues(device, QStringLiteral("0\t1.5\r\n1"), 1));
    EXPECT_EQ(device.Channels[0]->Buffer.Last().value, 1.5);
    QString sixtyOne;
    for (int i = 0; i < 61; ++i)
        sixtyOne += QStringLiteral("%1\t%1\r\n").arg(i);
    EXPECT_FALSE(TCMAskDeviceThr::ReadValues(device, sixtyOne.trimmed(), 2));
    EXPECT_EQ(device.Channels[59]->Buffer.Last().value, 59);
    EXPECT_FALSE(
        TCMAskDeviceThr::ReadSettings(device, QStringLiteral("1\tA\t1\tV\t0\ton\toff\t5\t0")));
    EXPECT_FALSE(
        TCMAskDeviceThr::ReadSettings(device, QStringLiteral("x\tA\t1\tV\t0\ton\toff\t5\t0\t0.0")));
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
