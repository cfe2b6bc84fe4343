#pragma once

#include "common/errors.h"
#include "common/system_info.h"
#include "common/time_model.h"
#include "protocol/http_client.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <memory>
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

// What a download shows. The job calls these on its own thread and waits for them: an adapter
// that hands them to the main thread must do so synchronously.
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
    int connectTimeoutMs = 0;         // 0: the HTTP client's default
    QString tempFolder = TempFolder();
};

class TAppSettings;
// The options of the user's settings: data folder, language in the user agent, switches pc, ndt.
TDownloadOptions DownloadOptionsFor(const TAppSettings& settings);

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

// Downloads what is new from one controller into the device's folder: fetches text exports
// into "~DEV_<serial>", converts them, merges them (TDBUpdater).
class TDownloadThr : public QThread {
public:
    // names: the logs the user chose; none for a planned download.
    TDownloadThr(const TDevice& device, std::optional<QStringList> names, TDownloadSink& sink,
                 TDownloadOptions options);
    ~TDownloadThr() override;

    // The whole job on the calling thread; run() calls it on the job's own thread.
    void Execute();
    void SetAbort(bool abort);
    bool Succeeded() const { return FSucceeded; }
    const QString& SerialNo() const { return FSerial; }
    QString TemporaryFolder() const;

protected:
    void run() override { Execute(); }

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
    QString Prefix() const;
    QString Txt(const QString& relative = QString()) const;
    QString Db(const QString& relative = QString()) const;
    QString DeviceFolder() const;

    std::unique_ptr<TDevice> FDevice;
    std::optional<QStringList> FNames;
    bool FPlanned;
    TDownloadSink& FSink;
    TDownloadOptions FOptions;
    QString FSerial;
    QString FBaseAddress;
    std::unique_ptr<TDBConverter> FConverter;
    std::unique_ptr<TCMCURLCreator> FUrls;
    QList<TSimpleLog> FLogs;
    std::atomic<bool> FAbort{false};
    bool FSucceeded = false;
    QString FLastFile; // relative name of the file handled last
    qint64 FReceived = 0;
};
