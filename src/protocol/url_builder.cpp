/*
 * Pairs the address of each controller request with the local file that is to keep its answer;
 * nothing is sent or created here. The public methods choose a query and a relative file name, and
 * Make puts the base address and the download folder in front of them. LogName and PartNumber are
 * read at the moment of the call, so they must be set before a target for a log or a part is asked
 * for.
 */
#include "protocol/url_builder.h"

namespace {

// Zero counts as an id: 0 gives "&id_first=0", while -1 gives an empty string.
QString IdFirst(qint64 idFirst) {
    return idFirst >= 0 ? QStringLiteral("&id_first=%1").arg(idFirst) : QString();
}

} // namespace

TCMCURLCreator::TCMCURLCreator(const QString& baseAddress, const QString& downloadFolder)
    : FBase(baseAddress), FFolder(downloadFolder) {
    // Make joins folder and name without a separator, so one is added here if needed. An empty
    // folder stays empty; a slash there would turn relative names into paths from the root.
    if (!FFolder.isEmpty() && !FFolder.endsWith(QLatin1Char('/')))
        FFolder += QLatin1Char('/');
}

QString TCMCURLCreator::BaseAddress(const QString& host, int port) {
    return QStringLiteral("http://%1:%2/cgi-bin/data.cgi").arg(host).arg(port);
}

TRequestTarget TCMCURLCreator::Make(const QString& query, const QString& relativeFile) const {
    return {FFolder + relativeFile, FBase + query};
}

TRequestTarget TCMCURLCreator::Logs() const {
    return Make(QStringLiteral("?cmd=main_log&file=logs"), QStringLiteral("main_log.bin_logs"));
}

TRequestTarget TCMCURLCreator::ConsDevInfo() const {
    return Make(QStringLiteral("?cmd=main_log&file=cons_dev_info"),
                QStringLiteral("main_log.bin_cons_dev_info"));
}

TRequestTarget TCMCURLCreator::DevSettings() const {
    return Make(QStringLiteral("?cmd=main_log&file=dev_settings"),
                QStringLiteral("main_log.bin_dev_settings"));
}

TRequestTarget TCMCURLCreator::EventLog(qint64 idFirst) const {
    return Make(QStringLiteral("?cmd=main_log&file=event_log") + IdFirst(idFirst),
                QStringLiteral("main_log.bin_event_log"));
}

TRequestTarget TCMCURLCreator::ChanConf() const {
    // LogName also serves as a subfolder of the local file, which keeps the equally named answers
    // of different logs apart.
    return Make(QStringLiteral("?cmd=log&log_name=%1&file=chan_conf").arg(LogName),
                LogName + QStringLiteral("/log.db_chan_conf"));
}

TRequestTarget TCMCURLCreator::ConfXml() const {
    return Make(QStringLiteral("?cmd=log&log_name=%1&file=conf_xml").arg(LogName),
                LogName + QStringLiteral("/log.db_conf_xml"));
}

TRequestTarget TCMCURLCreator::GroupSettings() const {
    return Make(QStringLiteral("?cmd=log&log_name=%1&file=group_settings").arg(LogName),
                LogName + QStringLiteral("/log.db_group_settings"));
}

TRequestTarget TCMCURLCreator::LogFiles(qint64 idFirst) const {
    // The id goes into the address only: LogFiles(-1) and LogFiles(40) name the same local file.
    return Make(QStringLiteral("?cmd=log&log_name=%1&file=log_files").arg(LogName) +
                    IdFirst(idFirst),
                LogName + QStringLiteral("/log.db_log_files"));
}

TRequestTarget TCMCURLCreator::PartFile(const char* file, int part, qint64 idFirst) const {
    // Part 0 is a real part, so only a negative number falls back to PartNumber.
    const int n = part < 0 ? PartNumber : part;
    return Make(QStringLiteral("?cmd=part&log_name=%1&part_nr=%2&file=%3")
                        .arg(LogName)
                        .arg(n)
                        .arg(QLatin1String(file)) +
                    IdFirst(idFirst),
                LogName + QStringLiteral("/part%1.db_%2").arg(n).arg(QLatin1String(file)));
}

TRequestTarget TCMCURLCreator::Samples(int part, qint64 idFirst) const {
    return PartFile("samples", part, idFirst);
}

TRequestTarget TCMCURLCreator::Raster(int part, qint64 idFirst) const {
    return PartFile("raster", part, idFirst);
}

TRequestTarget TCMCURLCreator::Timestamp(int part, qint64 idFirst) const {
    return PartFile("timestamp", part, idFirst);
}
