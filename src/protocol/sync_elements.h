#pragma once

#include <QHash>
#include <QString>
#include <condition_variable>
#include <mutex>

// At most two simultaneous requests to one controller host, across the whole process.
class TSyncElements {
public:
    static constexpr int Capacity = 2;

    // Waits, without a time limit, until fewer than two requests to the host run.
    void Acquire(const QString& host);
    // Gives a place back; releasing a host that is already at full capacity removes its entry.
    void Release(const QString& host);
    // Places free now (Capacity for an unknown host).
    int FreePlaces(const QString& host) const;

private:
    mutable std::mutex FLock;
    std::condition_variable FChanged;
    QHash<QString, int> FFree;
};

// Holds one place for its lifetime.
class TSyncPlace {
public:
    TSyncPlace(TSyncElements& gates, const QString& host) : FGates(gates), FHost(host) {
        FGates.Acquire(FHost);
    }
    ~TSyncPlace() { FGates.Release(FHost); }
    TSyncPlace(const TSyncPlace&) = delete;
    TSyncPlace& operator=(const TSyncPlace&) = delete;

private:
    TSyncElements& FGates;
    QString FHost;
};
