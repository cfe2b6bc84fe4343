/*
 * Checks that requests to one host share two places, while other hosts are counted apart. Acquire
 * blocks when none is free until a Release, and TSyncPlace holds a place for its scope.
 */
#include "protocol/sync_elements.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(SyncElements, ThirdRequestToAHostWaits) {
    TSyncElements gates;
    const QString host = QStringLiteral("10.0.0.5");
    gates.Acquire(host);
    gates.Acquire(host);
    gates.Acquire(QStringLiteral("10.0.0.6")); // other hosts are not held up
    std::atomic<bool> third{false};
    std::thread waiter([&] {
        gates.Acquire(host);
        third = true;
    });
    QThread::msleep(200);
    EXPECT_FALSE(third.load());
    gates.Release(host);
    // Join returns only if the release woke the waiter, which keeps the freed place: again 0 are
    // free.
    waiter.join();
    EXPECT_TRUE(third.load());
    EXPECT_EQ(gates.FreePlaces(host), 0);
}

TEST(SyncElements, ReleaseAtFullCapacityRemovesTheEntry) {
    TSyncElements gates;
    const QString host = QStringLiteral("h");
    {
        TSyncPlace place(gates, host);
        EXPECT_EQ(gates.FreePlaces(host), 1);
    }
    EXPECT_EQ(gates.FreePlaces(host), 2);
    // Surplus releases must not raise the count above 2.
    gates.Release(host);
    gates.Release(QStringLiteral("never-seen"));
    EXPECT_EQ(gates.FreePlaces(host), 2);
    TSyncPlace again(gates, host);
    EXPECT_EQ(gates.FreePlaces(host), 1);
}

} // namespace
