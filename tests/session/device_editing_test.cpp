/*
 * Registers devices and ticks devices and logs through a session's Editing(), then checks the
 * outcome in a reloaded device tree. A second session over the same data folder plays the next
 * program start, so whatever it shows must have been stored and not merely kept in memory.
 */
#include "session/session_fixture.h"

namespace {

TEST_F(SessionTest, RegisteringRefusesAnAddressThatCannotBeReached) {
    auto session = Open();
    // A host of blanks is refused, and so are ports 0 and 65536, the nearest values on either side
    // of 1 to 65535.
    EXPECT_THROW(session->Editing().RegisterDevice({QStringLiteral("  "), 80}), EError);
    EXPECT_THROW(session->Editing().RegisterDevice({QStringLiteral("h"), 0}), EError);
    EXPECT_THROW(session->Editing().RegisterDevice({QStringLiteral("h"), 65536}), EError);
    const TDevice& device =
        session->Editing().RegisterDevice({QStringLiteral("plant.local"), 8080, true});
    EXPECT_TRUE(device.SerialNo().startsWith(QStringLiteral("Net")));
    EXPECT_EQ(device.GetHost(), QStringLiteral("plant.local"));
    // One device after the reload shows that the three refused calls left nothing behind.
    ASSERT_TRUE(session->LoadDevices());
    EXPECT_EQ(session->Devices().Count(), 1);
}

TEST_F(SessionTest, TicksAreStoredAtOnce) {
    const QString data = Dir.filePath(QStringLiteral("data"));
    Fixture::LogSpec log{QStringLiteral("g0_2012_01_03_13_36_23")};
    Fixture::CreateDevice(DataPaths::DeviceFolder(data, QStringLiteral("S1")), QStringLiteral("S1"),
                          {log});
    Fixture::RegisterDevice(data, QStringLiteral("S1"), QStringLiteral("Boiler room"));
    Fixture::RegisterDevice(data, QStringLiteral("S2"), QStringLiteral("Spare"));
    auto session = Open();
    ASSERT_TRUE(session->LoadDevices());
    session->Editing().SetChecked(*session->FindLog(QStringLiteral("S1"), log.name), false);
    session->Editing().SetChecked(*session->FindDevice(QStringLiteral("S2")), true);
    auto reopened = Open();
    ASSERT_TRUE(reopened->LoadDevices());
    EXPECT_FALSE(reopened->FindLog(QStringLiteral("S1"), log.name)->Checked());
    EXPECT_TRUE(reopened->FindDevice(QStringLiteral("S2"))->Checked());
    reopened->Editing().SetChecked(*reopened->FindLog(QStringLiteral("S1"), log.name), true);
    // The first session still holds its own older tick, so it has to load again to see the
    // other's.
    ASSERT_TRUE(session->LoadDevices());
    EXPECT_TRUE(session->FindLog(QStringLiteral("S1"), log.name)->Checked());
}

} // namespace
