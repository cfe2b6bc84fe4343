/*
 * Keeps one list of plan events in line with the devices' settings and turns each firing into a
 * download. The list exists only between Start and Stop; outside that time Update and Follow do
 * nothing, and Start builds the events afresh from the session's devices. A firing checks the
 * device again, asks the claims whether it is busy and hands it to the transfers.
 */
#include "session/download_plans.h"

#include "common/errors.h"
#include "common/event_log.h"
#include "plans/auto_download_list.h"
#include "plans/plan_evaluator.h"
#include "session/device_claims.h"
#include "session/session.h"
#include "session/transfers.h"
#include "store/main_db_manager.h"

#include <QCoreApplication>

TDownloadPlans::TDownloadPlans(TSession& session, TTransfers& transfers)
    : FSession(session), FTransfers(transfers) {}

TDownloadPlans::~TDownloadPlans() = default;

void TDownloadPlans::Start() {
    if (FList)
        return;
    FList = std::make_unique<TAutoDownloadList>();
    FList->OnFire = [this](const QString& serialNo) { OnPlannedDownload(serialNo); };
    for (const TDevice* device : FSession.Devices())
        Update(*device);
}

void TDownloadPlans::Stop() {
    FList.reset();
}

void TDownloadPlans::Update(const TDevice& device) {
    if (!FList || device.SerialNo().isEmpty())
        return;
    // All three settings are needed for an event. Clearing one, such as the tick, removes the
    // event at the next Update.
    if (device.Checked() && device.NetSrvAct() && device.NetAutoLDL())
        FList->SetEvent(device.SerialNo(), device.NetDLPlan(), !device.PlanArmed());
    else
        FList->RemoveEvent(device.SerialNo());
}

void TDownloadPlans::Follow(const TDevices& devices) {
    if (!FList)
        return;
    for (const QString& serial : FList->Names())
        if (!devices.FindBySerial(serial))
            FList->RemoveEvent(serial);
    for (const TDevice* device : devices)
        Update(*device);
}

void TDownloadPlans::RefuseInvalid(const QString& plan) {
    // Validate gives 0 for a valid plan, otherwise the failing position: 5 ends the message with
    // "character 5".
    if (const int position = TPlanEvaluator::Validate(plan))
        throw EError(
            QCoreApplication::translate("Session", "The plan \"%1\" is wrong at character %2.")
                .arg(plan)
                .arg(position));
}

void TDownloadPlans::SetDevicePlan(TDevice& device, bool automatic, const QString& plan) {
    // Checked before the setters, so an invalid plan leaves the device unchanged.
    RefuseInvalid(plan);
    device.SetNetAutoLDL(automatic);
    device.SetNetDLPlan(plan);
    TMainDBManager(FSession.Devices().Folder).SaveDevice(device, false);
    Update(device);
}

bool TDownloadPlans::OnPlannedDownload(const QString& serialNo) {
    const TDevice* device = FSession.FindDevice(serialNo);
    if (!device || !device->NetSrvAct() || !device->NetAutoLDL())
        return false;
    // This early check keeps a busy device from reaching the transfers. A download or import of
    // this program skips the firing silently; only another program's is logged.
    const TDeviceClaims::TBusy busy = FSession.Claims().Busy(serialNo);
    if (busy == TDeviceClaims::OtherProgram)
        SkippedForOtherProgram(serialNo);
    if (busy != TDeviceClaims::Free)
        return false;
    const TDeviceActionResult result = FTransfers.Download(serialNo, TLogChoice::PlannedLogs());
    // Busy holds nothing once it returns, so another program may take the device before Download
    // does. The earlier return keeps one firing from being logged twice.
    if (result.outcome == TDeviceActionResult::OtherProgram)
        SkippedForOtherProgram(serialNo);
    return result.Succeeded();
}

// Nobody waits for a planned download: the event log says why it did not run.
void TDownloadPlans::SkippedForOtherProgram(const QString& serialNo) {
    FSession.AddEvent(0,
                      QStringLiteral("[%1] ").arg(serialNo) +
                          QCoreApplication::translate("Session",
                                                      "The planned download is skipped: another "
                                                      "program downloads or imports the device."),
                      ecInformation);
}
