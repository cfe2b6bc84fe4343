#pragma once

#include "live/curr_meas_device.h"
#include "live/poll_transfer_guard.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class TDevices;
class TSyncElements;

// The devices whose current readings are polled; changed on the main thread only.
class TCurrMeasDevices {
public:
    std::mutex Lock; // the poller reads the list under it
    QList<std::shared_ptr<TCurrMeasDevice>> Items;
    std::shared_ptr<TCurrMeasDevice> CurrentDevice;

    std::shared_ptr<TCurrMeasDevice> FindBySerial(const QString& serialNo) const;
};

// One request of one device and polling cycle: probe when needed, settings every 5 s, values.
// Abort, the time limit or an oversized answer cut its transfers short.
class TCMAskDeviceThr : public QThread {
public:
    TCMAskDeviceThr(std::shared_ptr<TCurrMeasDevice> device, QString userAgent,
                    std::shared_ptr<TSyncElements> hostGate, TPollLimits limits);

    std::shared_ptr<TCurrMeasDevice> Device;
    std::atomic<bool> Abort{false};
    std::atomic<int> Result{-1};
    std::function<void()> OnFinished; // on the request's own thread, when it is done

    // Milliseconds of a 32-bit tick that may wrap.
    static std::uint32_t Tick();

    // Reads an answer into the channels; false for an answer that does not read (the lines
    // before the fault keep what they set).
    static bool ReadValues(TCurrMeasDevice& device, const QString& text, TDateTime time);
    static bool ReadSettings(TCurrMeasDevice& device, const QString& text);

protected:
    void run() override;

private:
    void Ask();
    bool Probe();
    QString RequestText(const QString& path);

    QString FUserAgent;
    std::shared_ptr<TSyncElements> FHostGate;
    TPollLimits FLimits;
};

// The poller: one thread for the program's lifetime that starts a request per device and
// cycle, every interval (0: only when woken), and stops with a bounded wait for the requests.
class TCMAskDevicesThr : public QThread {
public:
    // Requests take their places at hostGate, which they keep alive past the poller's end.
    TCMAskDevicesThr(TCurrMeasDevices& devices, int intervalMs, QString userAgent,
                     std::shared_ptr<TSyncElements> hostGate, int stopTimeoutMs = 30000,
                     TPollLimits limits = {});
    ~TCMAskDevicesThr() override;

    void SetInterval(int intervalMs);
    void MeasureNow();
    // Brings the list in line with the configured devices that are checked and have their
    // network service and current measurements on; then wakes the poller. The request of a
    // device taken off is cut short; a device back on before it ended is asked again after it.
    void SyncDevices(const TDevices& configured);
    // Ends the poller; the running requests are cut short and waited for at most the stop
    // time-out (a request still waiting for its place at the host gate cannot be cut).
    void Stop();
    int RunningRequests() const;

    // Main thread: a request of the device on screen succeeded.
    std::function<void(TCurrMeasDevice&)> OnDeviceUpdated;
    // Main thread: a request of any polled device succeeded.
    std::function<void(TCurrMeasDevice&)> OnDeviceRead;
    // Main thread: a device marked for removal was taken off the list.
    std::function<void(const QString& serialNo)> OnDeviceRemoved;

protected:
    void run() override;

private:
    void StartCycle();
    void OnRequestEnded(TCMAskDeviceThr* request);
    void Wake();

    TCurrMeasDevices& FDevices;
    QString FUserAgent;
    std::shared_ptr<TSyncElements> FHostGate;
    int FStopTimeoutMs;
    TPollLimits FLimits;
    std::atomic<int> FInterval{0};
    std::atomic<bool> FTerminated{false};
    mutable std::mutex FLock; // the requests list and the two events
    std::condition_variable FChanged;
    bool FWoken = false;
    std::atomic<bool> FMeasureAsked{false};
    // Requests whose threads have not finished (0: idle); shared with them, since an abandoned
    // request may finish after the poller is gone.
    struct TRunning {
        std::mutex lock;
        std::condition_variable changed;
        int count = 0;
    };
    std::shared_ptr<TRunning> FRunning = std::make_shared<TRunning>();
    QList<TCMAskDeviceThr*> FRequests;
};
