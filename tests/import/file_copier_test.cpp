/*
 * Runs a file copier on real files in a temporary folder and checks what ends up on disk and what
 * it tells its sink. A test writes source files, gives the copier its serial number and lists,
 * then calls Run, which returns how it ended. The recording sink keeps tasks, positions, errors
 * and events, with level 0 for the whole run and level 1 for the current file. Conversions write
 * into a work folder from which the copy list then reads. Deleting the source folder is a separate
 * call that needs no Run.
 */
#include "import/file_copier.h"

#include "common/byte_size.h"
#include "common/event_log.h"

#include "export_files.h"
#include "import_fixture.h"
#include "qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The values repeat every 251 bytes, which does not divide the chunk size (65,536 leaves a
// remainder of 25), so a chunk that is repeated, lost or written at the wrong offset changes the
// content.
QByteArray Bytes(qint64 size) {
    QByteArray bytes(size, '\0');
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7 % 251);
    return bytes;
}

// A file that can't be opened gives a marker text instead of an empty array, so a missing file
// can't pass for an empty one.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The file must be open for setFileTime to work; ReadWrite keeps the content. A failed ASSERT
// leaves only this helper, and the test goes on.
void SetModified(const QString& path, const QDateTime& time) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Names ending in "~" are what an unfinished copy would leave behind. A folder that does not exist
// also gives an empty list.
QStringList Leftovers(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*~")}, QDir::Files);
}

class FileCopierTest : public ::testing::Test {
protected:
    QString Source(const char* name) const { return QDir(Dir.filePath("src")).filePath(name); }
    QString Target(const char* name) const { return QDir(Dir.filePath("dst/log")).filePath(name); }
    // The source is given as a folder only; the file taken from it has the target's file name.
    TCopyFileInfo Copy(const char* name) const {
        return TCopyFileInfo(Dir.filePath("src"), false, Target(name));
    }

    QTemporaryDir Dir;
    TRecordingImportSink Sink;
};

// A file of 100,000 bytes goes in chunks of 65,536 and 34,464; an older target is replaced.
TEST_F(FileCopierTest, CopiesReplaceTheirTargetsAndReportBothLevels) {
    ExportFiles::Write(Source("part0.db"), Bytes(100000));
    ExportFiles::Write(Source("log.db"), Bytes(10));
    // The 59 seconds show that the reported time is cut to the minute, 08:05, not rounded up to
    // 08:06.
    SetModified(Source("part0.db"), QDateTime(QDate(2024, 3, 1), QTime(8, 5, 59)));
    ExportFiles::Write(Target("log.db"), "old");

    TFileCopier copier(Sink, true);
    copier.SetSerialNo(QStringLiteral("S1"));
    copier.SetCopyList({Copy("part0.db"), Copy("log.db")});
    EXPECT_EQ(copier.Run(), TCopyEnd::Done);

    EXPECT_EQ(Read(Target("part0.db")), Bytes(100000));
    EXPECT_EQ(Read(Target("log.db")), Bytes(10));
    EXPECT_EQ(Leftovers(Dir.filePath("dst/log")), QStringList());
    EXPECT_EQ(copier.CopiedFiles(), 2);
    ASSERT_EQ(copier.Details().size(), 2);
    EXPECT_EQ(copier.Details()[0],
              QStringList({"Updated", "log/part0.db", FormatByteSizeText(100000, true),
                           "2024-03-01 08:05"}));
    // The fourth cell, the modification time, is left out because this file keeps the time at
    // which the test wrote it.
    EXPECT_EQ(copier.Details()[1].mid(0, 3),
              QStringList({"Updated", "log/log.db", FormatByteSizeText(10, true)}));
    // Four reports: two chunks of part0.db, one of log.db and the closing one.
    ASSERT_EQ(Sink.positions[1].size(), 4);
    EXPECT_NEAR(Sink.positions[1][0], 65.536, 1e-9);
    EXPECT_EQ(Sink.positions[1].mid(1), QList<double>({100, 100, 100}));
    // Shares of all 100,010 bytes to one decimal: 65,536 gives 65.53, so 65.5, and 100,000 gives
    // 99.99, so 100.
    EXPECT_EQ(Sink.positions[0], QList<double>({65.5, 100, 100, 100}));
    EXPECT_EQ(Sink.tasks[0], QStringList({"log", "log", "log", "Finished"}));
    EXPECT_EQ(Sink.tasks[1], QStringList({"part0.db", "part0.db", "log.db", "Finished"}));
    EXPECT_TRUE(Sink.finished);
    EXPECT_TRUE(Sink.errors.isEmpty());

    // With nothing to copy, Run still returns Done but doesn't signal the finish.
    TRecordingImportSink idle;
    EXPECT_EQ(TFileCopier(idle, true).Run(), TCopyEnd::Done);
    EXPECT_FALSE(idle.finished);
}

TEST_F(FileCopierTest, ACopyErrorEndsTheCopiesAndKeepsEarlierOnes) {
    ExportFiles::Write(Source("part0.db"), Bytes(50));
    ExportFiles::Write(Source("part2.db"), Bytes(60));
    ExportFiles::Write(Target("part2.db"), "old");

    TFileCopier copier(Sink, true);
    copier.SetSerialNo(QStringLiteral("S1"));
    // part1.db has no source file, so the run fails between a good copy and one that is never
    // started.
    copier.SetCopyList({Copy("part0.db"), Copy("part1.db"), Copy("part2.db")});
    EXPECT_EQ(copier.Run(), TCopyEnd::Failed);

    EXPECT_EQ(Read(Target("part0.db")), Bytes(50));
    EXPECT_FALSE(QFile::exists(Target("part1.db")));
    // The old content shows that the copier stopped at the error instead of going on with the next
    // file.
    EXPECT_EQ(Read(Target("part2.db")), QByteArray("old"));
    EXPECT_EQ(UpdatedFiles(copier.Details()), QStringList({"log/part0.db"}));
    ASSERT_EQ(Sink.errors.size(), 1);
    EXPECT_TRUE(Sink.errors[0].contains(Source("part1.db"))) << Sink.errors[0].toStdString();
    ASSERT_EQ(Sink.events.size(), 1);
    EXPECT_EQ(Sink.events[0].category, ecError);
    EXPECT_EQ(Sink.events[0].text, QStringLiteral("[S1] ") + Sink.errors[0]);
    EXPECT_TRUE(Sink.finished);
}

// The part whose exports lack their timestamps is left out; the other is converted and copied.
TEST_F(FileCopierTest, AFailedConversionLeavesItsCopyOut) {
    const QString exports = Dir.filePath("export/log");
    for (int part : {0, 1}) {
        const QString base = QDir(exports).filePath(QStringLiteral("part%1.db_").arg(part));
        ExportFiles::Write(base + "raster", "00000001\t1.0\n");
        ExportFiles::WriteSamples(base + "samples", 1, 20, 2);
        if (part == 0)
            ExportFiles::Write(base + "timestamp", "00000001\t2012-01-03 13:36:59.900\n");
    }
    const QString work = Dir.filePath("scratch/log");
    TFileCopier copier(Sink, true);
    copier.SetSerialNo(QStringLiteral("S1"));
    // Each conversion's target is the file that the matching copy below reads, so the folder and
    // file names of the two lists must agree.
    copier.SetConversionList({TCopyFileInfo(exports, true, QDir(work).filePath("part0.db")),
                              TCopyFileInfo(exports, true, QDir(work).filePath("part1.db"))});
    copier.SetCopyList({TCopyFileInfo(work, false, Target("part0.db")),
                        TCopyFileInfo(work, false, Target("part1.db"))});
    // Unlike a failed copy, a failed conversion doesn't end the run or change its result.
    EXPECT_EQ(copier.Run(), TCopyEnd::Done);

    EXPECT_TRUE(QFile::exists(Target("part0.db")));
    EXPECT_FALSE(QFile::exists(Target("part1.db")));
    ASSERT_EQ(Sink.errors.size(), 1);
    EXPECT_TRUE(Sink.errors[0].startsWith(QStringLiteral("Conversion error: \"log/part1.db\"\n")))
        << Sink.errors[0].toStdString();
    ASSERT_EQ(Sink.events.size(), 1);
    EXPECT_EQ(Sink.events[0].category, ecError);
    EXPECT_TRUE(Sink.events[0].text.startsWith(
        QStringLiteral("[S1] Conversion error: \"log/part1.db\" (")));
    ASSERT_EQ(copier.Details().size(), 2);
    // Conversions run before the copies, so the failed part's row comes first, with size and time
    // empty.
    EXPECT_EQ(copier.Details()[0], QStringList({"Conversion error", "log/part1.db", "", ""}));
    EXPECT_EQ(UpdatedFiles(copier.Details()), QStringList({"log/part0.db"}));
}

TEST_F(FileCopierTest, AbortKeepsTheTargetAsItWas) {
    // 3 MiB is 48 chunks, so an abort at the first progress report comes long before the file is
    // complete.
    ExportFiles::Write(Source("part0.db"), Bytes(3 << 20));
    ExportFiles::Write(Target("part0.db"), "old");
    TFileCopier copier(Sink, true);
    copier.SetSerialNo(QStringLiteral("S1"));
    copier.SetCopyList({Copy("part0.db")});
    // Run calls this while it is copying, so the abort arrives in the middle of the file.
    Sink.onProgress = [&](int level, double) {
        if (level == 1)
            copier.Abort();
    };
    EXPECT_EQ(copier.Run(), TCopyEnd::Aborted);

    EXPECT_EQ(Read(Target("part0.db")), QByteArray("old"));
    EXPECT_EQ(Leftovers(Dir.filePath("dst/log")), QStringList());
    EXPECT_EQ(copier.CopiedFiles(), 0);
    EXPECT_EQ(Sink.EventTexts(), QStringList({"[S1] Data importing has been aborted by user."}));
    EXPECT_TRUE(Sink.finished);
}

TEST_F(FileCopierTest, DeleteSourceMovesTheFolderToTheTrash) {
    const QString source = Dir.filePath("export");
    ExportFiles::Write(QDir(source).filePath("main_log.db"), "x");
    TFileCopier copier(Sink, true);
    copier.SetSourceFolder(source);

    EXPECT_TRUE(copier.DeleteSource());
    EXPECT_FALSE(QFileInfo::exists(source));
    const QString deleted =
        QStringLiteral("Folder \"%1\" with source data was deleted.").arg(source);
    EXPECT_EQ(Sink.EventTexts(), QStringList({deleted}));
    EXPECT_EQ(Sink.information, QStringList({deleted}));

    // The folder is already gone, so the second call fails; it reports an error but adds no event,
    // and the count stays at 1.
    EXPECT_FALSE(copier.DeleteSource());
    EXPECT_EQ(
        Sink.errors,
        QStringList(
            {QStringLiteral("Folder \"%1\" with source data can not be deleted!").arg(source)}));
    EXPECT_EQ(Sink.events.size(), 1);
}

} // namespace
