#include "store/log_summaries.h"

#include "store/data_paths.h"
#include "store/device_log_rows.h"
#include "store/group_log.h"
#include "store/log_config.h"
#include "store/sqlite_util.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fnmatch.h>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// A file changed this recently may change again within its modification time's resolution (two
// seconds on FAT, coarser on some shares) without its size changing: its folder is read as it is
// until the file has been quiet for longer.
constexpr time_t QuietSeconds = 3;

// The store is a shortcut: one that another program holds is passed by, not waited for.
constexpr int StoreBusyMilliseconds = 200;

// Size and modification time (to the nanosecond) of a file; empty when the file is no regular
// file or changed too recently to be told apart from its next change.
QString FileStamp(const QByteArray& path, time_t now) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_mtim.tv_sec > now - QuietSeconds)
        return QString();
    return QStringLiteral("%1:%2.%3;")
        .arg(qint64(info.st_size))
        .arg(qint64(info.st_mtim.tv_sec))
        .arg(qint64(info.st_mtim.tv_nsec));
}

// Names and stamps of the log folder's database files; empty when one has no stamp. The folder
// is read directly: QDir's name filters compile patterns on every call, which cost more than the
// whole signature at a thousand logs.
QString FilesSignature(const QString& logFolder) {
    const QByteArray folder = QFile::encodeName(logFolder);
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return QString();
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
        if (std::strcmp(entry->d_name, "log.db") == 0 ||
            ::fnmatch("part*.db", entry->d_name, FNM_PERIOD) == 0)
            names.emplace_back(entry->d_name);
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    const time_t now = ::time(nullptr);
    QString signature;
    for (const std::string& name : names) {
        const QString stamp = FileStamp(folder + '/' + name.c_str(), now);
        if (stamp.isEmpty())
            return QString();
        signature += QFile::decodeName(name.c_str()) + QLatin1Char(':') + stamp;
    }
    return signature;
}

// The same for a device folder's device database alone: its log folders have their own.
QString DeviceSignature(const QString& deviceFolder) {
    return FileStamp(QFile::encodeName(DataPaths::DeviceDatabase(deviceFolder)), ::time(nullptr));
}

// Writes one row per part, such as "3 1 1 500 40000.5 40001": record, number, first and last
// sample, start and end. ReadParts relies on this order, and 17 significant digits bring each
// double back exactly.
QString PartsText(const TParts& parts) {
    QStringList rows;
    for (const TPartInfo* p : parts)
        rows << QStringLiteral("%1 %2 %3 %4 %5 %6")
                    .arg(p->RecordID())
                    .arg(p->PartNumber())
                    .arg(p->FirstSampleID())
                    .arg(p->LastSampleID())
                    .arg(p->StartTime(), 0, 'g', 17)
                    .arg(p->EndTime(), 0, 'g', 17);
    return rows.join(QLatin1Char(';'));
}

// False for a text that does not read as parts, which then do not count.
bool ReadParts(const QString& text, TParts& parts) {
    parts.Clear();
    // Both flags go down before anything is read, so a text that fails halfway never passes for
    // loaded end parts.
    parts.AllPartsLoaded = false;
    parts.EndPartsLoaded = false;
    for (const QString& row : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList f = row.split(QLatin1Char(' '));
        bool ok[6] = {};
        if (f.size() != 6)
            return false;
        const int record = f[0].toInt(&ok[0]);
        const int number = f[1].toInt(&ok[1]);
        const qint64 first = f[2].toLongLong(&ok[2]);
        const qint64 last = f[3].toLongLong(&ok[3]);
        const double start = f[4].toDouble(&ok[4]);
        const double end = f[5].toDouble(&ok[5]);
        // Each of the six fields must convert, or the whole text is refused.
        for (bool b : ok)
            if (!b)
                return false;
        TPartInfo* part = parts.FindOrAddByPartNumber(number);
        part->SetRecordID(record);
        part->SetFirstSampleID(first);
        part->SetLastSampleID(last);
        part->SetStartTime(start);
        part->SetEndTime(end);
    }
    // An empty text is valid and stands for a log without parts: the result is true, but the end
    // parts do not count as loaded.
    parts.EndPartsLoaded = !parts.IsEmpty();
    return true;
}

} // namespace

TLogSummaries::TLogSummaries(const QString& dataFolder)
    : FDataFolder(dataFolder), FPath(DataPaths::Join(dataFolder, FileName())) {
    if (!QFile::exists(FPath))
        return;
    try {
        auto db = OpenExisting(FPath, true, StoreBusyMilliseconds);
        // A store of an earlier version lacks a column and is made anew like a damaged one.
        SQLite::Statement q(*db, "select log_folder,signature,parts,config from summaries;");
        while (q.executeStep()) {
            const SQLite::Column config = q.getColumn(3);
            FEntries.insert(
                ColumnText(q.getColumn(0)),
                {ColumnText(q.getColumn(1)), ColumnText(q.getColumn(2)),
                 QByteArray(static_cast<const char*>(config.getBlob()), config.getBytes())});
        }
    } catch (const SQLite::Exception& e) {
        FEntries.clear();
        // A damaged store is made anew; a busy one is left to the program that holds it.
        if (e.getErrorCode() != SQLITE_BUSY && e.getErrorCode() != SQLITE_LOCKED)
            QFile::remove(FPath);
    }
}

template <typename TRead>
bool TLogSummaries::RestoreEntry(const QString& folder, const QString& signature, TRead read) {
    std::lock_guard<std::mutex> lock(FLock);
    const auto found = FEntries.constFind(folder);
    if (!signature.isEmpty() && found != FEntries.cend() && found->signature == signature &&
        read(*found))
        return true;
    FPendingSignatures.insert(folder, signature);
    return false;
}

void TLogSummaries::RememberEntry(const QString& folder, const QString& parts,
                                  const QByteArray& config) {
    std::lock_guard<std::mutex> lock(FLock);
    const QString signature = FPendingSignatures.take(folder);
    if (signature.isEmpty())
        return;
    const TEntry entry{signature, parts, config};
    FEntries.insert(folder, entry);
    FChanged.insert(folder, entry);
}

bool TLogSummaries::Restore(TGroupLog& log, TLogConfig& config) {
    const QString folder = log.DevLogConfDir();
    return RestoreEntry(folder, FilesSignature(folder), [&](const TEntry& entry) {
        return TLogConfig::Deserialize(entry.config, config) && ReadParts(entry.parts, log.Parts);
    });
}

void TLogSummaries::Remember(const TGroupLog& log, const TLogConfig& config) {
    RememberEntry(log.DevLogConfDir(), PartsText(log.Parts), config.Serialized());
}

bool TLogSummaries::RestoreDevice(const QString& deviceFolder, TDeviceLogRows& rows) {
    return RestoreEntry(deviceFolder, DeviceSignature(deviceFolder), [&](const TEntry& entry) {
        return TDeviceLogRows::Deserialize(entry.config, rows);
    });
}

void TLogSummaries::RememberDevice(const QString& deviceFolder, const TDeviceLogRows& rows) {
    RememberEntry(deviceFolder, QString(), rows.Serialized());
}

QStringList TLogSummaries::VanishedFolders() const {
    QStringList vanished;
    for (auto it = FEntries.cbegin(); it != FEntries.cend(); ++it)
        if (!QFileInfo::exists(it.key()))
            vanished << it.key();
    return vanished;
}

void TLogSummaries::Save() {
    std::lock_guard<std::mutex> lock(FLock);
    const QStringList vanished = VanishedFolders();
    if (FChanged.isEmpty() && vanished.isEmpty())
        return;
    const bool existed = QFileInfo::exists(FPath);
    try {
        auto db = OpenOrCreate(FPath, StoreBusyMilliseconds);
        SQLite::Transaction transaction(*db);
        db->exec("create table if not exists summaries (log_folder text primary key, signature "
                 "text not null, parts text not null, config blob not null);");
        SQLite::Statement q(*db, "replace into summaries values(?1,?2,?3,?4);");
        for (auto it = FChanged.cbegin(); it != FChanged.cend(); ++it) {
            q.reset();
            q.bind(1, Utf8(it.key()));
            q.bind(2, Utf8(it->signature));
            q.bind(3, Utf8(it->parts));
            q.bind(4, it->config.constData(), static_cast<int>(it->config.size()));
            q.exec();
        }
        SQLite::Statement drop(*db, "delete from summaries where log_folder=?1;");
        for (const QString& folder : vanished) {
            drop.reset();
            drop.bind(1, Utf8(folder));
            drop.exec();
        }
        transaction.commit();
        FChanged.clear();
        for (const QString& folder : vanished)
            FEntries.remove(folder);
    } catch (const SQLite::Exception&) {
        // Only a shortcut: the next load reads the parts again. A store this save began (a
        // full disk leaves it empty) goes again.
        if (!existed) {
            QFile::remove(FPath);
            QFile::remove(FPath + QStringLiteral("-journal"));
        }
    }
}
