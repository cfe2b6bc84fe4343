/*
 * These tests build small folder trees with placeholder files and check how the importer
 * recognises a device's export in them. They cover whether a folder holds an export and needs
 * conversion, which message a bad choice of folder gets, which log folders are missing from a logs
 * list, and which export on a drive is offered. Names, path lengths and file times decide the
 * results, so the files need no real contents.
 */
#include "import/folder_recognition.h"

#include "export_files.h"
#include "qt_print.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Also makes the folders above the file; tests below rely on this by writing into folders they did
// not create.
void Touch(const QString& path) {
    ExportFiles::Write(path, "x");
}

TEST(FolderRecognition, MainLogEntryTellsTheForm) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QStringList entries;
        bool recognised;
        bool needsConversion;
    } cases[] = {
        {"text", {"main_log.bin_logs", "main_log.bin_cons_dev_info"}, true, true},
        {"databases", {"main_log.db"}, true, false},
        {"a folder named main_log.x", {"main_log.x/"}, true, true},
        {"empty", {}, false, false},
        {"other case", {"MAIN_LOG.DB"}, false, false},
        {"no extension", {"main_log"}, false, false},
        {"longer name", {"main_log_old.db"}, false, false},
    };
    for (const Case& c : cases) {
        const QString folder = dir.filePath(QString::fromLatin1(c.name));
        QDir().mkpath(folder);
        // A trailing slash marks an entry to be made as a folder. One such case shows that
        // main_log.x counts even when it is no file.
        for (const QString& entry : c.entries) {
            if (entry.endsWith(QLatin1Char('/')))
                QDir().mkpath(QDir(folder).filePath(entry));
            else
                Touch(QDir(folder).filePath(entry));
        }
        // Starts as the opposite of the expected value, so a call that leaves it unset fails the
        // check.
        bool needsConversion = !c.needsConversion;
        EXPECT_EQ(IsDeviceDir(folder, &needsConversion), c.recognised) << c.name;
        if (c.recognised) {
            EXPECT_EQ(needsConversion, c.needsConversion) << c.name;
        }
    }
    EXPECT_FALSE(IsDeviceDir(dir.filePath(QStringLiteral("missing"))));
}

TEST(FolderRecognition, ProblemsOfAChosenFolder) {
    QTemporaryDir dir;
    const QString fine = dir.filePath(QStringLiteral("fine"));
    Touch(QDir(fine).filePath(QStringLiteral("main_log.db")));
    const QString empty = dir.filePath(QStringLiteral("empty"));
    QDir().mkpath(empty);
    QString deep = dir.path();
    // Stops at the first length above the limit. The folder holds a main_log.db, so its length is
    // the only thing wrong with it.
    while (deep.size() <= MaxImportPathLength)
        deep += QStringLiteral("/nested_folder");
    Touch(QDir(deep).filePath(QStringLiteral("main_log.db")));
    QString edge = dir.filePath(QStringLiteral("e"));
    // Pads the path to exactly MaxImportPathLength, the longest that is still accepted.
    edge += QString(MaxImportPathLength - edge.size(), QLatin1Char('e'));
    Touch(QDir(edge).filePath(QStringLiteral("main_log.db")));

    struct Case {
        QString folder;
        QString problem;
    } cases[] = {
        {fine, QString()},
        {edge, QString()},
        {dir.filePath(QStringLiteral("missing")),
         QStringLiteral("Selected directory does not exists!")},
        {QString(), QStringLiteral("Selected directory does not exists!")},
        {empty, QStringLiteral("Selected directory does not contain data!")},
        {deep, QStringLiteral("The selected path is too long.\nMove the data to less nested "
                              "directory and try again.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImportFolderProblem(c.folder), c.problem) << c.folder.toStdString();
}

TEST(FolderRecognition, UnlistedLogFoldersFollowTheLogNamePattern) {
    QTemporaryDir dir;
    // Three digits after the g, month 23 or 13, 30 February, an extra ending and a capital G each
    // rule a folder out.
    for (const char* folder :
         {"g0_2024_03_01_08_00_00", "g1_2024_03_01_09_00_00", "g12_2014_05_06_07_08_09",
          "g123_2014_05_06_07_08_09", "g2_2014_23_06_07_08_09", "g2_2014_05_06_07_08_09_x",
          "G3_2014_05_06_07_08_09", "g2_2014_13_06_07_08_09", "g2_2014_02_30_07_08_09", "notes"})
        QDir().mkpath(dir.filePath(QString::fromLatin1(folder)));
    Touch(dir.filePath(QStringLiteral("g4_2014_05_06_07_08_09")));

    // The listed names match regardless of case, so G0 covers the folder g0, and a listed name
    // without a folder changes nothing. g12 sorts before g1_ because the character 2 comes before
    // the underscore.
    EXPECT_EQ(FindUnlistedLogFolders(dir.path(), {QStringLiteral("G0_2024_03_01_08_00_00"),
                                                  QStringLiteral("g9_2024_03_01_08_00_00")}),
              QStringList({QStringLiteral("g12_2014_05_06_07_08_09"),
                           QStringLiteral("g1_2024_03_01_09_00_00")}));
    EXPECT_TRUE(FindUnlistedLogFolders(dir.filePath(QStringLiteral("notes")), {}).isEmpty());
}

TEST(FolderRecognition, DriveOffersItsNewestExport) {
    QTemporaryDir drive;
    const QDateTime now = QDateTime::currentDateTime();
    struct Export {
        const char* folder;
        const char* file;
        int ageDays;
    } exports[] = {
        {"older", "main_log.bin_logs", 3},
        {"newer", "main_log.bin_logs", 1},
        {"databases", "main_log.db", 0},
        {"other", "readme.txt", 0},
    };
    for (const Export& e : exports) {
        const QString path = QDir(drive.filePath(QString::fromLatin1(e.folder)))
                                 .filePath(QString::fromLatin1(e.file));
        Touch(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Set after the file is written, since writing would renew the time.
        ASSERT_TRUE(file.setFileTime(now.addDays(-e.ageDays), QFileDevice::FileModificationTime));
    }
    // The databases folder is newer still, with age 0, but is passed over; of the two text
    // exports, the one aged 1 day beats the one aged 3.
    EXPECT_EQ(FindExportFolderOnDrive(drive.path()), drive.filePath(QStringLiteral("newer")));
    EXPECT_EQ(FindExportFolderOnDrive(drive.filePath(QStringLiteral("other"))), QString());
}

} // namespace
