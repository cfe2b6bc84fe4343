#pragma once

#include "common/time_model.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}
class TCommonDevice;
class TGroupLog;

struct TPartBounds {
    qint64 FirstID = 0;
    TDateTime FirstTime = 0;
    qint64 LastID = 0;
    TDateTime LastTime = 0;
};

// Filter bits of TDBManager::GetLogNames.
enum TLogNameFilter {
    lnAll = 1,
    lnOnePerGroup = 2,
    lnNotPicked = 4, // every log that lnOnePerGroup does not pick
    lnRunning = 8,
    lnFinished = 16,
};

// A statement with its outside texts kept apart as parameters ?1, ?2, ...
struct TBoundStatement {
    std::string sql;
    std::vector<std::string> texts;

    // Prepares, binds and runs it; returns the number of rows changed.
    int Exec(SQLite::Database& db) const;
};

// Attaches a database file as "src" (source) or under its own name without folder and
// extension ("part3" for .../part3.db); the path is a bound parameter.
TBoundStatement AttachStatement(const QString& file, bool source);
TBoundStatement DetachStatement(const QString& file, bool source);
// Download merge of the logs list from src: without names, the logs that the device lacks;
// with names, those logs replaced from src with id 0.
TBoundStatement LogListMergeStatement(const std::optional<QStringList>& names);

// The device rows of a device database attached as "src": every property takes the source's
// value (NULL when the source lacks it) unless properties is off, events are added by number.
void MergeDeviceRows(SQLite::Database& db, bool properties = true);

// Short-lived access to the device databases of a data folder, optionally for one log. Result
// codes: 0 done, 1 the needed file does not exist, -1 failure; SQL errors propagate.
class TDBManager {
public:
    explicit TDBManager(const QString& dataFolder, TGroupLog* log = nullptr);

    // First and last timed sample of one part database: 0, or -1 when the file is missing or
    // has no timed sample.
    int ReadPartBounds(int partNumber, TPartBounds& bounds) const;
    // Refills the log's parts with its first and last part (with their bounds when readBounds).
    void LoadEndParts(bool readBounds);
    // The same on the log database that the caller has open already.
    void LoadEndParts(bool readBounds, SQLite::Database& logDatabase);
    // Refills the log's parts with every part whose bounds can be read.
    void LoadAllParts();
    struct TPartRange {
        int first = -1;
        int last = -1;
    };
    // Numbers of the parts holding start and end, each -1 when not found.
    TPartRange FindPartsForRange(TDateTime start, TDateTime end) const;
    // Lowest and highest part number of a log folder's log_files: 0, or 1 without log.db.
    int GetPartRange(const QString& logFolder, int& firstPart, int& lastPart) const;
    // Highest id of a table of a database file; 0 for an empty table, -1 without the file.
    qint64 GetHighestSampleID(const QString& file,
                              const QString& table = QStringLiteral("samples")) const;
    // Log names of a device folder by filter bits, sorted, without duplicates (case-blind):
    // 0, or 1 without a device database.
    int GetLogNames(const QString& deviceFolder, QStringList& names, int filter) const;
    // Removes a log's row from the device's logs list: 0, or 1 without a device database.
    int DeleteLog(const QString& deviceFolder, const QString& logName) const;
    // Merges the logs list of another folder's device database into the device's own: known
    // logs take the source's group and start, new ones are added with the next id.
    int MergeLogList(const QString& sourceFolder, const QString& deviceFolder) const;
    // Every property takes the source's value (NULL when the source lacks it) unless properties
    // is off; events are added by number. One transaction.
    int MergeDeviceInfo(const QString& sourceFolder, const QString& deviceFolder,
                        bool properties = true) const;
    // Adds logs known only by their folders to the logs list (group and start from the name,
    // end NULL); names already listed stay as they are.
    int AddLogsByName(const QString& deviceFolder, const QStringList* names) const;

    // Whether a log database holds at least what another holds: every part the target lists,
    // and the target's last part ending no earlier there (a running part, end NULL, ends
    // earliest). A source that does not cover its target must never replace it.
    bool CoversLogRows(const QString& sourceLogDatabase, const QString& targetLogDatabase) const;
    // How many rows of the source the target lacks: parts by number, group settings by start,
    // events by number.
    int CountNewLogRows(const QString& sourceLogDatabase, const QString& targetLogDatabase) const;
    // Adds those rows to the target in one transaction; what it has stays as it is.
    void AddNewLogRows(const QString& sourceLogDatabase, const QString& targetLogDatabase) const;

    // Sets the last group settings' LogPeriod from the first two samples of part 0; leaves it
    // when part 0 is missing or has fewer than two timed samples.
    void DerivePeriodFromSamples();

    // Registers the device of a folder holding a device database in main.db: a new row for an
    // unknown serial number, else the stored row's address is brought up to date. Throws EError
    // for a serial number that cannot name a folder.
    void RegisterDevice(const QString& deviceDatabaseFolder);
    void AddDevice(const TCommonDevice& device);
    void UpdateDeviceAddress(const TCommonDevice& device);
    void MarkDeviceDeleted(const TCommonDevice& device);
    // Rows with Active = 1; 0 when main.db does not exist.
    int CountActiveDevices() const;

private:
    QString FDataFolder;
    TGroupLog* FLog;
};
