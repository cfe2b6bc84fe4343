#pragma once

#include "protocol/download_job.h"

#include <QString>
#include <condition_variable>
#include <memory>
#include <mutex>

class TSession;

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

// Holds a job at a hand-over while the abort question is open.
class TPauseGate {
public:
    void Set(bool paused);
    void WaitWhilePaused();

private:
    std::mutex FMutex;
    std::condition_variable FChanged;
    bool FPaused = false;
};

// A job's reports, posted to the session's thread without waiting; the session outlives its
// jobs, and posts that arrive after it are dropped with it. The job may be held at the
// hand-overs between its requests while the abort question is open.
std::unique_ptr<TDownloadSink> MakeSessionDownloadSink(TSession& session, const QString& serialNo,
                                                       std::shared_ptr<TPauseGate> gate);
