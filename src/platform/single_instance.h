#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// The program's single-instance lock: a lock file in the user's runtime folder that the system
// frees when its holder dies (stale locks of dead processes are taken over).
class TSingleInstance {
public:
    explicit TSingleInstance(const QString& lockPath = DefaultPath());

    static QString DefaultPath();
    // True when this process now holds the lock; false when another running instance does.
    bool TryLock();

private:
    std::unique_ptr<QLockFile> FLock;
};
