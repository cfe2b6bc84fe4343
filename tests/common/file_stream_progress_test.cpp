/*
 * Checks a file stream that copies from another device in chunks and calls a progress handler
 * after each one. The chunk size depends on the number of bytes to copy, and the handler reads
 * position, percentage and speed from the stream itself. Errors leave CopyFrom as exceptions,
 * including one thrown by the handler.
 */
#include "common/file_stream_progress.h"

#include "qt_print.h"
#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Between 131'072 and 104'857'600 bytes the chunk grows on a straight line from 65'536 to
// 1'048'576. For 300'000 that is 65'536 + 168'928 * 983'040 / 104'726'528, about 67'121.7, rounded
// to 67'122.
TEST(FileStreamProgress, ChunkSizes) {
    struct Case {
        qint64 size;
        qint64 chunk;
    } cases[] = {
        {50'000, 50'000}, // cut to the size
        {100'000, 65'536},
        {131'071, 65'536},
        {131'072, 65'536}, // start of the line
        {300'000, 67'122},
        {104'857'600, 1'048'576}, // end of the line
        {200LL * 1'048'576, 1'048'576},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFileStreamProgress::ChunkSize(c.size), c.chunk) << c.size;
}

// The bytes repeat only every 256 positions, so a chunk lost or put in the wrong place changes the
// data unless it is shifted by a multiple of 256.
QByteArray Pattern(int size) {
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = static_cast<char>(i * 31 + 7);
    return data;
}

TEST(FileStreamProgress, CopiesWholeSourceAndReportsEachChunk) {
    QTemporaryDir dir;
    const QByteArray data = Pattern(300'000);
    QBuffer source;
    source.setData(data);
    source.open(QIODevice::ReadOnly);
    source.seek(1000); // count 0 starts from the beginning whatever the position

    TFileStreamProgress target(dir.filePath(QStringLiteral("copy.bin")));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    QList<qint64> positions;
    target.SetOnProgress([&](const TFileStreamProgress& s) {
        positions << s.Position();
        EXPECT_EQ(s.Size(), 300'000);
        EXPECT_DOUBLE_EQ(s.Percent(), s.Position() * 100.0 / 300'000);
        EXPECT_GE(s.Speed(), 0);
    });
    EXPECT_EQ(target.CopyFrom(source, 0), 300'000);
    // Closing flushes the stream; otherwise the file read back below could lack its tail.
    target.close();

    // Four full chunks of 67'122 end at 268'488, and the last one carries the remaining 31'512
    // bytes.
    EXPECT_EQ(positions, (QList<qint64>{67'122, 134'244, 201'366, 268'488, 300'000}));
    QFile copy(target.fileName());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), data);
}

TEST(FileStreamProgress, CopiesCountFromCurrentPosition) {
    QTemporaryDir dir;
    const QByteArray data = Pattern(1000);
    QBuffer source;
    source.setData(data);
    source.open(QIODevice::ReadOnly);
    // With a count other than 0 the position matters: bytes 100 to 599 are copied.
    source.seek(100);
    TFileStreamProgress target(dir.filePath(QStringLiteral("part.bin")));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    EXPECT_EQ(target.CopyFrom(source, 500), 500);
    target.close();
    QFile copy(target.fileName());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), data.mid(100, 500));
}

TEST(FileStreamProgress, ShortSourceAndAbortThrow) {
    QTemporaryDir dir;
    QBuffer source;
    source.setData(Pattern(1000));
    source.open(QIODevice::ReadOnly);
    TFileStreamProgress target(dir.filePath(QStringLiteral("short.bin")));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    EXPECT_THROW(target.CopyFrom(source, 5000), std::runtime_error);

    source.seek(0);
    // A logic_error cannot be mistaken for the runtime_error of a short source, so this shows that
    // the handler's own exception comes through.
    target.SetOnProgress([](const TFileStreamProgress&) { throw std::logic_error("abort"); });
    EXPECT_THROW(target.CopyFrom(source, 0), std::logic_error);
}

} // namespace
