#pragma once

#include <QHash>
#include <QString>
#include <mutex>

class TGroupLog;

// What a log's load reads from its part databases (the end parts and their sample bounds), kept
// per log in the data folder's "log_summaries.db" so that a start with a thousand logs opens
// their log databases only. A summary is trusted only while every database file of the log folder
// keeps its name, size and modification time; the store is a shortcut, so a file that cannot be
// read or written leaves the loads as they were without it. Thread-safe: a selection reloads its
// log on a worker.
class TLogSummaries {
public:
    explicit TLogSummaries(const QString& dataFolder);

    // Fills the log's end parts from its summary: false when there is none or the log's files
    // changed since; the log's files are then noted as they are before its own reading.
    bool Restore(TGroupLog& log);
    // Keeps the log's end parts, as read since the failed Restore, as its summary.
    void Remember(const TGroupLog& log);
    // Writes the summaries remembered since the last save.
    void Save();

    const QString& DataFolder() const { return FDataFolder; }
    static QString FileName() { return QStringLiteral("log_summaries.db"); }

private:
    struct TEntry {
        QString signature;
        QString parts;
    };

    QString FDataFolder;
    QString FPath;
    std::mutex FLock;
    QHash<QString, TEntry> FEntries;
    QHash<QString, QString> FPendingSignatures;
    QHash<QString, TEntry> FChanged;
};
