/*
 * Takes a device from the identity check through the claims to a running download, and runs folder
 * imports under the same claims. The claims' busy state is turned into a TDeviceActionResult for
 * the caller. A job's pause gate is kept here by serial number and shared with its sink, from
 * NewJobSink until JobEnded.
 */
#include "session/transfers.h"

#include "protocol/downloader_list.h"
#include "session/controller_queries.h"
#include "session/device_claims.h"
#include "session/download_report.h"
#include "session/session.h"

namespace {

TDeviceActionResult::TOutcome OutcomeOf(TDeviceClaims::TBusy busy) {
    switch (busy) {
    case TDeviceClaims::Downloading:
        return TDeviceActionResult::AlreadyDownloading;
    case TDeviceClaims::Importing:
        return TDeviceActionResult::Importing;
    case TDeviceClaims::OtherProgram:
        return TDeviceActionResult::OtherProgram;
    case TDeviceClaims::Free:
        break;
    }
    return TDeviceActionResult::Done;
}

} // namespace

TTransfers::~TTransfers() = default;

TDeviceActionResult TTransfers::CheckDevice(const QString& serialNo) {
    TDeviceActionResult result = FQueries.CheckIdentity(serialNo, false);
    if (result.Succeeded())
        result.outcome = OutcomeOf(FClaims.Busy(result.serialNo));
    return result;
}

TDeviceActionResult TTransfers::Download(const QString& serialNo, const TLogChoice& choice) {
    TDeviceActionResult result = FQueries.CheckIdentity(serialNo, false);
    if (!result.Succeeded())
        return result;
    // The claims test the device and start the job in one step, so an import cannot slip in
    // between. The serial number is the result's, since the identity check may have replaced a
    // placeholder's.
    result.outcome = OutcomeOf(FClaims.StartDownload(result.serialNo, [&] {
        FSession.Downloaders().StartDownload(*FSession.FindDevice(result.serialNo), choice);
    }));
    return result;
}

void TTransfers::PauseDownload(const QString& serialNo, bool paused) {
    // A device without a job has no gate, and the call does nothing.
    if (const auto gate = FPauseGates.find(serialNo); gate != FPauseGates.end())
        gate->second->Set(paused);
}

void TTransfers::AbortDownload(const QString& serialNo) {
    // The abort is set before the gate opens: a paused job let go first could run on into its next
    // request.
    FSession.Downloaders().Abort(serialNo);
    PauseDownload(serialNo, false);
}

std::unique_ptr<TDownloadSink> TTransfers::NewJobSink(const QString& serialNo) {
    auto gate = std::make_shared<TPauseGate>();
    FPauseGates[serialNo] = gate;
    return MakeSessionDownloadSink(FSession, serialNo, gate);
}

void TTransfers::JobEnded(const QString& serialNo) {
    FPauseGates.erase(serialNo);
}

TTransfers::TImportResult TTransfers::ImportFolder(const QString& folder, TImportSink& sink,
                                                   const QStringList& logs) {
    const TAppSettings& settings = FSession.Settings();
    TImportOptions options;
    options.claimDevice = [this](const QString& serialNo, QString& refusal) {
        TDeviceClaims::TBusy busy = TDeviceClaims::Free;
        std::shared_ptr<void> claim = FClaims.ClaimForImport(serialNo, &busy);
        // The text is filled in only when another program holds the device; otherwise a null claim
        // alone tells of the refusal.
        if (busy == TDeviceClaims::OtherProgram)
            refusal = TDeviceClaims::BusyText(busy, serialNo);
        return claim;
    };
    options.dataFolder = settings.DataFolder;
    options.tempFolder = FSession.TempFolder();
    options.serialiseConversions = !settings.SwitchPc;
    options.logs = logs;
    TImportResult result;
    result.import = std::make_unique<TFolderImport>(options, sink);
    result.outcome = result.import->Run(folder);
    return result;
}
