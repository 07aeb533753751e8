/*
 * Drives the placement service, AdsManager, on top of a running ad controller and a sandbox SDK.
 * Calls go down from the placement service through the controller to the SDK, and closes and
 * rewards come back up to run the effects that screens have added to two static lists,
 * gaveRewardMethod and callAfterInterstitial. A reward effect belongs to one advert and is dropped
 * with it, while an after-close effect stays until it is cleared. Other tests cover interstitial
 * pacing in game time, the banner kinds, custom events, the log switch and the top banner's
 * retries.
 */
#include "ads/AdsManager.h"

#include <gtest/gtest.h>

#include "PlacementWorld.h"
#include "config/AdConstants.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"

namespace wt {
namespace {

using AdsManagerTest = PlacementWorld;
using BannerAdTypes = AdsManager::BannerAdTypes;

// Logged when an interstitial is refused because the pacing window is still running.
constexpr const char* kNotMet = "==================== Ads Time not Meet  =====================";

// The first service to wake becomes the instance, and a later one neither replaces it nor takes
// over when it is destroyed.
TEST_F(AdsManagerTest, FirstServiceRegistersALaterOneStaysOut) {
    StartPlacements();
    auto* second = MakeObjectWith<AdsManager>("Second");
    Step();
    EXPECT_EQ(AdsManager::Instance(), placements);
    // The controller reports to the first one: its registry runs on a granted reward.
    RewardProbe* screen = MakeScreen("screen");
    // The effect is added to a static list and run by whichever service the controller reports to,
    // so a single "screen" in the trace shows that the reward was handled once despite two
    // services.
    AdsManager::gaveRewardMethod.Add(screen, &RewardProbe::Effect);
    WatchRewarded("cash_Price");
    EXPECT_EQ(trace, std::vector<std::string>{"screen"});
    Destroy(&placements->gameObject());
    Step();
    // The second service is still in the scene, yet the instance becomes null and is not passed
    // on.
    EXPECT_EQ(AdsManager::Instance(), nullptr);
    EXPECT_NE(second, nullptr);
}

// One show closes the gate, and a second placement is refused until enough game time has passed.
// The placement name does not matter: Inter_pause_btn is held back by the earlier Inter_start.
TEST_F(AdsManagerTest, InterstitialsArePacedInGameTime) {
    StartPlacements(20);
    placements->ShowInterStitial("Inter_start");
    Step(2);
    // A reference into the SDK's live state, so the later checks through it see the second show.
    const auto& inter = sdk->state(AdFormat::Interstitial);
    EXPECT_EQ(inter.shows, 1);
    EXPECT_EQ(inter.placement, "Inter_start");
    EXPECT_FALSE(placements->Ads_Ready());
    // The advert is closed before the next request, so the refusal that follows comes from the
    // window and not from an advert still on the screen.
    sdk->Close(AdFormat::Interstitial);
    Step(2);
    ClearLog();
    placements->ShowInterStitial("Inter_pause_btn");
    EXPECT_TRUE(LogContains(kNotMet));
    // At time scale 0, 30 stepped seconds bring the window no nearer to its end. Back at scale 1,
    // 20 seconds are enough.
    Time::SetTimeScale(0); // a paused game does not run the window out
    StepSeconds(30);
    EXPECT_FALSE(placements->Ads_Ready());
    Time::SetTimeScale(1);
    StepSeconds(20);
    EXPECT_TRUE(placements->Ads_Ready());
    placements->ShowInterStitial("Inter_pause_btn");
    Step(2);
    EXPECT_EQ(inter.shows, 2);
    EXPECT_EQ(inter.placement, "Inter_pause_btn");
}

// The window is counted from the request, whether or not an advert appeared.
TEST_F(AdsManagerTest, TheWindowStartsEvenWhenNothingWasShown) {
    sdk->options(AdFormat::Interstitial).fill = false;
    StartPlacements(20);
    placements->ShowInterStitial("Inter_start_engine");
    StepSeconds(1);
    // Fill returns and five seconds pass, so an advert has time to load. About 6 of the 20 seconds
    // have gone, which leaves the window as the reason for the refusal.
    sdk->options(AdFormat::Interstitial).fill = true;
    StepSeconds(5);
    ClearLog();
    placements->ShowInterStitial("Inter_start_engine");
    Step(2);
    EXPECT_TRUE(LogContains(kNotMet));
    EXPECT_EQ(sdk->state(AdFormat::Interstitial).shows, 0);
}

// Callers use the bare placement name, and the service puts "Rewarded_" in front of it before it
// reaches the SDK.
TEST_F(AdsManagerTest, RewardedPlacementReachesTheControllerPrefixed) {
    StartPlacements();
    StepSeconds(3); // past the rewarded spacing
    EXPECT_TRUE(placements->IsRewardedAdAvailable());
    EXPECT_TRUE(placements->IsInterstitialAdAvailable());
    placements->ShowRewardedVideo("cash_Price");
    Step(2);
    EXPECT_EQ(sdk->state(AdFormat::Rewarded).placement, "Rewarded_cash_Price");
}

// An effect whose advert closed without its reward is dropped: run with the next advert's
// reward, a cash video watched twice would pay twice for one reward.
TEST_F(AdsManagerTest, EffectLeftByAnEarlyCloseIsDroppedAndTheNextRewardRunsOnlyItsOwn) {
    StartPlacements();
    RewardProbe* first = MakeScreen("first");
    RewardProbe* second = MakeScreen("second");
    // The advert closes without granting its reward, so the effect of the first screen must be
    // removed without being run.
    sdk->options(AdFormat::Rewarded).reward = SandboxAdMediation::RewardTiming::Never;
    AdsManager::gaveRewardMethod.Add(first, &RewardProbe::Effect);
    WatchRewarded("Lvl_1Strt_skipIntro");
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(AdsManager::gaveRewardMethod.empty());
    sdk->options(AdFormat::Rewarded).reward = SandboxAdMediation::RewardTiming::BeforeClose;
    // If the first effect were still in the list, the trace would read first, second after this
    // advert. It must hold only "second".
    AdsManager::gaveRewardMethod.Add(second, &RewardProbe::Effect);
    WatchRewarded("Lvl_2Strt_skipIntro");
    EXPECT_EQ(trace, (std::vector<std::string>{"second"}));
    EXPECT_TRUE(AdsManager::gaveRewardMethod.empty());
    EXPECT_TRUE(LogContains("GiveReward_gaveRewardMethod"));
    EXPECT_TRUE(LogContains("gaveRewardMethod_Invoke"));
}

// Destroying a screen does not require it to remove its own entries: both lists skip a target that
// has gone and still run the remaining ones.
TEST_F(AdsManagerTest, EffectOfADestroyedScreenIsDroppedNotRun) {
    StartPlacements();
    RewardProbe* gone = MakeScreen("gone");
    RewardProbe* kept = MakeScreen("kept");
    AdsManager::gaveRewardMethod.Add(gone, &RewardProbe::Effect);
    AdsManager::gaveRewardMethod.Add(kept, &RewardProbe::Effect);
    AdsManager::callAfterInterstitial.Add(gone, &RewardProbe::AfterClose);
    // Destroyed after the effects are added and before the advert is watched, so the lists hold an
    // entry whose target no longer exists when they run.
    Destroy(&gone->gameObject());
    Step();
    WatchRewarded("Skip_Intro");
    placements->AfterInterstial();
    EXPECT_EQ(trace, std::vector<std::string>{"kept"});
}

TEST_F(AdsManagerTest, RegistryClearedAtFirstUpdateAndOnFailedDisplay) {
    // The controller is started without the placement service, so that an effect can be added
    // before the service has had its first update.
    Start(false, true);
    RewardProbe* screen = MakeScreen("screen");
    AdsManager::gaveRewardMethod.Add(screen, &RewardProbe::Effect);
    placements = MakeObjectWith<AdsManager>("AdsManager");
    placements->debugMode = AdsManager::DebugMode::Enable;
    // The service's first update empties the static list, which discards effects left over from
    // before it existed. An effect added earlier than this is lost.
    Step();
    EXPECT_TRUE(AdsManager::gaveRewardMethod.empty());
    AdsManager::gaveRewardMethod.Add(screen, &RewardProbe::Effect);
    // The advert is available but fails to open. No reward can follow, so the effect is dropped,
    // and the empty trace shows that it was not run.
    sdk->options(AdFormat::Rewarded).displayFails = true;
    StepSeconds(3);
    placements->ShowRewardedVideo("unlck_vehicle");
    StepSeconds(1);
    EXPECT_TRUE(AdsManager::gaveRewardMethod.empty());
    EXPECT_TRUE(trace.empty());
}

// Unlike the reward list, this one is not emptied after it runs: two closes of an app-open advert
// give two entries from one Add.
TEST_F(AdsManagerTest, AfterCloseListRunsOnEveryAppOpenCloseAndStays) {
    StartPlacements();
    RewardProbe* screen = MakeScreen("hud");
    AdsManager::callAfterInterstitial.Add(screen, &RewardProbe::AfterClose);
    for (int i = 0; i < 2; ++i) {
        // Put back before each show so that both passes start from the same state of this static
        // flag.
        AdConstants::IsAdWasShowing = false;
        ads->ShowMediationAppOpen();
        Step(2);
        ASSERT_TRUE(sdk->Close(AdFormat::AppOpen));
        StepSeconds(1); // the next one loads
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"hud after close", "hud after close"}));
    // This call is what empties the after-close list, so invoking it afterwards leaves the trace
    // at two entries.
    placements->SetInter_DelegateToNull();
    placements->AfterInterstial();
    EXPECT_EQ(trace.size(), 2u);
}

// Selects which of the service's three banner methods a table row calls.
enum class BannerCall { Show, Hide, Destroy };

// One call on one kind of banner with the remote switch in a given position, and whether the view
// of the given format is visible afterwards.
struct BannerCase {
    const char* name;
    BannerCall call;
    BannerAdTypes type;
    bool bannerSwitch;
    AdFormat format;
    bool visibleAfter; // the view started in the opposite state
};

TEST_F(AdsManagerTest, BannerAndMrecByKind) {
    // ADAPTIVE shows the ordinary banner view, but hiding or destroying by that kind leaves the
    // view up. The remote switch holds back the banner and not the MREC, so "show MREC, switch
    // off" still ends visible.
    const BannerCase cases[] = {
        {"show banner, switch on", BannerCall::Show, BannerAdTypes::BANNER, true, AdFormat::Banner, true},
        {"show adaptive, switch on", BannerCall::Show, BannerAdTypes::ADAPTIVE, true, AdFormat::Banner, true},
        {"show banner, switch off", BannerCall::Show, BannerAdTypes::BANNER, false, AdFormat::Banner, false},
        {"show MREC, switch off", BannerCall::Show, BannerAdTypes::NATIVE, false, AdFormat::MRec, true},
        {"hide banner", BannerCall::Hide, BannerAdTypes::BANNER, true, AdFormat::Banner, false},
        {"hide adaptive hides nothing", BannerCall::Hide, BannerAdTypes::ADAPTIVE, true, AdFormat::Banner, true},
        {"hide MREC", BannerCall::Hide, BannerAdTypes::NATIVE, true, AdFormat::MRec, false},
        {"destroy banner", BannerCall::Destroy, BannerAdTypes::BANNER, true, AdFormat::Banner, false},
        {"destroy adaptive", BannerCall::Destroy, BannerAdTypes::ADAPTIVE, true, AdFormat::Banner, true},
    };
    StartPlacements();
    for (const BannerCase& c : cases) {
        const bool show = c.call == BannerCall::Show;
        // The switch is on during preparation because a banner cannot be shown with it off. The
        // starting state is set through the controller, which keeps the service's own methods for
        // the call under test.
        remote->Banner = true;
        ads->HideBannerAd(c.type == BannerAdTypes::NATIVE ? BannerAdTypes::NATIVE : BannerAdTypes::BANNER);
        if (!show) ads->ShowBannerAd(c.type == BannerAdTypes::NATIVE ? BannerAdTypes::NATIVE : BannerAdTypes::BANNER);
        StepSeconds(1);
        // The case's switch applies only from here. In "show banner, switch off" the view was
        // hidden above, and the refused call leaves it hidden.
        remote->Banner = c.bannerSwitch;
        if (c.call == BannerCall::Show)
            placements->ShowBannerAd(c.type);
        else if (c.call == BannerCall::Hide)
            placements->HideBannerAd(c.type);
        else
            placements->DestroyBannerAd(c.type);
        StepSeconds(1);
        EXPECT_EQ(sdk->state(c.format).visible, c.visibleAfter) << c.name;
    }
}

// The log line carries the prefix "QB_", but the event goes out under its bare name.
TEST_F(AdsManagerTest, CustomEventLogsAndSendsWithoutParametersEvenWhenRefused) {
    StartPlacements();
    placements->CustomEvent("MainMenu");
    EXPECT_TRUE(LogContains("QB_MainMenu"));
    auto sent = record->Since(0, nullptr);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].service, SandboxAnalyticsBackend::kServiceName);
    EXPECT_EQ(sent[0].name, "MainMenu");
    EXPECT_TRUE(sent[0].parameters.empty());
    // A refused event must be logged and not thrown at the caller, and it leaves no record:
    // MainMenu remains the single entry.
    backend->SetEventFailure("backend refused");
    placements->CustomEvent("Pause_clk");
    EXPECT_TRUE(LogContains("backend refused"));
    EXPECT_EQ(Events(), std::vector<std::string>{"MainMenu"});
}

// debugMode takes effect at the service's first update and governs the log as a whole, including
// lines written by other classes.
TEST_F(AdsManagerTest, DebugModeSwitchesTheWholeLogAtFirstUpdate) {
    for (auto mode : {AdsManager::DebugMode::Enable, AdsManager::DebugMode::Disable}) {
        auto* service = MakeObjectWith<AdsManager>("AdsManager");
        service->debugMode = mode;
        Step();
        // Removes what was logged up to the first update, so the count covers just the two lines
        // that follow: 2 when enabled, 0 when disabled, errors included.
        ClearLog();
        Debug::Log("after first update");
        AdController::CheckedInstance(); // the controller's own error line
        EXPECT_EQ(logLines().size(), mode == AdsManager::DebugMode::Enable ? 2u : 0u);
        Destroy(&service->gameObject());
        Step();
        // The switch is global. Without turning it on again, the Disable pass would leave the log
        // silent for whatever runs next.
        Debug::SetEnabled(true);
    }
}

TEST_F(AdsManagerTest, RatingHelpersAndAdRemoval) {
    StartPlacements();
    EXPECT_TRUE(AdsManager::shouldDisplayRateMenu());
    AdsManager::userHasRatedApp();
    EXPECT_FALSE(AdsManager::shouldDisplayRateMenu());
    // The default passed is 1, so a result of 0 proves that the key was really written.
    EXPECT_EQ(PlayerPrefs::GetInt("RATE_KEY", 1), 0);
    placements->DisableAds();
    EXPECT_FALSE(AdConstants::shouldDisplayAds());
    placements->OpenAdInspector();
    EXPECT_TRUE(sdk->debuggerShown());
}

// Each request must return quietly without a controller: availability answers false, and the error
// line tells why.
TEST_F(AdsManagerTest, NoControllerRequestsNothing) {
    auto* service = MakeObjectWith<AdsManager>("AdsManager");
    service->debugMode = AdsManager::DebugMode::Enable;
    Step();
    service->ShowInterStitial("Inter_start");
    service->ShowRewardedVideo("cash_Price");
    EXPECT_FALSE(service->IsRewardedAdAvailable());
    EXPECT_FALSE(service->IsInterstitialAdAvailable());
    EXPECT_FALSE(service->Ads_Ready());
    EXPECT_TRUE(LogContains("AdController instance is null. Make sure the instance is initialized before accessing it.",
                            LogType::Error));
}

// With no fill, the wait before each new load doubles. A load that succeeds sets the attempt count
// back to 0.
TEST_F(AdsManagerTest, TopCenterBannerRetriesWithBackOffAndResetsOnLoad) {
    sdk->options(AdFormat::Banner).fill = false;
    StartPlacements(20, false);
    placements->BannerAdUnitId = "00000000000000b7";
    placements->InitializeBannerAdsTopCenter();
    EXPECT_EQ(sdk->state(AdFormat::Banner).position, AdViewPosition::TopCenter);
    // Holds the time at which each further load was seen, by comparing the SDK's load count after
    // every step.
    std::vector<double> at;
    int seen = Loads(AdFormat::Banner);
    for (double t0 = Time::time(); Time::time() < t0 + 40;) {
        Step();
        if (Loads(AdFormat::Banner) != seen) at.push_back(Time::time());
        seen = Loads(AdFormat::Banner);
    }
    ASSERT_GE(at.size(), 3u);
    // The gaps must be about 4 and then 8 seconds. The tolerance of 0.6 leaves room for the load's
    // own latency and for the length of a step.
    EXPECT_NEAR(at[1] - at[0], 4, 0.6);
    EXPECT_NEAR(at[2] - at[1], 8, 0.6);
    int failures = 0;
    for (const auto& l : logLines())
        failures += l.text == "-------- Banner ad failed to load with error code: NoFill --------";
    // Each failure logs one line and raises the attempt count by one, so the two numbers must
    // agree.
    EXPECT_EQ(failures, placements->bannerTopRetryAttempt());
    sdk->options(AdFormat::Banner).fill = true;
    // Long enough for the retry that is already waiting to come due and load, now that there is
    // fill.
    StepSeconds(40);
    EXPECT_TRUE(placements->bannerTopShowing());
    EXPECT_EQ(placements->bannerTopRetryAttempt(), 0);
    placements->ShowBannerTop();
    StepSeconds(1);
    EXPECT_TRUE(sdk->state(AdFormat::Banner).visible);
    placements->HideBannerTop();
    EXPECT_FALSE(placements->bannerTopShowing());
    placements->UnRegisterBannerEvents();
    // Handlers left on the SDK's event would go on being called after the service has given up the
    // banner, so the list must be empty.
    EXPECT_EQ(sdk->Events(AdFormat::Banner).OnAdLoadedEvent.size(), 0u);
}

} // namespace
} // namespace wt
