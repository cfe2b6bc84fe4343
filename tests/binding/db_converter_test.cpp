/*
 * Checks the conversion of tab-separated text exports into SQLite databases, which is done by a
 * library loaded at run time. Each test writes small exports into a temporary folder, and most
 * then run Convert with a source folder, a target folder, an overwrite flag and the name of the
 * database. The outcome is read from the return value, the error state or the database itself. The
 * last test needs no converter object, as it calls static functions that read IDs from the
 * exports.
 */
#include "binding/db_converter.h"
#include "common/errors.h"
#include "store/sqlite_util.h"

#include "export_files.h"
#include "qt_print.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using ExportFiles::Write;

// Gives the first column of the first row, or an empty string if there is no row. The database has
// to exist already.
QString Scalar(const QString& db, const char* sql) {
    auto connection = OpenExisting(db);
    SQLite::Statement q(*connection, sql);
    return q.executeStep() ? ColumnText(q.getColumn(0)) : QString();
}

// Writes the three exports a part is made from: raster, timestamp and samples. Sample IDs start at
// 1, so the count is also the last ID: 10 samples end with ID 10.
void WritePartExports(const QString& folder, const QString& name, qint64 samples) {
    Write(QDir(folder).filePath(name + "_raster"), "00000001\t1.0\n");
    Write(QDir(folder).filePath(name + "_timestamp"), "00000001\t2012-01-03 13:36:59.900\n");
    ExportFiles::WriteSamples(QDir(folder).filePath(name + "_samples"), 1, samples, 2);
}

TEST(DBConverter, MissingLibraryFailsEveryOperation) {
    QTemporaryDir dir;
    // The folder is empty, so the library cannot be found there. The constructor does not throw;
    // each later call reports the failure through -1, and the text gives the reason.
    TDBConverter converter(true, dir.filePath("libconverter.so"));
    EXPECT_FALSE(converter.IsLoaded());
    EXPECT_EQ(converter.Convert(dir.path(), dir.path(), true, "main_log.db"), -1);
    EXPECT_EQ(converter.ExportLastSampleID(dir.filePath("part0.db")), -1);
    EXPECT_EQ(converter.GetProgress(), -1.0f);
    EXPECT_EQ(converter.TerminateConversion(), -1);
    EXPECT_EQ(converter.GetErrorCode(), -1);
    EXPECT_TRUE(converter.GetErrorText().contains(QStringLiteral("could not be loaded")));
}

TEST(DBConverter, OverwriteRules) {
    QTemporaryDir dir;
    const QString src = dir.filePath("src"), dst = dir.filePath("dst");
    Write(QDir(src).filePath("main_log.bin_cons_dev_info"), "serial_no\tFIRST\n");
    TDBConverter converter;
    ASSERT_TRUE(converter.IsLoaded());
    // The target folder does not exist yet, so the conversion has to create it.
    ASSERT_EQ(converter.Convert(src, dst, false, "main_log.db"), 0);
    const QString db = QDir(dst).filePath("main_log.db");
    EXPECT_EQ(Scalar(db, "select property_value from const_dev_info"), QStringLiteral("FIRST"));

    Write(QDir(src).filePath("main_log.bin_cons_dev_info"), "serial_no\tSECOND\n");
    // Without overwriting, an existing database counts as success and keeps its old content, so 0
    // alone does not prove that anything was converted.
    EXPECT_EQ(converter.Convert(src, dst, false, "main_log.db"), 0);
    EXPECT_EQ(Scalar(db, "select property_value from const_dev_info"), QStringLiteral("FIRST"));
    // Extra slashes at the end of either folder must not change the result.
    EXPECT_EQ(converter.Convert(src + "///", dst + "/", true, "main_log.db"), 0);
    EXPECT_EQ(Scalar(db, "select property_value from const_dev_info"), QStringLiteral("SECOND"));
}

TEST(DBConverter, PartWithIncompleteExportsIsRefused) {
    QTemporaryDir dir;
    const QString src = dir.filePath("src"), dst = dir.filePath("dst");
    WritePartExports(src, "part2.db", 10);
    TDBConverter converter;
    ASSERT_EQ(converter.Convert(src, dst, false, "part2.db"), 0);
    EXPECT_EQ(converter.ExportLastSampleID(QDir(src).filePath("part2.db")), 10);

    // With one export gone, the forced conversion fails. The database from the first run must not
    // remain either, as it could be taken for the new result.
    QFile::remove(QDir(src).filePath("part2.db_timestamp"));
    EXPECT_EQ(converter.Convert(src, dst, true, "part2.db"), -1);
    EXPECT_FALSE(QFile::exists(QDir(dst).filePath("part2.db")));

    // All three exports are there this time, but a part without samples is refused too.
    WritePartExports(src, "part3.db", 0);
    EXPECT_EQ(converter.Convert(src, dst, true, "part3.db"), -1);
    EXPECT_FALSE(QFile::exists(QDir(dst).filePath("part3.db")));
}

TEST(DBConverter, ProgressEventsRunOnTheCallingThreadAndCanTerminate) {
    // QCoreApplication keeps a reference to argc and uses argv, so both have to outlive it and are
    // declared first.
    int argc = 1;
    char name[] = "binding_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString src = dir.filePath("src"), dst = dir.filePath("dst");
    // Enough samples for the conversion to report progress at least twice before it is done.
    WritePartExports(src, "part0.db", 200000);

    TDBConverter converter;
    QList<double> positions;
    QString file;
    // The handler changes local variables without a lock, which relies on its running on the
    // thread that is inside Convert. The second call asks for the end, so Convert returns -1 and
    // the last position stays below 100.
    converter.SetOnProgress(
        [&](TDBConverter& sender, const QString& fileName, double position, double max) {
            EXPECT_EQ(&sender, &converter);
            EXPECT_EQ(max, 100.0);
            file = fileName;
            positions << position;
            if (positions.size() == 2)
                sender.TerminateConversion();
        });
    converter.SetProgressInterval(5);
    EXPECT_EQ(converter.Convert(src, dst, false, "part0.db"), -1);
    ASSERT_GE(positions.size(), 2);
    EXPECT_EQ(file, QDir(dst).filePath("part0.db"));
    EXPECT_GE(positions.last(), positions.first());
    EXPECT_LT(positions.last(), 100.0);
    EXPECT_EQ(converter.GetErrorCode(), 10001);
    EXPECT_TRUE(converter.GetErrorText().startsWith(QStringLiteral("Conversion terminated")));
}

TEST(DBConverter, LastIdInFileAndLastPart) {
    QTemporaryDir dir;
    // Part numbers are decimal: the last line starts with 12 and gives 12.
    Write(dir.filePath("log.db_log_files"),
          "0\t2012-01-03 13:36:23.000\tx\n12\t2012-01-03 14:00:00.000\tNULL\n");
    EXPECT_EQ(TDBConverter::LastLogFilesPart(dir.path()), 12);
    // Sample IDs are hexadecimal, so 000000FF gives 255.
    Write(dir.filePath("part0.db_samples"), "00000001\t1\n000000FF\t2\n");
    EXPECT_EQ(TDBConverter::LastIDInFile(dir.filePath("part0.db_samples")), 255);
    EXPECT_EQ(TDBConverter::LastIDInFile(dir.filePath("none")), -1);
    // A missing file gives -1, but a last line without a readable number throws, even though the
    // line before it is good.
    Write(dir.filePath("bad"), "1\nnumber?\t2\n");
    EXPECT_THROW(TDBConverter::LastIDInFile(dir.filePath("bad")), EError);
}

} // namespace
