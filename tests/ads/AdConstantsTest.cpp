/*
 * Checks the static ad switches and counters, the device and network queries behind them, and the
 * switch that turns garbage collection back on. Values live either in plain statics or in
 * PlayerPrefs, so a test sets one or the other and reads the answer back through AdConstants. An
 * engine restart separates what was stored from what was merely in memory. The device tests
 * install their own MachineDeviceQueries first and then steer it.
 */
#include "config/AdConstants.h"

#include <gtest/gtest.h>

#include "../services/ServicesFixture.h"
#include "ads/AdActions.h"
#include "ads/GarbageCollector.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "services/MachineDeviceQueries.h"
#include "services/SandboxNetworkReachability.h"

namespace wt {
namespace {

using AdConstantsTest = ServicesWorld;

// With nothing stored the session count is 0, and 0 already passes the app-open check because it
// is a multiple of the period 2.
TEST_F(AdConstantsTest, AFreshInstall) {
    EXPECT_TRUE(AdConstants::shouldDisplayAds());
    EXPECT_TRUE(AdConstants::shouldDisplayRateMenu());
    EXPECT_TRUE(AdConstants::shouldDisplayCPMenu());
    EXPECT_EQ(AdConstants::getGameSession(), 0);
    EXPECT_TRUE(AdConstants::CanShowFirstAppOpen());
    EXPECT_TRUE(AdConstants::showBannerAd && AdConstants::showInterstitialAd && AdConstants::showSecondaryAppOpen);
    EXPECT_FALSE(AdConstants::isLowEndDevice || AdConstants::limitAds || AdConstants::IsAdWasShowing);
    EXPECT_EQ(AdConstants::adDelay, 1);
    EXPECT_EQ(AdConstants::AdDelayReward, 2);
    EXPECT_EQ(AdConstants::firstAppOpenSession, 2);
}

// The second restart matters as much as the first: it shows that EnableAds is stored too, and does
// not just change the running session.
TEST_F(AdConstantsTest, StoredFlagsSurviveARestart) {
    AdActions::disableAds();
    AdConstants::userHasRatedApp();
    AdConstants::CountGameSession();
    AdConstants::CountGameSession();
    EXPECT_FALSE(AdConstants::shouldDisplayAds());
    RestartEngine();
    EXPECT_FALSE(AdConstants::shouldDisplayAds());
    EXPECT_FALSE(AdConstants::shouldDisplayRateMenu());
    EXPECT_EQ(AdConstants::getGameSession(), 2);
    AdConstants::EnableAds();
    RestartEngine();
    EXPECT_TRUE(AdConstants::shouldDisplayAds());
}

// A positive period shows on its multiples: period 3 shows at session 6 and not at 7. Period 0
// shows at session 0 alone, where a plain remainder would divide by zero. Period -1 shows at
// INT32_MIN as well, where the remainder by -1 would overflow.
TEST_F(AdConstantsTest, FirstAppOpenPeriods) {
    const struct {
        int period, count;
        bool shown;
    } cases[] = {{2, 0, true},  {2, 1, false}, {2, 2, true},  {2, 3, false},         {2, 4, true}, {0, 0, true},
                 {0, 1, false}, {0, 2, false}, {-1, 3, true}, {-1, INT32_MIN, true}, {3, 6, true}, {3, 7, false}};
    for (const auto& c : cases) {
        AdConstants::firstAppOpenSession = c.period;
        PlayerPrefs::SetInt("GameSession", c.count);
        EXPECT_EQ(AdConstants::CanShowFirstAppOpen(), c.shown) << c.period << " " << c.count;
    }
}

// One more session at INT32_MAX leaves the count there; adding 1 would overflow a signed int.
TEST_F(AdConstantsTest, SessionCountStopsAtTheTopOfItsRange) {
    PlayerPrefs::SetInt("GameSession", INT32_MAX);
    AdConstants::CountGameSession();
    EXPECT_EQ(AdConstants::getGameSession(), INT32_MAX);
}

// The bold tags sit inside the colour tags, and empty text still gets its colour tags.
TEST_F(AdConstantsTest, Colorize) {
    EXPECT_EQ(AdConstants::Colorize("Fetched", "Green", true), "<color=Green><b>Fetched</b></color>");
    EXPECT_EQ(AdConstants::Colorize("Failed", "Red", false), "<color=Red>Failed</color>");
    EXPECT_EQ(AdConstants::Colorize("", "#ff0000", false), "<color=#ff0000></color>");
}

// Package names match whole and by case: the sibling's name does not make its prefix count as
// installed.
TEST_F(AdConstantsTest, DeviceQueries) {
    auto device = std::make_shared<MachineDeviceQueries>();
    Services::Install<DeviceQueries>(device);
    device->SetInstalledPackages({"com.example.other", "com.example.wildtrail.sibling"});
    EXPECT_TRUE(AdConstants::checkPackageAppIsPresent("com.example.wildtrail.sibling"));
    EXPECT_TRUE(AdConstants::IsCurrentPackageAvailable("com.example.other"));
    EXPECT_FALSE(AdConstants::checkPackageAppIsPresent("com.example.wildtrail"));
    EXPECT_FALSE(AdConstants::checkPackageAppIsPresent("COM.EXAMPLE.OTHER"));

    const struct {
        NetworkReachability network;
        bool reachable;
    } cases[] = {{NetworkReachability::NotReachable, false},
                 {NetworkReachability::ReachableViaCarrierDataNetwork, true},
                 {NetworkReachability::ReachableViaLocalAreaNetwork, true}};
    for (const auto& c : cases) {
        DeviceProfile p;
        p.internetReachability = c.network;
        // An empty list set in the profile replaces the two packages installed above.
        p.installedPackages = std::vector<std::string>{};
        device->SetProfile(p);
        // A reading is kept for kDeviceReadSeconds; without stepping past it the loop could still
        // see the previous case's network.
        StepSeconds(SandboxNetworkReachability::kDeviceReadSeconds + 0.05); // the device is asked again
        EXPECT_EQ(AdConstants::isInternetReachable(), c.reachable);
        EXPECT_EQ(AdConstants::GetInternetStatus(), c.reachable);
        EXPECT_FALSE(AdConstants::checkPackageAppIsPresent("com.example.other")) << "the profile's empty list";
    }
}

// The ad switches and the connectivity check read one reachability, the one the driver's "network" sets.
TEST_F(AdConstantsTest, ReachabilityIsTheNetworkTheDeviceIsOn) {
    auto device = std::make_shared<MachineDeviceQueries>();
    Services::Install<DeviceQueries>(device);
    DeviceProfile online;
    online.internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    device->SetProfile(online);
    auto network = SandboxNetworkReachability::Installed();
    EXPECT_TRUE(AdConstants::isInternetReachable());
    // A value set here wins over the device profile, which still says online; clearing it with
    // nullopt lets the profile's answer through again.
    network->Set(NetworkReachability::NotReachable);
    EXPECT_FALSE(AdConstants::isInternetReachable());
    EXPECT_EQ(Services::Get<NetworkReachabilityService>().internetReachability(), NetworkReachability::NotReachable);
    network->Set(std::nullopt);
    EXPECT_TRUE(AdConstants::isInternetReachable());
}

TEST_F(AdConstantsTest, EnableGCSwitchesAutomaticCollectionBackOn) {
    GarbageCollector& gc = GarbageCollector::Current();
    gc.SetMode(GarbageCollector::Mode::Disabled);
    // The 64 bytes make the collection visible: usage can fall to 0 only if one ran.
    engine().heap().Keep(std::make_shared<int>(1), 64);
    AdActions::EnableGC();
    EXPECT_EQ(gc.mode(), GarbageCollector::Mode::Enabled);
    EXPECT_EQ(engine().heap().usedBytes(), 0u) << "one full collection";
}

} // namespace
} // namespace wt
