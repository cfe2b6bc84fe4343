/*
 * Looks up a log by device serial and log name in a session over prepared files, selects its rows,
 * and measures how long a session takes to close while its download is stuck. Opening a session
 * alone fills no tree, so LoadDevices() comes before any lookup.
 */
#include "session/session_fixture.h"

namespace {

TEST_F(SessionTest, FindsALogAndSelectsItsRange) {
    const QString data = Dir.filePath(QStringLiteral("data"));
    Fixture::LogSpec log{QStringLiteral("g0_2012_01_03_13_36_23"),
                         QStringLiteral("2012-01-03 13:36:32.000")};
    Fixture::CreateDevice(DataPaths::DeviceFolder(data, QStringLiteral("S1")), QStringLiteral("S1"),
                          {log});
    Fixture::RegisterDevice(data, QStringLiteral("S1"), QStringLiteral("Boiler room"));
    auto session = Open();
    ASSERT_TRUE(session->LoadDevices());
    EXPECT_EQ(session->FindLog(QStringLiteral("S1"), QStringLiteral("nope")), nullptr);
    TGroupLog* found = session->FindLog(QStringLiteral("S1"), log.name);
    ASSERT_NE(found, nullptr);
    // Bounds of 0 and 0 select the whole log, here 10 rows, while an end before the start throws.
    const TSelectionResult all = SelectRange(*found, 0, 0, TReduction{});
    EXPECT_EQ(all.buffer.Rows().size(), 10);
    EXPECT_THROW(
        SelectRange(*found, found->EndLogTimeMeas(), found->StartLogTimeMeas(), TReduction{}),
        EError);
}

// A controller that never answers must not keep the program alive after its window is gone.
TEST_F(SessionTest, ClosingDuringADownloadFromASilentControllerEndsPromptly) {
    TSimFaults faults;
    faults.blackhole = true;
    Serve(faults);
    auto session = Open();
    RegisterStandIn(*session);
    ASSERT_TRUE(session->LoadDevices());
    ASSERT_TRUE(session->Transfers()
                    .Download(QStringLiteral("SIM0001"), TLogChoice::EveryListedLog())
                    .Succeeded());
    // Closing at once could come before the job has begun to connect, and the stuck wait would go
    // untested.
    QThread::msleep(300); // the job is waiting for the connection
    ASSERT_EQ(session->Downloaders().Count(), 1);
    QElapsedTimer closing;
    closing.start();
    session.reset();
    EXPECT_LT(closing.elapsed(), 5000);
}

} // namespace
