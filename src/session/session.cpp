/*
 * Builds the objects that share one run of the program and wires them together through the
 * session. The constructor reads the settings first, because the data folder, user agent and
 * download options come from them, then creates the device tree, the downloads and the objects
 * that work on both. Later changes follow one pattern: alter the settings, tree or event log, pass
 * the new state to what is running, then emit a signal for the listeners.
 */
#include "session/session.h"

#include "applets/applet_list.h"
#include "common/errors.h"
#include "common/message_sink.h"
#include "protocol/downloader_list.h"
#include "protocol/http_client.h"
#include "protocol/sync_elements.h"
#include "references/reference_library.h"
#include "session/controller_queries.h"
#include "session/device_claims.h"
#include "session/device_editing.h"
#include "session/download_plans.h"
#include "session/live_readings.h"
#include "session/transfers.h"

#include <QCoreApplication>

TSession::TSession(const TSessionOptions& options, TMessageSink& messages)
    : FMessages(messages), FTempFolder(options.tempFolder),
      FControllerLimits(options.controllerLimits),
      FSettings(options.arguments, options.programFolder, options.dataFolder, options.registryPath),
      FEventLog(options.eventLogPath), FHostGate(std::make_shared<TSyncElements>()) {
    // Problems found here go through AddEvent, which needs FEventLog, already built by the
    // initialiser list. Nobody can be connected to the signals yet, so listeners have to read
    // these entries from the log later.
    ReadSettings();
    FSettings.ReadNoteAppearances();
    FUserAgent = THttpClient::UserAgent(FSettings.Language);
    FDevices = std::make_unique<TDevices>(FSettings.DataFolder);
    // Both callbacks go through FTransfers, which is still null here and is set a few lines below,
    // so no job may start before the constructor has finished.
    FDownloaders = std::make_unique<TDownloaderList>(
        *FDevices, DownloadOptions(),
        [this](const TDevice& device) { return FTransfers->NewJobSink(device.SerialNo()); },
        &FMessages);
    FDownloaders->OnJobEnded = [this](const QString& serialNo, bool succeeded) {
        FTransfers->JobEnded(serialNo);
        emit DownloadFinished(serialNo, succeeded);
    };
    FClaims = std::make_unique<TDeviceClaims>(*FDownloaders);
    FQueries = std::make_unique<TControllerQueries>(*this, FControllerLimits);
    FTransfers = std::make_unique<TTransfers>(*this, *FQueries, *FClaims);
    FPlans = std::make_unique<TDownloadPlans>(*this, *FTransfers);
    FLive = std::make_unique<TLiveReadings>(*this);
    FEditing = std::make_unique<TDeviceEditing>(*this);
    FReferences = std::make_unique<TReferenceLibrary>(FSettings.RefsFolder);
    FApplets = std::make_unique<TAppletList>(FSettings.DataFolder);
}

TSession::~TSession() {
    // The plans and the poller stop first, then the downloader list goes while FTransfers still
    // lives. Left to member order, FTransfers would be destroyed before FDownloaders, and a job
    // ending then would call JobEnded on a dead object.
    FPlans->Stop();
    FLive->Stop();
    FDownloaders.reset();
}

TDownloadOptions TSession::DownloadOptions() const {
    TDownloadOptions options;
    options.dataFolder = FSettings.DataFolder;
    options.userAgent = FUserAgent;
    options.serialiseConversions = !FSettings.SwitchPc;
    options.keepTemporary = FSettings.SwitchNdt;
    options.hostGate = FHostGate;
    options.tempFolder = FTempFolder;
    options.limits = FControllerLimits;
    return options;
}

void TSession::SaveSettings() {
    FSettings.WriteSettings();
    FUserAgent = THttpClient::UserAgent(FSettings.Language);
    FLive->SetInterval(FSettings.CMAskIntervalMS);
    emit SettingsChanged();
}

void TSession::ReadSettings() {
    for (const QString& problem : FSettings.ReadSettings())
        AddEvent(0, problem, ecError);
}

void TSession::ReloadSettings() {
    ReadSettings();
    emit SettingsChanged();
}

void TSession::SetReduction(bool omit, int mode) {
    FSettings.OmitSamplesMode = omit;
    FSettings.DataDisplayStyle = mode;
    emit SettingsChanged();
}

void TSession::SaveNoteTypes(const TNoteAppearances& edited) {
    FSettings.NoteAppearances.SyncFrom(edited);
    FSettings.WriteNoteAppearances();
    emit NoteTypesChanged();
}

TReduction TSession::DefaultReduction() const {
    return {FSettings.OmitSamplesMode, FSettings.DataDisplayStyle, FSettings.MaxMeasShow};
}

bool TSession::LoadDevices(TStoredSettings stored) {
    const bool loaded = FDevices->Load(stored, &FMessages);
    // The loaded tree is armed at once, so its events run unpaused.
    FDevices->ArmAllPlans();
    // The plans and the poller are brought into line before the signal, so listeners meet a
    // consistent session. All of this runs even when Load returned false.
    FPlans->Follow(*FDevices);
    FLive->FollowDevices();
    emit DevicesChanged();
    return loaded;
}

TDevice* TSession::FindDevice(const QString& serialNo) const {
    return FDevices->FindBySerial(serialNo);
}

TDevice& TSession::RegisteredDevice(const QString& serialNo) const {
    TDevice* device = FindDevice(serialNo);
    if (!device)
        throw EError(
            QCoreApplication::translate("Session", "No registered device %1.").arg(serialNo));
    return *device;
}

TGroupLog* TSession::FindLog(const QString& serialNo, const QString& logName) const {
    if (const TDevice* device = FindDevice(serialNo))
        for (TGroup* group : device->Groups)
            if (TGroupLog* log = group->Logs.FindByName(logName))
                return log;
    return nullptr;
}

void TSession::AddEvent(TDateTime time, const QString& text, int category) {
    const bool saved = FEventLog.Add(time, text, category);
    // Takes the first entry as the new one, so Add has to put entries at the front of the list.
    emit EventAdded(FEventLog.Entries().first(), saved);
}
