/*
 * Counts the free places of each host under one mutex, and makes callers wait while a host has
 * none.
 */
#include "protocol/sync_elements.h"

void TSyncElements::Acquire(const QString& host) {
    std::unique_lock<std::mutex> lock(FLock);
    if (!FFree.contains(host))
        FFree.insert(host, Capacity);
    FChanged.wait(lock, [&] { return FFree.value(host, Capacity) > 0; });
    // The entry may have been erased during the wait, hence the default.
    FFree[host] = FFree.value(host, Capacity) - 1;
}

void TSyncElements::Release(const QString& host) {
    std::lock_guard<std::mutex> lock(FLock);
    const auto it = FFree.find(host);
    if (it == FFree.end())
        return;
    if (*it >= Capacity)
        FFree.erase(it);
    else
        ++*it;
    // Waiters for all hosts share one condition, so waking just one could pick the wrong host.
    FChanged.notify_all();
}

int TSyncElements::FreePlaces(const QString& host) const {
    std::lock_guard<std::mutex> lock(FLock);
    return FFree.value(host, Capacity);
}
