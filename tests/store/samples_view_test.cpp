/*
 * Builds small part databases in a temporary folder and checks the times that samples_view works
 * out for their samples. Statements from DeviceSchema create the tables and the view, the rows go
 * in by id, and the view is then read back as text. A sample's time depends on the stamp and the
 * raster in force at its id.
 */
#include "schema/device_schema.h"
#include "store/sqlite_util.h"

#include "fixture_builder.h"
#include "qt_print.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The id is the sample the time belongs to. The text is inserted unchanged, so a test can also
// pass a malformed time.
struct Stamp {
    int id;
    const char* stamp;
};
// Seconds between samples, valid from sample id on until a row with a higher id takes over.
struct Raster {
    int id;
    double raster;
};

// A part database with the given timestamp and raster rows and samples 1..count; returns
// sample_time of each sample ("NULL" for none).
QStringList SampleTimes(const QList<Stamp>& stamps, const QList<Raster>& rasters, int count) {
    // Declared before the database and the statement, so it is destroyed after them and the folder
    // is removed once the file is closed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("part0.db"));
    QStringList statements{QString::fromLatin1(DeviceSchema::SamplesRaster),
                           QString::fromLatin1(DeviceSchema::Timestamp),
                           QString::fromStdString(DeviceSchema::SamplesStatement(1)),
                           QString::fromLatin1(DeviceSchema::SamplesView)};
    for (const Stamp& s : stamps)
        statements << QStringLiteral("insert into timestamp values(%1,'%2')")
                          .arg(s.id)
                          .arg(QString::fromLatin1(s.stamp));
    for (const Raster& r : rasters)
        statements
            << QStringLiteral("insert into samples_raster values(%1,%2)").arg(r.id).arg(r.raster);
    for (int id = 1; id <= count; ++id)
        statements << QStringLiteral("insert into samples values(%1,%2)").arg(id).arg(id * 1.5);
    Fixture::Exec(path, statements);

    auto db = OpenExisting(path);
    SQLite::Statement q(*db, "select sample_time from samples_view order by id");
    QStringList times;
    while (q.executeStep())
        times << (q.getColumn(0).isNull() ? QStringLiteral("NULL") : ColumnText(q.getColumn(0)));
    return times;
}

TEST(SamplesView, TimesFromStampAndRaster) {
    const QStringList t = SampleTimes({{1, "2012-01-03 13:36:59.900"}}, {{1, 0.5}, {10, 2.0}}, 10);
    EXPECT_EQ(t[0], QStringLiteral("2012-01-03 13:36:59.900"));
    // 13:36:59.900 plus one raster of 0.5 s carries over the full minute.
    EXPECT_EQ(t[1], QStringLiteral("2012-01-03 13:37:00.400"));
    EXPECT_EQ(t[2], QStringLiteral("2012-01-03 13:37:00.900"));
    // The raster of sample 10 multiplies the whole distance from the stamp.
    EXPECT_EQ(t[9], QStringLiteral("2012-01-03 13:37:17.900"));
}

TEST(SamplesView, EdgeCases) {
    // The milliseconds keep their leading zero: 010, not 10.
    EXPECT_EQ(SampleTimes({{1, "2012-01-03 14:00:00.010"}}, {{1, 1.0}}, 1),
              QStringList{QStringLiteral("2012-01-03 14:00:00.010")});
    // 59.999 s plus one millisecond carries into the next minute.
    EXPECT_EQ(SampleTimes({{1, "2012-01-03 13:36:59.999"}}, {{1, 0.001}}, 2)[1],
              QStringLiteral("2012-01-03 13:37:00.000"));
    // Before the first stamp or the first raster there is no time.
    EXPECT_EQ(SampleTimes({{3, "2012-01-03 14:00:00.000"}}, {{1, 1.0}}, 4),
              (QStringList{QStringLiteral("NULL"), QStringLiteral("NULL"),
                           QStringLiteral("2012-01-03 14:00:00.000"),
                           QStringLiteral("2012-01-03 14:00:01.000")}));
    // Sample 1 has a stamp, but the first raster starts at sample 2; both are needed, even at
    // distance zero.
    EXPECT_EQ(SampleTimes({{1, "2012-01-03 14:00:00.000"}}, {{2, 1.0}}, 2)[0],
              QStringLiteral("NULL"));
    // A stamp with a comma is no time SQLite reads.
    EXPECT_EQ(SampleTimes({{1, "2012-01-03 15:00:00,500"}}, {{1, 1.0}}, 2),
              (QStringList{QStringLiteral("NULL"), QStringLiteral("NULL")}));
}

TEST(SamplesView, ColumnsOfATwoChannelPart) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("part0.db"));
    Fixture::CreatePart(path, 2, 1, 3, 1.0, EncodeDateTime(2012, 1, 3));
    auto db = OpenExisting(path);
    SQLite::Statement samples(*db, "select * from samples");
    ASSERT_EQ(samples.getColumnCount(), 3);
    EXPECT_STREQ(samples.getColumnName(1), "ch0");
    EXPECT_STREQ(samples.getColumnName(2), "ch1");
    SQLite::Statement view(*db, "select * from samples_view");
    ASSERT_EQ(view.getColumnCount(), 5);
    // The view selects id itself and again with the samples columns, and SQLite names the second
    // one id:1. The channels therefore start at index 3 here but at index 1 in the table.
    const char* expected[] = {"id", "sample_time", "id:1", "ch0", "ch1"};
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(view.getColumnName(i), expected[i]);
}

} // namespace
