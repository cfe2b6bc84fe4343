#pragma once

#include "common/event_log.h"
#include "platform/system_info.h"
#include "presentation/sample_selection.h"
#include "protocol/request_budget.h"
#include "session/download_report.h"
#include "store/app_settings.h"
#include "store/device.h"

#include <QObject>
#include <memory>

class TAppletList;
class TControllerQueries;
class TDeviceClaims;
class TDeviceEditing;
class TDownloadPlans;
class TDownloaderList;
class TLiveReadings;
class TMessageSink;
class TReferenceLibrary;
class TSyncElements;
class TTransfers;

struct TSessionOptions {
    QStringList arguments; // the program's switches ("/m", "-test", ...)
    QString dataFolder;    // this run's data folder; empty for the stored one
    QString programFolder = ProgramFolder();
    QString registryPath = TRegistry::DefaultPath();
    QString eventLogPath = TEventLogFile::DefaultPath();
    QString tempFolder = TempFolder(); // where downloads keep their "~DEV_<serial>" folders
    // Every request to a controller: identity, log list, downloads.
    TControllerLimits controllerLimits;
};

// What the desktop window and quorvel-cli share: the settings, the device tree, the downloads,
// the event log, the host gate and the current readings, owned here and announced through
// signals. The use cases live in the objects handed out below, one per concern. Lives on the
// thread that created it.
class TSession : public QObject {
    Q_OBJECT
public:
    // Reads the settings; throws EError when the data folder cannot be used. messages receives
    // what loads report (errors, warnings) and must outlive the session.
    TSession(const TSessionOptions& options, TMessageSink& messages);
    // Running downloads are told to stop and waited for (a merge that has begun ends whole).
    ~TSession() override;

    // Read freely; every change goes through the methods below, which tell SettingsChanged.
    TAppSettings& Settings() { return FSettings; }
    // Writes the settings and hands what changed to what runs: the asking interval to the
    // poller, the language to the user agent.
    void SaveSettings();
    // The stored settings read again ("Undo").
    void ReloadSettings();
    // The report's reduction, changed for this run without storing it.
    void SetReduction(bool omit, int mode);
    // Note types edited in the note dialog, stored.
    void SaveNoteTypes(const TNoteAppearances& edited);
    TReduction DefaultReduction() const;

    TDevices& Devices() { return *FDevices; }
    TEventLog& EventLog() { return FEventLog; }
    TMessageSink& Messages() { return FMessages; }
    TDownloaderList& Downloaders() { return *FDownloaders; }
    const std::shared_ptr<TSyncElements>& HostGate() const { return FHostGate; }
    // "Quorvel/1.2.3.4 (Linux; U; ...-en)" with the settings' language.
    const QString& UserAgent() const { return FUserAgent; }
    const QString& TempFolder() const { return FTempFolder; }

    // Reloads the tree from main.db and the data folder; false when the data folder could not
    // be made (reported to the messages).
    bool LoadDevices(TStoredSettings stored = TStoredSettings::Apply);
    TDevice* FindDevice(const QString& serialNo) const;
    // Throws EError naming a serial number that is not registered.
    TDevice& RegisteredDevice(const QString& serialNo) const;
    TGroupLog* FindLog(const QString& serialNo, const QString& logName) const;

    // Keeps the entry (time 0: now), appends it to the event log file and tells EventAdded.
    void AddEvent(TDateTime time, const QString& text, int category);

    // The use cases.
    TDeviceClaims& Claims() { return *FClaims; }
    TDeviceEditing& Editing() { return *FEditing; }
    TControllerQueries& Queries() { return *FQueries; }
    TTransfers& Transfers() { return *FTransfers; }
    TDownloadPlans& Plans() { return *FPlans; }
    TLiveReadings& Live() { return *FLive; }
    TReferenceLibrary& References() { return *FReferences; }
    TAppletList& Applets() { return *FApplets; }

signals:
    void SettingsChanged();
    void NoteTypesChanged();
    // The tree was reloaded or edited: its items may be new.
    void DevicesChanged();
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
    TDownloadOptions DownloadOptions() const;
    // Stored settings that could not be used are told in the event log.
    void ReadSettings();

    TMessageSink& FMessages;
    QString FTempFolder;
    TControllerLimits FControllerLimits;
    TAppSettings FSettings;
    TEventLog FEventLog;
    QString FUserAgent;
    std::shared_ptr<TSyncElements> FHostGate;
    std::unique_ptr<TDevices> FDevices;
    std::unique_ptr<TDownloaderList> FDownloaders;
    std::unique_ptr<TDeviceClaims> FClaims;
    std::unique_ptr<TControllerQueries> FQueries;
    std::unique_ptr<TTransfers> FTransfers;
    std::unique_ptr<TDownloadPlans> FPlans;
    std::unique_ptr<TLiveReadings> FLive;
    std::unique_ptr<TDeviceEditing> FEditing;
    std::unique_ptr<TReferenceLibrary> FReferences;
    std::unique_ptr<TAppletList> FApplets;
};
