#pragma once

#include "import/folder_import.h"
#include "protocol/download_job.h"
#include "session/device_action_result.h"

#include <map>
#include <memory>

class TControllerQueries;
class TDeviceClaims;
class TDownloadSink;
class TPauseGate;
class TSession;

// Downloads and imports of devices: the check before a download, the download itself (the
// user's, the tree's and the plans'), the abort question, and the import of exported folders.
// Every start asks the device claims first.
class TTransfers {
public:
    TTransfers(TSession& session, TControllerQueries& queries, TDeviceClaims& claims)
        : FSession(session), FQueries(queries), FClaims(claims) {}
    ~TTransfers();

    // The identity check that a download makes first, alone, and whether the device is busy
    // downloading or importing: the user's download asks for the logs between the two.
    TDeviceActionResult CheckDevice(const QString& serialNo);
    // Checks the identity when the device never answered, then starts a download job.
    TDeviceActionResult Download(const QString& serialNo, const TLogChoice& choice);
    // The abort question: while paused, the device's job waits at its next hand-over to the
    // window (never inside a transfer or while it holds the host gate).
    void PauseDownload(const QString& serialNo, bool paused);
    // The job stops at its next abort test; a paused job goes on to reach it.
    void AbortDownload(const QString& serialNo);
    // The reports of a new job of the device, to the session's thread.
    std::unique_ptr<TDownloadSink> NewJobSink(const QString& serialNo);
    void JobEnded(const QString& serialNo);

    // Imports a folder that a controller exported (every new log, or the named ones). Safe on
    // a worker thread: it touches neither the tree nor the event log itself; the sink gets
    // the events, and the caller reloads the tree (LoadDevices) when ChangedDevices says so.
    // The import stays for "Delete source".
    struct TImportResult {
        TImportOutcome outcome = TImportOutcome::Refused;
        std::unique_ptr<TFolderImport> import;
        // Also an import that failed or was aborted once files were copied.
        bool ChangedDevices() const {
            return outcome == TImportOutcome::Imported ||
                   (import && (import->DeviceAdded() ||
                               (import->Copier() && import->Copier()->CopiedFiles() > 0)));
        }
    };
    TImportResult ImportFolder(const QString& folder, TImportSink& sink,
                               const QStringList& logs = {});

private:
    TSession& FSession;
    TControllerQueries& FQueries;
    TDeviceClaims& FClaims;
    std::map<QString, std::shared_ptr<TPauseGate>> FPauseGates;
};
