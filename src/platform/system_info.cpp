/*
 * Answers questions about the program and its surroundings: version text, locale name and the
 * folders for temporary files and data. The folder lookups build on each other: a file name goes
 * beside the executable when that folder lies outside the system prefixes and passes a write test,
 * and otherwise into Quorvel's data folder. No result is kept between calls.
 */
#include "platform/system_info.h"

#include "version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryFile>

QString ProgramVersionText(int parts) {
    const int numbers[] = {QUORVEL_VERSION_MAJOR, QUORVEL_VERSION_MINOR, QUORVEL_VERSION_PATCH,
                           QUORVEL_VERSION_TWEAK};
    // Counts outside 1 to 4 mean all four numbers.
    const int count = parts <= 0 || parts > 4 ? 4 : parts;
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QString::number(numbers[i]);
    return texts.join(QLatin1Char('.'));
}

QString ProgramFolder() {
    // /proc/self/exe works before (and without) a QCoreApplication.
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return QFileInfo(exe).absolutePath();
}

QString TempFolder() {
    QString path = QDir::cleanPath(QDir::tempPath());
    return path.left(255);
}

QString AppDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString QuorvelDataLocation() {
    return QDir(AppDataFolder()).filePath(QStringLiteral("Quorvel"));
}

QString SystemLanguageName() {
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return QStringLiteral("n/a");
    return QStringLiteral("%1 (%2)").arg(QLocale::languageToString(locale.language()),
                                         QLocale::territoryToString(locale.territory()));
}

QString BesideProgramOrDataLocation(const QString& name) {
    return BesideProgramOrDataLocation(ProgramFolder(), name);
}

namespace {

// An installed program lives in a system folder that even root must not fill with data.
bool IsSystemFolder(const QString& folder) {
    // The added slash makes the prefix test compare whole folder names: /usr becomes /usr/ and
    // matches, while /usrdata does not.
    const QString path = QDir::cleanPath(QDir(folder).absolutePath()) + u'/';
    return path.startsWith(QLatin1String("/usr/")) || path.startsWith(QLatin1String("/opt/"));
}

} // namespace

QString BesideProgramOrDataLocation(const QString& programFolder, const QString& name) {
    // The system test comes first because IsWritableFolder creates a missing folder and a probe
    // file, which must not happen under those prefixes.
    const bool beside = !IsSystemFolder(programFolder) && IsWritableFolder(programFolder);
    return QDir(beside ? programFolder : QuorvelDataLocation()).filePath(name);
}

bool IsWritableFolder(const QString& folder) {
    if (!QDir().mkpath(folder))
        return false;
    // Mode bits say little for root or on read-only mounts: try it.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-probe-XXXXXX")));
    // The probe file is deleted when probe goes out of scope.
    return probe.open();
}
