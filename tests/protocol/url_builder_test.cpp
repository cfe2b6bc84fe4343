/*
 * Compares the address and the local file name that TCMCURLCreator builds for each kind of request
 * with a table of expected texts. The creator carries state: LogName and PartNumber are set first,
 * and the log and part requests take them from there. The local name follows the request, with the
 * log's name as a folder for log and part files.
 */
#include "protocol/url_builder.h"

#include "qt_print.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlBuilder, RequestTable) {
    TCMCURLCreator urls(TCMCURLCreator::BaseAddress(QStringLiteral("10.0.0.5"), 8080),
                        QStringLiteral("/tmp/dl"));
    urls.LogName = QStringLiteral("g1_2012_05_14_08_30_00");
    urls.PartNumber = 4;
    const QString base = QStringLiteral("http://10.0.0.5:8080/cgi-bin/data.cgi");
    // An id of -1 leaves id_first out of the query, while 0 is a real id and is sent. A part of -1
    // means the creator's PartNumber: Samples(-1, 1500) asks for part 4, but Raster(2, -1) for
    // part 2. The id never shows in the local file name.
    struct Case {
        TRequestTarget target;
        const char* query;
        const char* file;
    } cases[] = {
        {urls.Logs(), "?cmd=main_log&file=logs", "main_log.bin_logs"},
        {urls.ConsDevInfo(), "?cmd=main_log&file=cons_dev_info", "main_log.bin_cons_dev_info"},
        {urls.DevSettings(), "?cmd=main_log&file=dev_settings", "main_log.bin_dev_settings"},
        {urls.EventLog(-1), "?cmd=main_log&file=event_log", "main_log.bin_event_log"},
        {urls.EventLog(0), "?cmd=main_log&file=event_log&id_first=0", "main_log.bin_event_log"},
        {urls.ChanConf(), "?cmd=log&log_name=g1_2012_05_14_08_30_00&file=chan_conf",
         "g1_2012_05_14_08_30_00/log.db_chan_conf"},
        {urls.ConfXml(), "?cmd=log&log_name=g1_2012_05_14_08_30_00&file=conf_xml",
         "g1_2012_05_14_08_30_00/log.db_conf_xml"},
        {urls.GroupSettings(), "?cmd=log&log_name=g1_2012_05_14_08_30_00&file=group_settings",
         "g1_2012_05_14_08_30_00/log.db_group_settings"},
        {urls.LogFiles(-1), "?cmd=log&log_name=g1_2012_05_14_08_30_00&file=log_files",
         "g1_2012_05_14_08_30_00/log.db_log_files"},
        {urls.Samples(-1, 1500),
         "?cmd=part&log_name=g1_2012_05_14_08_30_00&part_nr=4&file=samples&id_first=1500",
         "g1_2012_05_14_08_30_00/part4.db_samples"},
        {urls.Raster(2, -1), "?cmd=part&log_name=g1_2012_05_14_08_30_00&part_nr=2&file=raster",
         "g1_2012_05_14_08_30_00/part2.db_raster"},
        {urls.Timestamp(-1, 0),
         "?cmd=part&log_name=g1_2012_05_14_08_30_00&part_nr=4&file=timestamp&id_first=0",
         "g1_2012_05_14_08_30_00/part4.db_timestamp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.target.url, base + QString::fromLatin1(c.query));
        EXPECT_EQ(c.target.localFile, QStringLiteral("/tmp/dl/") + QString::fromLatin1(c.file));
    }
    // With an empty folder the name stays relative, without a leading slash.
    EXPECT_EQ(TCMCURLCreator(base, QString()).Logs().localFile,
              QStringLiteral("main_log.bin_logs"));
}

} // namespace
