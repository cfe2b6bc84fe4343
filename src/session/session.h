#pragma once

#include "common/event_log.h"
#include "import/folder_import.h"
#include "live/limit_alarms.h"
#include "live/poller.h"
#include "presentation/sample_selection.h"
#include "protocol/device_info.h"
#include "protocol/download_job.h"
#include "store/app_settings.h"
#include "store/device.h"
#include "store/log_reference.h"

#include <QObject>
#include <QSet>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

class TAutoDownloadList;
class TPauseGate;
class TDownloaderList;
class TMessageSink;
class TSyncElements;

struct TSessionOptions {
    QStringList arguments; // the program's switches ("/m", "-test", ...)
    QString dataFolder;    // this run's data folder; empty for the stored one
    QString programFolder = ProgramFolder();
    QString registryPath = TRegistry::DefaultPath();
    QString eventLogPath = TEventLogFile::DefaultPath();
    QString tempFolder = TempFolder(); // where downloads keep their "~DEV_<serial>" folders
    int identityConnectTimeoutMs = IdentityConnectTimeoutMs;
};

// Where a controller answers.
struct TDeviceAddress {
    QString host;
    int port = 80;
    bool domain = false; // host is a domain name (NetDomain) rather than an address (NetIP)
};

// What a device action came to.
struct TDeviceActionResult {
    enum TOutcome {
        Done,
        NoNetworkService,   // the device's network service is off
        ConnectionError,    // the controller did not answer
        Incompatible,       // another controller answers at the device's address
        AlreadyDownloading, // a download of the device runs
        Importing,          // an import into the device's folder runs
    };
    TOutcome outcome = Done;
    QString serialNo; // the device the action went on with: another registered one, or the
                      // serial number a placeholder took
    std::optional<TWebDeviceInfo> info; // the controller's identity, when it was asked

    bool Succeeded() const { return outcome == Done; }
    // The message for the user; empty when done.
    QString Text() const;
};

// One "Generate": the selection of a range of a log and its samples, and the log's periods
// found in them.
// What "Create reference" takes from the main graph.
struct TReferenceRequest {
    QString name;
    QString description;
    QSet<int> channelIds; // of the shown channels
    int first = 0;        // result rows, from 0
    int last = -1;
    qint64 groupSize = 1;
};

// What a running download shows its window, on the session's thread.
struct TDownloadReport {
    enum TKind {
        Progress,         // log of logs, part of parts
        Task,             // text and file text
        BusyTask,         // text
        TransferStarted,  // bytes announced
        TransferProgress, // bytes so far, elapsed
        TransferEnded,    // bytes so far
        Conversion,       // file text and percent
        Completed,
        Failed,
    };
    TKind kind = Progress;
    int log = 0, logs = 0, parts = 0, part = 0;
    QString text;
    QString file;
    qint64 bytes = 0;
    qint64 elapsedMs = 0;
    double percent = 0;
};

struct TSelectionResult {
    SelectionInfo selection;
    TSampleBuffer buffer;
    double minPeriodFromData = -1;
    double maxPeriodFromData = -1;
};

// The program's state and the use cases that the desktop window and quorvel-cli share: the
// settings, the device tree, the downloads, the current-measurement poller, the event log and
// the host gate. Lives on the thread that created it; tells what changed through signals.
class TSession : public QObject {
    Q_OBJECT
public:
    // Reads the settings; throws EError when the data folder cannot be used. messages receives
    // what loads report (errors, warnings) and must outlive the session.
    TSession(const TSessionOptions& options, TMessageSink& messages);
    // Running downloads are told to stop and waited for (a merge that has begun ends whole).
    ~TSession() override;

    TAppSettings& Settings() { return FSettings; }
    TDevices& Devices() { return *FDevices; }
    TEventLog& EventLog() { return FEventLog; }
    TMessageSink& Messages() { return FMessages; }
    TDownloaderList& Downloaders() { return *FDownloaders; }
    const std::shared_ptr<TSyncElements>& HostGate() const { return FHostGate; }
    // "Quorvel/1.2.3.4 (Linux; U; ...-en)" with the settings' language.
    const QString& UserAgent() const { return FUserAgent; }
    TDownloadOptions DownloadOptions() const;
    // Writes the settings and hands what changed to what runs: the asking interval to the
    // poller, the language to the user agent. Tells SettingsChanged.
    void SaveSettings();
    TReduction DefaultReduction() const;

    // The devices whose current readings are polled, and the poller (started on first use).
    TCurrMeasDevices& CurrentDevices() { return FCurrentDevices; }
    TCMAskDevicesThr& Poller();
    // Channels of polled devices whose last reading lies outside their range.
    const TLimitAlarms& Alarms() const { return FAlarms; }
    // The device whose readings are shown (none: null); false when it is not polled.
    bool ShowCurrentDevice(const QString& serialNo);

    // Reloads the tree from main.db and the data folder; false when the data folder could not
    // be made (reported to the messages).
    bool LoadDevices(TStoredSettings stored = TStoredSettings::Apply);
    TDevice* FindDevice(const QString& serialNo) const;
    TGroupLog* FindLog(const QString& serialNo, const QString& logName) const;

    // The samples of a range of the log (0 for its own start or end), the end widened to the
    // end of its second, whole or reduced; throws EError when the start lies after the end.
    static TSelectionResult Select(TGroupLog& log, TDateTime from, TDateTime to,
                                   const TReduction& reduction);
    // The same on the log read afresh from its folder, for a worker thread: it shares nothing
    // with the tree, which the main thread may reload meanwhile (selection.log is null).
    static TSelectionResult SelectFromFolder(const QString& deviceFolder, const QString& logName,
                                             TDateTime from, TDateTime to,
                                             const TReduction& reduction);

    // Registers a controller under a placeholder serial number until it first answers, with
    // the name given or a default one; throws EError for an empty host or a port outside
    // 1..65535.
    TDevice& RegisterDevice(const TDeviceAddress& address, const QString& name = QString());
    // Asks the controller for its identity and checks its serial number.
    TDeviceActionResult ReadDeviceInfo(const QString& serialNo);
    // Checks the identity when the device never answered, then starts a download job.
    TDeviceActionResult Download(const QString& serialNo, const TLogChoice& choice);
    // The identity check that a download makes first, alone, and whether the device is busy
    // downloading or importing: the user's download asks for the logs between the two.
    TDeviceActionResult CheckDevice(const QString& serialNo);
    // Marks the device deleted in main.db and reloads the tree.
    void RemoveDevice(const QString& serialNo);
    // "Add" of the device settings page: a device under a placeholder serial number with its
    // network service off, at the address that follows the last device's.
    TDevice& AddDevice();
    // Stores one item's settings as the device settings page edited them, then the trees are
    // rebuilt. A device's plan must be valid; its event follows the settings.
    void SaveItem(TDevice& device);
    void SaveItem(TGroup& group);
    void SaveItem(TGroupLog& log);
    void SaveItem(TChannel& channel);
    // Unregisters the device; with fromDisk its folder goes to the desktop's trash (false with
    // the reason in error when it could not). Throws EError while the device downloads.
    bool DeleteDevice(const QString& serialNo, bool fromDisk, QString* error);
    // Takes the log out of its device's log list and moves its folder to the desktop's trash;
    // false with the reason in error when the folder stays. Throws EError while the device
    // downloads.
    bool DeleteLog(const QString& serialNo, const QString& logName, QString* error);
    // A log's or an empty device's tick, stored at once.
    void SetChecked(TGroupLog& log, bool checked);
    void SetChecked(TDevice& device, bool checked);
    // A channel's chart colour, kept in the device's database.
    void SetChannelColour(TChannel& channel, TColorRef colour);

    // Keeps the entry (time 0: now), appends it to the event log file and tells EventAdded.
    // The abort question: while paused, the device's job waits at its next hand-over to the
    // window (never inside a transfer or while it holds the host gate).
    void PauseDownload(const QString& serialNo, bool paused);
    // The job stops at its next abort test; a paused job goes on to reach it.
    void AbortDownload(const QString& serialNo);

    // Automatic downloading: from now on every active device with its network service and
    // automatic downloading on has an event on its plan, kept in line at every tree load; a
    // firing starts the device's planned download unless it downloads already. The program and
    // "quorvel-cli schedule" start it; other commands never download by themselves.
    void StartPlans();
    TAutoDownloadList* Plans() const { return FPlans.get(); }
    // Brings the device's event in line with its settings.
    void UpdateAutoDownload(const TDevice& device);
    // Automatic downloading of a device on or off with its plan, stored; throws EError naming the
    // failing position of an invalid plan.
    void SetDevicePlan(TDevice& device, bool automatic, const QString& plan);
    // A firing of the device's plan: the quiet planned download; false when none started.
    bool OnPlannedDownload(const QString& serialNo);

    // References: the index of the references folder, read again (scanning the folder for new
    // files first with scan).
    void LoadReferences(bool scan);
    const TLogReferences& References() const { return FReferences; }
    std::shared_ptr<TLogReference> FindReference(const QString& fileName) const;
    // A new reference file from a generated result of the log, with the notes of its samples;
    // the list is read again and holds it.
    std::shared_ptr<TLogReference> CreateReference(TGroupLog& log, const TSampleBuffer& samples,
                                                   const TReferenceRequest& request);
    bool ReadReferenceInfo(TLogReference& reference) const;
    TSampleBuffer ReferenceSamples(const TLogReference& reference) const;
    QString ReferenceNotesPath(const TLogReference& reference) const;
    // A new name or description: written into the file and the index; false when unchanged.
    bool EditReference(TLogReference& reference, const QString& name, const QString& description);
    // Deletes the file; false with the system's reason in error. Its index row stays.
    bool DeleteReference(const QString& fileName, QString* error);

    // Imports a folder that a controller exported (every new log, or the named ones). Safe on
    // a worker thread: it touches neither the tree nor the event log itself; the sink gets
    // the events, and the caller reloads the tree (LoadDevices) when ChangedDevices says so.
    // The import stays for "Delete source".
    struct TImportResult {
        TImportOutcome outcome = TImportOutcome::Refused;
        std::unique_ptr<TFolderImport> import;
        bool ChangedDevices() const {
            return outcome == TImportOutcome::Imported || (import && import->DeviceAdded());
        }
    };
    TImportResult ImportFolder(const QString& folder, TImportSink& sink,
                               const QStringList& logs = {});
    // An import into the device's folder runs; the device then neither downloads nor goes.
    bool IsImporting(const QString& serialNo) const;
    // How a request that waits for a controller runs (the identity check of a device action):
    // at once by default; the window runs it on a worker thread and keeps painting.
    void SetBlockingCallRunner(std::function<void(const std::function<void()>&)> runner) {
        FBlockingCalls = std::move(runner);
    }

    void AddEvent(TDateTime time, const QString& text, int category);
    // Makes the device the one whose readings are shown, polled whatever its own options say;
    // null when it is not registered.
    std::shared_ptr<TCurrMeasDevice> Watch(const QString& serialNo);

signals:
    void SettingsChanged();
    // The tree was reloaded: its items are new.
    void DevicesChanged();
    void ReferencesChanged();
    // saved is false when the event log file could not be written (the entry is kept).
    void EventAdded(const TEventLogEntry& entry, bool saved);
    void DownloadProgress(const QString& serialNo, int percent);
    void DownloadReported(const QString& serialNo, const TDownloadReport& report);
    // After the device's branch of the tree was reloaded.
    void DownloadFinished(const QString& serialNo, bool succeeded);
    // A request for the current readings of the watched device succeeded.
    void CurrentReadingsUpdated(const QString& serialNo);
    // A device's tick changed which devices are polled (the trees stay as they are).
    void PolledDevicesChanged();
    // A channel of the device left its range or came back (also told as a Warning event).
    void AlarmsChanged(const QString& serialNo);

private:
    TDeviceActionResult CheckIdentity(const QString& serialNo, bool always);
    TDevice& RegisteredDevice(const QString& serialNo);
    // AlreadyDownloading, Importing or Done; FBusyLock is held by the caller.
    TDeviceActionResult::TOutcome BusyOutcome(const QString& serialNo) const;
    TDevice& AddPlaceholderDevice(const QString& name);
    void StoreNewDevice(TDevice& device);
    void ReportAlarms(TCurrMeasDevice& device);
    // The trees show edited items: the poller follows them.
    void DevicesEdited();
    void RefuseWhileBusy(const QString& serialNo) const;
    // The device for one import; empty while it downloads or another import has it.
    std::shared_ptr<void> ClaimForImport(const QString& serialNo);

    TMessageSink& FMessages;
    QString FTempFolder;
    int FIdentityConnectTimeoutMs;
    TAppSettings FSettings;
    TEventLog FEventLog;
    QString FUserAgent;
    std::shared_ptr<TSyncElements> FHostGate;
    std::unique_ptr<TDevices> FDevices;
    std::unique_ptr<TDownloaderList> FDownloaders;
    TCurrMeasDevices FCurrentDevices;
    TLimitAlarms FAlarms;
    std::unique_ptr<TCMAskDevicesThr> FPoller;
    TLogReferences FReferences;
    std::unique_ptr<TAutoDownloadList> FPlans;
    std::map<QString, std::shared_ptr<TPauseGate>> FPauseGates;
    // A download and an import of one device never write its folder at once; imports run on
    // worker threads, so the start of either is decided under this lock.
    mutable std::mutex FBusyLock;
    QSet<QString> FImporting;
    std::function<void(const std::function<void()>&)> FBlockingCalls =
        [](const std::function<void()>& call) { call(); };
};
