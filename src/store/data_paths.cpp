/*
 * Composes the paths of the data folder as plain strings and decides which serial numbers and log
 * names may become part of one. The path functions neither check their arguments nor touch the
 * disk, so the checks have to run before them.
 */
#include "store/data_paths.h"

#include "common/errors.h"
#include "store/log_name_converter.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace DataPaths {

QString Join(const QString& folder, const QString& name) {
    // An empty folder yields the bare name, a relative path, instead of one starting at the root.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString DeviceFolder(const QString& dataFolder, const QString& serialNo) {
    return Join(dataFolder, serialNo);
}

QString DeviceDatabase(const QString& deviceFolder) {
    return Join(deviceFolder, QStringLiteral("main_log.db"));
}

QString LogFolder(const QString& deviceFolder, const QString& logName) {
    return Join(deviceFolder, logName);
}

QString LogDatabase(const QString& logFolder) {
    return Join(logFolder, QStringLiteral("log.db"));
}

QString PartDatabase(const QString& logFolder, int partNumber) {
    return Join(logFolder, QStringLiteral("part%1.db").arg(partNumber));
}

QString NotesDatabase(const QString& logFolder) {
    return Join(logFolder, QStringLiteral("log_settings.db"));
}

QString MainDatabase(const QString& dataFolder) {
    return Join(dataFolder, QStringLiteral("main.db"));
}

} // namespace DataPaths

bool IsSafeSerialNumber(const QString& serialNo) {
    // "." would name the data folder itself and ".." its parent. Only the whole text is compared,
    // so "a..b" passes.
    if (serialNo.isEmpty() || serialNo == QLatin1String(".") || serialNo == QLatin1String(".."))
        return false;
    for (QChar c : serialNo)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

void CheckSerialNumber(const QString& serialNo) {
    if (!IsSafeSerialNumber(serialNo))
        throw EError(QCoreApplication::translate("DataPaths",
                                                 "Invalid serial number \"%1\": it cannot name "
                                                 "a device folder.")
                         .arg(serialNo));
}

bool IsLogName(const QString& name) {
    // The pattern settles the shape and is compiled once; the converter then has to read the
    // numbers, which digits alone do not ensure.
    static const QRegularExpression pattern(
        QStringLiteral("^g[0-9]+_[0-9]{4}_[0-9]{2}_[0-9]{2}_[0-9]{2}_[0-9]{2}_[0-9]{2}$"));
    return pattern.match(name).hasMatch() && TLogNameConverter(name).Reads();
}

QString PlaceholderSerial(TDateTime created) {
    // The time runs down to milliseconds, so two devices entered within one second still get
    // different serials.
    return QStringLiteral("Net") + FormatDateTime(QStringLiteral("yymmddhhnnsszzz"), created);
}

bool IsPlaceholderSerial(const QString& serialNo) {
    // Ignoring case is what lets "NET" match the "Net" that PlaceholderSerial writes.
    return serialNo.contains(QLatin1String("NET"), Qt::CaseInsensitive);
}
