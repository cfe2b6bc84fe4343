/*
 * Polls devices for their readings, with one thread that sets the pace and a short-lived thread
 * for each request. StartCycle gives idle devices a request, which runs probe, settings and values
 * in Ask and writes straight into the device. Its end is queued to OnRequestEnded on the poller's
 * owner thread, which reports the result. SyncDevices matches the polled list to the configured
 * one and leaves the removal of a busy device to OnRequestEnded. Locks nest in the order
 * FDevices.Lock, FLock, device lock, channel lock, and Wake must not be called with FLock held.
 */
#include "live/poller.h"

#include "platform/escape_guard.h"
#include "protocol/http_client.h"
#include "protocol/request_budget.h"
#include "protocol/sync_elements.h"
#include "protocol/url_builder.h"
#include "store/device.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <chrono>
#include <cmath>
#include <limits>

namespace {

QStringList Lines(const QString& text) {
    // The two-character break is listed first so that it counts as one; otherwise empty lines
    // would appear between the real ones and fail the column checks.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

double Number(const QString& text, bool& ok) {
    return text.trimmed().toDouble(&ok);
}

} // namespace

std::shared_ptr<TCurrMeasDevice> TCurrMeasDevices::FindBySerial(const QString& serialNo) const {
    for (const auto& device : Items)
        if (device->SerialNo() == serialNo)
            return device;
    return nullptr;
}

TCMAskDeviceThr::TCMAskDeviceThr(std::shared_ptr<TCurrMeasDevice> device, QString userAgent,
                                 std::shared_ptr<TSyncElements> hostGate, TPollLimits limits)
    : Device(std::move(device)), FUserAgent(std::move(userAgent)), FHostGate(std::move(hostGate)),
      FLimits(limits) {}

// Milliseconds since the first call, plus one, so that the clock starts at 1 and not at 0, the
// value LastSettingsTick has before any settings are read.
std::uint32_t TCMAskDeviceThr::Tick() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<std::uint32_t>(clock.elapsed() + 1);
}

namespace {

QString Base(const TCurrMeasDevice::TAddress& address) {
    return QStringLiteral("http://%1:%2").arg(address.host).arg(address.port);
}

} // namespace

// A 2xx status counts as reached: 204 / 100 is 2, while 302 / 100 is 3. The guard is made after
// the place at the gate is taken, so waiting there does not use up the transfer's time limit.
bool TCMAskDeviceThr::Probe() {
    try {
        const TCurrMeasDevice::TAddress address = Device->Address();
        TSyncPlace place(*FHostGate, address.host);
        TPollTransferGuard guard(Abort, FLimits);
        const THttpClient client(FUserAgent);
        return client.Head(Base(address), {ControllerConnectTimeoutMs, 10000, 0}, &guard) / 100 ==
               2;
    } catch (const std::exception&) {
        return false;
    }
}

QString TCMAskDeviceThr::RequestText(const QString& path) {
    try {
        const TCurrMeasDevice::TAddress address = Device->Address();
        TSyncPlace place(*FHostGate, address.host);
        TPollTransferGuard guard(Abort, FLimits);
        const THttpClient client(FUserAgent);
        const QByteArray body = client.Get(Base(address) + QLatin1Char('/') + path,
                                           {ControllerConnectTimeoutMs, 10000, 0}, &guard);
        QString text = TrimmedAnswer(QString::fromUtf8(body));
        return Lines(text).join(QStringLiteral("\r\n"));
    } catch (const std::exception&) {
        return {};
    }
}

// Line i belongs to channel i. A short answer leaves the remaining channels as they were and still
// succeeds, while a surplus line or one without a second column stops the reading; the channels
// before it keep their new values.
bool TCMAskDeviceThr::ReadValues(TCurrMeasDevice& device, const QString& text, TDateTime time) {
    if (text.isEmpty())
        return false;
    const QStringList lines = Lines(text);
    std::lock_guard<std::mutex> lock(device.Lock);
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList columns = lines[i].split(QLatin1Char('\t'));
        if (i >= device.Channels.size() || columns.size() < 2)
            return false;
        TCurrMeasChannel& channel = *device.Channels[i];
        std::lock_guard<std::mutex> channelLock(channel.Lock);
        const QString& field = columns[1];
        double value;
        // An infinite reading is stored as the channel's limit, since the buffer takes an infinite
        // extreme to mean that there is none yet. The limits come from ReadSettings, which Ask
        // therefore runs first.
        if (field == QLatin1String("+inf")) {
            value = channel.Settings.HiValue();
        } else if (field == QLatin1String("-inf")) {
            value = channel.Settings.LoValue();
        } else {
            bool ok = false;
            value = Number(field, ok);
            if (!ok)
                value = std::numeric_limits<double>::quiet_NaN();
        }
        channel.Buffer.Add(value, time);
    }
    return true;
}

bool TCMAskDeviceThr::ReadSettings(TCurrMeasDevice& device, const QString& text) {
    if (text.isEmpty())
        return false;
    const QStringList lines = Lines(text);
    std::lock_guard<std::mutex> lock(device.Lock);
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList c = lines[i].split(QLatin1Char('\t'));
        bool numOk = false, modeOk = false, formatOk = false;
        // A missing column yields an empty string whose conversion fails, so these reads may come
        // before the column count is tested.
        const int num = c.value(0).toInt(&numOk);
        const int mode = c.value(2).toInt(&modeOk);
        const int format = c.value(4).toInt(&formatOk);
        if (i >= device.Channels.size() || c.size() < 10 || !numOk || !modeOk || !formatOk)
            return false;
        TCurrMeasChannel& channel = *device.Channels[i];
        std::lock_guard<std::mutex> channelLock(channel.Lock);
        TCurrMeasChSettings& s = channel.Settings;
        s.SetNum(num);
        if (mode > 0)
            s.SetName(c[1]);
        s.SetMode(mode);
        s.SetValueUnit(c[3]);
        s.SetFormat(format);
        s.SetLabelON(c[5]);
        s.SetLabelOFF(c[6]);
        bool ok = false;
        const double hi = Number(c[7], ok);
        s.SetHiValue(ok ? hi : 0);
        const double lo = Number(c[8], ok);
        s.SetLoValue(ok ? lo : 0);
        s.SetPrecision(c[9]);
    }
    // Set only after the whole answer was taken in, so a broken one is asked for again at the next
    // request.
    device.LastSettingsTick = Tick();
    return true;
}

void TCMAskDeviceThr::run() {
    // OnFinished stands outside the guarded work so that it is also reached when Ask gives up
    // early; without it Stop would wait out its full time limit.
    RunGuarded([this] { Ask(); });
    if (OnFinished)
        OnFinished();
}

void TCMAskDeviceThr::Ask() {
    // Failure is assumed first, so each early return below counts as a failed reading.
    Result = -1;
    if (Abort)
        return;
    if (Device->NeedsProbe) {
        const bool reached = Probe();
        if (Abort)
            return;
        Device->NeedsProbe = !reached;
        if (!reached)
            return;
    }
    // Settings are read again once they are more than 5000 ms old. The unsigned difference holds
    // across a wrap of the counter: a last tick of 4294966296 and a present one of 1000 give 2000.
    // The test for 0 is needed while the clock itself has not passed 5000.
    if (static_cast<std::uint32_t>(Tick() - Device->LastSettingsTick) > 5000 ||
        Device->LastSettingsTick == 0) {
        if (Abort)
            return;
        if (!ReadSettings(*Device, RequestText(QStringLiteral("cgi-bin/data.cgi?cmd=settings"))))
            return;
    }
    if (Abort)
        return;
    // Taken before the request goes out, so the stamp tells when the values were asked for, and
    // the channels of one answer share it.
    const TDateTime now = NowDateTime();
    if (ReadValues(*Device, RequestText(QStringLiteral("cgi-bin/data.cgi?cmd=current")), now))
        Result = 0;
}

TCMAskDevicesThr::TCMAskDevicesThr(TCurrMeasDevices& devices, int intervalMs, QString userAgent,
                                   std::shared_ptr<TSyncElements> hostGate, int stopTimeoutMs,
                                   TPollLimits limits)
    : FDevices(devices), FUserAgent(std::move(userAgent)), FHostGate(std::move(hostGate)),
      FStopTimeoutMs(stopTimeoutMs), FLimits(limits), FInterval(intervalMs) {
    start();
}

TCMAskDevicesThr::~TCMAskDevicesThr() {
    Stop();
    // Requests abandoned by the bounded wait free themselves when they end.
    std::lock_guard<std::mutex> lock(FLock);
    for (TCMAskDeviceThr* request : FRequests) {
        // The queued end of a request must not reach a poller that is being destroyed.
        QObject::disconnect(request, nullptr, this, nullptr);
        QObject::connect(request, &QThread::finished, request, &QObject::deleteLater);
        // A request that ended before the connection was made will not signal again, so its
        // deletion is scheduled here.
        if (request->isFinished())
            request->deleteLater();
    }
}

void TCMAskDevicesThr::Wake() {
    std::lock_guard<std::mutex> lock(FLock);
    // Set under the lock, so that a wake between the test of woken and the start of the wait is
    // not lost.
    FWoken = true;
    FChanged.notify_all();
}

void TCMAskDevicesThr::SetInterval(int intervalMs) {
    if (FInterval.exchange(intervalMs) != intervalMs)
        Wake();
}

void TCMAskDevicesThr::MeasureNow() {
    FMeasureAsked = true;
    Wake();
}

void TCMAskDevicesThr::Stop() {
    FTerminated = true;
    Wake();
    wait();
}

int TCMAskDevicesThr::RunningRequests() const {
    std::lock_guard<std::mutex> lock(FLock);
    return FRequests.size();
}

void TCMAskDevicesThr::run() {
    while (!FTerminated) {
        RunGuarded([this] { StartCycle(); });
        std::unique_lock<std::mutex> lock(FLock);
        const int interval = FInterval;
        auto woken = [this] { return FWoken || FTerminated.load(); };
        if (interval <= 0)
            FChanged.wait(lock, woken);
        else
            FChanged.wait_for(lock, std::chrono::milliseconds(interval), woken);
        // A wake during the cycle leaves FWoken set, so the wait above passes at once and one more
        // cycle follows, however many wakes came.
        FWoken = false;
    }
    {
        std::lock_guard<std::mutex> lock(FLock);
        for (TCMAskDeviceThr* request : FRequests)
            request->Abort = true;
    }
    // Requests that hang past the bound are abandoned; the program goes on ending.
    std::unique_lock<std::mutex> running(FRunning->lock);
    // The count is lowered on the requests' own threads, because the owner thread may be blocked
    // in Stop and cannot handle their finished signals.
    FRunning->changed.wait_for(running, std::chrono::milliseconds(FStopTimeoutMs),
                               [this] { return FRunning->count == 0; });
}

void TCMAskDevicesThr::StartCycle() {
    const bool measureAsked = FMeasureAsked.exchange(false);
    QList<std::shared_ptr<TCurrMeasDevice>> devices;
    {
        // The list is copied so that its lock is free while threads are started; the shared
        // pointers keep the devices alive.
        std::lock_guard<std::mutex> lock(FDevices.Lock);
        devices = FDevices.Items;
    }
    for (const auto& device : devices) {
        std::lock_guard<std::mutex> lock(FLock);
        const bool busy = std::any_of(FRequests.begin(), FRequests.end(),
                                      [&](TCMAskDeviceThr* r) { return r->Device == device; });
        // A device still waiting for its answer is asked again as soon as it has it.
        if (busy && measureAsked)
            device->AskAgain = true;
        if (busy || device->RemoveMark || FTerminated)
            continue;
        auto* request = new TCMAskDeviceThr(device, FUserAgent, FHostGate, FLimits);
        // The request's end comes back on the thread that owns the poller (the main thread).
        request->moveToThread(QObject::thread());
        QObject::connect(
            request, &QThread::finished, this, [this, request] { OnRequestEnded(request); },
            Qt::QueuedConnection);
        // Holds the counter by shared pointer, so a request that outlives the poller can still
        // count down.
        request->OnFinished = [running = FRunning] {
            std::lock_guard<std::mutex> finished(running->lock);
            --running->count;
            running->changed.notify_all();
        };
        FRequests << request;
        {
            std::lock_guard<std::mutex> counting(FRunning->lock);
            ++FRunning->count;
        }
        request->start(device->NeedsProbe || device->IsDownloading() ? QThread::LowPriority
                                                                     : QThread::NormalPriority);
    }
}

void TCMAskDevicesThr::OnRequestEnded(TCMAskDeviceThr* request) {
    {
        std::lock_guard<std::mutex> lock(FLock);
        // Taken out first, so that a cycle woken from here no longer finds the device busy.
        FRequests.removeAll(request);
    }
    const std::shared_ptr<TCurrMeasDevice> device = request->Device;
    const int result = request->Result;
    request->deleteLater();
    if (device->RemoveMark) {
        {
            std::lock_guard<std::mutex> lock(FDevices.Lock);
            FDevices.Items.removeAll(device);
            if (FDevices.CurrentDevice == device)
                FDevices.CurrentDevice.reset();
        }
        if (OnDeviceRemoved)
            OnDeviceRemoved(device->SerialNo());
        return;
    }
    bool listed;
    {
        std::lock_guard<std::mutex> lock(FDevices.Lock);
        listed = FDevices.Items.contains(device);
    }
    if (result == 0 && listed && OnDeviceRead)
        OnDeviceRead(*device);
    if (result == 0 && device == FDevices.CurrentDevice) {
        if (OnDeviceUpdated)
            OnDeviceUpdated(*device);
    } else if (result != 0 && listed) {
        // The next request then begins with a probe and asks for settings and values only if the
        // device answers it.
        device->NeedsProbe = true;
    }
    if (listed && device->AskAgain.exchange(false))
        MeasureNow();
}

void TCMAskDevicesThr::SyncDevices(const TDevices& configured) {
    auto active = [](const TDevice& d) { return d.Checked() && d.NetSrvAct() && d.NetCMAct(); };
    {
        std::lock_guard<std::mutex> lock(FDevices.Lock);
        // A device that is already polled keeps its object, and with it the buffers, when its
        // settings change. It is probed again because its address may differ.
        for (const TDevice* source : configured) {
            if (!active(*source))
                continue;
            auto device = FDevices.FindBySerial(source->SerialNo());
            if (!device) {
                device = std::make_shared<TCurrMeasDevice>();
                FDevices.Items << device;
            }
            // Back on while its cut request ends: it stays and is asked again after it.
            if (device->RemoveMark.exchange(false))
                device->AskAgain = true;
            device->AssignLocked(*source);
            device->NeedsProbe = true;
        }
    }
    QList<std::shared_ptr<TCurrMeasDevice>> removeNow;
    {
        std::lock_guard<std::mutex> lock(FDevices.Lock);
        for (int i = FDevices.Items.size() - 1; i >= 0; --i) {
            const auto& device = FDevices.Items[i];
            const TDevice* source = configured.FindBySerial(device->SerialNo());
            if (source && active(*source))
                continue;
            // Marked before FLock is taken: StartCycle tests the mark under that lock, so either
            // it starts nothing or its request is found in the loop below.
            device->RemoveMark = true;
            std::lock_guard<std::mutex> requests(FLock);
            bool running = false;
            for (TCMAskDeviceThr* request : FRequests)
                if (request->Device == device) {
                    request->Abort = true;
                    running = true;
                }
            if (!running) {
                // Copied before removeAt, since device is a reference into the list. The loop runs
                // backwards because removeAt shifts the later items.
                removeNow << device;
                if (FDevices.CurrentDevice == device)
                    FDevices.CurrentDevice.reset();
                FDevices.Items.removeAt(i);
            }
        }
    }
    if (OnDeviceRemoved)
        for (const auto& device : removeNow)
            OnDeviceRemoved(device->SerialNo());
    Wake();
}
