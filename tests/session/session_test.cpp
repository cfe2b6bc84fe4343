#include "session/session.h"

#include "fixture_builder.h"
#include "qt_print.h"
#include "recording_sink.h"
#include "store/data_paths.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SessionTest : public ::testing::Test {
protected:
    std::unique_ptr<TSession> Open() {
        TSessionOptions options;
        options.dataFolder = Dir.filePath(QStringLiteral("data"));
        options.programFolder = Dir.path();
        options.registryPath = Dir.filePath(QStringLiteral("registry.ini"));
        options.eventLogPath = Dir.filePath(QStringLiteral("EventLogU.txt"));
        return std::make_unique<TSession>(options, Messages);
    }

    QTemporaryDir Dir;
    TRecordingSink Messages;
};

TEST_F(SessionTest, FindsALogAndSelectsItsRange) {
    const QString data = Dir.filePath(QStringLiteral("data"));
    Fixture::LogSpec log{QStringLiteral("g0_2012_01_03_13_36_23"),
                         QStringLiteral("2012-01-03 13:36:32.000")};
    Fixture::CreateDevice(DataPaths::DeviceFolder(data, QStringLiteral("S1")), QStringLiteral("S1"), {log});
    Fixture::RegisterDevice(data, QStringLiteral("S1"), QStringLiteral("Boiler room"));
    auto session = Open();
    ASSERT_TRUE(session->LoadDevices());
    EXPECT_EQ(session->FindLog(QStringLiteral("S1"), QStringLiteral("nope")), nullptr);
    TGroupLog* found = session->FindLog(QStringLiteral("S1"), log.name);
    ASSERT_NE(found, nullptr);
    const TSelectionResult all = session->Select(*found, 0, 0, TReduction{});
    EXPECT_EQ(all.buffer.Rows().size(), 10);
    EXPECT_THROW(session->Select(*found, found->EndLogTimeMeas(), found->StartLogTimeMeas(), TReduction{}),
                 EError);
}

} // namespace
