/*
 * Imports a device's exported folder into the data folder, in a preparation phase that compares
 * and lists, and a copying phase that carries the lists out. Preparation finds the device and its
 * logs, converts text exports of the device and log databases into a scratch folder, and compares
 * part files and rows with what the data folder holds. The resulting conversion and copy lists go
 * to a file copier. Expected ends travel as outcomes, aborts and errors as exceptions that the run
 * turns into outcomes. An abort sets a flag that is polled between steps and also stops the
 * running conversion or copy.
 */
#include "import/folder_import.h"

#include "binding/db_converter.h"
#include "common/event_log.h"
#include "import/folder_recognition.h"
#include "platform/private_folder.h"
#include "protocol/download_job.h"
#include "store/data_paths.h"
#include "store/db_manager.h"
#include "store/device.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// Looks a text up at run time in the "Import" context. Callers wrap their literals in
// QT_TRANSLATE_NOOP with the same context, since Qt's extraction tool cannot see through this
// helper.
QString Tr(const char* text) {
    return QCoreApplication::translate("Import", text);
}

// True also when both are the same folder. Canonical paths resolve links and "..", and the added
// slash keeps "/tmp/ab" from counting as inside "/tmp/a". A folder that does not exist has an
// empty canonical path; without the check for it, every absolute path would seem to lie in it.
bool LiesIn(const QString& path, const QString& folder) {
    const QString inner = QFileInfo(path).canonicalFilePath();
    const QString outer = QFileInfo(folder).canonicalFilePath();
    return !outer.isEmpty() && (inner == outer || inner.startsWith(outer + QLatin1Char('/')));
}

// The chosen folder is never removed, even from inside the scratch.
void RemoveScratchFolder(const QString& scratch, const QString& chosen) {
    if (!scratch.isEmpty() && QFileInfo(scratch).isDir() && !LiesIn(chosen, scratch))
        QDir(scratch).removeRecursively();
}

// Removes the scratch folder when the import ends, however it ends.
class TScratchGuard {
public:
    TScratchGuard(QString scratch, QString chosen)
        : FScratch(std::move(scratch)), FChosen(std::move(chosen)) {}
    ~TScratchGuard() { RemoveScratchFolder(FScratch, FChosen); }
    // Not copyable: the copy destroyed first would remove the folder under the other one.
    TScratchGuard(const TScratchGuard&) = delete;
    TScratchGuard& operator=(const TScratchGuard&) = delete;

private:
    QString FScratch;
    QString FChosen;
};

// The store's reason why a serial number cannot name a device folder; empty when it can.
QString SerialNumberProblem(const QString& serialNo) {
    // Turns the throwing check into a text, so that the caller can refuse the device with the
    // reason instead of failing the import.
    try {
        CheckSerialNumber(serialNo);
        return {};
    } catch (const EError& e) {
        return e.Message();
    }
}

// Compares by content. A file that cannot be opened makes the two count as different, so the
// caller lists the copy rather than skipping it. Two empty files are the same.
bool SameFiles(const QString& first, const QString& second) {
    QFile a(first);
    QFile b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    // Reads 1 MiB (1,048,576 bytes) at a time, so large databases are not loaded whole.
    constexpr qint64 Chunk = 1 << 20;
    while (!a.atEnd())
        if (a.read(Chunk) != b.read(Chunk))
            return false;
    return true;
}

// A part database that cannot be read counts as missing: the import copies it anew.
qint64 ReadableHighestSampleID(const TDBManager& manager, const QString& file) {
    try {
        return manager.GetHighestSampleID(file);
    } catch (const std::exception&) {
        // Lower than any sample number from 0 up, so LastPartGrew finds the export's part ahead
        // and it gets listed.
        return -1;
    }
}

// The numbers of the parts whose files the export's log folder holds, in order: the walk over
// parts goes by the files, never by a number that a damaged parts list claims.
QList<int> ExportedPartNumbers(const QString& logFolder, bool textExports) {
    // At most nine digits, so the number is 999999999 at most and fits an int. "part12.db" gives
    // 12; in a text export the file to look for is "part12.db_samples".
    static const QRegularExpression database(QStringLiteral("^part([0-9]{1,9})\\.db$"));
    static const QRegularExpression samples(QStringLiteral("^part([0-9]{1,9})\\.db_samples$"));
    const QRegularExpression& name = textExports ? samples : database;
    QList<int> numbers;
    for (const QString& file : QDir(logFolder).entryList(QDir::Files))
        if (const QRegularExpressionMatch match = name.match(file); match.hasMatch())
            numbers << match.captured(1).toInt();
    // By number, because the directory listing goes by name and puts part10 before part2.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QString UnlistedLogsQuestion(const QStringList& names) {
    QString question =
        Tr(QT_TRANSLATE_NOOP("Import", "Following logs weren't included in the list of logs "
                                       "created by the device during the last export. Do you "
                                       "also want import these logs?")) +
        QLatin1Char('\n');
    for (const QString& name : names)
        question += QLatin1Char('\n') + name;
    return question;
}

} // namespace

TFolderImport::TFolderImport(TImportOptions options, TImportSink& sink)
    : FOptions(std::move(options)), FSink(sink) {}

TFolderImport::~TFolderImport() = default;

// Logs left out during preparation come first, then the copier's lines. The copier exists only
// once copying has begun, and it is kept after Run so that its lines can still be read.
QList<QStringList> TFolderImport::Details() const {
    return FCopier ? FDetails + FCopier->Details() : FDetails;
}

// Empty until AcceptDevice has accepted the serial number, so earlier messages carry no device.
QString TFolderImport::Prefix() const {
    return FSerialNo.isEmpty() ? QString() : QStringLiteral("[%1] ").arg(FSerialNo);
}

void TFolderImport::ThrowIfAborted() const {
    if (FAbort)
        throw EAbortByUser(
            Tr(QT_TRANSLATE_NOOP("Import", "Data importing has been aborted by user.")));
}

// The flag alone would be noticed only at the next ThrowIfAborted; the calls below also stop the
// conversion or copy that is running now.
void TFolderImport::Abort() {
    FAbort = true;
    if (FConverter)
        FConverter->TerminateConversion();
    if (FCopier)
        FCopier->Abort();
}

TImportOutcome TFolderImport::Run(const QString& folder) {
    if (const QString problem = ImportFolderProblem(folder); !problem.isEmpty()) {
        FSink.Information(problem);
        return TImportOutcome::Refused;
    }
    FFolder = folder;
    // Called for its second argument: whether the folder holds text exports that must be converted
    // first.
    IsDeviceDir(folder, &FNeedsConversion);
    TImportOutcome outcome;
    try {
        FScratch = MakeScratchFolder();
        // Declared inside the try block, so the scratch folder stays until CopyFiles has read from
        // it and is removed on normal returns and exceptions alike. The guard keeps its own copy
        // of the path and does not depend on FScratch.
        const TScratchGuard scratch(FScratch, folder);
        const std::optional<TImportOutcome> prepared = Prepare();
        // A value from Prepare ends the import early; nullopt means the work lists are ready for
        // copying.
        outcome = prepared ? *prepared : CopyFiles();
    } catch (const EAbortByUser& e) {
        // An abort is the user's wish, so it is logged as information and no error box is shown.
        FSink.Event(ecInformation, Prefix() + e.Message());
        outcome = TImportOutcome::Aborted;
    } catch (const std::exception& e) {
        const QString message = QString::fromStdString(e.what());
        FSink.Event(ecError, Prefix() + message);
        FSink.ShowError(message);
        outcome = TImportOutcome::Failed;
    }
    // Reached on each way out of the try block. The claim on the device is given up only after the
    // converter and the manager are gone.
    FConverter.reset();
    FManager.reset();
    FClaim.reset();
    FScratch.clear();
    return outcome;
}

// A folder of this import alone, inside the user's private scratch root.
QString TFolderImport::MakeScratchFolder() const {
    if (const QString problem = PreparePrivateFolder(FOptions.tempFolder); !problem.isEmpty())
        throw EError(problem);
    // QTemporaryDir replaces the X letters with random ones, so two imports never share a folder.
    QTemporaryDir scratch(
        DataPaths::Join(FOptions.tempFolder, QStringLiteral("~quorvel_data-XXXXXX")));
    if (!scratch.isValid())
        throw EError(
            Tr(QT_TRANSLATE_NOOP("Import", "Could not create a directory")) +
            QStringLiteral(": %1 (%2)")
                .arg(QDir::toNativeSeparators(FOptions.tempFolder), scratch.errorString()));
    // Otherwise the folder would vanish with this local object on return. From here TScratchGuard
    // in Run is responsible for removing it.
    scratch.setAutoRemove(false);
    return scratch.path();
}

// Fills the work lists; an outcome when the import ends before copying.
std::optional<TImportOutcome> TFolderImport::Prepare() {
    FConverter = std::make_unique<TDBConverter>(FOptions.serialiseConversions);
    FManager = std::make_unique<TDBManager>(FOptions.dataFolder);
    // Where the device database is read from: the chosen folder itself, or the scratch folder once
    // the text exports are converted.
    QString deviceSource = FFolder;
    if (FNeedsConversion) {
        if (!FConverter->IsLoaded())
            throw EError(FConverter->GetErrorText());
        // The serial number, and with it the device folder, is known before anything is written
        // to the data folder.
        deviceSource = FScratch;
        const QString database = QStringLiteral("main_log.db");
        if (FConverter->Convert(FFolder, deviceSource, false, database) != 0) {
            // Checked before the error is reported, because a conversion stopped by Abort can also
            // end with a non-zero result and must count as an abort, not a failure.
            ThrowIfAborted();
            throw EFileError(DataPaths::Join(deviceSource, database), FConverter->GetErrorText());
        }
        ThrowIfAborted();
    }
    if (!QFileInfo::exists(DataPaths::DeviceDatabase(deviceSource)))
        return TImportOutcome::Incomplete;
    // The order matters: AcceptDevice sets FDeviceFolder and registers the device, and
    // PrepareDeviceFolder builds on that. A refusal by the first skips the second.
    if (!AcceptDevice(deviceSource) || !PrepareDeviceFolder(deviceSource))
        return TImportOutcome::Refused;
    QStringList logNames;
    FManager->GetLogNames(deviceSource, logNames, lnAll);
    AddUnlistedLogs(logNames);
    for (const QString& name : logNames) {
        ThrowIfAborted();
        if (IsChosen(name) && !PrepareLog(name))
            return TImportOutcome::Incomplete;
        // Counted for each log, also for those not chosen, so the progress covers the whole list.
        FSink.PreparationStep();
    }
    return std::nullopt;
}

bool TFolderImport::AcceptDevice(const QString& deviceSource) {
    const QString serialNo = TDevice::ReadProperty(QStringLiteral("serial_no"), deviceSource);
    // Checked before the serial number becomes part of a folder path.
    if (const QString problem = SerialNumberProblem(serialNo); !problem.isEmpty()) {
        FSink.Event(ecError, problem);
        FSink.ShowError(problem);
        return false;
    }
    QString refusal;
    // The claim is optional. When a claim function is given and returns nothing, the device is in
    // use elsewhere; its own reason is shown if it gave one, otherwise the general text. A granted
    // claim is held until Run ends.
    if (FOptions.claimDevice && !(FClaim = FOptions.claimDevice(serialNo, refusal))) {
        FSink.Information(!refusal.isEmpty()
                              ? refusal
                              : Tr(QT_TRANSLATE_NOOP("Import", "Data of the device %1 are being "
                                                               "downloaded or imported. Please "
                                                               "try again later."))
                                    .arg(serialNo));
        return false;
    }
    FSerialNo = serialNo;
    FDeviceFolder = DataPaths::DeviceFolder(FOptions.dataFolder, FSerialNo);
    // Compares the count before and after: 3 devices becoming 4 means that this import added one.
    // CopyFiles mentions it when there turns out to be nothing to copy.
    const int registered = FManager->CountActiveDevices();
    FManager->RegisterDevice(deviceSource);
    FDeviceAdded = FManager->CountActiveDevices() != registered;
    return true;
}

bool TFolderImport::PrepareDeviceFolder(const QString& deviceSource) {
    const QString database = DataPaths::DeviceDatabase(FDeviceFolder);
    if (QFileInfo::exists(database)) {
        // An export older than the device's events keeps the device's newer properties.
        const QString events = QStringLiteral("event_log");
        // With a highest event number of 120 in the export and 150 in the data folder this is
        // false; equal numbers count as newer.
        const bool newer =
            FManager->GetHighestSampleID(DataPaths::DeviceDatabase(deviceSource), events) >=
            FManager->GetHighestSampleID(database, events);
        FManager->MergeDeviceInfo(deviceSource, FDeviceFolder, newer);
        FManager->MergeLogList(deviceSource, FDeviceFolder);
        return true;
    }
    if (!QDir().mkpath(FDeviceFolder)) {
        FSink.Warning(Tr(QT_TRANSLATE_NOOP(
            "Import", "You do not have sufficient file access rights to create new device "
                      "directory")));
        return false;
    }
    // A device new to the data folder gets its database as a plain copy, so there is nothing to
    // merge.
    FCopies << TCopyFileInfo(deviceSource, false, database);
    return true;
}

// An empty choice means every log; otherwise names match without regard to case.
bool TFolderImport::IsChosen(const QString& logName) const {
    return FOptions.logs.isEmpty() || FOptions.logs.contains(logName, Qt::CaseInsensitive);
}

void TFolderImport::AddUnlistedLogs(QStringList& logNames) {
    QStringList unlisted = FindUnlistedLogFolders(FFolder, logNames);
    // Logs the user did not choose are dropped before the question, so it is asked only about logs
    // that would be imported, and not at all when none remain.
    unlisted.removeIf([this](const QString& name) { return !IsChosen(name); });
    if (unlisted.isEmpty() || !FSink.ConfirmUnlistedLogs(UnlistedLogsQuestion(unlisted), unlisted))
        return;
    // A new device's database arrives with the copies; the logs are listed in it afterwards.
    if (FManager->AddLogsByName(FDeviceFolder, &unlisted) == 1)
        FLateUnlistedLogs = unlisted;
    // Appended to the caller's list, so the loop in Prepare handles these logs like the listed
    // ones.
    logNames << unlisted;
}

// Reports a skipped log in three places: the event log, the details kept for later and the sink's
// log lines. The import goes on with the other logs.
void TFolderImport::LeaveLogOut(const QString& info, const QString& file, const QString& event) {
    FSink.Event(ecError, Prefix() + event);
    FDetails << QStringList{info, file, QString(), QString()};
    FSink.LogLine(FDetails.last());
}

// False when the log has no log database: the import then ends without copying.
bool TFolderImport::PrepareLog(const QString& logName) {
    // Checked before the name is used to build folder paths.
    if (!IsLogName(logName)) {
        LeaveLogOut(
            Tr(QT_TRANSLATE_NOOP("Import", "Left out")), logName,
            Tr(QT_TRANSLATE_NOOP("Import", "Log \"%1\" is left out: its name is not a log name."))
                .arg(logName));
        return true;
    }
    const QString sourceLog = DataPaths::LogFolder(FFolder, logName);
    // A log may be listed without having a folder in the export; it has nothing to bring and is no
    // error.
    if (!QFileInfo(sourceLog).isDir())
        return true;
    const QString destinationLog = DataPaths::LogFolder(FDeviceFolder, logName);
    int destinationFirst = 0;
    int destinationLast = 0;
    FManager->GetPartRange(destinationLog, destinationFirst, destinationLast);
    // sourceLog stays the chosen folder's log, while workLog is where its databases are read from:
    // the same folder, or its counterpart in the scratch folder when text exports are converted.
    QString workLog = sourceLog;
    if (FNeedsConversion) {
        workLog = DataPaths::LogFolder(FScratch, logName);
        const QString logDatabase = QStringLiteral("log.db");
        if (FConverter->Convert(sourceLog, workLog, false, logDatabase) != 0) {
            ThrowIfAborted();
            const QString what = Tr(QT_TRANSLATE_NOOP("Import", "Conversion error"));
            const QString file = logName + QLatin1Char('/') + logDatabase;
            LeaveLogOut(what, file,
                        what +
                            QStringLiteral(": \"%1\" (%2)").arg(file, FConverter->GetErrorText()));
            // Unlike a failed conversion of the device database, which ends the import, this costs
            // only the one log.
            return true;
        }
    }
    if (!QFileInfo::exists(DataPaths::LogDatabase(workLog)))
        return false;
    // The two calls split the parts at destinationLast, the first taking those below it and the
    // second the rest, so neither lists a part of the other.
    AddMissingOlderParts(sourceLog, workLog, destinationLog, destinationLast);
    AddNewParts(sourceLog, workLog, destinationLog, destinationLast);
    AddLogDatabase(sourceLog, workLog, destinationLog, destinationLast);
    return true;
}

// An export older than the data folder's copy (a download went on since) never replaces it:
// only the rows it adds are taken over.
void TFolderImport::AddLogDatabase(const QString& sourceLog, const QString& workLog,
                                   const QString& destinationLog, int destinationLast) {
    const QString source = DataPaths::LogDatabase(workLog);
    const QString destination = DataPaths::LogDatabase(destinationLog);
    // The whole file is replaced only when there is none yet, or when the export covers the
    // existing rows and its last part reaches at least as far. Otherwise a replacement would lose
    // what the data folder has beyond the export.
    if (!QFileInfo::exists(destination) ||
        (FManager->CoversLogRows(source, destination) &&
         LastPartReached(sourceLog, workLog, destinationLog, destinationLast))) {
        // An identical file is not listed, so an import that brings nothing can end as NothingNew.
        if (!SameFiles(source, destination))
            FCopies << TCopyFileInfo(workLog, false, destination);
    } else if (FManager->CountNewLogRows(source, destination) > 0) {
        TCopyFileInfo newRows(workLog, false, destination);
        newRows.AddOnlyNewRows = true;
        FCopies << newRows;
    }
}

void TFolderImport::AddMissingOlderParts(const QString& sourceLog, const QString& workLog,
                                         const QString& destinationLog, int destinationLast) {
    for (int part : ExportedPartNumbers(sourceLog, FNeedsConversion)) {
        ThrowIfAborted();
        // Fills gaps only: a part below the last one that already exists in the data folder is
        // left as it is.
        if (part < destinationLast &&
            !QFileInfo::exists(DataPaths::PartDatabase(destinationLog, part)))
            AddPart(sourceLog, workLog, destinationLog, part);
    }
}

void TFolderImport::AddNewParts(const QString& sourceLog, const QString& workLog,
                                const QString& destinationLog, int destinationLast) {
    int sourceFirst = 0;
    int sourceLast = 0;
    FManager->GetPartRange(workLog, sourceFirst, sourceLast);
    // Parts of a text export are not converted yet at this point, so the last number is taken from
    // the export's own files.
    if (FNeedsConversion)
        sourceLast = static_cast<int>(TDBConverter::LastLogFilesPart(sourceLog));
    for (int part : ExportedPartNumbers(sourceLog, FNeedsConversion)) {
        ThrowIfAborted();
        // The data folder's last part is included because it may have grown. With 5 there and 7 in
        // the export, parts 5, 6 and 7 are listed; with 9 there and 7 in the export, none.
        if (part < destinationLast || part > sourceLast)
            continue;
        // Both sides end at the same part, so it is the only one to consider, and it is copied
        // only if the export has more samples.
        if (destinationLast == sourceLast &&
            !LastPartGrew(sourceLog, workLog, destinationLog, part))
            return;
        AddPart(sourceLog, workLog, destinationLog, part);
    }
}

// Highest sample number of a part in the export and in the data folder; -1 where missing.
std::pair<qint64, qint64> TFolderImport::LastSampleIDs(const QString& sourceLog,
                                                       const QString& workLog,
                                                       const QString& destinationLog,
                                                       int part) const {
    const qint64 destinationId =
        ReadableHighestSampleID(*FManager, DataPaths::PartDatabase(destinationLog, part));
    const QString workPart = DataPaths::PartDatabase(workLog, part);
    // For a text export the number is read from the export itself, since the part is converted
    // only later, during copying.
    const qint64 sourceId =
        FNeedsConversion ? FConverter->ExportLastSampleID(DataPaths::PartDatabase(sourceLog, part))
                         : ReadableHighestSampleID(*FManager, workPart);
    return {sourceId, destinationId};
}

// A last part that the data folder holds as far as the export, or further (a download went on
// since), has nothing new.
bool TFolderImport::LastPartGrew(const QString& sourceLog, const QString& workLog,
                                 const QString& destinationLog, int part) const {
    const auto [sourceId, destinationId] = LastSampleIDs(sourceLog, workLog, destinationLog, part);
    // Strictly greater: with 500 on both sides nothing is new. If both are missing, -1 against -1
    // is also false.
    return sourceId > destinationId;
}

bool TFolderImport::LastPartReached(const QString& sourceLog, const QString& workLog,
                                    const QString& destinationLog, int part) const {
    const auto [sourceId, destinationId] = LastSampleIDs(sourceLog, workLog, destinationLog, part);
    // Equality is enough here, unlike in LastPartGrew: an export that ends at the same sample may
    // still replace the log database.
    return sourceId >= destinationId;
}

// Parts that the export no longer holds have nothing to bring.
void TFolderImport::AddPart(const QString& sourceLog, const QString& workLog,
                            const QString& destinationLog, int part) {
    const QString sourcePart = DataPaths::PartDatabase(sourceLog, part);
    // The part database of a text export does not exist before conversion, so its samples file is
    // checked instead.
    if (!QFileInfo::exists(FNeedsConversion ? sourcePart + QStringLiteral("_samples") : sourcePart))
        return;
    // A converted part goes through both lists: first from the text export into the scratch
    // folder, then from there into the data folder. The copy entry is therefore never marked as
    // needing conversion.
    if (FNeedsConversion)
        FConversions << TCopyFileInfo(sourceLog, true, DataPaths::PartDatabase(workLog, part));
    FCopies << TCopyFileInfo(workLog, false, DataPaths::PartDatabase(destinationLog, part));
}

TImportOutcome TFolderImport::CopyFiles() {
    // Logs left out and devices added do not count as new data; only a listed copy starts the
    // copier.
    if (FCopies.isEmpty()) {
        if (FDeviceAdded)
            FSink.Event(ecInformation,
                        Tr(QT_TRANSLATE_NOOP("Import", "Some removed devices were added to list "
                                                       "after import")));
        FSink.Information(Tr(QT_TRANSLATE_NOOP("Import", "There is no new data to import")));
        return TImportOutcome::NothingNew;
    }
    FSink.Event(ecOperation, Tr(QT_TRANSLATE_NOOP("Import", "Data importing has been started")));
    // Kept as a member so that Abort can reach it while it runs and Details can read it
    // afterwards.
    FCopier = std::make_unique<TFileCopier>(FSink, FOptions.serialiseConversions);
    FCopier->SetSerialNo(FSerialNo);
    FCopier->SetSourceFolder(FFolder);
    if (FNeedsConversion)
        FCopier->SetConversionList(FConversions);
    FCopier->SetCopyList(FCopies);
    const TCopyEnd end = FCopier->Run();
    // Done after the copier has run, because a new device's database is in the data folder only
    // then.
    if (!FLateUnlistedLogs.isEmpty())
        FManager->AddLogsByName(FDeviceFolder, &FLateUnlistedLogs);
    FSink.Event(ecOperation, Tr(QT_TRANSLATE_NOOP("Import", "Data importing has been completed")));
    if (end == TCopyEnd::Aborted)
        return TImportOutcome::Aborted;
    // Done alone is not enough: when every conversion failed and no file was copied, the import
    // counts as failed.
    return end == TCopyEnd::Done && FCopier->CopiedFiles() > 0 ? TImportOutcome::Imported
                                                               : TImportOutcome::Failed;
}
