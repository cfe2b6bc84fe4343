/*
 * Carries a job's reports from its thread to the session's signals. Each sink call packs its
 * values into a TDownloadReport and queues it on the session, so the job does not wait for the
 * receivers. The pause gate is the exception: Event, Progress, Task and BusyTask block in it while
 * it is paused, whereas transfer, conversion and final reports pass straight through.
 */
#include "session/download_report.h"

#include "session/session.h"

void TPauseGate::Set(bool paused) {
    {
        std::lock_guard<std::mutex> lock(FMutex);
        FPaused = paused;
    }
    // Notified after the mutex is released, so a woken job does not run straight into a lock still
    // held here.
    FChanged.notify_all();
}

void TPauseGate::WaitWhilePaused() {
    std::unique_lock<std::mutex> lock(FMutex);
    // The condition is tested before and after each wake, so an open gate lets the job through at
    // once and a spurious wake does not. There is no time limit: only Set(false) frees a held job.
    FChanged.wait(lock, [this] { return !FPaused; });
}

namespace {

TDownloadReport Of(TDownloadReport::TKind kind) {
    TDownloadReport report;
    report.kind = kind;
    return report;
}

class TSessionDownloadSink : public TDownloadSink {
public:
    TSessionDownloadSink(TSession* session, QString serialNo, std::shared_ptr<TPauseGate> gate)
        : FSession(session), FSerialNo(std::move(serialNo)), FGate(std::move(gate)) {}
    void Event(TDateTime time, int category, const QString& text) override {
        FGate->WaitWhilePaused();
        // The queued call captures the session pointer and copies, not this sink, which may be
        // gone by the time it runs.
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
        // The full report is posted at each call, DownloadProgress only when the percentage
        // changes: results of 40, 40 and 41 give three reports but two signals.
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
        // Queued even when called on the session's own thread, so receivers never run inside a
        // sink call, and posts from one job arrive in their order.
        QMetaObject::invokeMethod(FSession, std::move(call), Qt::QueuedConnection);
    }

    TSession* FSession;
    QString FSerialNo;
    std::shared_ptr<TPauseGate> FGate;
    // Starts below any real percentage so that a first 0 is signalled too. It has no lock, so
    // calls of Progress must not overlap.
    int FPercent = -1;
};

} // namespace

std::unique_ptr<TDownloadSink> MakeSessionDownloadSink(TSession& session, const QString& serialNo,
                                                       std::shared_ptr<TPauseGate> gate) {
    return std::make_unique<TSessionDownloadSink>(&session, serialNo, std::move(gate));
}
