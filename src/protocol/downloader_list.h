#pragma once

#include "protocol/download_job.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class TDevices;
class TMessageSink;

// The downloads: at most one per serial number, at most runningJobs of them running and the
// others waiting in the order they came (a waiting job counts as downloading). Lives on the main
// thread; a job's end comes back there, clears the device's Downloading flag, reloads that
// device's logs and starts the next waiting job.
class TDownloaderList : public QObject {
public:
    using TSinkFactory = std::function<std::unique_ptr<TDownloadSink>(const TDevice&)>;

    TDownloaderList(TDevices& devices, TDownloadOptions options, TSinkFactory sinks,
                    TMessageSink* messages = nullptr);
    ~TDownloaderList() override;

    // Starts a job for the device unless one runs for its serial number; returns the index of
    // the device's downloader.
    int StartDownload(TDevice& device, TLogChoice choice);
    int Count() const;
    bool IsDownloading(const QString& serialNo) const;
    TDownloadThr* Job(const QString& serialNo) const;
    // Aborts the device's job; a waiting one is started at once, beyond runningJobs, and ends at
    // its first step without a request to the controller.
    void Abort(const QString& serialNo);

    // Called on the main thread after a job has ended and its device was reloaded.
    std::function<void(const QString& serialNo, bool succeeded)> OnJobEnded;

private:
    struct TDownloader {
        std::unique_ptr<TDownloadSink> sink;
        std::unique_ptr<TDownloadThr> job;
    };
    void JobEnded(TDownloadThr* job);
    // Starts waiting jobs while fewer than runningJobs run.
    void StartWaiting();

    TDevices& FDevices;
    TDownloadOptions FOptions;
    TSinkFactory FSinks;
    TMessageSink* FMessages;
    mutable std::mutex FLock;
    std::vector<TDownloader> FDownloaders;
    std::vector<TDownloadThr*> FWaiting; // in the order they came
    int FRunning = 0;
};
