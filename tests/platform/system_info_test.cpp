/*
 * Checks the version text, the folders taken from the environment, the probe for writable folders
 * and the choice of a data folder. The tests change XDG_DATA_HOME for the whole process, so it is
 * unset again after use.
 */
#include "platform/system_info.h"

#include "version.h"

#include "qt_print.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SystemInfo, VersionTextParts) {
    const QString full = QStringLiteral("%1.%2.%3.%4")
                             .arg(QUORVEL_VERSION_MAJOR)
                             .arg(QUORVEL_VERSION_MINOR)
                             .arg(QUORVEL_VERSION_PATCH)
                             .arg(QUORVEL_VERSION_TWEAK);
    EXPECT_EQ(ProgramVersionText(0), full);
    EXPECT_EQ(ProgramVersionText(-3), full);
    EXPECT_EQ(ProgramVersionText(4), full);
    EXPECT_EQ(ProgramVersionText(1), QString::number(QUORVEL_VERSION_MAJOR));
    EXPECT_EQ(ProgramVersionText(2), full.section(QLatin1Char('.'), 0, 1));
}

TEST(SystemInfo, FoldersFollowTheEnvironment) {
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    EXPECT_EQ(AppDataFolder(), dir.path());
    EXPECT_EQ(QuorvelDataLocation(), QDir(dir.path()).filePath(QStringLiteral("Quorvel")));
    // The temporary folder goes away with dir, so the variable must not go on naming it.
    qunsetenv("XDG_DATA_HOME");
    EXPECT_FALSE(TempFolder().isEmpty());
    EXPECT_LE(TempFolder().size(), 255);
    EXPECT_TRUE(QFile::exists(ProgramFolder()));
}

TEST(SystemInfo, WritableFolderProbe) {
    QTemporaryDir dir;
    // Neither "new" nor "sub" exists yet, and the probe still answers true.
    EXPECT_TRUE(IsWritableFolder(dir.filePath(QStringLiteral("new/sub"))));
    QFile file(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(IsWritableFolder(file.fileName()));
    // A path that runs through a regular file can never become a folder.
    EXPECT_FALSE(IsWritableFolder(dir.filePath(QStringLiteral("file/below"))));
}

} // namespace

// Data lies beside a program in a folder of its own, never in an installed program's folder.
TEST(SystemInfoTest, DataGoesBesideTheProgramUnlessItIsInstalled) {
    QTemporaryDir dir;
    EXPECT_EQ(BesideProgramOrDataLocation(dir.path(), QStringLiteral("bases")),
              dir.filePath(QStringLiteral("bases")));
    // For an installed program the folder moves to the data location, which ends in
    // "/Quorvel/bases".
    for (const char* installed : {"/usr/lib/quorvel", "/opt/quorvel/bin"}) {
        const QString bases =
            BesideProgramOrDataLocation(QLatin1String(installed), QStringLiteral("bases"));
        EXPECT_FALSE(bases.startsWith(QLatin1String(installed))) << installed;
        EXPECT_TRUE(bases.endsWith(QStringLiteral("/Quorvel/bases"))) << qPrintable(bases);
    }
}
