/*
 * Judges folders by the names and times of their entries and opens no file. ImportFolderProblem
 * puts its path checks before IsDeviceDir and reports the first failure as a translated message.
 * IsLogFolderName is the name test behind FindUnlistedLogFolders, while FindExportFolderOnDrive
 * goes by the logs list alone.
 */
#include "import/folder_recognition.h"

#include "store/data_paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Free functions have no tr() of their own, so the context is given here; it must equal the one in
// the QT_TRANSLATE_NOOP marks.
QString Tr(const char* text) {
    return QCoreApplication::translate("Import", text);
}

// Controllers write these names in lower case; a differently cased file is no export of theirs.
constexpr QDir::Filters AnyEntry =
    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::CaseSensitive;

} // namespace

bool IsDeviceDir(const QString& folder, bool* needsConversion) {
    if (!QFileInfo(folder).isDir())
        return false;
    const QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral("main_log.*")}, AnyEntry, QDir::Unsorted);
    if (entries.isEmpty())
        return false;
    // suffix() is the part after the last dot: main_log.db gives false, main_log.txt gives true.
    // Without a match the caller's flag keeps its old value.
    if (needsConversion)
        *needsConversion = entries.first().suffix() != QLatin1String("db");
    return true;
}

bool IsLogFolderName(const QString& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^g\\d\\d?_\\d{4}_[0-1]\\d_[0-3]\\d_[0-2]\\d_[0-5]\\d_[0-5]\\d$"));
    // The digit classes are coarse: g1_2024_19_39_29_59_59 matches the pattern, so IsLogName has
    // to agree as well.
    return pattern.match(name).hasMatch() && IsLogName(name);
}

QStringList FindUnlistedLogFolders(const QString& folder, const QStringList& knownLogs) {
    QStringList unlisted;
    const QStringList folders =
        QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : folders)
        if (IsLogFolderName(name) && !knownLogs.contains(name, Qt::CaseInsensitive))
            unlisted << name;
    return unlisted;
}

QString ImportFolderProblem(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir())
        return Tr(QT_TRANSLATE_NOOP("Import", "Selected directory does not exists!"));
    // The absolute form is measured, so a relative path counts in full; 210 characters pass, 211
    // do not.
    if (QDir::toNativeSeparators(info.absoluteFilePath()).size() > MaxImportPathLength)
        return Tr(QT_TRANSLATE_NOOP("Import", "The selected path is too long.")) +
               QLatin1Char('\n') +
               Tr(QT_TRANSLATE_NOOP("Import",
                                    "Move the data to less nested directory and try again."));
    if (!IsDeviceDir(folder))
        return Tr(QT_TRANSLATE_NOOP("Import", "Selected directory does not contain data!"));
    return {};
}

QString FindExportFolderOnDrive(const QString& driveRoot) {
    QString newest;
    QDateTime newestTime;
    for (const QFileInfo& folder :
         QDir(driveRoot).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QFileInfoList lists = QDir(folder.filePath())
                                        .entryInfoList({QStringLiteral("main_log.*_logs")},
                                                       QDir::Files | QDir::CaseSensitive);
        // The first list found is taken whatever its time. After that only a later one wins, so on
        // equal times the folder earlier by name stays.
        for (const QFileInfo& list : lists)
            if (newest.isEmpty() || list.lastModified() > newestTime) {
                newest = folder.filePath();
                newestTime = list.lastModified();
            }
    }
    return newest;
}
