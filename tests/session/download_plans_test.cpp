#include "session/session_fixture.h"

namespace {

// The plans follow the devices' settings at every load: an active device with automatic
// downloading has an armed event, one switched off loses it; a firing while the device
// downloads starts nothing.
TEST_F(SessionTest, PlansFollowTheDevicesAndWaitForARunningDownload) {
    TSimFaults faults;
    faults.blackhole = true; // the download stays running
    Serve(faults);
    auto session = Open();
    RegisterStandIn(*session);
    ASSERT_TRUE(session->LoadDevices());
    session->Plans().Start();
    TDevice* device = session->FindDevice(QStringLiteral("SIM0001"));
    device->SetChecked(true);
    session->Plans().SetDevicePlan(*device, true, QStringLiteral("0 0 12 * * 5 *"));
    EXPECT_THROW(session->Plans().SetDevicePlan(*device, true, QStringLiteral("0 0 25 * * * *")),
                 EError);
    ASSERT_TRUE(session->LoadDevices());
    TAutoDownloadList& plans = *session->Plans().List();
    ASSERT_TRUE(plans.Has(QStringLiteral("SIM0001")));
    EXPECT_FALSE(plans.IsPaused(QStringLiteral("SIM0001"))); // armed with the tree
    EXPECT_EQ(
        FormatDateTime(QStringLiteral("hh:nn:ss"), *plans.NextTime(QStringLiteral("SIM0001"))),
        QStringLiteral("12:00:00"));

    EXPECT_TRUE(session->Plans().OnPlannedDownload(QStringLiteral("SIM0001")));
    EXPECT_TRUE(session->Downloaders().IsDownloading(QStringLiteral("SIM0001")));
    EXPECT_FALSE(session->Plans().OnPlannedDownload(QStringLiteral("SIM0001")));
    EXPECT_EQ(session->Downloaders().Count(), 1);

    device = session->FindDevice(QStringLiteral("SIM0001"));
    session->Plans().SetDevicePlan(*device, false, device->NetDLPlan());
    EXPECT_FALSE(plans.Has(QStringLiteral("SIM0001")));
}

} // namespace
