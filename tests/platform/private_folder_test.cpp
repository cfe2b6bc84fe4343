/*
 * Checks which folders may hold scratch files and how a lock file keeps out other holders.
 * PreparePrivateFolder returns an empty text when it accepts a folder and the reason when it
 * refuses one. PrivateScratchRoot picks a root from the environment, so its test changes variables
 * that TEnvironment puts back. The lock tests use separate TFileLock objects on one path within a
 * single process.
 */
#include "platform/file_lock.h"
#include "platform/private_folder.h"

#include "qt_print.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t ModeOf(const QString& path) {
    // lstat describes a link itself, not the target it leads to.
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
    // The mask drops the file type and keeps the permission, set-id and sticky bits, so the result
    // compares directly with values such as 0700.
    return st.st_mode & 07777;
}

// Restores an environment variable when the test ends.
class TEnvironment {
public:
    // FWas tells an unset variable from one set to an empty text; qgetenv gives an empty array for
    // both.
    explicit TEnvironment(const char* name) : FName(name), FWas(qEnvironmentVariableIsSet(name)) {
        FValue = qgetenv(name);
    }
    ~TEnvironment() { FWas ? qputenv(FName, FValue) : qunsetenv(FName); }

private:
    // Only the pointer is kept, so the name must outlive the object, as string literals do.
    const char* FName;
    bool FWas;
    QByteArray FValue;
};

TEST(PrivateFolder, MadeForTheUserAloneAndRefusedWhenOthersCouldPlantFiles) {
    QTemporaryDir dir;
    const QString made = dir.filePath(QStringLiteral("made/here"));
    EXPECT_EQ(PreparePrivateFolder(made), QString());
    EXPECT_EQ(ModeOf(made), 0700u);
    EXPECT_EQ(PreparePrivateFolder(made), QString()); // an existing one of our own

    const QString shared = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(shared));
    // The mode is set with chmod because the umask can take bits away from what mkdir asks for.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0777), 0);
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(made, link));
    const QString file = dir.filePath(QStringLiteral("file"));
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    struct Case {
        QString folder;
        const char* reason;
    } cases[] = {
        {shared, "other users can write to it."},
        {link, "it is a link or a file."},
        {file, "it is a link or a file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(PreparePrivateFolder(c.folder),
                  QStringLiteral("The scratch folder \"%1\" is refused: %2")
                      .arg(c.folder, QString::fromLatin1(c.reason)));
    }
}

// Only root can give a folder away; elsewhere the case is skipped.
TEST(PrivateFolder, FolderOfAnotherUserIsRefused) {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody)
        GTEST_SKIP() << "needs root and the user nobody";
    QTemporaryDir dir;
    const QString foreign = dir.filePath(QStringLiteral("foreign"));
    ASSERT_TRUE(QDir().mkdir(foreign));
    // Mode 0700 leaves the owner as the only ground for refusal.
    ASSERT_EQ(::chmod(QFile::encodeName(foreign).constData(), 0700), 0);
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    EXPECT_EQ(
        PreparePrivateFolder(foreign),
        QStringLiteral("The scratch folder \"%1\" is refused: another user owns it.").arg(foreign));
}

// $XDG_RUNTIME_DIR serves only when it is the user's own closed folder.
TEST(PrivateFolder, ScratchRootPrefersTheRuntimeFolder) {
    const TEnvironment runtime("XDG_RUNTIME_DIR");
    const TEnvironment tmp("TMPDIR");
    QTemporaryDir dir;
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    const QString fallback = dir.filePath(QStringLiteral("quorvel-%1").arg(::geteuid()));

    // QTemporaryDir makes its folder with mode 0700, so it passes as a runtime folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    EXPECT_EQ(PrivateScratchRoot(), dir.filePath(QStringLiteral("quorvel")));
    // Mode 0755 lets others read but not write, and that is already enough to turn to the
    // fallback.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    EXPECT_EQ(PrivateScratchRoot(), fallback);
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(PrivateScratchRoot(), fallback);
}

TEST(FileLock, ExcludesOtherHoldersUntilReleased) {
    QTemporaryDir dir;
    // The folder "locks" does not exist yet; taking the lock creates it.
    const QString path = dir.filePath(QStringLiteral("locks/device.lock"));
    TFileLock first(path);
    TFileLock second(path);
    ASSERT_TRUE(first.TryLock());
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_FALSE(second.TryLock());
    // An empty error text means that another holder has the lock; a real failure, as with the link
    // below, fills it.
    EXPECT_TRUE(second.ErrorText().isEmpty());
    first.Unlock();
    EXPECT_TRUE(second.TryLock());
    {
        TFileLock third(path);
        EXPECT_FALSE(third.TryLock());
        second.Unlock();
        EXPECT_TRUE(third.Lock());
    }
    EXPECT_TRUE(first.TryLock()); // the destroyed holder let go

    // A link planted in the lock file's place is never followed.
    const QString link = dir.filePath(QStringLiteral("planted.lock"));
    // The link's target does not exist, so opening through the link would create it; the last
    // check shows that it did not.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("elsewhere")), link));
    TFileLock planted(link);
    EXPECT_FALSE(planted.TryLock());
    EXPECT_FALSE(planted.ErrorText().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("elsewhere"))));
}

} // namespace
