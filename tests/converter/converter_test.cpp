/*
 * Tests the converter's C interface from outside: a test writes tab-separated export files into a
 * source folder, converts them into a named SQLite database in a destination folder and reads the
 * result with SQL. The database's name decides which source files are read and which tables are
 * made. Rows are committed in blocks of 1000, so a run that fails or is terminated leaves a number
 * of rows that can be foretold. The functions with a handle keep error and progress there; those
 * without one are tested at the end, with the lock file that keeps the conversions of several
 * processes apart.
 */
#include "converter/converter_api.h"
#include "store/sqlite_util.h"

#include "export_files.h"
#include "qt_print.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using ExportFiles::Write;

// A source and a destination folder, with a converter handle.
class ConverterTest : public ::testing::Test {
protected:
    // A fresh handle for each test, so that error state and progress start clean. If this
    // assertion fails, the test body does not run.
    void SetUp() override { ASSERT_EQ(FCInitializeConverter(&Handle), 0); }
    void TearDown() override { FCFinalizeConverter(&Handle); }

    // An empty name gives the folder itself. The fixture makes neither this folder nor the
    // destination, which the tests on missing folders rely on.
    QString Src(const QString& name = QString()) const {
        return QDir(Dir.filePath("src")).filePath(name);
    }
    QString Dst(const QString& name = QString()) const {
        return QDir(Dir.filePath("dst")).filePath(name);
    }
    int Convert(const char* dbName) {
        // The temporary byte arrays live until the end of the whole expression, so the pointers
        // into them hold for the length of the call.
        return FCConvertToDB(Handle, Src().toUtf8().constData(), Dst().toUtf8().constData(),
                             dbName);
    }
    std::pair<int, QString> LastError() {
        // Stays null if no text is set; fromUtf8 makes a null string of that. Otherwise the text
        // is copied at once, so the result does not depend on the converter's memory.
        const char* text = nullptr;
        const int code = FCGetLastError(Handle, &text);
        return {code, QString::fromUtf8(text)};
    }
    // Flattens a result to one string, with | between cells and ; between rows: (1, 0.2) and (26,
    // 0.5) give "1|0.2;26|0.5". A real NULL looks the same as the text NULL, and a ; inside a cell
    // looks like a new row.
    QString Query(const char* dbName, const char* sql) {
        auto db = OpenExisting(Dst(QString::fromLatin1(dbName)));
        SQLite::Statement q(*db, sql);
        QStringList rows;
        while (q.executeStep()) {
            QStringList cells;
            for (int i = 0; i < q.getColumnCount(); ++i)
                cells << (q.getColumn(i).isNull() ? QStringLiteral("NULL")
                                                  : ColumnText(q.getColumn(i)));
            rows << cells.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char(';'));
    }
    // The master table lists views as well as tables, so this also answers for samples_view.
    bool TableExists(const char* dbName, const char* name) {
        return Query(dbName,
                     (std::string("select count(*) from sqlite_master where name='") + name + "'")
                         .c_str()) == QStringLiteral("1");
    }

    QTemporaryDir Dir;
    void* Handle = nullptr;
};

TEST_F(ConverterTest, PartValuesAndIds) {
    // IDs are hexadecimal, so 0000001A becomes 26. The raster accepts a comma as decimal point and
    // is stored with one decimal: 0.25 becomes 0.2.
    Write(Src("part0.db_raster"), "00000001\t0.25\n0000001A\t0,5\n");
    Write(Src("part0.db_timestamp"),
          "00000001\t2012-01-03 13:36:59.900\r\n0000001A\t2012-01-03 14:00:00,500\r\n");
    // The literal is split after the byte order mark because a hex escape takes in all the hex
    // digits that follow and would swallow the ID. The lines end in \r or \n, and both must work.
    Write(Src("part0.db_samples"), "\xEF\xBB\xBF"
                                   "00000001\tINF\t-inf\tnan\t1.5e-3\r"
                                   "00000002\t1\t2\t3\t4\t5\t6\t7\n"
                                   "not a sample line\n"
                                   "0000001a\t+2.5\t-0.5\t7,5\n");
    ASSERT_EQ(Convert("part0.db"), 0);
    EXPECT_EQ(Query("part0.db", "select * from samples_raster"), QStringLiteral("1|0.2;26|0.5"));
    EXPECT_EQ(Query("part0.db", "select * from timestamp"),
              QStringLiteral("1|2012-01-03 13:36:59.900;26|2012-01-03 14:00:00,500"));
    // Without group settings there are six channels: missing values become 0.0 and a seventh is
    // dropped. Infinities become plus or minus 1.0e+20, nan becomes 0.0, and a line that is no
    // sample is skipped. Unlike in the raster, a comma ends the number here, so 7,5 gives 7.0.
    EXPECT_EQ(Query("part0.db", "select * from samples"),
              QStringLiteral("1|1.0e+20|-1.0e+20|0.0|0.0015|0.0|0.0;"
                             "2|1.0|2.0|3.0|4.0|5.0|6.0;"
                             "26|2.5|-0.5|7.0|0.0|0.0|0.0"));
    // Sample 2 has no timestamp of its own: it gets that of sample 1 plus one step of the stored
    // raster, 59.900 + 0.2 seconds, which carries into the next minute as 37:00.100.
    EXPECT_EQ(Query("part0.db", "select id, sample_time from samples_view where id<3"),
              QStringLiteral("1|2012-01-03 13:36:59.900;2|2012-01-03 13:37:00.100"));
    EXPECT_FLOAT_EQ(FCGetConvertProgress(Handle), 100.0f);
    EXPECT_EQ(LastError().first, 0);
}

TEST_F(ConverterTest, MainLogTables) {
    // The main log's source files have .bin_ before the table's name where the other databases
    // have .db_. The name is given in capitals here and in small letters in later tests.
    Write(Src("MAIN_LOG.bin_cons_dev_info"), "serial_no\t12345\nmac\t00:11\n");
    Write(Src("MAIN_LOG.bin_dev_settings"), "eth_ip\t192.0.2.1\neth_port\t80\n");
    Write(Src("MAIN_LOG.bin_event_log"), "1\t2012-01-03 13:36:59.900\t3\tPower on\n"
                                         "2\t2012-01-03 13:37:00,100\t4\tLog started\n"
                                         "3\t2012-01-03 13:37\t4\tshort time\n");
    Write(Src("MAIN_LOG.bin_logs"),
          "1\t0\tg0_2012_01_03_13_36_23\t2012-01-03 13:36:23.5\tNULL\n"
          "2\t1\tg1_2012_01_03_13_36_23\t2012-01-03 13:36:23\t2012-01-04 00:00:00,1\n");
    ASSERT_EQ(Convert("MAIN_LOG.DB"), 0);
    EXPECT_EQ(Query("MAIN_LOG.DB", "select property_name, property_value from const_dev_info"),
              QStringLiteral("serial_no|12345;mac|00:11"));
    EXPECT_EQ(Query("MAIN_LOG.DB", "select count(*) from dev_settings"), QStringLiteral("2"));
    // Event 3 is left out because its time stops at the minutes. The comma in the second time is
    // kept as written.
    EXPECT_EQ(Query("MAIN_LOG.DB", "select id, ev_time from event_log"),
              QStringLiteral("1|2012-01-03 13:36:59.900;2|2012-01-03 13:37:00,100"));
    EXPECT_EQ(
        Query("MAIN_LOG.DB", "select * from logs"),
        QStringLiteral("1|0|g0_2012_01_03_13_36_23|2012-01-03 13:36:23.5|NULL;"
                       "2|1|g1_2012_01_03_13_36_23|2012-01-03 13:36:23|2012-01-04 00:00:00,1"));
}

TEST_F(ConverterTest, LogTablesAndFieldAdjustments) {
    // The rows differ in the tenth field: 3, 0.00 and none at all. Only 0.00 reaches prec. The
    // semicolon in @1;On belongs to the label and does not end a row of the result.
    Write(Src("log.db_chan_conf"), "1\tT1\t1\tC\t0\tOn\tOff\t100.0\t-10.5\t3\n"
                                   "2\tT2\t1\tC\t0\t@1;On\tOff\t100.0\t-10.5\t0.00\n"
                                   "3\tT3\t1\tC\t1\tOn\tOff\t1.0\t0.0\n");
    Write(Src("conf.xml"), "<config>\n  <group/>\n</config>\n");
    // The tenth field names an XML file: the first is found and replaced by its content, while the
    // other two names stay as text. In the last field, empty becomes -1, 95 stays and 12345 comes
    // out as 5.
    Write(
        Src("log.db_group_settings"),
        "0\tBoiler\t2012-01-03 13:36:23.000\tNULL\tdesc\t1.0\t0.5\t1\t3\tconf.xml\t-1\t\n"
        "0\tBoiler\t2012-01-04 13:36:23.000\t2012-01-05 "
        "13:36:23.000\tdesc\t1.0\t0.5\t1\t3\tmissing.xml\t2\t95\n"
        "0\tBoiler\t2012-01-05 13:36:23.000\tNULL\tdesc\t1.0\t0.5\t2\t3\t../conf.xml\t2\t12345\n");
    // This file does exist, so ../conf.xml stays a mere name because of where it points and not
    // because nothing is there.
    Write(Dir.filePath("conf.xml"), "outside the export folder");
    Write(Src("log.db_log_files"), "0\t2012-01-03 13:36:23.000\t2012-01-03 14:00:00.000\n"
                                   "1\t2012-01-03 14:00:00.000\tNULL\n");
    Write(Src("log.db_event_log"),
          "1\t2012-01-03 13:36:59.900\t3\tx\n1\t2012-01-03 13:36:59.900\t3\tx\n");
    ASSERT_EQ(Convert("log.db"), 0);
    // A tenth field other than 0 or 0.000... is no precision.
    EXPECT_EQ(Query("log.db", "select num, label_on, hi_value, low_value, prec from chan_conf"),
              QStringLiteral("1|On|100.0|-10.5|;2|@1;On|100.0|-10.5|0.00;3|On|1.0|0.0|"));
    EXPECT_EQ(Query("log.db",
                    "select log_xml_conf, base_trigger, alt_trigger, end_date from group_settings"),
              QStringLiteral("<config>\n  <group/>\n</config>\n|-1|-1|NULL;"
                             "missing.xml|2|95|2012-01-05 13:36:23.000;"
                             "../conf.xml|2|5|NULL"));
    // The table puts an ID of its own, counted from 1, before the fields of the file.
    EXPECT_EQ(Query("log.db", "select * from log_files"),
              QStringLiteral("1|0|2012-01-03 13:36:23.000|2012-01-03 14:00:00.000;2|1|2012-01-03 "
                             "14:00:00.000|NULL"));
    // Both of the equal rows are kept: a repeated event ID is no error in this table.
    EXPECT_EQ(Query("log.db", "select count(*) from event_log"), QStringLiteral("2"));
}

TEST_F(ConverterTest, ChannelCountFromGroupSettings) {
    // The ninth field of the first usable line gives the number of channels: 3 makes ch0 to ch2,
    // and 0 leaves the ID alone. Lines before it that do not fit, such as junk, are passed over.
    struct Case {
        QByteArray groupSettings;
        const char* columns;
    } cases[] = {
        {QByteArray(), "id,ch0,ch1,ch2,ch3,ch4,ch5"},
        {"junk\n0\tG\t2012-01-03 13:36:23.000\tNULL\td\t1.0\t0.5\t1\t3\tc.xml\t-1\t-1\n",
         "id,ch0,ch1,ch2"},
        {"0\tG\t2012-01-03 13:36:23.000\tNULL\td\t1.0\t0.5\t1\t0\tc.xml\t-1\t-1\n", "id"},
    };
    for (const Case& c : cases) {
        // Removes the file of the case before, as the first case has to run without one.
        QFile::remove(Src("log.db_group_settings"));
        // A null array stands for no file at all, which is not the same as an empty file.
        if (!c.groupSettings.isNull())
            Write(Src("log.db_group_settings"), c.groupSettings);
        // All cases convert to the same database, so each run also has to replace the one made
        // before, with its other columns.
        Write(Src("Part12.db_raster"), "00000001\t1.0\n");
        Write(Src("Part12.db_timestamp"), "00000001\t2012-01-03 13:36:59.900\n");
        Write(Src("Part12.db_samples"), "00000001\t1\t2\t3\t4\t5\t6\n");
        ASSERT_EQ(Convert("Part12.db"), 0) << c.columns;
        EXPECT_EQ(Query("Part12.db", "select group_concat(name) from pragma_table_info('samples')"),
                  QString::fromLatin1(c.columns));
        // The sample has more values than two of the tables have columns; its row is stored even
        // where only the ID is left.
        EXPECT_EQ(Query("Part12.db", "select id from samples"), QStringLiteral("1"));
    }
    // Settings that are there but hold no usable line are an error, whereas a missing file means
    // six channels.
    Write(Src("log.db_group_settings"), "no channel count here\n");
    EXPECT_EQ(Convert("Part12.db"), -1);
    EXPECT_EQ(LastError().first, -1);
}

TEST_F(ConverterTest, UnknownNameMakesNothingAndDeletesTheOldFile) {
    Write(Dst("data.db"), "old");
    // The source folder has to exist: a missing one would fail the call before the name matters.
    QDir().mkpath(Src());
    EXPECT_EQ(Convert("data.db"), 0);
    EXPECT_FALSE(QFile::exists(Dst("data.db")));
}

TEST_F(ConverterTest, DuplicateLogFailsWith20019AndKeepsEarlierBlocks) {
    QByteArray logs;
    // The name is made of i as minutes and seconds: 65 gives 13_01_05 and 1499 gives 13_24_59, so
    // all 1500 differ.
    for (int i = 0; i < 1500; ++i)
        logs += QStringLiteral("%1\t0\tg0_2012_01_03_13_%2_%3\t2012-01-03 13:00:00.000\tNULL\n")
                    .arg(i)
                    .arg(i / 60, 2, 10, QLatin1Char('0'))
                    .arg(i % 60, 2, 10, QLatin1Char('0'))
                    .toLatin1();
    // A new ID with the log name of row 5, so it is not the ID that collides.
    logs += "9999\t0\tg0_2012_01_03_13_00_05\t2012-01-03 13:00:00.000\tNULL\n";
    Write(Src("main_log.bin_logs"), logs);
    EXPECT_EQ(Convert("main_log.db"), -1);
    const auto [code, text] = LastError();
    EXPECT_EQ(code, 20019);
    // Only the end is compared, because the text begins with the database's own message. The file
    // named is the destination.
    EXPECT_TRUE(
        text.endsWith(QStringLiteral(" during processing \"%1\" file").arg(Dst("main_log.db"))))
        << text.toStdString();
    // The first 1000 rows were committed; the other 500 went with the block in which the duplicate
    // failed.
    EXPECT_EQ(Query("main_log.db", "select count(*) from logs"), QStringLiteral("1000"));
}

TEST_F(ConverterTest, BadNumberEndsTheRunWithMinusOne) {
    Write(Src("part0.db_raster"), "00000001\t1.0\n");
    Write(Src("part0.db_timestamp"), "00000001\t2012-01-03 13:36:59.900\n");
    ExportFiles::WriteSamples(Src("part0.db_samples"), 1, 1200, 2);
    // 000004B1 is 1201, the next ID after the 1200 samples. The value 1-2 has only characters that
    // occur in numbers yet is none, and that ends the run, where a line that is no sample is
    // skipped.
    ExportFiles::Append(Src("part0.db_samples"), "000004B1\t1-2\t3\n");
    EXPECT_EQ(Convert("part0.db"), -1);
    const auto [code, text] = LastError();
    EXPECT_EQ(code, -1);
    EXPECT_EQ(text, QStringLiteral("'1-2' is not a valid floating point value"));
    // Samples 1001 to 1200 were in the open block and are lost with it, and the view is not made.
    EXPECT_EQ(Query("part0.db", "select count(*) from samples"), QStringLiteral("1000"));
    EXPECT_FALSE(TableExists("part0.db", "samples_view"));
}

TEST_F(ConverterTest, MissingSourceFolderKeepsTheErrorState) {
    EXPECT_EQ(FCConvertToDB(Handle, Dir.filePath("none").toUtf8().constData(),
                            Dst().toUtf8().constData(), "part0.db"),
              -1);
    // Only the return value tells of this failure: code and text stay as they were on a new
    // handle.
    EXPECT_EQ(LastError(), std::make_pair(0, QString()));
    EXPECT_FALSE(QDir(Dst()).exists());
    EXPECT_EQ(FCGetConvertProgress(Handle), 0.0f);
}

// The rows are parsed on one thread and inserted on another; the databases come out byte for
// byte as the conversion on one thread made them (the hashes are those of that conversion).
TEST_F(ConverterTest, DatabasesAreTheBytesOfTheOneThreadConversion) {
    // The second raster entry, at 00000A00 or 2560, changes the step in the midst of the samples.
    Write(Src("part0.db_raster"), "00000001\t0.25\n00000A00\t0,5\n");
    Write(Src("part0.db_timestamp"), "00000001\t2012-01-03 13:36:59.900\n");
    ExportFiles::WriteSamples(Src("part0.db_samples"), 1, 3700, 6);
    // 00000E75 is 3701, the next ID after the 3700 samples. The last line repeats ID 2 with a
    // single value, and the conversion still has to succeed.
    ExportFiles::Append(Src("part0.db_samples"),
                        "not a sample line\n00000E75\tinf\t-2,5\n00000002\t9\n");
    Write(Src("log.db_chan_conf"), "1\tT1\t1\tC\t0\tOn\tOff\t100.0\t-10.5\t3\n");
    Write(Src("log.db_group_settings"),
          "0\tBoiler\t2012-01-03 13:36:23.000\tNULL\tdesc\t1.0\t0.5\t1\t3\tx.xml\t-1\t\n");
    Write(Src("log.db_log_files"), "0\t2012-01-03 13:36:23.000\tNULL\n");
    QByteArray events;
    // Both %1 are filled by the one arg call. With 2100 rows this table, too, takes more than two
    // blocks.
    for (int i = 0; i < 2100; ++i)
        events += QStringLiteral("%1\t2012-01-03 13:36:59.900\t3\tEvent %1\n").arg(i).toLatin1();
    Write(Src("log.db_event_log"), events);
    // A hash covers the whole file, so beside the rows it depends on their order, the text of the
    // schema and the page layout. SQLite also writes its own version number into the header, so
    // another library version can change the hash with equal content.
    const struct {
        const char* db;
        const char* sha256;
    } cases[] = {
        {"part0.db", "266deb2b36e5c299260b8d9d7f0aae59f32b8ecf01f7e70bf5c11ea660144f5c"},
        {"log.db", "611e64082f91a5941933b8ce557d62760fa87fbac3870e3f59d2e2985e445982"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Convert(c.db), 0) << c.db;
        QFile file(Dst(QString::fromLatin1(c.db)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex(),
                  QByteArray(c.sha256))
            << c.db;
    }
}

// What the row hook gets as its context. The count is atomic because the hook need not run on the
// test's thread.
struct Terminator {
    void* handle;
    std::atomic<int> rows{0};
};

TEST_F(ConverterTest, TerminationKeepsFinishedTablesAndGives10001) {
    Write(Src("part0.db_raster"), "00000001\t1.0\n");
    Write(Src("part0.db_timestamp"), "00000001\t2012-01-03 13:36:59.900\n");
    ExportFiles::WriteSamples(Src("part0.db_samples"), 1, 5000, 3);
    Terminator terminator{Handle};
    // A lambda without captures converts to a plain function pointer, so whatever it needs comes
    // through the context.
    FCSetRowHook(
        Handle,
        [](void* context) {
            auto* t = static_cast<Terminator*>(context);
            // Two rows of the first tables, then 2500 samples: terminate from another thread.
            if (++t->rows == 2502)
                std::thread([h = t->handle] { FCTerminateConversion(h); }).join();
        },
        &terminator);
    EXPECT_EQ(Convert("part0.db"), -1);
    const auto [code, text] = LastError();
    EXPECT_EQ(code, 10001);
    // Termination names the source file being read, where the database error above names the
    // destination.
    EXPECT_EQ(text, QStringLiteral("Conversion terminated during processing \"%1\" file")
                        .arg(Src("part0.db_samples")));
    EXPECT_EQ(Query("part0.db", "select count(*) from samples_raster"), QStringLiteral("1"));
    EXPECT_EQ(Query("part0.db", "select count(*) from timestamp"), QStringLiteral("1"));
    // Of the 2500 samples, two full blocks stay and the 500 of the third are dropped.
    EXPECT_EQ(Query("part0.db", "select count(*) from samples"), QStringLiteral("2000"));
    EXPECT_FALSE(TableExists("part0.db", "samples_view"));
    // The progress stays where the run stopped: it is neither reset nor set to the end.
    const float progress = FCGetConvertProgress(Handle);
    EXPECT_GT(progress, 0.0f);
    EXPECT_LT(progress, 100.0f);
}

TEST(ConverterApi, HandlesAndPlainFamily) {
    void* handle = nullptr;
    ASSERT_EQ(FCInitializeConverter(&handle), 0);
    // Takes the address of the handle in order to null it, so a second call finds nothing to free
    // and returns -1.
    EXPECT_EQ(FCFinalizeConverter(&handle), 0);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(FCFinalizeConverter(&handle), -1);
    EXPECT_EQ(FCTerminateConversion(nullptr), -1);
    EXPECT_EQ(FCGetConvertProgress(nullptr), 0.0f);
    EXPECT_EQ(GetConvertProgress(), 0.0f);

    QTemporaryDir dir;
    // Two IDs with one log name, which breaks the uniqueness of the name.
    Write(dir.filePath("src/main_log.bin_logs"),
          "1\t0\tg0_2012_01_03_13_36_23\t2012-01-03 13:36:23\tNULL\n"
          "2\t0\tg0_2012_01_03_13_36_23\t2012-01-03 13:36:23\tNULL\n");
    EXPECT_EQ(ConvertToDB(dir.filePath("src").toUtf8().constData(),
                          dir.filePath("dst").toUtf8().constData(), "main_log.db"),
              -1);
    const char* text = nullptr;
    EXPECT_EQ(GetLastError(&text), 20019);
    EXPECT_TRUE(QString::fromUtf8(text).contains(QStringLiteral("UNIQUE")));
    // A null handle stands for the state of the functions without a handle, so it gives the same
    // code.
    EXPECT_EQ(FCGetLastError(nullptr, &text), 20019);
}

TEST(ConverterApi, LastSampleIdScansTheLastLine) {
    QTemporaryDir dir;
    // Hexadecimal again: 0000001F is 16 + 15 = 31 and 000000FF is 255. The last line counts with
    // or without a line end, and an ID that is not hexadecimal gives -1, as does an empty file.
    struct Case {
        QByteArray content;
        int expected;
    } cases[] = {
        {"0000001F\t1.5\n", 31},
        {"00000001\t1.0\n0000001F\t1.5\n", 31},
        {"00000001\t1.0\r\n000000FF\t1.5\r\n", 255},
        {"00000001\t1.0\n00000002\t2.0", 2},
        {"\n0000000A\t1\n", 10},
        {"zzzzzzzz\t1\n", -1},
        {"", -1},
    };
    for (const Case& c : cases) {
        Write(dir.filePath("part1.db_samples"), c.content);
        // The argument names the database, which does not exist here; the ID is read from the
        // _samples file beside it.
        EXPECT_EQ(GetLastSampleID(dir.filePath("part1.db").toUtf8().constData()), c.expected)
            << c.content.toStdString();
    }
    EXPECT_EQ(GetLastSampleID(dir.filePath("part9.db").toUtf8().constData()), -1);
}

// Sets an environment variable for one test; the old value comes back at its end.
class TEnvironmentValue {
public:
    TEnvironmentValue(const char* name, const QByteArray& value)
        : FName(name), FWas(qEnvironmentVariableIsSet(name)), FOld(qgetenv(name)) {
        // A null value removes the variable, whereas an empty one that is not null would set it to
        // nothing. The old state has been saved by now in the initialisers.
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~TEnvironmentValue() { FWas ? qputenv(FName, FOld) : qunsetenv(FName); }

private:
    // Only the pointer is kept, so the name must outlive the object, as a literal does.
    const char* FName;
    // Tells a variable that was not set from one that was empty, so that the destructor removes
    // the former.
    bool FWas;
    QByteArray FOld;
};

// lstat looks at the entry itself, so a symbolic link would give its own mode and not its
// target's. The mask keeps the permission bits with setuid, setgid and sticky, and drops the file
// type. If lstat fails, the result is 0.
mode_t ModeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

// Another process of the user holding the conversion lock makes a conversion wait for it.
TEST(ConverterApi, ConversionsOfTwoProcessesAreSerialised) {
    QTemporaryDir dir;
    const TEnvironmentValue runtime("XDG_RUNTIME_DIR", dir.path().toUtf8());
    // Made here because flock creates the lock file but not the folder for it.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("quorvel")));
    const QString lockFile = dir.filePath("quorvel/sqlite.converter.lock");
    QProcess holder;
    // The echo runs only once flock has the lock, so its output means that the lock is held and
    // not just that the program has started. The sleep then keeps it for a second.
    holder.start(QStringLiteral("flock"),
                 {lockFile, QStringLiteral("-c"), QStringLiteral("echo locked; sleep 1")});
    ASSERT_TRUE(holder.waitForReadyRead(5000));

    Write(dir.filePath("src/main_log.bin_cons_dev_info"), "serial_no\t1\n");
    std::atomic<bool> done{false};
    std::thread worker([&] {
        ConvertToDB(dir.filePath("src").toUtf8().constData(),
                    dir.filePath("dst").toUtf8().constData(), "main_log.db");
        done = true;
    });
    // Well within the second for which the lock is held, yet ample for converting one row if
    // nothing made it wait.
    QThread::msleep(400);
    EXPECT_FALSE(done.load());
    // The lock is released when the holder ends, and only then can the worker finish and be
    // joined.
    holder.waitForFinished(5000);
    worker.join();
    EXPECT_TRUE(done.load());
    EXPECT_TRUE(QFile::exists(dir.filePath("dst/main_log.db")));
}

// The lock lies in the user's own folder, which nobody else can enter, and only the user can
// open it; a folder that others could write is never used, and conversions go on without it.
TEST(ConverterApi, ConversionLockIsTheUsersOwn) {
    QTemporaryDir dir;
    // A null value unsets the variable, so the converter has to fall back on the temporary folder
    // set in the next line.
    const TEnvironmentValue runtime("XDG_RUNTIME_DIR", QByteArray());
    const TEnvironmentValue tmp("TMPDIR", dir.path().toUtf8());
    // The user's number in the name keeps the users of a shared temporary folder apart.
    const QString folder = dir.filePath(QStringLiteral("quorvel-%1").arg(::geteuid()));
    const QString lockFile = QDir(folder).filePath(QStringLiteral("sqlite.converter.lock"));
    Write(dir.filePath("src/main_log.bin_cons_dev_info"), "serial_no\t1\n");
    auto convert = [&] {
        return ConvertToDB(dir.filePath("src").toUtf8().constData(),
                           dir.filePath("dst").toUtf8().constData(), "main_log.db");
    };
    ASSERT_EQ(convert(), 0);
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(lockFile), 0600u);

    // With the old lock file gone, one found after the next conversion would show that the open
    // folder had been used.
    ASSERT_TRUE(QFile::remove(lockFile));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    // Removed so that the file found below can only come from the second conversion.
    ASSERT_TRUE(QFile::remove(dir.filePath("dst/main_log.db")));
    EXPECT_EQ(convert(), 0);
    EXPECT_TRUE(QFile::exists(dir.filePath("dst/main_log.db")));
    EXPECT_FALSE(QFile::exists(lockFile));
}

} // namespace
