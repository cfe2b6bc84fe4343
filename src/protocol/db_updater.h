#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Brings a database that a download made into the device's folder: copies it where there is
// none, replaces it, or merges its new rows in one transaction. A copy is written beside its
// target and renamed over it only when complete, and a merge commits whole or not at all, so
// an interrupted update never damages what the folder held.
class TDBUpdater {
public:
    enum TKind { MainLog = 1, Log = 2, Part = 3 };

    qint64 SourceSize = -1;
    QString Source;
    QString Target;
    int Kind = Part;
    bool Merge = false;
    const QStringList* UpdatedLogs = nullptr; // logs whose rows the main log merge takes over
    std::function<void(const TDBUpdater&, const QString& fileName, qint64 total, qint64 done)>
        OnProgress;

    // Throws on failure (a missing or empty source, or EFileError naming the target for a file
    // that cannot be read or written); the target then keeps what it had.
    void Run();

    static void ClearLogs(const QString& database);
    void MergeMainLog(const QString& target) const;
    void MergeLog() const;
    void MergePart() const;
    // Repairs of the download's own temporary databases.
    static void RemoveLogRow(const QString& mainLogDatabase, const QString& logName);
    static void RemovePartRow(const QString& logDatabase, int partNumber);

private:
    void Update();
    QString CopyBeside() const;
};
