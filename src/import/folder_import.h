#pragma once

#include "import/file_copier.h"
#include "platform/private_folder.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class TDBConverter;
class TDBManager;

struct TImportOptions {
    QString dataFolder;
    QString tempFolder = PrivateScratchRoot(); // holds each import's "~quorvel_data-XXXXXX"
    bool serialiseConversions = true;          // off with the switch pc
    QStringList logs;                          // the logs to import; empty: every log of the folder
    // Asked once the device's serial number is known, before anything is written to the data
    // folder; an empty answer refuses the import (the device's data are busy), saying why in
    // refusal when the common text does not fit. The answer is held until the import ends.
    std::function<std::shared_ptr<void>(const QString& serialNo, QString& refusal)> claimDevice;
};

enum class TImportOutcome {
    Imported,   // files were copied; parts whose conversion failed are left out
    NothingNew, // "There is no new data to import"
    Refused,    // the folder holds no data, or a device that cannot be stored
    Incomplete, // the folder lacks a device database or a log database: nothing copied
    Failed,     // an error ended the import; what was copied before it stays
    Aborted,
};

// Imports a folder that a controller exported into the data folder: registers its device in
// main.db, merges the device database, decides which logs and parts are new, converts text
// exports in the scratch folder and copies the new databases beside the device's own. Runs on
// the calling thread and handles its events meanwhile; one Run per object.
class TFolderImport {
public:
    TFolderImport(TImportOptions options, TImportSink& sink);
    ~TFolderImport();
    TFolderImport(const TFolderImport&) = delete;
    TFolderImport& operator=(const TFolderImport&) = delete;

    // The import's scratch folder "~quorvel_data-XXXXXX" exists only while Run goes on.
    TImportOutcome Run(const QString& folder);
    // From an event handler while Run goes on: the import stops at its next conversion, file or
    // chunk.
    void Abort();

    const QString& SerialNo() const { return FSerialNo; }
    bool NeedsConversion() const { return FNeedsConversion; }
    // A device row was added to main.db (also one that had been removed before).
    bool DeviceAdded() const { return FDeviceAdded; }
    // Logs left out while preparing, then the copier's rows (TFileCopier::LogColumns).
    QList<QStringList> Details() const;
    // The copier of the last Run, for "Delete source"; null when nothing was to be copied.
    TFileCopier* Copier() const { return FCopier.get(); }

private:
    QString MakeScratchFolder() const;
    std::optional<TImportOutcome> Prepare();
    bool AcceptDevice(const QString& deviceSource);
    bool PrepareDeviceFolder(const QString& deviceSource);
    void AddUnlistedLogs(QStringList& logNames);
    bool IsChosen(const QString& logName) const;
    bool PrepareLog(const QString& logName);
    void AddMissingOlderParts(const QString& sourceLog, const QString& workLog,
                              const QString& destinationLog, int destinationLast);
    void AddNewParts(const QString& sourceLog, const QString& workLog,
                     const QString& destinationLog, int destinationLast);
    std::pair<qint64, qint64> LastSampleIDs(const QString& sourceLog, const QString& workLog,
                                            const QString& destinationLog, int part) const;
    bool LastPartGrew(const QString& sourceLog, const QString& workLog,
                      const QString& destinationLog, int part) const;
    bool LastPartReached(const QString& sourceLog, const QString& workLog,
                         const QString& destinationLog, int part) const;
    void AddLogDatabase(const QString& sourceLog, const QString& workLog,
                        const QString& destinationLog, int destinationLast);
    void AddPart(const QString& sourceLog, const QString& workLog, const QString& destinationLog,
                 int part);
    TImportOutcome CopyFiles();
    void LeaveLogOut(const QString& info, const QString& file, const QString& event);
    void ThrowIfAborted() const;
    QString Prefix() const;

    TImportOptions FOptions;
    TImportSink& FSink;
    QString FFolder;
    QString FScratch;
    bool FNeedsConversion = false;
    QString FSerialNo;
    std::shared_ptr<void> FClaim;
    QString FDeviceFolder;
    bool FDeviceAdded = false;
    QStringList FLateUnlistedLogs; // accepted before the device database was copied
    std::unique_ptr<TDBConverter> FConverter;
    std::unique_ptr<TDBManager> FManager;
    QList<TCopyFileInfo> FConversions;
    QList<TCopyFileInfo> FCopies;
    QList<QStringList> FDetails;
    std::unique_ptr<TFileCopier> FCopier;
    std::atomic<bool> FAbort{false};
};
