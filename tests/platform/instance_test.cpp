/*
 * Checks that a lock file admits one holder at a time: a second object on the same path is refused
 * while the first lives, and the lock of a dead process can be taken.
 */
#include "platform/single_instance.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(SingleInstance, SecondHolderIsRefusedUntilTheFirstEnds) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvel.lock"));
    auto first = std::make_unique<TSingleInstance>(path);
    ASSERT_TRUE(first->TryLock());
    // The holder may ask again and still gets true.
    EXPECT_TRUE(first->TryLock());
    TSingleInstance second(path);
    EXPECT_FALSE(second.TryLock());
    // Destroying the holder is all it takes to release the lock.
    first.reset();
    EXPECT_TRUE(second.TryLock());
}

TEST(SingleInstance, LockOfADeadProcessIsTakenOver) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvel.lock"));
    // A child takes the lock and dies without releasing it.
    const pid_t child = fork();
    if (child == 0) {
        TSingleInstance instance(path);
        // _exit runs no destructors, so the child ends while holding the lock; its exit status
        // carries the result.
        _exit(instance.TryLock() ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(QFile::exists(path));
    TSingleInstance instance(path);
    EXPECT_TRUE(instance.TryLock());
}

TEST(SingleInstance, DefaultPathFollowsTheRuntimeFolder) {
    EXPECT_TRUE(TSingleInstance::DefaultPath().endsWith(QStringLiteral("/Quorvel.lock")));
}

} // namespace
