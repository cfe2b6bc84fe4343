/*
 * Checks how a stretch of a log is chosen, reduced to a limited number of rows and written out as
 * CSV text. The fixture writes small SQLite part files into a temporary folder; a time range then
 * becomes a range of ids, the samples of those ids fill a TSampleBuffer, and its rows go to the
 * CSV functions. Where there are two ways to one result, such as streaming against queries or
 * stretches against the view, the tests run both and compare them. The plain tests between them
 * cover time ranges, scales, file names and SQL texts without a log.
 */
#include "presentation/csv_export.h"
#include "presentation/query_builder.h"
#include "presentation/sample_selection.h"
#include "schema/device_schema.h"
#include "store/data_paths.h"
#include "store/group_log.h"
#include "store/sqlite_util.h"

#include "fixture_builder.h"
#include "qt_print.h"
#include "sample_rows.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Times count in days, so the tests add n seconds as n / SecondsPerDay and whole days as plain
// numbers.
const TDateTime Noon = EncodeDateTime(2012, 1, 3, 12, 0, 0);

// A log folder whose parts are written row by row: (first id, count, raster, first time, values).
class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log = std::make_unique<TGroupLog>(Dir.path(), nullptr);
        Log->SetLogName(QStringLiteral("g0_2012_01_03_12_00_00"));
    }
    // Writes one part with a single raster and a single stamp, both at firstId, so sample i lies i
    // * raster seconds after first. Each call also brings the log's list of parts and its channels
    // up to date, so a test can add parts one after another.
    void Part(int number, qint64 firstId, const QList<double>& values, double raster,
              TDateTime first, int channels = 1) {
        QStringList statements{
            QString::fromLatin1(DeviceSchema::SamplesRaster),
            QString::fromLatin1(DeviceSchema::Timestamp),
            QString::fromStdString(DeviceSchema::SamplesStatement(channels)),
            QString::fromLatin1(DeviceSchema::SamplesView),
            QStringLiteral("insert into samples_raster values(%1,%2)").arg(firstId).arg(raster),
            QStringLiteral("insert into timestamp values(%1,'%2')")
                .arg(firstId)
                .arg(TimeText(first))};
        for (int i = 0; i < values.size(); ++i) {
            QString row = QStringLiteral("insert into samples values(%1").arg(firstId + i);
            // Channel k holds the value times k + 1, so that mixed-up channels show: with two
            // channels a value of 2 is stored as ch0 = 2 and ch1 = 4.
            for (int k = 0; k < channels; ++k)
                row += QStringLiteral(",%1").arg(values[i] * (k + 1));
            statements << row + QLatin1Char(')');
        }
        Fixture::Exec(DataPaths::PartDatabase(Log->DevLogConfDir(), number), statements);
        // The list keeps the entries of the earlier calls, because log_files is emptied and
        // written anew with all of them for each part.
        Files << QStringLiteral("(%1,'%2','NULL')").arg(number).arg(TimeText(first));
        Fixture::Exec(
            DataPaths::LogDatabase(Log->DevLogConfDir()),
            {QString::fromLatin1(DeviceSchema::LogFiles), QStringLiteral("delete from log_files"),
             QStringLiteral("insert into log_files(part_number,start_date,end_date) values") +
                 Files.join(',')});
        // The object is evaluated before the argument, so Count() has already grown when SetID
        // reads it: the first channel gets number 1 and ID 0, the second number 2 and ID 1.
        while (Log->Channels.Count() < channels)
            Log->Channels.FindOrAddByNum(Log->Channels.Count() + 1)
                ->SetID(Log->Channels.Count() - 1);
        // Without this a log that has already read its parts would go on with the old list and
        // miss the part just written.
        Log->Parts.AllPartsLoaded = false;
    }
    QList<qint64> Ids(const TSampleBuffer& buffer) const {
        QList<qint64> ids;
        for (const TSampleRow& row : buffer.Rows())
            ids << row.id;
        return ids;
    }

    // Declared before Log and so destroyed after it: the folder is removed only when the log is
    // gone.
    QTemporaryDir Dir;
    std::unique_ptr<TGroupLog> Log;
    // One value tuple for log_files per part written so far. A test that starts a new log has to
    // clear it.
    QStringList Files;
};

// With a first id of 1 the default values equal the ids, which lets a test read an id off a value.
QList<double> Range(int n, double from = 1) {
    QList<double> values;
    for (int i = 0; i < n; ++i)
        values << from + i;
    return values;
}

TEST_F(SelectionTest, TenSamplesWithAtMostFourShown) {
    Part(0, 1, Range(10), 1.0, Noon);
    // The tenth sample lies nine seconds after the first.
    const TDateTime last = Noon + 9 / SecondsPerDay;
    TReduction reduced{true, 0, 4};
    // Ten samples in at most four rows need groups of ceil(10 / 4) = 3. The count shown is 10 / 3
    // rounded down, so the single sample left over is not counted.
    const SelectionInfo info = ComputeSelectionInfo(*Log, Noon, last, reduced);
    EXPECT_EQ(info.count, 10);
    EXPECT_EQ(info.groupSize, 3);
    EXPECT_EQ(info.shown, 3);
    EXPECT_TRUE(SelectionSummaryText(info, reduced)
                    .endsWith(QStringLiteral("<b>averaged</b> every 3 samples)")));

    TReduction whole{false, 0, 4};
    const SelectionInfo plain = ComputeSelectionInfo(*Log, Noon, last, whole);
    // Without reduction the summary still speaks of all ten samples; the limit of four takes
    // effect only when the rows are loaded.
    EXPECT_EQ(plain.shown, 10);
    EXPECT_EQ(SelectionSummaryText(plain, whole),
              QStringLiteral("<html><u>Selected samples</u>: <b>10</b> (max 4 samples)"));
    TSampleBuffer buffer;
    // Load returns the time of the last row it kept. The limit ends the rows at id 4, so that is
    // 12:00:03 although the range reaches past 12:00:09.
    const TDateTime lastShown =
        buffer.Load(*Log, plain.start, plain.end + 1 / SecondsPerDay, whole);
    EXPECT_EQ(Ids(buffer), (QList<qint64>{1, 2, 3, 4}));
    EXPECT_EQ(TimeText(lastShown), QStringLiteral("2012-01-03 12:00:03.000"));

    // A count within MaxMeasShow gives one row per sample also when reducing.
    buffer.Load(*Log, 0, 0, TReduction{true, 0, 40000});
    EXPECT_EQ(buffer.Rows().size(), 10);
}

TEST_F(SelectionTest, GroupsFollowTheParityOfTheFirstId) {
    Part(0, 1001, Range(10), 1.0, Noon);
    TSampleBuffer buffer;
    // Bounds of 0 and 0 take the whole log.
    buffer.Load(*Log, 0, 0, TReduction{true, 2, 3}); // ceil(10 / 3) = 4
    EXPECT_EQ(buffer.Rows().size(), 3);
    ASSERT_EQ(buffer.Rows().size(), 3);
    // A group is keyed by id - (id - p) % size, where p is the first id's remainder by 2. Here p =
    // 1 and 1001 - 1 divides by 4, so the first group is full. Starting at 1003 it would hold only
    // 1003 and 1004, as its key would still be 1001.
    EXPECT_EQ(buffer.Rows()[0].values[0], 4);  // max of 1001..1004
    EXPECT_EQ(buffer.Rows()[1].values[0], 8);  // 1005..1008
    EXPECT_EQ(buffer.Rows()[2].values[0], 10); // 1009..1010
}

TEST_F(SelectionTest, EveryReductionMode) {
    // Eight samples in at most two rows make the groups 1, 2, 9, 4 with mean 4 and 10, 10, 10, 6
    // with mean 9. In mode 5 the first gives 9, since 9 - 4 = 5 exceeds 4 - 1 = 3, and the second
    // gives 6, since 10 - 9 = 1 is less than 9 - 6 = 3.
    Part(0, 1, {1, 2, 9, 4, 10, 10, 10, 6}, 1.0, Noon);
    struct Case {
        int mode;
        double first, second;
    } cases[] = {
        {0, 4, 9},  // averages
        {2, 9, 10}, // maxima
        {3, 1, 6},  // minima
        {4, 8, 4},  // max - min
        {5, 9, 6},  // max when it lies at least as far from the mean as the min
        {42, 4, 9}, // unknown modes average
    };
    for (const Case& c : cases) {
        TSampleBuffer buffer;
        buffer.Load(*Log, 0, 0, TReduction{true, c.mode, 2});
        ASSERT_EQ(buffer.Rows().size(), 2) << c.mode;
        EXPECT_DOUBLE_EQ(buffer.Rows()[0].values[0], c.first) << c.mode;
        EXPECT_DOUBLE_EQ(buffer.Rows()[1].values[0], c.second) << c.mode;
    }
    // Mode 1 gives a value that really occurs in the group. Which one is left open here, so only
    // membership is checked.
    TSampleBuffer real;
    real.Load(*Log, 0, 0, TReduction{true, 1, 2});
    ASSERT_EQ(real.Rows().size(), 2);
    EXPECT_TRUE(QList<double>({1, 2, 9, 4}).contains(real.Rows()[0].values[0]));
}

TEST_F(SelectionTest, EndWidenedToTheEndOfItsSecond) {
    Part(0, 1, Range(8), 0.3, Noon);
    // Start and end are the same instant, yet the range covers the whole second. Id 5 at
    // 12:00:01.200 already lies outside.
    const SelectionInfo info = ComputeSelectionInfo(*Log, Noon, Noon, TReduction{});
    EXPECT_EQ(info.firstId, 1);
    EXPECT_EQ(info.lastId, 4); // 12:00:00.000, .300, .600, .900
}

TEST_F(SelectionTest, PartsAndRangesOutsideTheLog) {
    Part(0, 1, Range(10), 1.0, Noon);                        // 12:00:00 .. 12:00:09
    Part(1, 11, Range(10), 1.0, Noon + 60 / SecondsPerDay);  // 12:01:00 .. 12:01:09
    Part(2, 21, Range(10), 1.0, Noon + 120 / SecondsPerDay); // 12:02:00 .. 12:02:09
    // A start between two parts begins with the next part's first sample.
    SelectionInfo info = ComputeSelectionInfo(*Log, Noon + 30 / SecondsPerDay,
                                              Noon + 65 / SecondsPerDay, TReduction{});
    EXPECT_EQ(info.firstId, 11);
    EXPECT_EQ(info.lastId, 17); // the end widened to 12:01:06

    // Both bounds lie after the last sample. An empty range has a group size of 1, not 0, and
    // loading it returns the time 0.
    info = ComputeSelectionInfo(*Log, Noon + 600 / SecondsPerDay, Noon + 700 / SecondsPerDay,
                                TReduction{});
    EXPECT_EQ(info.count, 0);
    EXPECT_EQ(info.shown, 0);
    EXPECT_EQ(info.groupSize, 1);
    TSampleBuffer empty;
    EXPECT_EQ(
        empty.Load(*Log, Noon + 600 / SecondsPerDay, Noon + 700 / SecondsPerDay, TReduction{}), 0);
    EXPECT_TRUE(empty.Rows().isEmpty());

    // A missing middle part is skipped; the ids still span the range.
    QFile::remove(DataPaths::PartDatabase(Log->DevLogConfDir(), 1));
    // Makes the log look at its parts again, now that one file is gone.
    Log->Parts.AllPartsLoaded = false;
    TSampleBuffer buffer;
    buffer.Load(*Log, 0, 0, TReduction{});
    EXPECT_EQ(buffer.Rows().size(), 20);
    // Rows 0 to 9 are ids 1 to 10, so the next row comes straight from the third part.
    EXPECT_EQ(buffer.Rows()[10].id, 21);
}

// The first and last ids of a range are those of a scan of the whole part through the view,
// also where the stamps jump forward and back and the raster changes (the scan is narrowed to
// the ids that the stretches' arithmetic leaves possible).
TEST_F(SelectionTest, IdRangeEqualsTheViewsScan) {
    Part(0, 1, Range(100), 1.0, Noon); // ids 1..29 from 12:00:00
    const QString part = DataPaths::PartDatabase(Log->DevLogConfDir(), 0);
    // From id 30 the times run from 12:10:00.500 to 12:10:29.500 at id 59, id 60 falls back to
    // 11:50:00, and ids 90 to 100 run from 12:20:00 to 12:20:02.500. Times therefore do not rise
    // with the ids, and a search that relied on that would go wrong.
    Fixture::Exec(part, {QStringLiteral("insert into timestamp values(30,'2012-01-03 "
                                        "12:10:00.500'),(60,'2012-01-03 11:50:00.000'),"
                                        "(90,'2012-01-03 12:20:00.000')"),
                         QStringLiteral("insert into samples_raster values(80,0.25)")});
    // The bounds are read only now, with the extra stamps and the raster change already in the
    // file.
    EnsureAllParts(*Log);
    auto scan = [&](const char* sql, const QString& time, qint64 otherwise) {
        auto db = OpenExisting(part);
        SQLite::Statement q(*db, sql);
        q.bind(1, Utf8(TimeText(ParseTimeText(time))));
        q.executeStep();
        // min and max over no rows still give one row, holding NULL; the part's first or last id
        // then takes its place.
        return q.getColumn(0).isNull() ? otherwise : q.getColumn(0).getInt64();
    };
    // The times lie on stamps, just beside them and in the gaps. From 12:10:29.900, for instance,
    // the first id is 90: id 59 is 0.4 seconds too early and the ids after it lie back at 11:50.
    const QStringList times = {
        "2012-01-03 12:00:00.000", "2012-01-03 12:00:05.000", "2012-01-03 12:00:28.400",
        "2012-01-03 12:05:00.000", "2012-01-03 12:10:00.499", "2012-01-03 12:10:00.500",
        "2012-01-03 12:10:10.000", "2012-01-03 12:10:29.900", "2012-01-03 12:15:00.000",
        "2012-01-03 12:20:01.000", "2012-01-03 12:20:02.500"};
    for (const QString& time : times) {
        const TDateTime t = ParseTimeText(time);
        // Only one bound varies at a time; the other stays at the far end of the list, so each
        // query tests a single edge.
        const TIdRange fromT = QueryIdRange(*Log, t, ParseTimeText(times.last()));
        EXPECT_EQ(fromT.firstId,
                  scan("select min(id) from samples_view where sample_time>=?1", time, 1))
            << qPrintable(time);
        const TIdRange toT = QueryIdRange(*Log, ParseTimeText(times.first()), t);
        EXPECT_EQ(toT.lastId,
                  scan("select max(id) from samples_view where sample_time<=?1", time, 100))
            << qPrintable(time);
    }
}

// A part that is no database is named by the selection that meets it, whether its bounds are
// read first or its samples; the log keeps the damage, so the next selection names it at once.
TEST_F(SelectionTest, ADamagedPartIsNamed) {
    for (const bool boundsKnown : {false, true}) {
        SCOPED_TRACE(boundsKnown);
        // Each pass has a log in a folder of its own, so neither the damaged file nor the damage
        // remembered from the first pass reaches the second.
        Log = std::make_unique<TGroupLog>(Dir.filePath(boundsKnown ? "known" : "unknown"), nullptr);
        Log->SetLogName(QStringLiteral("g0_2012_01_03_12_00_00"));
        // The entries of the previous pass would otherwise be listed in the new log as well.
        Files.clear();
        Part(0, 1, Range(10), 1.0, Noon);
        Part(1, 11, Range(10), 1.0, Noon + 60 / SecondsPerDay);
        Part(2, 21, Range(10), 1.0, Noon + 120 / SecondsPerDay);
        // With the bounds read while the file is still whole, the damage is first met when the
        // samples are read.
        if (boundsKnown)
            EnsureAllParts(*Log);
        const QString part = DataPaths::PartDatabase(Log->DevLogConfDir(), 1);
        QFile file(part);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Overwrites the file from its start at unchanged length, SQLite's header included, which
        // gives the reason expected below.
        file.write(QByteArray(static_cast<int>(file.size()), 'x'));
        file.close();
        TSampleBuffer buffer;
        try {
            buffer.Load(*Log, 0, 0, TReduction{});
            ADD_FAILURE() << "the damaged part was not named";
        } catch (const EFileError& e) {
            EXPECT_EQ(e.Path(), part);
            EXPECT_EQ(e.Reason(), QStringLiteral("file is not a database"));
        }
        // The log remembers the file only when reading the bounds failed; a failure while reading
        // samples leaves Damage empty.
        EXPECT_EQ(Log->Damage.file, boundsKnown ? QString() : part);
        if (!boundsKnown) {
            // The range touches only the first part, which is whole, and still throws because of
            // the remembered damage.
            EXPECT_THROW(ComputeSelectionInfo(*Log, Noon, Noon, TReduction{}), EFileError);
        }
    }
}

TEST_F(SelectionTest, PeriodsFromData) {
    Part(0, 1, Range(5), 2.0, Noon);
    // Ids 1 to 3 are two seconds apart, and from id 4 on the raster is half a second.
    Fixture::Exec(DataPaths::PartDatabase(Log->DevLogConfDir(), 0),
                  {QStringLiteral("insert into samples_raster values(4,0.5)")});
    TSampleBuffer buffer;
    // Loading also sets the log's shortest and longest period from the rasters within the range,
    // so the two values read afterwards belong to the latest Load.
    buffer.Load(*Log, 0, 0, TReduction{});
    EXPECT_EQ(Log->LogMinPeriodFromData(), 0.5);
    EXPECT_EQ(Log->LogMaxPeriodFromData(), 2.0);
    // A range before the raster change sees only the raster in force there.
    buffer.Load(*Log, Noon, Noon + 1 / SecondsPerDay, TReduction{});
    // The second sample comes only at 12:00:02, after the end of the range.
    EXPECT_EQ(buffer.Rows().size(), 1);
    EXPECT_EQ(Log->LogMinPeriodFromData(), 2.0);
    EXPECT_EQ(Log->LogMaxPeriodFromData(), 2.0);
}

// Streaming the parts once gives the rows of the buffer table and the grouped select in every
// mode: NULLs (whole groups of them too), ties, stretches without a time, raster changes, a gap
// in the ids, ranges cut inside parts, and parts whose ids overlap.
TEST_F(SelectionTest, OnePassGivesTheRowsOfTheQueries) {
    // As 37 % 11 = 4, the values step through eleven levels from -3.5 to 6.5 and then repeat: seed
    // 1 starts with -2.5 and 1.5. Groups longer than eleven samples therefore hold ties, and
    // negative values take part too.
    auto values = [](int n, int seed) {
        QList<double> list;
        for (int i = 0; i < n; ++i)
            list << (i * 37 + seed) % 11 - 3.5;
        return list;
    };
    Part(0, 3, values(400, 1), 1.0, Noon, 3);                         // ids 3..402
    Part(1, 403, values(500, 2), 0.5, Noon + 400 / SecondsPerDay, 3); // ids 403..902
    Part(2, 903, values(300, 3), 2.0, Noon + 700 / SecondsPerDay, 3); // ids 903..1202
    const QString dir = Log->DevLogConfDir();
    // At most 64 rows out of some 1,200 samples make groups of about 19 ids, so the run of 61
    // empty ch2 values contains whole groups without a value, while id % 5 leaves gaps inside the
    // others.
    Fixture::Exec(DataPaths::PartDatabase(dir, 0),
                  {QStringLiteral("insert into samples_raster values(200,0.25)"),
                   QStringLiteral("insert into timestamp values(150,'2012-01-03 12:02:00,500')"),
                   QStringLiteral("update samples set ch2=NULL where id%5=0 or id between 100 "
                                  "and 160"),
                   QStringLiteral("update samples set ch0=NULL where id between 30 and 60")});
    // With the only stamp at id 420, ids 403 to 419 have no time at all, and ids 600 to 649 are
    // missing altogether.
    Fixture::Exec(DataPaths::PartDatabase(dir, 1),
                  {QStringLiteral("delete from timestamp"),
                   QStringLiteral("insert into timestamp values(420,'2012-01-03 12:07:00.000')"),
                   QStringLiteral("delete from samples where id between 600 and 649"),
                   QStringLiteral("update samples set ch1=NULL where id%3=0")});
    Fixture::Exec(DataPaths::PartDatabase(dir, 2),
                  {QStringLiteral("update samples set ch2=NULL where id>1100")});
    // The whole log, a range from inside the first part to inside the third, and one within the
    // second part.
    const TTimeRange ranges[] = {{0, 0},
                                 {Noon + 50 / SecondsPerDay, Noon + 760 / SecondsPerDay},
                                 {Noon + 410 / SecondsPerDay, Noon + 500 / SecondsPerDay}};
    auto compare = [&](const TTimeRange& range) {
        // Limits of 7 and 64 force groups; 100000 exceeds the number of samples, so each sample
        // stays a row of its own.
        for (const int maxRows : {7, 64, 100000})
            for (int mode = -1; mode <= 5; ++mode) {
                // Mode -1 stands for no reduction, where the limit cuts the rows off instead of
                // grouping them. Mode 1 is compared as well, so both ways have to pick the same
                // sample from each group.
                const TReduction reduction{mode >= 0, std::max(mode, 0), maxRows};
                TSampleBuffer streamed, queried;
                streamed.Load(*Log, range.start, range.end, reduction);
                queried.Load(*Log, range.start, range.end, reduction,
                             TSampleBuffer::TMethod::Queries);
                // Two empty results would compare as equal and prove nothing.
                ASSERT_FALSE(queried.Rows().isEmpty());
                EXPECT_EQ(RowsDifference(streamed.Rows(), queried.Rows()), QString())
                    << "mode " << mode << ", at most " << maxRows << " rows, range "
                    << qPrintable(TimeText(range.start)) << " .. "
                    << qPrintable(TimeText(range.end));
            }
    };
    for (const TTimeRange& range : ranges)
        compare(range);
    // Ids running back into an earlier part are settled by the buffer's "insert or ignore".
    Part(3, 1150, values(100, 4), 1.0, Noon + 1400 / SecondsPerDay, 3);
    // Ids 1150 to 1202 now stand in two parts. Only the whole log is compared again, since the
    // other ranges end before the new part begins.
    compare(ranges[0]);
}

// A newly focused log shows its last 3,000 logging periods in whole seconds, or all of it.
TEST(InitialSelection, LastThreeThousandPeriodsOrTheWholeLog) {
    // Both bounds carry a fraction of a second, which has to be cut off. A period of 1 reaches
    // back 3,000 seconds or 50 minutes from midnight to 23:10, a period of 30 reaches back 25
    // hours, and a period of 0 or less selects the whole log.
    const TDateTime start = EncodeDateTime(2012, 1, 3, 0, 0, 0, 500);
    const TDateTime end = EncodeDateTime(2012, 1, 5, 0, 0, 0, 700);
    struct {
        double period;
        TDateTime from;
    } cases[] = {
        {1, EncodeDateTime(2012, 1, 4, 23, 10, 0)}, {30, EncodeDateTime(2012, 1, 3, 23, 0, 0)},
        {60, EncodeDateTime(2012, 1, 3, 0, 0, 0)}, // 50 hours reach before the start
        {0, EncodeDateTime(2012, 1, 3, 0, 0, 0)},   {-1, EncodeDateTime(2012, 1, 3, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        const TTimeRange range = InitialSelection(start, end, c.period);
        // Compared as text to the millisecond, so tiny rounding differences in fractions of a day
        // do not count.
        EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss.zzz"), range.start),
                  FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss.zzz"), c.from));
        EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss.zzz"), range.end),
                  QStringLiteral("2012-01-05 00:00:00.000"));
    }
}

TEST(LoggingPeriodText, HoursMinutesAndSeconds) {
    EXPECT_EQ(LoggingPeriodText(1), QStringLiteral("1 seconds"));
    // 3725.5 is 3600 + 2 * 60 + 5.5. The decimal sign may be a comma, so it is made a point first.
    // Units that are zero are left out, as 600 shows below.
    EXPECT_EQ(LoggingPeriodText(3725.5).replace(u',', u'.'),
              QStringLiteral("1 hours 2 minutes 5.5 seconds"));
    EXPECT_EQ(LoggingPeriodText(600), QStringLiteral("10 minutes"));
}

TEST(CsvFileName, ATypedNameWithoutExtensionGetsCsv) {
    // The dot in the folder name does not count as an extension, and an extension that is already
    // there stays, even a different one.
    EXPECT_EQ(WithCsvExtension(QStringLiteral("/tmp/a.b/report")),
              QStringLiteral("/tmp/a.b/report.csv"));
    EXPECT_EQ(WithCsvExtension(QStringLiteral("/tmp/report.csv")),
              QStringLiteral("/tmp/report.csv"));
    EXPECT_EQ(WithCsvExtension(QStringLiteral("/tmp/report.txt")),
              QStringLiteral("/tmp/report.txt"));
}

// A sample whose value is empty (NULL) has an empty field; the other fields and rows stay.
TEST_F(SelectionTest, CsvTextOfAnEmptyValue) {
    Part(0, 1, {1, 2, 3}, 1.0, Noon, 2);
    Fixture::Exec(DataPaths::PartDatabase(Log->DevLogConfDir(), 0),
                  {QStringLiteral("update samples set ch0 = NULL where id = 2")});
    for (const bool omit : {false, true}) {
        SCOPED_TRACE(omit);
        TReduction reduction;
        reduction.omitSamples = omit;
        reduction.mode = 1;
        // Three samples with a limit of 2 make groups of two ids, so the empty value shares its
        // group with the one of id 1.
        reduction.maxMeasShow = omit ? 2 : 40000;
        TSampleBuffer buffer;
        buffer.Load(*Log, 0, 0, reduction);
        const QStringList lines = CsvText(buffer, ReportColumnTitles(*Log), QLatin1Char('.'))
                                      .split(QStringLiteral("\r\n"));
        // The text ends with a line break, so splitting it also yields an empty last entry after
        // the rows.
        ASSERT_GE(lines.size(), 3);
        if (!omit) {
            EXPECT_EQ(lines[2], QStringLiteral("2,2012-01-03 12:00:01.0,,4"));
        }
    }
}

TEST_F(SelectionTest, CsvText) {
    // 0.1 + 0.2 is not exactly 0.3 in binary, and the time is 40 ms before midnight. Rounded to
    // tenths of a second it carries over into the next day, and the sample 0.25 seconds later, at
    // 00:00:00.210, is written as 00:00:00,2.
    Part(0, 1, {0.1 + 0.2, 1e20}, 0.25, EncodeDateTime(2012, 1, 3, 23, 59, 59, 960));
    Log->Channels.Item(0)->SetName(QStringLiteral("Temp"));
    Log->Channels.Item(0)->SetValueUnit(QStringLiteral("°C"));
    // Titles carry the controller's channel number + 1, not the channel's place in the log.
    Log->Channels.Item(0)->SetNum(6);
    TSampleBuffer buffer;
    buffer.Load(*Log, 0, 0, TReduction{});
    // A decimal comma makes the semicolon the field separator; with a decimal point it is the
    // comma.
    EXPECT_EQ(CsvText(buffer, ReportColumnTitles(*Log), QLatin1Char(',')),
              QStringLiteral("No.;Date and time;Temp [°C] (7)\r\n"
                             "1;2012-01-04 00:00:00,0;0,3\r\n"
                             "2;2012-01-04 00:00:00,2;1E20\r\n"));
    EXPECT_EQ(CsvSeparator(QLatin1Char('.')), QLatin1Char(','));
    // The group index counts from 0 and is written as G1 and up. The end shows its time alone when
    // it falls on the start's day, otherwise month and day come first.
    EXPECT_EQ(DefaultCsvFileName(QStringLiteral("S1"), 0, EncodeDateTime(2012, 1, 3, 13, 36, 23),
                                 EncodeDateTime(2012, 1, 3, 14)),
              QStringLiteral("S1 G1 (20120103_133623-140000).csv"));
    EXPECT_EQ(DefaultCsvFileName(QStringLiteral("S1"), 2, EncodeDateTime(2012, 1, 3, 23, 59, 59),
                                 EncodeDateTime(2012, 1, 4, 0, 0, 10)),
              QStringLiteral("S1 G3 (20120103_235959-0104_000010).csv"));
    EXPECT_EQ(DefaultPictureFileName(QStringLiteral("S1"), 0,
                                     EncodeDateTime(2012, 1, 3, 13, 36, 23),
                                     EncodeDateTime(2012, 1, 3, 14)),
              QStringLiteral("S1 G1 (20120103_133623-140000).png"));
    // An index of -1 leaves the group out of the name.
    EXPECT_EQ(DefaultPictureFileName(QStringLiteral("ref_20120103133623123"), -1,
                                     EncodeDateTime(2012, 1, 3, 13, 36, 23),
                                     EncodeDateTime(2012, 1, 3, 14)),
              QStringLiteral("ref_20120103133623123 (20120103_133623-140000).png"));
}

TEST(QueryBuilder, Texts) {
    EXPECT_EQ(TQueryBuilder::BufferInsert(2, 5, 9),
              "insert or ignore into samples_buff (sample_time,id ,ch0,ch1) select sample_time,id "
              ",ch0,ch1 "
              "from part.samples_view where (sample_time is not null) AND id>=5 AND id<=9 ;");
    // A single negative bound drops the whole condition, including the one on missing times,
    // although the other bound is given.
    EXPECT_EQ(TQueryBuilder::BufferInsert(1, -1, 9),
              "insert or ignore into samples_buff (sample_time,id ,ch0) select sample_time,id ,ch0 "
              "from part.samples_view;");
    EXPECT_EQ(TQueryBuilder::ResultQuery(1, false, 40000, 5, 0),
              "select * from samples_buff order by id asc limit 40000;");
    // Ten samples in at most four rows give the group size 3 in the expression, and mode 4 becomes
    // max - min.
    EXPECT_EQ(
        TQueryBuilder::ResultQuery(1, true, 4, 10, 4),
        "select id,sample_time ,CAST(max(ch0)-min(ch0) as REAL) as ch0 from samples_buff group by "
        "(id-(id-(select (id)%2 from samples_buff limit 1))% 3);");
    EXPECT_EQ(TQueryBuilder::LastIdQuery("part3", "samples"),
              "select id from part3.samples order by id desc limit 1;");
    // A last id of -1 adds no upper limit: the order clause follows directly after id>=3.
    EXPECT_NE(TQueryBuilder::BuildIdRangeQuery("a.", "b.", "x", "y", 3, -1)
                  .find("'x'  and id>=3 order by id asc  limit 1"),
              std::string::npos);
}

TEST(TimeOper, ScalesAndCalendarMonths) {
    // Scale numbers fall as spans grow: 12 is 15 minutes, 8 a day, 6 a week, 4 a month and 1 a
    // year. The shortest scale that holds the span is taken, so 0.01 days, or 14.4 minutes, gives
    // 12, and spans beyond a year stay at 1.
    struct Case {
        double span;
        int scale;
    } cases[] = {{0.01, 12}, {1.0 / 24, 11}, {0.1, 10}, {0.5, 9}, {1, 8},   {3, 7},
                 {7, 6},     {14, 5},        {30, 4},   {90, 3},  {180, 2}, {400, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(TTimeOper::ChooseScale(c.span), c.scale) << c.span;
    // A day that the target month lacks becomes that month's last day, here 29 February in a leap
    // year.
    EXPECT_EQ(TimeText(TTimeOper::ScaleAfter(4, EncodeDateTime(2012, 1, 31, 10))),
              QStringLiteral("2012-02-29 10:00:00.000"));
    EXPECT_EQ(TimeText(TTimeOper::ScaleBefore(1, EncodeDateTime(2012, 2, 29))),
              QStringLiteral("2011-02-28 00:00:00.000"));
    EXPECT_EQ(TimeText(TTimeOper::ScaleBefore(12, EncodeDateTime(2012, 1, 1))),
              QStringLiteral("2011-12-31 23:45:00.000"));
    // A number beyond the last scale gives 0, not the time passed in.
    EXPECT_EQ(TTimeOper::ScaleAfter(13, 5.0), 0);
}

} // namespace

namespace {

// The buffer filled through the stretches of stamps and rasters holds exactly what the view
// gives, also for samples before the first stamp, a comma stamp and a raster change.
TEST(QueryBuilder, SegmentInsertEqualsTheViewInsert) {
    QTemporaryDir dir;
    const QString part = dir.filePath("part0.db");
    QStringList statements{
        QString::fromLatin1(DeviceSchema::SamplesRaster),
        QString::fromLatin1(DeviceSchema::Timestamp),
        QString::fromStdString(DeviceSchema::SamplesStatement(2)),
        QString::fromLatin1(DeviceSchema::SamplesView),
        QStringLiteral("insert into samples_raster values(2,0.25),(40,2.0),(70,0.001)"),
        QStringLiteral("insert into timestamp values(1,'2012-01-03 13:00:00.000'),(5,'2012-01-03 "
                       "13:36:59.900'),"
                       "(50,'2012-01-03 15:00:00,500'),(60,'2012-01-03 23:59:59.999')")};
    for (int id = 1; id <= 100; ++id)
        statements << QStringLiteral("insert into samples values(%1,%2,%3)")
                          .arg(id)
                          .arg(id * 0.5)
                          .arg(-id);
    Fixture::Exec(part, statements);
    // Fills a fresh buffer in memory either way and returns its rows as text, so that the two ways
    // can be compared whole.
    auto rows = [&](bool segments, long long first, long long last) {
        SQLite::Database db(":memory:", SQLite::OPEN_READWRITE);
        db.exec(TQueryBuilder::BufferTable(2));
        SQLite::Statement attach(db, "ATTACH DATABASE ?1 AS part");
        attach.bind(1, Utf8(part));
        attach.exec();
        if (segments) {
            // SQL functions belong to one connection, so the function is registered for each new
            // database, and the stretches are set up before the insert that reads them.
            RegisterSampleTimeFunction(db);
            db.exec(TQueryBuilder::SegmentsTable());
            db.exec(TQueryBuilder::BufferInsertFromSegments(2, first, last));
        } else {
            db.exec(TQueryBuilder::BufferInsert(2, first, last));
        }
        // Joining NULL to a text gives NULL, so a missing time is spelled out to keep its row
        // comparable.
        SQLite::Statement q(db, "select id||'|'||ifnull(sample_time,'NULL')||'|'||ch0||'|'||ch1 "
                                "from samples_buff order by id");
        QStringList out;
        while (q.executeStep())
            out << ColumnText(q.getColumn(0));
        return out;
    };
    // Negative bounds take the rows unfiltered, 7 to 65 begins and ends inside stretches, and 1 to
    // 3 surrounds the first raster row.
    for (auto [first, last] : {std::pair{-1LL, -1LL}, std::pair{1LL, 100LL}, std::pair{7LL, 65LL},
                               std::pair{1LL, 3LL}}) {
        const QStringList view = rows(false, first, last);
        EXPECT_FALSE(view.isEmpty());
        EXPECT_EQ(rows(true, first, last), view) << first << ".." << last;
    }
}

TEST(TimeRange, PickersAndPeriodButtons) {
    const TDateTime t0 = EncodeDateTime(2012, 1, 3, 12, 0, 0);
    const TDateTime second = 1.0 / SecondsPerDay;
    const TTimeRange range{t0, t0 + 60 * second};
    // Pickers: whole seconds; the other bound follows a crossing one.
    TTimeRange r = WithStart(range, t0 + 10.7 * second);
    // The fraction is cut, not rounded: 10.7 seconds become 10.
    EXPECT_EQ(TimeText(r.start), QStringLiteral("2012-01-03 12:00:10.000"));
    r = WithStart(range, t0 + 90 * second);
    // The new start lies 30 seconds past the old end, so the end moves up to it and the range
    // becomes empty rather than reversed.
    EXPECT_EQ(r.end, r.start);
    r = WithEnd(range, t0 - 5 * second);
    EXPECT_EQ(r.start, r.end);
    // Earlier and later keep the width and stop at the log's bounds.
    r = EarlierPeriod(range, t0 - 1000 * second);
    EXPECT_EQ(TimeText(r.start), QStringLiteral("2012-01-03 11:59:00.000"));
    EXPECT_EQ(r.end, range.start);
    // At the log's first instant there is nothing earlier, so the range stays as it is.
    EXPECT_EQ(EarlierPeriod(range, t0).start, range.start);
    r = LaterPeriod(range, t0 + 1000 * second);
    EXPECT_EQ(r.start, range.end);
    EXPECT_EQ(TimeText(r.end), QStringLiteral("2012-01-03 12:02:00.000"));
    EXPECT_EQ(LaterPeriod(range, range.end).end, range.end);
}

TEST(TimeRange, SelectRangeAndViewMenus) {
    const TDateTime start = EncodeDateTime(2012, 1, 3, 12, 0, 0);
    const TTimeRange log{start, start + 10}; // ten days
    // "Since selected" 1 hour (scale 11) from the reference; "Since last" 1 week (scale 6).
    const TTimeRange hour = SelectSinceSelected(start + 1, 11, log);
    EXPECT_EQ(TimeText(hour.start), QStringLiteral("2012-01-04 12:00:00.000"));
    EXPECT_EQ(TimeText(hour.end), QStringLiteral("2012-01-04 13:00:00.000"));
    const TTimeRange week = SelectSinceLast(6, log);
    // One week back from the log's end on 13 January at 12:00.
    EXPECT_EQ(TimeText(week.start), QStringLiteral("2012-01-06 12:00:00.000"));
    EXPECT_EQ(week.end, log.end);
    EXPECT_EQ(SelectSinceLast(0, log).start, log.start); // "All measurements"
    // A month (scale 4) from a visible start runs past the log: the window ends at the log's end.
    const auto [past, pastScale] = ViewSinceSelected(start + 2, 4, log);
    // From 5 January a month would end in February, so the window moves back to the log's end and
    // keeps its scale.
    EXPECT_EQ(past.end, log.end);
    EXPECT_EQ(pastScale, 4);
    const auto [inside, insideScale] = ViewSinceSelected(start + 2, 8, log);
    EXPECT_EQ(TimeText(inside.end), QStringLiteral("2012-01-06 12:00:00.000"));
    EXPECT_EQ(insideScale, 8);
    // "All measurements" of the view: the scale that fits ten days, two weeks.
    const auto [all, allScale] = ViewSinceLast(0, log);
    EXPECT_EQ(allScale, 5);
    // The view keeps the full two weeks of its scale and so begins four days before the log,
    // whereas the selection above stops at the log's start.
    EXPECT_EQ(TimeText(all.start), QStringLiteral("2011-12-30 12:00:00.000"));
}

} // namespace
