#include "protocol/downloader_list.h"

#include "store/device.h"

#include <algorithm>

TDownloaderList::TDownloaderList(TDevices& devices, TDownloadOptions options, TSinkFactory sinks,
                                 TMessageSink* messages)
    : FDevices(devices), FOptions(std::move(options)), FSinks(std::move(sinks)),
      FMessages(messages) {}

TDownloaderList::~TDownloaderList() {
    std::lock_guard<std::mutex> lock(FLock);
    for (TDownloader& d : FDownloaders) {
        // A job reports to its sink until its run ends, so both must outlive the wait. For a job
        // that never started, wait() returns at once.
        d.job->SetAbort(true);
        d.job->wait();
    }
}

int TDownloaderList::StartDownload(TDevice& device, TLogChoice choice) {
    TDownloadThr* started = nullptr;
    int index = -1;
    {
        std::lock_guard<std::mutex> lock(FLock);
        for (size_t i = 0; i < FDownloaders.size(); ++i)
            if (FDownloaders[i].job->SerialNo() == device.SerialNo())
                return static_cast<int>(i);
        TDownloader downloader;
        downloader.sink = FSinks(device);
        downloader.job =
            std::make_unique<TDownloadThr>(device, std::move(choice), *downloader.sink, FOptions);
        // The pointer stays valid when the vector grows or erases, since those move the owning
        // unique_ptr and not the thread object.
        started = downloader.job.get();
        FDownloaders.push_back(std::move(downloader));
        // This index holds only until an earlier entry is erased.
        index = static_cast<int>(FDownloaders.size()) - 1;
    }
    device.SetDownloading(true);
    // Connected before the start, so that even a very short job's end is noticed.
    QObject::connect(
        started, &QThread::finished, this, [this, started] { JobEnded(started); },
        Qt::QueuedConnection);
    FWaiting.push_back(started);
    StartWaiting();
    return index;
}

void TDownloaderList::StartWaiting() {
    // A limit of 0 or less counts as 1, otherwise no job would ever start.
    while (!FWaiting.empty() && FRunning < std::max(1, FOptions.runningJobs)) {
        TDownloadThr* job = FWaiting.front();
        FWaiting.erase(FWaiting.begin());
        ++FRunning;
        job->start(QThread::LowPriority);
    }
}

int TDownloaderList::Count() const {
    std::lock_guard<std::mutex> lock(FLock);
    return static_cast<int>(FDownloaders.size());
}

bool TDownloaderList::IsDownloading(const QString& serialNo) const {
    return Job(serialNo) != nullptr;
}

TDownloadThr* TDownloaderList::Job(const QString& serialNo) const {
    std::lock_guard<std::mutex> lock(FLock);
    for (const TDownloader& d : FDownloaders)
        if (d.job->SerialNo() == serialNo)
            return d.job.get();
    return nullptr;
}

void TDownloaderList::Abort(const QString& serialNo) {
    TDownloadThr* job = Job(serialNo);
    if (!job)
        return;
    job->SetAbort(true);
    if (const auto waiting = std::find(FWaiting.begin(), FWaiting.end(), job);
        waiting != FWaiting.end()) {
        FWaiting.erase(waiting);
        ++FRunning;
        job->start(QThread::LowPriority);
    }
}

void TDownloaderList::JobEnded(TDownloadThr* job) {
    const QString serial = job->SerialNo();
    const bool succeeded = job->Succeeded();
    // Declared outside the locked block, so the job and its sink are destroyed on return, after
    // the lock is released.
    TDownloader ended;
    {
        std::lock_guard<std::mutex> lock(FLock);
        for (auto it = FDownloaders.begin(); it != FDownloaders.end(); ++it)
            if (it->job.get() == job) {
                ended = std::move(*it);
                FDownloaders.erase(it);
                break;
            }
    }
    --FRunning;
    if (TDevice* device = FDevices.FindBySerial(serial)) {
        device->SetDownloading(false);
        FDevices.ReloadDevice(serial, FMessages);
    }
    // The entry is already gone, so this callback may start a new download for the same serial
    // number.
    if (OnJobEnded)
        OnJobEnded(serial, succeeded);
    StartWaiting();
}
