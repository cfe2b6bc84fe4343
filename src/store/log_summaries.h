#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <mutex>

class TGroupLog;
struct TDeviceLogRows;
struct TLogConfig;

// What a tree load reads from a log's databases (the end parts with their sample bounds, and the
// channel and group settings rows of log.db) and from a device database (its log rows), kept
// per folder in the data folder's "log_summaries.db" so that a start with a thousand logs opens
// none of them. A summary is trusted only while every database file of its folder keeps its
// name, size and modification time; the store is a shortcut, so a file that cannot be read or
// written leaves the loads as they were without it. Thread-safe: a selection reloads its log on
// a worker.
class TLogSummaries {
public:
    explicit TLogSummaries(const QString& dataFolder);

    // Fills the log's end parts and config from its summary: false when there is none or the
    // log's files changed since; the log's files are then noted as they are before its own
    // reading.
    bool Restore(TGroupLog& log, TLogConfig& config);
    // Keeps the log's end parts and its config, as read since the failed Restore, as its
    // summary.
    void Remember(const TGroupLog& log, const TLogConfig& config);
    // The same for a device folder's device database and the log rows read from it.
    bool RestoreDevice(const QString& deviceFolder, TDeviceLogRows& rows);
    void RememberDevice(const QString& deviceFolder, const TDeviceLogRows& rows);
    // Writes the summaries remembered since the last save and drops those of vanished folders.
    void Save();

    const QString& DataFolder() const { return FDataFolder; }
    static QString FileName() { return QStringLiteral("log_summaries.db"); }

private:
    struct TEntry {
        QString signature;
        QString parts;
        QByteArray config;
    };

    // The entry of folder, when read accepts it and its files still have signature; otherwise
    // signature is noted for RememberEntry.
    template <typename TRead>
    bool RestoreEntry(const QString& folder, const QString& signature, TRead read);
    void RememberEntry(const QString& folder, const QString& parts, const QByteArray& config);
    // Kept folders that no longer exist: their entries are dropped at the next save.
    QStringList VanishedFolders() const;

    QString FDataFolder;
    QString FPath;
    std::mutex FLock;
    QHash<QString, TEntry> FEntries;
    QHash<QString, QString> FPendingSignatures;
    QHash<QString, TEntry> FChanged;
};
