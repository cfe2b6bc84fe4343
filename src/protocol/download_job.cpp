#include "protocol/download_job.h"

#include "binding/db_converter.h"
#include "common/event_log.h"
#include "common/save_file.h"
#include "platform/file_lock.h"
#include "platform/private_folder.h"
#include "protocol/db_updater.h"
#include "protocol/sync_elements.h"
#include "protocol/url_builder.h"
#include "store/data_paths.h"
#include "store/db_manager.h"
#include "store/device.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

// Looks texts up in the "Download" context, which must match the one in the QT_TRANSLATE_NOOP
// marks at the callers, or the text stays untranslated.
QString Tr(const char* text) {
    return QCoreApplication::translate("Download", text);
}

// Takes the verb untranslated. Both values go into one arg call, so a "%1" inside a name is not
// taken for a placeholder.
QString Bold(const char* verb, const QString& what) {
    return QStringLiteral("<html>%1 <b>%2</b>...").arg(Tr(verb), what);
}

bool ContainsName(const QStringList& list, const QString& name) {
    return list.contains(name, Qt::CaseInsensitive);
}

// A controller that cannot be reached, or only trickles, would fail each further request the
// same way, each after its full limit: the job ends instead.
bool EndsTheJob(const EHttpError& e) {
    return e.Kind() == THttpErrorKind::ConnectTimeout || e.Kind() == THttpErrorKind::TooSlow;
}

// A controller's text exports hold no control characters but tabs and line breaks. An answer with
// others is garbage, which the converter would take for empty tables and merge.
bool IsText(const QByteArray& body) {
    // The cast matters where char is signed: a byte from 0x80 up would be negative there and count
    // as a control character. An empty body passes as text, which DownloadPart relies on when the
    // last part has no new samples.
    return std::none_of(body.begin(), body.end(), [](char c) {
        return static_cast<unsigned char>(c) < 32 && c != '\t' && c != '\n' && c != '\r';
    });
}

} // namespace

// Both log and part count from 1, and what is counted is the work before them. Log 2 of 4 at part
// 3 of 5 gives 100 * (1/4 + 2/20) = 35; with part -1 the same log gives 25. In the default
// rounding mode a half goes to the even number, so 12.5 becomes 12.
int DownloadPercent(int log, int logs, int parts, int part) {
    if (logs <= 0)
        return 100;
    const double share =
        part < 0 || parts == 0
            ? 100.0 * (log - 1) / logs
            : 100.0 * (static_cast<double>(log - 1) / logs +
                       static_cast<double>(part - 1) / (static_cast<double>(logs) * parts));
    return static_cast<int>(std::nearbyint(share));
}

// The job's side of one transfer: skips unchanged files, reports, and aborts on request.
class TFetchEvents : public THttpTransferEvents {
public:
    TFetchEvents(TDownloadThr& job, qint64 expectedSize) : FJob(job), FExpected(expectedSize) {}
    void TransferStarted(qint64 announced) override {
        // An announced size equal to that of the file at hand counts as unchanged. The exception
        // leaves the client's Get and ends in Fetch, which keeps the file. An expected size of -1,
        // for no file yet, turns the comparison off. The check stands before the clock and the
        // sink, so a skipped file is not reported as started.
        if (FExpected >= 0 && announced == FExpected)
            throw EIgnoreDownload(Tr(QT_TRANSLATE_NOOP("Download", "The file is unchanged.")));
        FClock.start();
        FJob.FSink.TransferStarted(announced);
    }
    void TransferProgress(qint64 received) override {
        // Kept in the job because TransferEnded gets no count of its own to report.
        FJob.FReceived = received;
        FJob.FSink.TransferProgress(received, FClock.elapsed());
    }
    void TransferEnded() override { FJob.FSink.TransferEnded(FJob.FReceived); }
    // Throwing from here is what breaks off a transfer that is still waiting for the controller.
    void Poll() override { FJob.ThrowIfAborted(); }

private:
    TDownloadThr& FJob;
    qint64 FExpected;
    QElapsedTimer FClock;
};

// A job waits on its controller most of the time and converts (one conversion at a time by
// default) for the rest: two per core keep the cores and the network busy.
int TDownloadOptions::DefaultRunningJobs() {
    // With 8 threads this gives 16 jobs, with one thread 2.
    return std::max(2, 2 * QThread::idealThreadCount());
}

// The job works on its own copy of the device, so later changes to the caller's object do not
// reach the running thread. The sink is held by reference and must outlive the job.
TDownloadThr::TDownloadThr(const TDevice& device, TLogChoice choice, TDownloadSink& sink,
                           TDownloadOptions options)
    : FDevice(std::make_unique<TDevice>(QString(), nullptr)), FChoice(std::move(choice)),
      FSink(sink), FOptions(std::move(options)), FSerial(device.SerialNo()) {
    FDevice->Assign(device);
}

TDownloadThr::~TDownloadThr() {
    // Blocks until the thread has finished. It does not ask for an abort, so a caller in a hurry
    // calls SetAbort first.
    wait();
}

// The flag stops transfers at their next check, while a conversion has to be ended through the
// converter. The lock keeps Execute from destroying the converter while it is being told to stop.
void TDownloadThr::SetAbort(bool abort) {
    FAbort = abort;
    std::lock_guard<std::mutex> lock(FConverterLock);
    if (abort && FConverter)
        FConverter->TerminateConversion();
}

void TDownloadThr::ThrowIfAborted() const {
    if (FAbort)
        throw EAbortByUser(
            Tr(QT_TRANSLATE_NOOP("Download", "Data downloading has been aborted by user.")));
}

QString TDownloadThr::Prefix() const {
    return QStringLiteral("[%1] ").arg(FSerial);
}

QString TDownloadThr::Address() const {
    return QStringLiteral("%1:%2").arg(FDevice->GetHost()).arg(FDevice->NetPort());
}

QString TDownloadThr::TemporaryFolder() const {
    return QDir(FOptions.tempFolder).filePath(QStringLiteral("~DEV_") + FSerial);
}

// Exports lie under TXT and converted databases under DB, with the same relative folders in both.
// QDir::filePath returns an absolute argument unchanged, so callers that want a scratch path must
// pass a relative one.
QString TDownloadThr::ExportPath(const QString& relative) const {
    return QDir(QDir(TemporaryFolder()).filePath(QStringLiteral("TXT"))).filePath(relative);
}

QString TDownloadThr::ConvertedPath(const QString& relative) const {
    return QDir(QDir(TemporaryFolder()).filePath(QStringLiteral("DB"))).filePath(relative);
}

QString TDownloadThr::DeviceFolder() const {
    return DataPaths::DeviceFolder(FOptions.dataFolder, FSerial);
}

void TDownloadThr::Event(int category, const QString& text) {
    FSink.Event(NowDateTime(), category, text);
}

void TDownloadThr::Execute() {
    FSucceeded = false;
    setObjectName(QStringLiteral("DLThr_") + FSerial);
    FBaseAddress = TCMCURLCreator::BaseAddress(FDevice->GetHost(), FDevice->NetPort());
    // Another data folder's job of the same device would share the scratch folder.
    TFileLock scratchLock(TemporaryFolder() + QStringLiteral(".lock"));
    // The order matters: the serial number is checked before folders are made from it, and the
    // lock is held before the scratch folder is cleared, so another job's files are not deleted
    // under it.
    try {
        // The serial number names folders: a unsafe one never gets that far.
        CheckSerialNumber(FSerial);
        if (const QString problem = PreparePrivateFolder(FOptions.tempFolder); !problem.isEmpty())
            throw EError(Prefix() + problem);
        if (!scratchLock.TryLock())
            throw EError(Prefix() +
                         (scratchLock.ErrorText().isEmpty()
                              ? Tr(QT_TRANSLATE_NOOP("Download",
                                                     "Data of the device %1 are being downloaded "
                                                     "or imported by another program. Please try "
                                                     "again later."))
                                    .arg(FSerial)
                              : scratchLock.ErrorText()));
        QDir().mkpath(DeviceFolder());
        const QString temporary = TemporaryFolder();
        const QString marker = QDir(temporary).filePath(QStringLiteral("~aborted"));
        // The marker stands for a job that did not finish. If it is there, the exports and
        // databases of that job are kept and can be reused; if not, whatever the folder holds is a
        // leftover and goes.
        if (!QFile::exists(marker))
            QDir(temporary).removeRecursively();
        QDir().mkpath(ExportPath());
        QDir().mkpath(ConvertedPath());
        // Set before the first transfer and removed in Steps after the update, so an abort, an
        // error or a crash in between leaves it behind for the next job.
        QFile(marker).open(QIODevice::WriteOnly);
    } catch (const EError& e) {
        Event(ecCriticalError, e.Message());
        FSink.Failed();
        return;
    }
    FUrls = std::make_unique<TCMCURLCreator>(FBaseAddress, QString());
    {
        // SetAbort may look at FConverter from another thread at this moment, so the pointer
        // changes under the lock, here and when it is released below.
        std::lock_guard<std::mutex> lock(FConverterLock);
        FConverter = std::make_unique<TDBConverter>(FOptions.serialiseConversions);
    }
    FConverter->SetOnProgress([this](TDBConverter&, const QString& file, double position, double) {
        FSink.ConversionProgress(file, position);
    });
    FConverter->SetProgressInterval(200);
    Event(ecOperation,
          Prefix() + Tr(QT_TRANSLATE_NOOP("Download", "Data downloading has been started.")));
    try {
        Steps();
        FSucceeded = true;
    } catch (const EAbortByUser&) {
        // Abort checks sit in the fetching stages, which come before Update, so the statement that
        // nothing was modified holds.
        Event(ecInformation,
              Prefix() +
                  Tr(QT_TRANSLATE_NOOP("Download", "Data downloading has been aborted by user.")) +
                  QLatin1Char(' ') +
                  Tr(QT_TRANSLATE_NOOP("Download", "Databases have not been modified.")));
    } catch (const EHttpError& e) {
        // For an unreachable or trickling controller the event names its address; for other HTTP
        // errors it also names the file last worked on.
        if (EndsTheJob(e))
            Event(ecCriticalError,
                  Prefix() +
                      (e.Kind() == THttpErrorKind::ConnectTimeout
                           ? Tr(QT_TRANSLATE_NOOP("Download", "Connect timed out."))
                           : e.Message()) +
                      QLatin1Char(' ') +
                      Tr(QT_TRANSLATE_NOOP("Download", "Databases have not been modified.")) +
                      QStringLiteral(" (%1)").arg(Address()));
        else
            Event(ecError,
                  Prefix() +
                      Tr(QT_TRANSLATE_NOOP("Download",
                                           "Data downloading has been completed with errors.")) +
                      QStringLiteral(" (%1: %2) (%3)")
                          .arg(Address(), e.Message(), ExportPath(FLastFile)));
    } catch (const std::exception& e) {
        // Update stores a target path in FLastFile. When that path is absolute, ExportPath returns
        // it as it is, so the event names the database itself.
        Event(ecError, Prefix() +
                           Tr(QT_TRANSLATE_NOOP(
                               "Download", "Data downloading has been completed with errors.")) +
                           QStringLiteral(" (%1) (%2)")
                               .arg(QString::fromUtf8(e.what()), ExportPath(FLastFile)));
    }
    // An abort ends here as well, so the sink gets Failed for it just as for an error.
    if (!FSucceeded)
        FSink.Failed();
    // The callback refers to this job and its sink, so it is taken off before the converter goes.
    FConverter->SetOnProgress(nullptr);
    {
        std::lock_guard<std::mutex> lock(FConverterLock);
        FConverter.reset();
    }
    FUrls.reset();
}

void TDownloadThr::Steps() {
    // ChooseLogs reads the databases that FetchMainLog has converted, so the two cannot change
    // places.
    FetchMainLog();
    ChooseLogs();
    for (int i = 0; i < FLogs.size(); ++i)
        DownloadLog(FLogs[i], i + 1);
    // One past the last log stands for all logs done: with 3 logs, DownloadPercent(4, 3, -1, -1)
    // is 100.
    FSink.Progress(FLogs.size() + 1, FLogs.size(), -1, -1);
    Update();
    Event(ecOperation,
          Prefix() + Tr(QT_TRANSLATE_NOOP("Download", "Data downloading has been completed.")));
    FSink.Completed();
    // The marker goes even when the temporary files are kept. They can then be looked at until the
    // next job for this device, which finds no marker and clears the folder.
    QFile::remove(QDir(TemporaryFolder()).filePath(QStringLiteral("~aborted")));
    if (!FOptions.keepTemporary)
        QDir(TemporaryFolder()).removeRecursively();
}

void TDownloadThr::FetchMainLog() {
    const QString task =
        Bold(QT_TRANSLATE_NOOP("Download", "Downloading"), QStringLiteral("main_log"));
    // These are fetched with force, because copies left by an unfinished job may be out of date.
    for (const TRequestTarget& target :
         {FUrls->Logs(), FUrls->ConsDevInfo(), FUrls->DevSettings()}) {
        FSink.Task(task, target.localFile);
        Fetch(target.url, target.localFile, true);
    }
    // The highest event ID in the device's own database goes into the request, so the event log is
    // asked for from where the local one stops.
    const qint64 lastEvent = TDBManager(FOptions.dataFolder)
                                 .GetHighestSampleID(DataPaths::DeviceDatabase(DeviceFolder()),
                                                     QStringLiteral("event_log"));
    const TRequestTarget events = FUrls->EventLog(lastEvent);
    FSink.Task(task, events.localFile);
    Fetch(events.url, events.localFile, true);
    FSink.BusyTask(
        Bold(QT_TRANSLATE_NOOP("Download", "Converting to"), QStringLiteral("main_log.db")));
    Convert(QString(), QStringLiteral("main_log.db"), true);
}

// Which logs this job fetches: new or grown ones, and for a user the finished ones asked for
// again; a planned job takes only the newest running log of each group.
void TDownloadThr::ChooseLogs() {
    const TDBManager manager(FOptions.dataFolder);
    QStringList newRunning, newFinished, newPerGroup, localFinished, candidates;
    // The first three lists come from the main log just converted, which is the controller's view;
    // localFinished is what the device's folder already lists as finished.
    manager.GetLogNames(ConvertedPath(), newRunning, lnRunning);
    manager.GetLogNames(ConvertedPath(), newFinished, lnFinished);
    manager.GetLogNames(ConvertedPath(), newPerGroup, lnOnePerGroup);
    manager.GetLogNames(DeviceFolder(), localFinished, lnFinished);
    const bool planned = FChoice.kind == TLogChoice::Planned;
    // Names are compared without case, so a log named twice in different spelling is taken once.
    if (FChoice.kind == TLogChoice::Named) {
        for (const QString& name : FChoice.names)
            if (!ContainsName(candidates, name))
                candidates << name;
        candidates.sort(Qt::CaseInsensitive);
    } else {
        manager.GetLogNames(ConvertedPath(), candidates, lnAll);
    }
    FLogs.clear();
    for (const QString& name : candidates) {
        const bool running = ContainsName(newRunning, name);
        // Three reasons keep a log: it is running (for a planned job also the one chosen for its
        // group), it is finished on the controller but not yet locally, or it is finished locally
        // and the job is not planned. A log that was running at the last job and has finished
        // since falls under the second. A named log that fits none of them is passed over without
        // an event.
        const bool keep = (running && (!planned || ContainsName(newPerGroup, name))) ||
                          (ContainsName(newFinished, name) && !ContainsName(localFinished, name)) ||
                          (!planned && ContainsName(localFinished, name));
        if (!keep)
            continue;
        // The name becomes part of folder paths and requests later on, so it is checked before it
        // enters FLogs.
        if (!IsLogName(name)) {
            Event(ecError, Prefix() + Tr(QT_TRANSLATE_NOOP(
                                             "Download",
                                             "Log \"%1\" is left out: its name is not a log name."))
                                          .arg(name));
            continue;
        }
        TSimpleLog log;
        log.LogName = name;
        // Decides in DownloadLog whether exports left by an unfinished job are fetched again.
        log.Running = running;
        FLogs << log;
    }
}

void TDownloadThr::DownloadLog(TSimpleLog& log, int index) {
    try {
        FSink.Progress(index, FLogs.size(), -1, -1);
        // The URL creator builds the requests below from this name, so it must be set first.
        FUrls->LogName = log.LogName;
        const QString task =
            QStringLiteral("<html>%1 <b>%2</b> %3 <b>%4</b>...")
                .arg(Tr(QT_TRANSLATE_NOOP("Download", "Downloading")), QStringLiteral("log"),
                     Tr(QT_TRANSLATE_NOOP("Download", "from")), log.LogName);
        ThrowIfAborted();
        // A running log may have changed since an unfinished job, so its files are fetched again;
        // those of a finished log are reused when present.
        for (const TRequestTarget& target :
             {FUrls->ChanConf(), FUrls->ConfXml(), FUrls->GroupSettings(), FUrls->LogFiles(-1)}) {
            FSink.Task(task, target.localFile);
            Fetch(target.url, target.localFile, log.Running);
        }
        FSink.BusyTask(
            Bold(QT_TRANSLATE_NOOP("Download", "Converting to"), QStringLiteral("log.db")));
        Convert(log.LogName, QStringLiteral("log.db"), true);
        // Reads the part range from the log.db converted just above, so it must follow the
        // conversion.
        SetPartRange(log);
        for (int part = log.FirstPart; part <= log.LastPart; ++part) {
            FSink.Progress(index, FLogs.size(), log.LastPart - log.FirstPart + 1,
                           part - log.FirstPart + 1);
            DownloadPart(log, part);
        }
        // Reached once all parts have been dealt with, even if some were skipped; Update leaves
        // out a log that is still marked as omitted.
        log.Omitted = false;
    } catch (...) {
        // Must be called from inside this handler, since it rethrows the current exception to find
        // out its type.
        HandleLogError(log);
    }
}

void TDownloadThr::SetPartRange(TSimpleLog& log) {
    const TDBManager manager(FOptions.dataFolder);
    const QString localFolder = DataPaths::LogFolder(DeviceFolder(), log.LogName);
    int localFirst = 0, localLast = 0, newFirst = 0, newLast = 0;
    manager.GetPartRange(localFolder, localFirst, localLast);
    manager.GetPartRange(ConvertedPath(log.LogName), newFirst, newLast);
    // The local last part may have grown, so the range starts with it and not after it. With local
    // parts 1 to 4 and 2 to 6 on the controller, parts 4 to 6 are fetched. If part 3 is missing
    // locally, the loop below starts at 2, stops at 3 and makes the range 3 to 6.
    log.FirstPart = std::max(localLast, newFirst);
    // A part missing below the local last one (it failed in an earlier job) is fetched again,
    // and everything after it.
    for (int part = std::max(localFirst, newFirst); part < localLast; ++part)
        if (!QFile::exists(DataPaths::PartDatabase(localFolder, part))) {
            log.FirstPart = part;
            break;
        }
    log.LastPart = newLast;
    // The controller's numbers end below the local ones, for example local last 6 against 1 to 3
    // on the controller. The range would be empty, so everything the controller has is taken.
    if (log.LastPart < log.FirstPart)
        log.FirstPart = newFirst;
    // One above the highest sample stored in the local copy of the last part: with 500 there, the
    // request starts at 501.
    log.IdFirst =
        manager.GetHighestSampleID(DataPaths::PartDatabase(localFolder, log.LastPart)) + 1;
}

void TDownloadThr::DownloadPart(TSimpleLog& log, int part) {
    try {
        FSink.Task(QStringLiteral("<html>%1 <b>part%2</b> %3 <b>%4</b>...")
                       .arg(Tr(QT_TRANSLATE_NOOP("Download", "Downloading")))
                       .arg(part)
                       .arg(Tr(QT_TRANSLATE_NOOP("Download", "from")), log.LogName),
                   QString());
        FUrls->PartNumber = part;
        // Earlier parts are fetched whole (-1), and the last one from the first new sample. Update
        // depends on this split: it replaces the earlier parts and merges the last.
        const qint64 idFirst = part == log.LastPart ? log.IdFirst : -1;
        ThrowIfAborted();
        // A part's files need fetching again unless the next part's files are here already.
        const QString next = log.LogName + QStringLiteral("/part%1.db_").arg(part + 1);
        // Files arrive in the order samples, raster, timestamp, part after part, so the next
        // part's files show how far an unfinished job came. If it stopped before part 3 had its
        // raster file, part 2 keeps its samples and asks for raster and timestamp again, while
        // part 1 reuses all three. Each flag includes the one before it, so once one file is
        // fetched again, the later ones are too.
        const bool samplesForce = !QFile::exists(ExportPath(next + QStringLiteral("samples")));
        const bool rasterForce =
            samplesForce || !QFile::exists(ExportPath(next + QStringLiteral("raster")));
        const bool stampForce =
            rasterForce || !QFile::exists(ExportPath(next + QStringLiteral("timestamp")));
        const TRequestTarget samples = FUrls->Samples(-1, idFirst);
        FSink.Task(QString(), samples.localFile);
        Fetch(samples.url, samples.localFile, samplesForce);
        const TRequestTarget raster = FUrls->Raster(-1, idFirst);
        Fetch(raster.url, raster.localFile, rasterForce);
        const TRequestTarget stamps = FUrls->Timestamp(-1, idFirst);
        Fetch(stamps.url, stamps.localFile, stampForce);
        // Nothing new in the last part: there is nothing to convert or merge.
        if (idFirst > 0 && QFileInfo(ExportPath(samples.localFile)).size() == 0) {
            // Update must not look for this part's database, because TDBUpdater throws on a
            // missing source. PartFailed stays unset, since having no new samples is not an error.
            log.SkippedParts << part;
            return;
        }
        const QString database = QStringLiteral("part%1.db").arg(part);
        FSink.Task(Bold(QT_TRANSLATE_NOOP("Download", "Converting to"), database), QString());
        // Asks for an existing database to be overwritten when its timestamps were fetched again
        // or the part is the last one.
        Convert(log.LogName, database, stampForce || part == log.LastPart);
    } catch (...) {
        HandlePartError(log, part);
    }
}

// Works out what to do with a failed part. It has to run inside a catch block, because a bare
// throw without a current exception ends the program. An abort, a file error or a controller that
// would fail each further request goes up to the caller; after other errors the part is skipped
// and the next one follows.
void TDownloadThr::HandlePartError(TSimpleLog& log, int part) {
    auto skipPart = [&] {
        log.PartFailed = true;
        log.SkippedParts << part;
        try {
            // Takes the part out of the converted log.db, so the merge does not list a part whose
            // data did not arrive. If this fails too, the part still counts as skipped and the job
            // continues.
            TDBUpdater::RemovePartRow(ConvertedPath(log.LogName + QStringLiteral("/log.db")), part);
        } catch (const std::exception&) {
        }
    };
    try {
        throw;
    } catch (const EAbortByUser&) {
        throw;
    } catch (const EInOutError& e) {
        Event(ecCriticalError, e.Message());
        throw;
    } catch (const EConversionError& e) {
        Event(e.Code() == 10001 ? ecInformation : ecError, e.Message());
        skipPart();
    } catch (const EHttpError& e) {
        if (EndsTheJob(e))
            throw;
        Event(ecError, Prefix() + Tr(QT_TRANSLATE_NOOP("Download", "Downloading error")) +
                           QStringLiteral(": \"%1\" (%2)").arg(FLastFile, e.Message()));
        skipPart();
    } catch (const std::exception& e) {
        Event(ecError,
              Prefix() + Tr(QT_TRANSLATE_NOOP("Download", "Downloading error")) +
                  QStringLiteral(": \"%1\" (%2)").arg(FLastFile, QString::fromUtf8(e.what())));
        skipPart();
    }
}

// The same pattern one level up: it rethrows what ends the job and otherwise omits the log, so
// that the next one can go on.
void TDownloadThr::HandleLogError(TSimpleLog& log) {
    auto omit = [&] {
        log.Omitted = true;
        try {
            // Without its row in the converted main log, an omitted log is not there for the final
            // merge to take over.
            TDBUpdater::RemoveLogRow(ConvertedPath(QStringLiteral("main_log.db")), log.LogName);
        } catch (const std::exception&) {
        }
    };
    try {
        throw;
    } catch (const EAbortByUser&) {
        throw;
    } catch (const EInOutError& e) {
        Event(ecCriticalError, e.Message());
        omit();
        throw;
    } catch (const EConversionError& e) {
        Event(e.Code() == 10001 ? ecInformation : ecError, e.Message());
        omit();
    } catch (const EHttpError& e) {
        if (EndsTheJob(e))
            throw;
        // A status error concerns one request, so the event names the file; for other kinds it
        // names the log.
        if (e.Kind() == THttpErrorKind::HttpStatus)
            Event(ecError, Prefix() + Tr(QT_TRANSLATE_NOOP("Download", "Downloading error")) +
                               QStringLiteral(": \"%1\" (%2)").arg(FLastFile, e.Message()));
        else
            Event(ecError, Prefix() +
                               Tr(QT_TRANSLATE_NOOP("Download",
                                                    "Unknown error during processing \"%1\" log"))
                                   .arg(log.LogName) +
                               QStringLiteral(" (%1)").arg(e.Message()));
        omit();
    } catch (const std::exception& e) {
        Event(ecError,
              Prefix() +
                  Tr(QT_TRANSLATE_NOOP("Download", "Unknown error during processing \"%1\" log"))
                      .arg(log.LogName) +
                  QStringLiteral(" (%1)").arg(QString::fromUtf8(e.what())));
        omit();
    }
}

// Writes the parts first, then the log database that lists them, and last the device database that
// lists the logs. If a step throws, the lists lag behind the data and do not run ahead of it.
// There is no abort check in here.
void TDownloadThr::Update() {
    FSink.BusyTask(Bold(QT_TRANSLATE_NOOP("Download", "Updating"), FDevice->Name()));
    // One updater serves all targets, so Kind and Merge must be set anew for each of them or the
    // previous values carry over.
    TDBUpdater updater;
    QStringList updated;
    for (const TSimpleLog& log : FLogs) {
        if (log.Omitted) {
            Event(ecError, Prefix() + Tr(QT_TRANSLATE_NOOP(
                                             "Download", "Update of log \"%1\" has been ommited."))
                                          .arg(log.LogName));
            continue;
        }
        // A log with a failed part keeps its local row, so that the next job asks for it again.
        if (!log.PartFailed)
            updated << log.LogName;
        const QString localFolder = DataPaths::LogFolder(DeviceFolder(), log.LogName);
        for (int part = log.FirstPart; part <= log.LastPart; ++part) {
            if (log.SkippedParts.contains(part))
                continue;
            updater.Source = DataPaths::PartDatabase(ConvertedPath(log.LogName), part);
            updater.Target = DataPaths::PartDatabase(localFolder, part);
            updater.Kind = TDBUpdater::Part;
            // The last part holds just the rows from IdFirst on and must be added to what is
            // there; an earlier part is complete and replaces its file. For a last part that does
            // not exist locally, the updater copies it instead.
            updater.Merge = part == log.LastPart;
            FLastFile = updater.Target;
            updater.Run();
        }
        updater.Source = DataPaths::LogDatabase(ConvertedPath(log.LogName));
        updater.Target = DataPaths::LogDatabase(localFolder);
        updater.Kind = TDBUpdater::Log;
        updater.Merge = true;
        FLastFile = updater.Target;
        updater.Run();
    }
    updater.Source = DataPaths::DeviceDatabase(ConvertedPath());
    updater.Target = DataPaths::DeviceDatabase(DeviceFolder());
    updater.Kind = TDBUpdater::MainLog;
    updater.Merge = true;
    // The updater keeps a pointer to this local list, which has to live until Run returns. If no
    // log came through, the list is empty but the pointer is still set.
    updater.UpdatedLogs = &updated;
    FLastFile = updater.Target;
    updater.Run();
}

void TDownloadThr::Fetch(const QString& url, const QString& relativeFile, bool force) {
    FLastFile = relativeFile;
    const QString local = ExportPath(relativeFile);
    const QString folder = QFileInfo(local).absolutePath();
    if (!QDir().mkpath(folder))
        throw EInOutError(Tr(QT_TRANSLATE_NOOP("Download", "Could not create a directory")) +
                          QStringLiteral(": %1").arg(folder));
    const QFileInfo existing(local);
    const qint64 expected = existing.exists() ? existing.size() : -1;
    if (existing.exists() && !force)
        return;
    TFetchEvents events(*this, expected);
    THttpRequestOptions options;
    options.connectTimeoutMs = FOptions.limits.connectTimeoutMs;
    options.readTimeoutMs = 10000;
    options.receiveBufferBytes = 24576;
    options.lowSpeedBytesPerSecond = FOptions.limits.lowSpeedBytesPerSecond;
    options.lowSpeedSeconds = FOptions.limits.lowSpeedSeconds;
    const THttpClient client(FOptions.userAgent);
    QByteArray body;
    try {
        TSyncPlace place(*FOptions.hostGate, FDevice->GetHost());
        body =
            WithRetries(options, FOptions.limits.budgetMs, [&](const THttpRequestOptions& attempt) {
                ThrowIfAborted();
                return client.Get(url, attempt, &events);
            });
    } catch (const EIgnoreDownload&) {
        return;
    }
    if (!IsText(body))
        throw EHttpError(THttpErrorKind::Other,
                         Tr(QT_TRANSLATE_NOOP("Download", "The controller's answer is not text.")));
    try {
        SaveWholeFile(local, body);
    } catch (const EFileError& e) {
        throw EInOutError(e.Message());
    }
}

void TDownloadThr::Convert(const QString& relativeFolder, const QString& dbName, bool overwrite) {
    // Zero means success. Otherwise the converter's code travels in the exception, and the
    // handlers for parts and logs use it to choose the category of the event.
    if (FConverter->Convert(ExportPath(relativeFolder), ConvertedPath(relativeFolder), overwrite,
                            dbName) == 0)
        return;
    const QString where =
        relativeFolder.isEmpty() ? dbName : relativeFolder + QLatin1Char('/') + dbName;
    throw EConversionError(
        Prefix() + Tr(QT_TRANSLATE_NOOP("Download", "Conversion error")) +
            QStringLiteral(": \"%1\" (%2)").arg(where, FConverter->GetErrorText()),
        FConverter->GetErrorCode());
}
