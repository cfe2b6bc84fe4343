#include "session/session.h"

#include "common/errors.h"
#include "common/message_sink.h"
#include "plans/auto_download_list.h"
#include "plans/plan_evaluator.h"
#include "protocol/device_actions.h"
#include "protocol/downloader_list.h"
#include "protocol/http_client.h"
#include "protocol/sync_elements.h"
#include "references/ref_db_manager.h"
#include "store/data_paths.h"
#include "store/db_manager.h"
#include "store/main_db_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <condition_variable>
#include <mutex>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Session", text);
}

} // namespace

// Holds a job at a hand-over while the abort question is open.
class TPauseGate {
public:
    void Set(bool paused) {
        {
            std::lock_guard<std::mutex> lock(FMutex);
            FPaused = paused;
        }
        FChanged.notify_all();
    }
    void WaitWhilePaused() {
        std::unique_lock<std::mutex> lock(FMutex);
        FChanged.wait(lock, [this] { return !FPaused; });
    }

private:
    std::mutex FMutex;
    std::condition_variable FChanged;
    bool FPaused = false;
};

namespace {

TDownloadReport Of(TDownloadReport::TKind kind) {
    TDownloadReport report;
    report.kind = kind;
    return report;
}

// A job's reports, posted to the session's thread without waiting; the session outlives its
// jobs, and posts that arrive after it are dropped with it. The job may be held at the
// hand-overs between its requests while the abort question is open.
class TSessionDownloadSink : public TDownloadSink {
public:
    TSessionDownloadSink(TSession* session, QString serialNo, std::shared_ptr<TPauseGate> gate)
        : FSession(session), FSerialNo(std::move(serialNo)), FGate(std::move(gate)) {}
    void Event(TDateTime time, int category, const QString& text) override {
        FGate->WaitWhilePaused();
        TSession* session = FSession;
        Post([session, time, category, text] { session->AddEvent(time, text, category); });
    }
    void Completed() override { Report(Of(TDownloadReport::Completed)); }
    void Failed() override { Report(Of(TDownloadReport::Failed)); }
    void Progress(int log, int logs, int parts, int part) override {
        FGate->WaitWhilePaused();
        TDownloadReport report = Of(TDownloadReport::Progress);
        report.log = log, report.logs = logs, report.parts = parts, report.part = part;
        Report(report);
        const int percent = DownloadPercent(log, logs, parts, part);
        if (percent == FPercent)
            return;
        FPercent = percent;
        TSession* session = FSession;
        Post([session, serial = FSerialNo, percent] {
            emit session->DownloadProgress(serial, percent);
        });
    }
    void Task(const QString& text, const QString& fileText) override {
        FGate->WaitWhilePaused();
        TDownloadReport report = Of(TDownloadReport::Task);
        report.text = text, report.file = fileText;
        Report(report);
    }
    void BusyTask(const QString& text) override {
        FGate->WaitWhilePaused();
        TDownloadReport report = Of(TDownloadReport::BusyTask);
        report.text = text;
        Report(report);
    }
    void TransferStarted(qint64 announced) override {
        TDownloadReport report = Of(TDownloadReport::TransferStarted);
        report.bytes = announced;
        Report(report);
    }
    void TransferProgress(qint64 received, qint64 elapsedMs) override {
        TDownloadReport report = Of(TDownloadReport::TransferProgress);
        report.bytes = received, report.elapsedMs = elapsedMs;
        Report(report);
    }
    void TransferEnded(qint64 received) override {
        TDownloadReport report = Of(TDownloadReport::TransferEnded);
        report.bytes = received;
        Report(report);
    }
    void ConversionProgress(const QString& file, double percent) override {
        TDownloadReport report = Of(TDownloadReport::Conversion);
        report.file = file, report.percent = percent;
        Report(report);
    }

private:
    void Report(const TDownloadReport& report) {
        TSession* session = FSession;
        Post([session, serial = FSerialNo, report] {
            emit session->DownloadReported(serial, report);
        });
    }
    template <class F> void Post(F call) {
        QMetaObject::invokeMethod(FSession, std::move(call), Qt::QueuedConnection);
    }

    TSession* FSession;
    QString FSerialNo;
    std::shared_ptr<TPauseGate> FGate;
    int FPercent = -1;
};

} // namespace

namespace {

QString ImportingText() {
    return Tr(QT_TRANSLATE_NOOP(
        "Session", "Measurements of the device are being imported. Please try again later."));
}

} // namespace

QString TDeviceActionResult::Text() const {
    switch (outcome) {
    case Done:
        return {};
    case NoNetworkService:
        return Tr(QT_TRANSLATE_NOOP("Session", "The device's network service is off."));
    case ConnectionError:
        return ConnectionErrorText();
    case Incompatible:
        return IncompatibleDeviceText();
    case AlreadyDownloading:
        return QCoreApplication::translate(
            "TMainForm", "Logs are downloading from the device. Please try again later.");
    case Importing:
        return ImportingText();
    }
    return {};
}

TSession::TSession(const TSessionOptions& options, TMessageSink& messages)
    : FMessages(messages), FTempFolder(options.tempFolder),
      FIdentityConnectTimeoutMs(options.identityConnectTimeoutMs),
      FSettings(options.arguments, options.programFolder, options.dataFolder, options.registryPath),
      FEventLog(options.eventLogPath), FHostGate(std::make_shared<TSyncElements>()) {
    FSettings.ReadSettings();
    FSettings.ReadNoteAppearances();
    FUserAgent = THttpClient::UserAgent(FSettings.Language);
    FDevices = std::make_unique<TDevices>(FSettings.DataFolder);
    FDownloaders = std::make_unique<TDownloaderList>(
        *FDevices, DownloadOptions(),
        [this](const TDevice& device) {
            auto gate = std::make_shared<TPauseGate>();
            FPauseGates[device.SerialNo()] = gate;
            return std::make_unique<TSessionDownloadSink>(this, device.SerialNo(), gate);
        },
        &FMessages);
    FDownloaders->OnJobEnded = [this](const QString& serialNo, bool succeeded) {
        FPauseGates.erase(serialNo);
        emit DownloadFinished(serialNo, succeeded);
    };
}

TSession::~TSession() {
    FPlans.reset();
    FPoller.reset();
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
    return options;
}

void TSession::SaveSettings() {
    FSettings.WriteSettings();
    FUserAgent = THttpClient::UserAgent(FSettings.Language);
    if (FPoller)
        FPoller->SetInterval(FSettings.CMAskIntervalMS);
    emit SettingsChanged();
}

TReduction TSession::DefaultReduction() const {
    return {FSettings.OmitSamplesMode, FSettings.DataDisplayStyle, FSettings.MaxMeasShow};
}

TCMAskDevicesThr& TSession::Poller() {
    if (!FPoller) {
        FPoller = std::make_unique<TCMAskDevicesThr>(FCurrentDevices, FSettings.CMAskIntervalMS,
                                                     FUserAgent, FHostGate);
        FPoller->OnDeviceUpdated = [this](TCurrMeasDevice& device) {
            emit CurrentReadingsUpdated(device.SerialNo());
        };
        FPoller->OnDeviceRead = [this](TCurrMeasDevice& device) { ReportAlarms(device); };
        FPoller->OnDeviceRemoved = [this](const QString& serialNo) {
            FAlarms.Forget(serialNo);
            emit AlarmsChanged(serialNo);
        };
        FPoller->SyncDevices(*FDevices);
    }
    return *FPoller;
}

TSession::TImportResult TSession::ImportFolder(const QString& folder, TImportSink& sink,
                                               const QStringList& logs) {
    TImportOptions options;
    options.claimDevice = [this](const QString& serialNo) { return ClaimForImport(serialNo); };
    options.dataFolder = FSettings.DataFolder;
    options.tempFolder = FTempFolder;
    options.serialiseConversions = !FSettings.SwitchPc;
    options.logs = logs;
    TImportResult result;
    result.import = std::make_unique<TFolderImport>(options, sink);
    result.outcome = result.import->Run(folder);
    return result;
}

void TSession::ReportAlarms(TCurrMeasDevice& device) {
    const QList<TLimitAlarm> changes = FAlarms.Check(device);
    for (const TLimitAlarm& alarm : changes)
        AddEvent(0, alarm.Text(device.SerialNo()), ecWarning);
    if (!changes.isEmpty())
        emit AlarmsChanged(device.SerialNo());
}

bool TSession::ShowCurrentDevice(const QString& serialNo) {
    std::lock_guard<std::mutex> lock(FCurrentDevices.Lock);
    FCurrentDevices.CurrentDevice = FCurrentDevices.FindBySerial(serialNo);
    return FCurrentDevices.CurrentDevice != nullptr;
}

void TSession::DevicesEdited() {
    if (FPoller)
        FPoller->SyncDevices(*FDevices);
    emit DevicesChanged();
}

bool TSession::LoadDevices(TStoredSettings stored) {
    const bool loaded = FDevices->Load(stored, &FMessages);
    // The loaded tree is armed at once, so its events run unpaused.
    FDevices->ArmAllPlans();
    if (FPlans) {
        for (const QString& serial : FPlans->Names())
            if (!FDevices->FindBySerial(serial))
                FPlans->RemoveEvent(serial);
        for (const TDevice* device : *FDevices)
            UpdateAutoDownload(*device);
    }
    if (FPoller)
        FPoller->SyncDevices(*FDevices);
    emit DevicesChanged();
    return loaded;
}

TDevice* TSession::FindDevice(const QString& serialNo) const {
    return FDevices->FindBySerial(serialNo);
}

TGroupLog* TSession::FindLog(const QString& serialNo, const QString& logName) const {
    if (const TDevice* device = FindDevice(serialNo))
        for (TGroup* group : device->Groups)
            if (TGroupLog* log = group->Logs.FindByName(logName))
                return log;
    return nullptr;
}

TSelectionResult TSession::SelectFromFolder(const QString& deviceFolder, const QString& logName,
                                            TDateTime from, TDateTime to,
                                            const TReduction& reduction) {
    TGroupLog log(deviceFolder, nullptr);
    log.SetLogName(logName);
    if (log.Load(nullptr, nullptr) != 0)
        throw EError(Tr(QT_TRANSLATE_NOOP("Session", "The log %1 cannot be read.")).arg(logName));
    TSelectionResult result = Select(log, from, to, reduction);
    result.selection.log = nullptr;
    return result;
}

TSelectionResult TSession::Select(TGroupLog& log, TDateTime from, TDateTime to,
                                  const TReduction& reduction) {
    EnsureAllParts(log);
    const TDateTime first = from == 0 ? log.StartLogTimeMeas() : from;
    const TDateTime last = to == 0 ? log.EndLogTimeMeas() : to;
    if (first > last)
        throw EError(Tr(QT_TRANSLATE_NOOP("Session", "The start %1 lies after the end %2."))
                         .arg(TimeText(first), TimeText(last)));
    TSelectionResult result;
    result.selection = ComputeSelectionInfo(log, first, last, reduction);
    result.buffer.Load(log, result.selection.start, result.selection.end + 1.0 / SecondsPerDay,
                       reduction);
    result.minPeriodFromData = log.LogMinPeriodFromData();
    result.maxPeriodFromData = log.LogMaxPeriodFromData();
    return result;
}

TDevice& TSession::AddPlaceholderDevice(const QString& name) {
    const TDateTime now = NowDateTime();
    TDevice* device = FDevices->FindOrAddBySerial(PlaceholderSerial(now));
    const QString stamp = FormatDateTime(QStringLiteral("yymmddhhnnsszzz"), now);
    device->SetName(name.isEmpty() ? QCoreApplication::translate("Devices", "Device") + u' ' + stamp
                                   : name);
    device->SetAddTime(now);
    device->SetChecked(true);
    device->SetPlanArmed(true);
    return *device;
}

// The row's identifier is what later updates and the deletion mark find it by.
void TSession::StoreNewDevice(TDevice& device) {
    if (const int id = TMainDBManager(FDevices->Folder).SaveDevice(device, false))
        device.SetDevID(id);
}

TDevice& TSession::RegisterDevice(const TDeviceAddress& address, const QString& name) {
    const QString host = address.host.trimmed();
    if (host.isEmpty())
        throw EError(Tr(QT_TRANSLATE_NOOP("Session", "The device's address is empty.")));
    if (address.port < 1 || address.port > 65535)
        throw EError(
            Tr(QT_TRANSLATE_NOOP("Session", "The port %1 is outside 1..65535.")).arg(address.port));
    TDevice& device = AddPlaceholderDevice(name);
    device.SetNetSrvAct(true);
    device.SetNetAskDomain(address.domain);
    (address.domain ? device.SetNetDomain(host) : device.SetNetIP(host));
    device.SetNetPort(address.port);
    StoreNewDevice(device);
    emit DevicesChanged();
    return device;
}

TDevice& TSession::AddDevice() {
    const QString lastIP =
        FDevices->Count() > 0 ? FDevices->Item(FDevices->Count() - 1)->NetIP() : QString();
    TDevice& device = AddPlaceholderDevice(QString());
    device.SetNetSrvAct(false);
    device.SetNetDomain(FSettings.TCPDefaultDomain);
    device.SetNetIP(lastIP.isNull() ? FSettings.TCPFirstIP
                                    : NextDeviceAddress(lastIP, FSettings.TCPFirstIP));
    device.SetNetPort(FSettings.TCPDefaultPort);
    StoreNewDevice(device);
    UpdateAutoDownload(device);
    emit DevicesChanged();
    return device;
}

void TSession::SaveItem(TDevice& device) {
    if (const int position = TPlanEvaluator::Validate(device.NetDLPlan()))
        throw EError(Tr(QT_TRANSLATE_NOOP("Session", "The plan \"%1\" is wrong at character %2."))
                         .arg(device.NetDLPlan())
                         .arg(position));
    TMainDBManager(FDevices->Folder).SaveDevice(device, false);
    UpdateAutoDownload(device);
    DevicesEdited();
}

void TSession::SaveItem(TGroup& group) {
    TMainDBManager(FDevices->Folder).SaveGroup(group, false);
    emit DevicesChanged();
}

void TSession::SaveItem(TGroupLog& log) {
    TMainDBManager(FDevices->Folder).SaveLog(log, false);
    emit DevicesChanged();
}

void TSession::SaveItem(TChannel& channel) {
    TMainDBManager(FDevices->Folder).SaveChannel(channel);
    emit DevicesChanged();
}

void TSession::RefuseWhileBusy(const QString& serialNo) const {
    if (FDownloaders->IsDownloading(serialNo))
        throw EError(QCoreApplication::translate(
            "TMainForm", "You can not delete this device during data downloading!"));
    if (IsImporting(serialNo))
        throw EError(ImportingText());
}

std::shared_ptr<void> TSession::ClaimForImport(const QString& serialNo) {
    const std::lock_guard<std::mutex> lock(FBusyLock);
    if (FImporting.contains(serialNo) || FDownloaders->IsDownloading(serialNo))
        return nullptr;
    FImporting.insert(serialNo);
    return std::shared_ptr<QString>(new QString(serialNo), [this](QString* claimed) {
        const std::lock_guard<std::mutex> lock(FBusyLock);
        FImporting.remove(*claimed);
        delete claimed;
    });
}

bool TSession::IsImporting(const QString& serialNo) const {
    const std::lock_guard<std::mutex> lock(FBusyLock);
    return FImporting.contains(serialNo);
}

namespace {

bool MoveToTrash(const QString& folder, QString* error) {
    if (!QFileInfo(folder).isDir() || QFile::moveToTrash(folder))
        return true;
    *error = Tr(QT_TRANSLATE_NOOP("Session", "\"%1\" could not be moved to the trash."))
                 .arg(QDir::toNativeSeparators(folder));
    return false;
}

} // namespace

bool TSession::DeleteDevice(const QString& serialNo, bool fromDisk, QString* error) {
    RefuseWhileBusy(serialNo);
    const TDevice* device = FindDevice(serialNo);
    if (!device)
        return true;
    const QString folder = device->Folder();
    TDBManager(FDevices->Folder).MarkDeviceDeleted(*device);
    const bool moved = !fromDisk || MoveToTrash(folder, error);
    LoadDevices();
    return moved;
}

bool TSession::DeleteLog(const QString& serialNo, const QString& logName, QString* error) {
    RefuseWhileBusy(serialNo);
    const TGroupLog* log = FindLog(serialNo, logName);
    if (!log)
        return true;
    const QString folder = log->DevLogConfDir();
    TDBManager(FDevices->Folder).DeleteLog(log->DeviceFolder(), logName);
    const bool moved = MoveToTrash(folder, error);
    LoadDevices();
    return moved;
}

TDevice& TSession::RegisteredDevice(const QString& serialNo) {
    TDevice* device = FindDevice(serialNo);
    if (!device)
        throw EError(Tr(QT_TRANSLATE_NOOP("Session", "No registered device %1.")).arg(serialNo));
    return *device;
}

TDeviceActionResult TSession::CheckIdentity(const QString& serialNo, bool always) {
    TDevice* device = &RegisteredDevice(serialNo);
    TDeviceActionResult result;
    result.serialNo = serialNo;
    if (!device->NetSrvAct()) {
        result.outcome = TDeviceActionResult::NoNetworkService;
        return result;
    }
    if (!NeedsIdentity(*device, always))
        return result;
    TWebDeviceInfo info(device->GetHost(), device->NetPort(), FUserAgent);
    info.ConnectTimeoutMs = FIdentityConnectTimeoutMs;
    bool answered = false;
    FBlockingCalls([&info, &answered] { answered = info.Read(); });
    // The tree may have been loaded again while the controller was asked.
    device = &RegisteredDevice(serialNo);
    const TIdentityResult identity = CheckDeviceIdentity(*FDevices, *device, answered, info);
    result.info = info;
    result.serialNo = identity.device->SerialNo();
    if (identity.check == TIdentityCheck::ConnectionError)
        result.outcome = TDeviceActionResult::ConnectionError;
    else if (identity.check == TIdentityCheck::Incompatible)
        result.outcome = TDeviceActionResult::Incompatible;
    // The device now has the controller's serial number and with it another folder.
    if (identity.adopted)
        LoadDevices();
    return result;
}

TDeviceActionResult TSession::ReadDeviceInfo(const QString& serialNo) {
    return CheckIdentity(serialNo, true);
}

TDeviceActionResult::TOutcome TSession::BusyOutcome(const QString& serialNo) const {
    if (FImporting.contains(serialNo))
        return TDeviceActionResult::Importing;
    if (FDownloaders->IsDownloading(serialNo))
        return TDeviceActionResult::AlreadyDownloading;
    return TDeviceActionResult::Done;
}

TDeviceActionResult TSession::CheckDevice(const QString& serialNo) {
    TDeviceActionResult result = CheckIdentity(serialNo, false);
    if (result.Succeeded()) {
        const std::lock_guard<std::mutex> lock(FBusyLock);
        result.outcome = BusyOutcome(result.serialNo);
    }
    return result;
}

TDeviceActionResult TSession::Download(const QString& serialNo, const TLogChoice& choice) {
    TDeviceActionResult result = CheckIdentity(serialNo, false);
    if (!result.Succeeded())
        return result;
    const std::lock_guard<std::mutex> lock(FBusyLock);
    result.outcome = BusyOutcome(result.serialNo);
    if (result.Succeeded())
        FDownloaders->StartDownload(*FindDevice(result.serialNo), choice);
    return result;
}

void TSession::RemoveDevice(const QString& serialNo) {
    if (const TDevice* device = FindDevice(serialNo)) {
        TDBManager(FDevices->Folder).MarkDeviceDeleted(*device);
        LoadDevices();
    }
}

void TSession::SetChecked(TGroupLog& log, bool checked) {
    log.SetChecked(checked);
    TMainDBManager(FDevices->Folder).SaveLog(log, false);
}

void TSession::SetChecked(TDevice& device, bool checked) {
    device.SetChecked(checked);
    TMainDBManager(FDevices->Folder).SaveDevice(device, false);
    UpdateAutoDownload(device);
    if (FPoller)
        FPoller->SyncDevices(*FDevices);
    emit PolledDevicesChanged();
}

void TSession::SetChannelColour(TChannel& channel, TColorRef colour) {
    channel.SetChartColor(colour);
    TMainDBManager(FDevices->Folder).SaveChannel(channel);
}

void TSession::PauseDownload(const QString& serialNo, bool paused) {
    if (const auto gate = FPauseGates.find(serialNo); gate != FPauseGates.end())
        gate->second->Set(paused);
}

void TSession::AbortDownload(const QString& serialNo) {
    if (TDownloadThr* job = FDownloaders->Job(serialNo))
        job->SetAbort(true);
    PauseDownload(serialNo, false);
}

void TSession::StartPlans() {
    if (FPlans)
        return;
    FPlans = std::make_unique<TAutoDownloadList>();
    FPlans->OnFire = [this](const QString& serialNo) { OnPlannedDownload(serialNo); };
    for (const TDevice* device : *FDevices)
        UpdateAutoDownload(*device);
}

void TSession::UpdateAutoDownload(const TDevice& device) {
    if (!FPlans || device.SerialNo().isEmpty())
        return;
    if (device.Checked() && device.NetSrvAct() && device.NetAutoLDL())
        FPlans->SetEvent(device.SerialNo(), device.NetDLPlan(), !device.PlanArmed());
    else
        FPlans->RemoveEvent(device.SerialNo());
}

void TSession::SetDevicePlan(TDevice& device, bool automatic, const QString& plan) {
    if (const int position = TPlanEvaluator::Validate(plan))
        throw EError(Tr(QT_TRANSLATE_NOOP("Session", "The plan \"%1\" is wrong at character %2."))
                         .arg(plan)
                         .arg(position));
    device.SetNetAutoLDL(automatic);
    device.SetNetDLPlan(plan);
    TMainDBManager(FDevices->Folder).SaveDevice(device, false);
    UpdateAutoDownload(device);
}

bool TSession::OnPlannedDownload(const QString& serialNo) {
    const TDevice* device = FindDevice(serialNo);
    if (!device || !device->NetSrvAct() || !device->NetAutoLDL() ||
        FDownloaders->IsDownloading(serialNo))
        return false;
    return Download(serialNo, TLogChoice::PlannedLogs()).Succeeded();
}

void TSession::LoadReferences(bool scan) {
    const TRefDBManager refs(FSettings.RefsFolder);
    if (scan)
        refs.ScanReferenceFolder(true);
    FReferences = refs.LoadReferenceList();
    emit ReferencesChanged();
}

std::shared_ptr<TLogReference> TSession::FindReference(const QString& fileName) const {
    for (const auto& reference : FReferences)
        if (reference->fileName == fileName)
            return reference;
    return nullptr;
}

std::shared_ptr<TLogReference> TSession::CreateReference(TGroupLog& log,
                                                         const TSampleBuffer& samples,
                                                         const TReferenceRequest& request) {
    const TRefDBManager refs(FSettings.RefsFolder);
    TLogReference r;
    r.creationTime = NowDateTime();
    // Two references made within a millisecond still get files of their own.
    while (QFileInfo::exists(refs.FilePath(TLogReference::FileNameFor(r.creationTime))))
        r.creationTime += 0.001 / SecondsPerDay;
    r.fileName = TLogReference::FileNameFor(r.creationTime);
    r.groupSizeFactor = request.groupSize;
    const TGroup* group = log.ParentGroup;
    const TDevice* device = group ? group->ParentDevice : nullptr;
    r.origin.deviceId = device ? device->DevID() : 0;
    r.origin.deviceSerial = device ? device->SerialNo() : QString();
    r.origin.deviceName = device ? device->Name() : QString();
    r.origin.groupNum = group ? group->Num() : 0;
    r.origin.groupName = group ? group->Name() : QString();
    r.origin.logName = log.LogName();
    r.origin.logDesc = log.LogDesc();
    r.origin.logStructPath = log.StructPath();
    r.origin.minLogPeriod = log.GetLogMinPeriod() * static_cast<double>(request.groupSize);
    r.origin.maxLogPeriod = log.GetLogMaxPeriod() * static_cast<double>(request.groupSize);
    r.settings.name = request.name;
    r.settings.description = request.description;
    r.settings.commonScale = log.CommonScale();
    QList<int> valueIndexes;
    for (int k = 0; k < log.Channels.Count(); ++k)
        if (request.channelIds.contains(log.Channels.Item(k)->ID()))
            valueIndexes << k;
    // No channel at all leaves no filter: an empty set must not mean every channel.
    if (!valueIndexes.isEmpty())
        r.settings.channels.CopyFrom(log.Channels, false, request.channelIds);
    refs.WriteReference(r, samples, request.first, request.last, valueIndexes,
                        DataPaths::NotesDatabase(log.DevLogConfDir()));
    refs.RegisterReference(r.fileName);
    LoadReferences(false);
    return FindReference(r.fileName);
}

bool TSession::ReadReferenceInfo(TLogReference& reference) const {
    return TRefDBManager(FSettings.RefsFolder).ReadReferenceInfo(reference);
}

TSampleBuffer TSession::ReferenceSamples(const TLogReference& reference) const {
    return TRefDBManager(FSettings.RefsFolder).ReadSamples(reference);
}

QString TSession::ReferenceNotesPath(const TLogReference& reference) const {
    return TRefDBManager(FSettings.RefsFolder).FilePath(reference.fileName);
}

bool TSession::EditReference(TLogReference& reference, const QString& name,
                             const QString& description) {
    const TRefDBManager refs(FSettings.RefsFolder);
    bool changed = false;
    if (name != reference.settings.name) {
        reference.settings.name = name;
        refs.WriteReferenceSetting(reference, QStringLiteral("Settings.Name"), name);
        changed = true;
    }
    if (description != reference.settings.description) {
        reference.settings.description = description;
        refs.WriteReferenceSetting(reference, QStringLiteral("Settings.Description"), description);
        changed = true;
    }
    if (changed && refs.RegisterReference(reference.fileName))
        emit ReferencesChanged();
    return changed;
}

bool TSession::DeleteReference(const QString& fileName, QString* error) {
    QFile file(TRefDBManager(FSettings.RefsFolder).FilePath(fileName));
    if (!file.remove()) {
        *error = file.errorString();
        return false;
    }
    FReferences.erase(std::remove_if(FReferences.begin(), FReferences.end(),
                                     [&](const auto& r) { return r->fileName == fileName; }),
                      FReferences.end());
    emit ReferencesChanged();
    return true;
}

void TSession::AddEvent(TDateTime time, const QString& text, int category) {
    const bool saved = FEventLog.Add(time, text, category);
    emit EventAdded(FEventLog.Entries().first(), saved);
}

std::shared_ptr<TCurrMeasDevice> TSession::Watch(const QString& serialNo) {
    TDevice* device = FindDevice(serialNo);
    if (!device)
        return nullptr;
    device->SetChecked(true);
    device->SetNetSrvAct(true);
    device->SetNetCMAct(true);
    Poller().SyncDevices(*FDevices);
    std::lock_guard<std::mutex> lock(FCurrentDevices.Lock);
    FCurrentDevices.CurrentDevice = FCurrentDevices.FindBySerial(serialNo);
    return FCurrentDevices.CurrentDevice;
}
