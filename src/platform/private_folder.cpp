/*
 * Chooses the place for scratch files and checks that a folder there belongs to the user alone for
 * writing. PrivateScratchRoot() only names a path; PreparePrivateFolder() creates and checks it,
 * and its empty result is needed before the folder is used.
 */
#include "platform/private_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Platform", text);
}

// Why the existing path is no private folder; empty when it is. lstat: a link is never followed.
QString Problem(const QString& folder, const struct stat& st) {
    const QString shown = QDir::toNativeSeparators(folder);
    if (!S_ISDIR(st.st_mode))
        return Tr(QT_TRANSLATE_NOOP(
                      "Platform", "The scratch folder \"%1\" is refused: it is a link or a file."))
            .arg(shown);
    if (st.st_uid != ::geteuid())
        return Tr(QT_TRANSLATE_NOOP("Platform",
                                    "The scratch folder \"%1\" is refused: another user owns it."))
            .arg(shown);
    // Only the write bits count here: 0755 passes, 0775 is refused for its group bit 020.
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return Tr(QT_TRANSLATE_NOOP(
                      "Platform",
                      "The scratch folder \"%1\" is refused: other users can write to it."))
            .arg(shown);
    return {};
}

bool IsOwnRuntimeFolder(const QByteArray& folder) {
    struct stat st {};
    // Stricter than Problem(): any group or other bit fails, so 0700 passes and 0750 does not. A
    // relative path is turned down before lstat.
    return !folder.isEmpty() && folder.startsWith('/') && ::lstat(folder.constData(), &st) == 0 &&
           S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

} // namespace

QString PrivateScratchRoot() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (IsOwnRuntimeFolder(runtime))
        return QDir(QFile::decodeName(runtime)).filePath(QStringLiteral("quorvel"));
    // The temporary folder is shared, so the user id in the name keeps the users' folders apart.
    return QDir(QDir::cleanPath(QDir::tempPath()))
        .filePath(QStringLiteral("quorvel-%1").arg(::geteuid()));
}

QString PreparePrivateFolder(const QString& folder) {
    // cleanPath also drops a trailing slash, with which lstat would follow a link instead of
    // looking at the link itself.
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) {
        // mkpath makes only the parents; the folder itself comes from mkdir, so that it has mode
        // 0700 from the start. The result of mkdir is not needed, since the second lstat and
        // Problem() judge whatever is there then.
        QDir().mkpath(QFileInfo(folder).absolutePath());
        // Made by us with no access for others; a folder planted meanwhile fails the check below.
        ::mkdir(path.constData(), 0700);
        if (::lstat(path.constData(), &st) != 0)
            return Tr(QT_TRANSLATE_NOOP("Platform",
                                        "The scratch folder \"%1\" can not be created."))
                .arg(QDir::toNativeSeparators(folder));
    }
    return Problem(folder, st);
}
