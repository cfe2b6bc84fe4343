#pragma once

#include "common/errors.h"
#include "common/time_model.h"
#include "platform/escape_guard.h"
#include "platform/private_folder.h"
#include "platform/system_info.h"
#include "protocol/http_client.h"
#include "protocol/request_budget.h"
#include "protocol/sync_elements.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

class TDBConverter;
class TDevice;
class TCMCURLCreator;

class EAbortByUser : public EError {
public:
    using EError::EError;
};
class EIgnoreDownload : public EError {
public:
    using EError::EError;
};
class EConversionError : public EError {
public:
    EConversionError(const QString& message, int code) : EError(message), FCode(code) {}
    int Code() const { return FCode; }

private:
    int FCode;
};
// A file or folder of the temporary folder that could not be written.
class EInOutError : public EError {
public:
    using EError::EError;
};

// What a download shows. The job calls these on its own thread. An adapter that shows them on
// another thread posts them there without waiting, so that a job never blocks on a window that
// is closing or on a thread that waits for the job; what a job posted arrives before the end of
// the job, which its thread posts after its last report.
class TDownloadSink {
public:
    virtual ~TDownloadSink() = default;
    virtual void Event(TDateTime time, int category, const QString& text) = 0;
    virtual void Completed() = 0;
    virtual void Failed() = 0;
    virtual void Progress(int log, int logs, int parts, int part) {
        (void)log, (void)logs, (void)parts, (void)part;
    }
    virtual void Task(const QString& text, const QString& fileText) { (void)text, (void)fileText; }
    virtual void BusyTask(const QString& text) { (void)text; }
    virtual void TransferStarted(qint64 announced) { (void)announced; }
    virtual void TransferProgress(qint64 received, qint64 elapsedMs) {
        (void)received, (void)elapsedMs;
    }
    virtual void TransferEnded(qint64 received) { (void)received; }
    virtual void ConversionProgress(const QString& file, double percent) {
        (void)file, (void)percent;
    }
};

// Percent of a download: logs done plus the part's share of the current log, halves to even.
int DownloadPercent(int log, int logs, int parts, int part);

struct TDownloadOptions {
    QString dataFolder;
    QString userAgent = QStringLiteral("Quorvel");
    bool serialiseConversions = true; // off with the switch pc
    bool keepTemporary = false;       // the switch ndt
    TControllerLimits limits;
    QString tempFolder = PrivateScratchRoot(); // holds the "~DEV_<serial>" folders
    // The session's gate, shared by every job and the poller.
    std::shared_ptr<TSyncElements> hostGate = std::make_shared<TSyncElements>();
    // Jobs that run at once; the others wait for one of them to end. Sized to the machine: a
    // fleet whose plans fire together must not start a thread per controller.
    int runningJobs = DefaultRunningJobs();

    static int DefaultRunningJobs();
};

// One log to download: the parts to fetch and the id_first of the last one.
struct TSimpleLog {
    QString LogName;
    int FirstPart = 0;
    int LastPart = 0;
    qint64 IdFirst = -1;
    bool Omitted = false;
    bool Running = false;
    bool PartFailed = false; // a part could not be fetched: the next job asks again
    QList<int> SkippedParts; // failed parts, or a last part with nothing new
};

// Which logs a job downloads.
struct TLogChoice {
    enum TKind {
        Planned,     // as a plan does: new logs, and the newest running log of each group
        EveryListed, // as a user's download of every log the controller lists
        Named,       // the user's chosen logs
    };
    TKind kind = Planned;
    QStringList names;

    static TLogChoice PlannedLogs() { return {Planned, {}}; }
    static TLogChoice EveryListedLog() { return {EveryListed, {}}; }
    static TLogChoice NamedLogs(QStringList names) { return {Named, std::move(names)}; }
};

// Downloads what is new from one controller into the device's folder: fetches text exports
// into "~DEV_<serial>", converts them, merges them (TDBUpdater).
class TDownloadThr : public QThread {
public:
    TDownloadThr(const TDevice& device, TLogChoice choice, TDownloadSink& sink,
                 TDownloadOptions options);
    ~TDownloadThr() override;

    // The whole job on the calling thread; run() calls it on the job's own thread.
    void Execute();
    // From any thread: the job stops at its next request, transfer callback or converted row;
    // a merge that has begun is finished first.
    void SetAbort(bool abort);
    bool Succeeded() const { return FSucceeded; }
    const QString& SerialNo() const { return FSerial; }
    QString TemporaryFolder() const;

protected:
    void run() override {
        RunGuarded([this] { Execute(); });
    }

private:
    friend class TFetchEvents;

    void Steps();
    void FetchMainLog();
    void ChooseLogs();
    void DownloadLog(TSimpleLog& log, int index);
    void DownloadPart(TSimpleLog& log, int part);
    void SetPartRange(TSimpleLog& log);
    void Update();
    void Fetch(const QString& url, const QString& relativeFile, bool force);
    void Convert(const QString& relativeFolder, const QString& dbName, bool overwrite);
    void HandlePartError(TSimpleLog& log, int part);
    void HandleLogError(TSimpleLog& log);
    void Event(int category, const QString& text);
    void ThrowIfAborted() const;
    QString Prefix() const;
    // "host:port" of the controller, for messages that say it could not be reached.
    QString Address() const;
    QString ExportPath(const QString& relative = QString()) const;
    QString ConvertedPath(const QString& relative = QString()) const;
    QString DeviceFolder() const;

    std::unique_ptr<TDevice> FDevice;
    TLogChoice FChoice;
    TDownloadSink& FSink;
    TDownloadOptions FOptions;
    QString FSerial;
    QString FBaseAddress;
    std::mutex FConverterLock; // SetAbort reaches the converter from other threads
    std::unique_ptr<TDBConverter> FConverter;
    std::unique_ptr<TCMCURLCreator> FUrls;
    QList<TSimpleLog> FLogs;
    std::atomic<bool> FAbort{false};
    bool FSucceeded = false;
    QString FLastFile; // relative name of the file handled last
    qint64 FReceived = 0;
};
