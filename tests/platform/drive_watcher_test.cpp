#include "platform/drive_watcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A folder that appears in a watched media folder stands in for a mounted drive: it is offered
// once; folders present at the start and removed ones are not.
TEST(DriveWatcherTest, ReportsAddedDrivesOnly) {
    int argc = 1;
    char name[] = "platform_tests";
    char* argv[] = {name};
    QCoreApplication app(argc, argv);
    QTemporaryDir media;
    ASSERT_TRUE(QDir(media.path()).mkdir(QStringLiteral("OLD_STICK")));
    TDriveWatcher watcher({media.path()}, 60000);
    QSignalSpy added(&watcher, &TDriveWatcher::DriveAdded);
    ASSERT_TRUE(QDir(media.path()).mkdir(QStringLiteral("USB STICK")));
    ASSERT_TRUE(added.wait(5000));
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.first().first().toString(), media.filePath(QStringLiteral("USB STICK")));
    ASSERT_TRUE(QDir(media.path()).rmdir(QStringLiteral("OLD_STICK")));
    EXPECT_FALSE(added.wait(300));
    EXPECT_EQ(added.count(), 1);
}
