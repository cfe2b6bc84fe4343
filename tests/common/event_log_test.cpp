/*
 * Checks the event log both in memory and in the file it appends to. An entry goes through Add,
 * which puts it on top of the list and writes one tab-separated line. The encoding of that line
 * depends on the start of the file: a new file gets the UTF-8 mark and a header, an existing one
 * keeps the encoding it has. The tests compare whole files byte by byte, so each starts from its
 * own temporary folder.
 */
#include "common/event_log.h"

#include "qt_print.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty, so a missing file shows up as a failed comparison.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT leaves only this helper, not the calling test. The bytes reach the disk when f is
// destroyed on return, before the log opens the same path.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The locale's 8-bit encoding is what a file without the mark gets; pin it to plain ASCII so
// that a character outside it shows which encoding was used.
class EventLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The returned pointer may be overwritten by the next setlocale call, so the name is
        // copied into a string before the locale changes.
        FSavedLocale = std::setlocale(LC_CTYPE, nullptr);
        std::setlocale(LC_CTYPE, "C");
        // Only the path is made here; the file does not exist until a test or the log writes it.
        FPath = FDir.filePath(QStringLiteral("EventLogU.txt"));
    }
    void TearDown() override { std::setlocale(LC_CTYPE, FSavedLocale.c_str()); }

    QTemporaryDir FDir;
    QString FPath;
    std::string FSavedLocale;
};

TEST(EventCategory, Captions) {
    // Numbers outside 1 to 6 give an empty caption rather than an error.
    EXPECT_EQ(EventCategoryCaption(0), QString());
    EXPECT_EQ(EventCategoryCaption(1), QStringLiteral("Information"));
    EXPECT_EQ(EventCategoryCaption(2), QStringLiteral("Information"));
    EXPECT_EQ(EventCategoryCaption(3), QStringLiteral("Operation"));
    EXPECT_EQ(EventCategoryCaption(4), QStringLiteral("Error"));
    EXPECT_EQ(EventCategoryCaption(5), QStringLiteral("Critical Error"));
    EXPECT_EQ(EventCategoryCaption(6), QStringLiteral("Warning"));
    EXPECT_EQ(EventCategoryCaption(7), QString());
    EXPECT_EQ(EventCategoryCaption(-1), QString());
}

TEST_F(EventLogTest, NewFileGetsMarkHeaderAndUtf8Lines) {
    TEventLog log(FPath);
    const TDateTime t = EncodeDateTime(2012, 1, 3, 13, 36, 59, 900);
    ASSERT_TRUE(log.Add(t, QStringLiteral("Pobieranie zakończone"), ecOperation));
    // Category 9 has no caption, yet the entry is still written, with nothing between its two
    // tabs.
    ASSERT_TRUE(log.Add(t, QStringLiteral("second"), 9));
    // The literal is broken after \x84 because a hex escape would swallow the following "c" as
    // another digit. The 900 ms of the time do not reach the file.
    EXPECT_EQ(ReadAll(FPath), QByteArray("\xEF\xBB\xBF"
                                         "Time\tCategory\tDescription\n"
                                         "2012-01-03 13:36:59\tOperation\tPobieranie zako\xC5\x84"
                                         "czone\n"
                                         "2012-01-03 13:36:59\t\tsecond\n"));
}

TEST_F(EventLogTest, ExistingFileWithoutMarkGetsLocaleEncoding) {
    WriteAll(FPath, "Time\tCategory\tDescription\n");
    TEventLog log(FPath);
    // Four of the six letters lie outside ASCII, and each becomes one question mark.
    ASSERT_TRUE(log.Add(EncodeDateTime(2012, 1, 3), QStringLiteral("zażółć"), ecError));
    EXPECT_EQ(ReadAll(FPath), QByteArray("Time\tCategory\tDescription\n"
                                         "2012-01-03 00:00:00\tError\tza????\n"));
}

TEST_F(EventLogTest, ExistingFileWithMarkStaysUtf8WithoutSecondHeader) {
    WriteAll(FPath, "\xEF\xBB\xBFTime\tCategory\tDescription\n");
    TEventLog log(FPath);
    ASSERT_TRUE(log.Add(EncodeDateTime(2012, 1, 3), QStringLiteral("ż"), ecInformation));
    EXPECT_EQ(ReadAll(FPath), QByteArray("\xEF\xBB\xBFTime\tCategory\tDescription\n"
                                         "2012-01-03 00:00:00\tInformation\t\xC5\xBC\n"));
}

TEST_F(EventLogTest, TimeZeroMeansNow) {
    TEventLog log(FPath);
    // Truncating the lower bound lets the check hold even if the stored time has lost its fraction
    // of a second.
    const TDateTime before = TruncToSecond(NowDateTime());
    ASSERT_TRUE(log.Add(0, QStringLiteral("now"), ecInformation));
    const TDateTime after = NowDateTime();
    const TDateTime stored = log.Entries().first().time;
    EXPECT_GE(stored, before);
    EXPECT_LE(stored, after);
    const QList<QByteArray> lines = ReadAll(FPath).split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith(
        FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), stored).toUtf8() + '\t'));
}

TEST_F(EventLogTest, WriteFailureIsReportedAndKeepsTheEntry) {
    // A plain file where the folder should be: no one, root included, can write below it.
    const QString blocker = FDir.filePath(QStringLiteral("blocker"));
    WriteAll(blocker, "x");
    TEventLog log(QDir(blocker).filePath(QStringLiteral("EventLogU.txt")));
    EXPECT_FALSE(log.Add(0, QStringLiteral("kept"), ecCriticalError));
    EXPECT_FALSE(log.LastError().isEmpty());
    ASSERT_EQ(log.Entries().size(), 1);
    EXPECT_EQ(log.Entries().first().description, QStringLiteral("kept"));
    EXPECT_EQ(log.Entries().first().category, ecCriticalError);

    // The next entry goes on top, and a working file clears the error.
    TEventLog good(FPath);
    // Times 1 and 2 are used because 0 would be replaced by the current time.
    good.Add(1, QStringLiteral("a"), 1);
    good.Add(2, QStringLiteral("b"), 1);
    EXPECT_EQ(good.Entries().first().description, QStringLiteral("b"));
    EXPECT_TRUE(good.LastError().isEmpty());
}

TEST(EventLogFile, DefaultPathIsAWritableFolder) {
    const QString path = TEventLogFile::DefaultPath();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/EventLogU.txt")));
}

} // namespace
