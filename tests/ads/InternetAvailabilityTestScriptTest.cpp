/*
 * Exercises the connectivity checker against a network that the tests switch by hand. While online
 * it polls as frames are stepped; a loss opens an alert and may freeze the time scale. Dismissing
 * the alert makes it look again: still offline, the alert reopens; online, polling resumes and a
 * scale it froze can be restored. The outcome is read from the alert service, the log and the
 * global time scale.
 */
#include "ads/InternetAvailabilityTestScript.h"

#include <gtest/gtest.h>

#include "ScreenAdsWorld.h"
#include "engine/Time.h"
#include "services/NativeAlert.h"

namespace wt {
namespace {

using ConnectivityTest = ScreenAdsWorld;
constexpr auto kOffline = NetworkReachability::NotReachable;
constexpr auto kLan = NetworkReachability::ReachableViaLocalAreaNetwork;

// Counts how often the checker asks for the network.
class CountingNetwork : public NetworkReachabilityService {
public:
    NetworkReachability reachability = kLan;
    int asked = 0;
    NetworkReachability internetReachability() override {
        ++asked;
        return reachability;
    }
};

TEST_F(ConnectivityTest, OfflineFreezesPlayAndTheAlertComesBackUntilOnline) {
    MakeChecker(true, false);
    Step(2);
    EXPECT_EQ(OpenAlerts(), 0u);
    SetNetwork(kOffline);
    Step();
    ASSERT_EQ(OpenAlerts(), 1u);
    EXPECT_EQ(alerts->openAlerts()[0]->title(), "No Internet Connection");
    EXPECT_EQ(alerts->openAlerts()[0]->message(), "Check Your Internet Connection And Try Again.");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Step(30); // no polling while the alert is up
    EXPECT_EQ(Logged("No internet connection"), 1);

    alerts->DismissOldest(); // still offline: it reopens
    EXPECT_EQ(OpenAlerts(), 1u);
    // The history keeps dismissed alerts: the first one and its replacement make 2, with only 1
    // open.
    EXPECT_EQ(alerts->history().size(), 2u);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    SetNetwork(NetworkReachability::ReachableViaCarrierDataNetwork);
    alerts->DismissOldest();
    EXPECT_EQ(OpenAlerts(), 0u);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    SetNetwork(kOffline); // polling is back: the next loss shows on the next frame
    Step();
    EXPECT_EQ(OpenAlerts(), 1u);
}

TEST_F(ConnectivityTest, WhatTheCheckerDoesToTheTimeScale) {
    struct Case {
        const char* what;
        bool timeScaleActive, isPause;
        // Time scale set at the start, then expected during the loss and after the return. Of
        // these rows, only those with timeScaleActive and a scale of exactly 1 drop to 0.
        float before, offline, backOnline;
    };
    const Case cases[] = {
        {"freezes, then restarts", true, false, 1, 0, 1},
        {"isPause leaves the frozen game frozen", true, true, 1, 0, 0},
        {"without timeScaleActive the game runs on", false, false, 1, 1, 1},
        {"slow motion is never touched", true, false, 0.5f, 0.5f, 0.5f},
        {"a pause screen's stop is not undone", true, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetNetwork(kLan);
        // The time scale and the network carry over from row to row, so both are set anew before
        // the checker is made.
        Time::SetTimeScale(c.before);
        GameObject* screen = &MakeChecker(c.timeScaleActive, c.isPause)->gameObject();
        Step(3);
        EXPECT_EQ(Time::timeScale(), c.before);
        SetNetwork(kOffline);
        Step();
        EXPECT_EQ(OpenAlerts(), 1u);
        EXPECT_EQ(Time::timeScale(), c.offline);
        SetNetwork(kLan);
        alerts->DismissOldest();
        // A few frames more would expose a late change, such as a pause screen's 0 turning into 1.
        Step(3);
        EXPECT_EQ(OpenAlerts(), 0u);
        EXPECT_EQ(Time::timeScale(), c.backOnline);
        // A checker left over from this row would also react to the next row's loss and upset its
        // alert count.
        Destroy(screen);
        Step();
    }
}

TEST_F(ConnectivityTest, TheLastCreatedCheckerIsTheInstance) {
    MakeChecker(false, false, "Menu");
    auto* later = MakeChecker(false, true, "Pause");
    EXPECT_EQ(InternetAvailabilityTestScript::instance.get(), later);
    Destroy(&later->gameObject());
    Step();
    // The Menu checker is still alive, but the instance becomes null and does not fall back to it.
    EXPECT_EQ(InternetAvailabilityTestScript::instance.get(), nullptr);
}

TEST_F(ConnectivityTest, RetriesNeitherStackAlertsNorAddPollingChains) {
    auto counting = std::make_shared<CountingNetwork>();
    // This takes the place of the fixture's network, so SetNetwork no longer steers the checker
    // and the test sets reachability on the counting object.
    Services::Install<NetworkReachabilityService>(counting);
    auto* checker = MakeChecker(true, false);
    Step(2);
    for (int i = 0; i < 3; ++i) checker->Retry_Btn_Clicked();
    Step();
    // Cleared after the retries have done their own checks. Had each of the three started another
    // chain, 10 frames would count 40 checks.
    counting->asked = 0;
    Step(10);
    EXPECT_EQ(counting->asked, 10); // one check a frame, however often retry was pressed

    counting->reachability = kOffline;
    Step();
    checker->Retry_Btn_Clicked();
    checker->Retry_Btn_Clicked();
    EXPECT_EQ(OpenAlerts(), 1u);
    EXPECT_EQ(checker->openAlert(), alerts->openAlerts()[0]);
    counting->reachability = kLan;
    checker->Retry_Btn_Clicked(); // the retry control works with the alert still up
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

} // namespace
} // namespace wt
