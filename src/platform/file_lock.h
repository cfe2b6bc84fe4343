#pragma once

#include <QString>

// An exclusive flock on a file, held while the object holds it. The system frees it when the
// process ends however it ends (kill -9 included), so a dead holder never blocks anyone. Two
// objects on one file exclude each other in one process as well.
class TFileLock {
public:
    explicit TFileLock(QString path) : FPath(std::move(path)) {}
    ~TFileLock() { Unlock(); }
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    // Takes the lock without waiting; false when someone holds it or the file cannot be made
    // (ErrorText() then says why).
    bool TryLock();
    // Waits until the lock is free; false only when the file cannot be made.
    bool Lock();
    void Unlock();
    bool IsLocked() const { return FFd >= 0; }
    const QString& Path() const { return FPath; }
    // Why the lock file could not be opened; empty when it could.
    const QString& ErrorText() const { return FError; }

private:
    bool Take(bool wait);

    QString FPath;
    QString FError;
    int FFd = -1;
};
