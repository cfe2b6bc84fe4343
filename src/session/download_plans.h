#pragma once

#include <QString>
#include <memory>

class TAutoDownloadList;
class TDevice;
class TDevices;
class TSession;
class TTransfers;

// Automatic downloading: from Start on, every ticked device with its network service and
// automatic downloading on has an event on its plan, kept in line at every tree load and edit;
// a firing starts the device's planned download unless it is busy. The program and
// "quorvel-cli schedule" start it; other commands never download by themselves.
class TDownloadPlans {
public:
    TDownloadPlans(TSession& session, TTransfers& transfers);
    ~TDownloadPlans();

    void Start();
    void Stop();
    // Null until started.
    TAutoDownloadList* List() const { return FList.get(); }
    // Brings the device's event in line with its settings.
    void Update(const TDevice& device);
    // After a tree load: events of devices that went are removed, the others updated.
    void Follow(const TDevices& devices);
    // Automatic downloading of a device on or off with its plan, stored; throws EError naming
    // the failing position of an invalid plan.
    void SetDevicePlan(TDevice& device, bool automatic, const QString& plan);
    // A firing of the device's plan: the quiet planned download; false when none started.
    bool OnPlannedDownload(const QString& serialNo);

    // Throws EError naming the failing position of an invalid plan.
    static void RefuseInvalid(const QString& plan);

private:
    void SkippedForOtherProgram(const QString& serialNo);

    TSession& FSession;
    TTransfers& FTransfers;
    std::unique_ptr<TAutoDownloadList> FList;
};
