/*
 * Runs an AdController against the sandbox mediation SDK and checks what it asked the SDK for,
 * logged and raised. Most tests tune the sandbox's options for a format, start the controller,
 * show an advert, step some frames, close the advert through the SDK and step again, since the
 * controller hears of the close on a later frame. Options meant for the first load have to be set
 * before the start. The switches in AdConstants and the values in PlayerPrefs are shared by all
 * cases of a looping test, so such a test puts back what it changed or restarts the engine.
 */
#include "ads/AdController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AdsWorld.h"
#include "ads/AdActions.h"
#include "config/AdConstants.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace wt {
namespace {

using AdType = AdController::AdType;
using AdControllerTest = AdsWorld;

// Game-time moments at which the SDK was asked to load `format`, while `seconds` pass.
std::vector<double> LoadTimes(const SandboxAdMediation& sdk, AdFormat format, double seconds,
                              std::function<void()> step) {
    std::vector<double> at;
    // Loads asked for before this call are left out. The counter is read once per step, so a load
    // is dated by the time at the end of its step, and several in one step give one entry.
    int seen = sdk.state(format).loads;
    // The limit is in game time, so a step that does not advance it would keep this loop going
    // forever.
    for (double t0 = Time::time(); Time::time() < t0 + seconds;) {
        step();
        if (sdk.state(format).loads != seen) at.push_back(Time::time());
        seen = sdk.state(format).loads;
    }
    return at;
}

// Rounding hides the frame length: loads at 2.02 and 6.05 give a gap of 4. The result is one
// shorter than the input, and empty for no load or a single one.
std::vector<double> Gaps(const std::vector<double>& at) {
    std::vector<double> out;
    for (std::size_t i = 1; i < at.size(); ++i) out.push_back(std::round(at[i] - at[i - 1]));
    return out;
}

// The duplicate loses its whole GameObject and the first stays the instance, yet both creations
// count a session, hence 2. Consent is in place without StartAdController being called by the
// test.
TEST_F(AdControllerTest, CreationSetsConsentAndCountsEvenADuplicate) {
    auto* first = MakeObjectWith<AdController>("AdController");
    GameObject* second = MakeObject("Second");
    second->AddComponent<AdController>();
    Step();
    EXPECT_EQ(AdController::Instance(), first);
    EXPECT_TRUE(second->destroyed());
    EXPECT_TRUE(sdk->hasUserConsent());
    EXPECT_FALSE(sdk->doNotSell());
    EXPECT_EQ(AdConstants::getGameSession(), 2);
}

// The checked accessor answers a missing controller with null and an error line, so callers still
// have to test the result.
TEST_F(AdControllerTest, InstanceWithoutControllerLogsTheError) {
    EXPECT_EQ(AdController::CheckedInstance(), nullptr);
    EXPECT_TRUE(LogContains("AdController instance is null. Make sure the instance is initialized before accessing it.",
                            LogType::Error));
}

TEST_F(AdControllerTest, StartSetsUpEveryFormatOnceTheSdkIsReady) {
    int additions = 0;
    // Subscribed before the start, because the event is raised while the SDK is being set up.
    AdController::sdkInitializationAddition.Add(&probe, std::function<void()>([&] { ++additions; }));
    Start();
    EXPECT_TRUE(Application::screenNeverSleeps());
    EXPECT_TRUE(sdk->hasSdkKey());
    EXPECT_TRUE(ads->isSdkInitialized);
    EXPECT_EQ(additions, 1);
    for (const char* line :
         {"-------- Initializing Banner ad --------", "-------- Initializing MRec Banner Ad  --------",
          "-------- Initializing interstitial Ad --------", "-------- Initializing Rewarded Ad --------",
          "-------- Initializing App Open Ad --------", "-------- Interstitial loaded --------",
          "-------- Rewarded ad loaded --------"})
        EXPECT_TRUE(LogContains(line)) << line;
    // Readiness is asked by format and ad unit id together, so this also shows that the load used
    // this unit.
    EXPECT_TRUE(sdk->IsAdReady(AdFormat::Interstitial, "00000000000000a1"));
    // A missing review manager costs a log line and nothing more: the formats above are set up all
    // the same.
    EXPECT_TRUE(LogContains("AdController: no InappReviewManager in this build; in-app review is off"));
}

TEST_F(AdControllerTest, TheLogNeverHoldsTheSdkKey) {
    Start();
    // The key is logged on purpose, so the check covers lines written by any caller and not just
    // the controller's own. The two state dumps are searched as well, since they leave through
    // another path than the log.
    Debug::Log(std::string("echo ") + kKey);
    for (const auto& l : logLines()) EXPECT_EQ(l.text.find(kKey), std::string::npos) << l.text;
    EXPECT_EQ(ads->StateJson().dump().find(kKey), std::string::npos);
    EXPECT_EQ(sdk->StateJson().dump().find(kKey), std::string::npos);
}

// The stored AppOpenSplash value is what tells a first run from a later one: absent before the
// start, 1 after it. On this first run the flag for an app-open over the splash stays false.
TEST_F(AdControllerTest, AppOpenSplashOnFirstAndLaterRuns) {
    EXPECT_FALSE(PlayerPrefs::HasKey("AppOpenSplash"));
    Start();
    EXPECT_FALSE(ads->StateJson()["showAppOpenOnSplashSecondTime"].get<bool>());
    EXPECT_EQ(PlayerPrefs::GetInt("AppOpenSplash", 0), 1);
    // The first run sets the app-open format up last.
    auto& lines = logLines();
    // Gives the index of the first line with exactly this text, or the number of lines when there
    // is none.
    auto at = [&](const char* text) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text == text) return i;
        return lines.size();
    };
    EXPECT_LT(at("-------- Initializing Rewarded Ad --------"), at("-------- Initializing App Open Ad --------"));
}

// Both ShowAd and LoadAd are tried with each type. The alert history is checked too, because a
// rewarded request that cannot be served does raise an alert, and these types must not end up on
// that path.
TEST_F(AdControllerTest, ShowAdOfTheOtherTypesDoesNothing) {
    Start();
    for (AdType t : {AdType::NO_AD, AdType::OPEN_AD, AdType::OPEN_AD_MEDIATION, AdType::INTERSTITIAL_LIMITED}) {
        ads->ShowAd(t, "Inter_start");
        ads->LoadAd(t);
        Step(2);
        for (AdFormat f : kAllAdFormats) EXPECT_FALSE(sdk->state(f).showing);
    }
    EXPECT_TRUE(alerts->history().empty());
}

TEST_F(AdControllerTest, InterstitialShownClosedAndReloaded) {
    Start();
    bool soundOn = true;
    AdController::updateGameSoundMethod.Add(&probe, std::function<void(bool)>([&](bool on) { soundOn = on; }));
    ads->ShowAd(AdType::INTERSTITIAL, "Inter_lvl_complt");
    // Both effects are checked before any frame has passed: the resume flag and the muting come
    // from ShowAd itself, not from the SDK's answer that the advert is on screen.
    EXPECT_TRUE(AdConstants::resumeFromAds);
    EXPECT_FALSE(soundOn);
    Step(2);
    EXPECT_TRUE(sdk->state(AdFormat::Interstitial).showing);
    EXPECT_EQ(sdk->state(AdFormat::Interstitial).placement, "Inter_lvl_complt");
    ASSERT_TRUE(sdk->Close(AdFormat::Interstitial));
    Step(2);
    EXPECT_TRUE(LogContains("-------- Interstitial dismissed --------"));
    EXPECT_TRUE(LogContains("-------- Game Sound => ON --------"));
    EXPECT_TRUE(soundOn);
    EXPECT_FALSE(AdConstants::resumeFromAds);
    // The app came back from the advert: that resume used up the skip, no app-open followed.
    EXPECT_FALSE(AdConstants::IsAdWasShowing);
    EXPECT_EQ(sdk->state(AdFormat::AppOpen).shows, 0);
    // One load from the start and one after the close.
    EXPECT_EQ(Loads(AdFormat::Interstitial), 2);
}

TEST_F(AdControllerTest, InterstitialNotReadyLogsAndLoadsWithoutAlert) {
    sdk->options(AdFormat::Interstitial).fill = false;
    Start();
    // The first retry comes after 2 s and the next one 4 s later, so at 2.5 s no retry is due and
    // the extra load counted below comes from ShowAd.
    StepSeconds(2.5); // the first retry has been asked for and has failed
    const int loads = Loads(AdFormat::Interstitial);
    ads->ShowAd(AdType::INTERSTITIAL, "Inter_start");
    EXPECT_TRUE(LogContains("-------- Interstitial Ad is not ready yet --------"));
    EXPECT_EQ(Loads(AdFormat::Interstitial), loads + 1);
    EXPECT_TRUE(alerts->history().empty());
    // Nothing went on screen, so there is no return from an advert to skip; a flag left on here
    // would swallow the next real resume.
    EXPECT_FALSE(AdConstants::resumeFromAds);
}

// Unlike the interstitial, a rewarded request with nothing loaded is answered to the player: one
// alert, one noRewardedVideoMethod event, and a new load.
TEST_F(AdControllerTest, RewardedWithNoneReadyAlertsRaisesAndLoads) {
    sdk->options(AdFormat::Rewarded).fill = false;
    Start();
    StepSeconds(2.5);
    int noVideo = 0;
    AdController::noRewardedVideoMethod.Add(&probe, std::function<void()>([&] { ++noVideo; }));
    const int loads = Loads(AdFormat::Rewarded);
    ads->ShowAd(AdType::REWARDED, "Rewarded_cash");
    EXPECT_TRUE(LogContains("-------- Rewarded Ad is not ready yet --------"));
    EXPECT_TRUE(LogContains("-------- No Rewarded Ad Available --------"));
    ASSERT_EQ(alerts->openAlerts().size(), 1u);
    EXPECT_EQ(alerts->openAlerts()[0]->title(), "Try Later");
    EXPECT_EQ(alerts->openAlerts()[0]->message(), "Ad is Not Available right now.");
    // The controller keeps hold of the very alert it opened, and not of a copy.
    EXPECT_EQ(ads->alertShown(), alerts->openAlerts()[0]);
    EXPECT_EQ(noVideo, 1);
    EXPECT_EQ(Loads(AdFormat::Rewarded), loads + 1);
}

// The reward counts only when its event came before the close; a skipped reward drops the
// effects asked for with it, which would otherwise run on the next advert's reward.
struct RewardCase {
    // When the sandbox raises the reward event, relative to the close.
    SandboxAdMediation::RewardTiming timing;
    // The whole call trace expected, in order.
    std::vector<std::string> trace;
    const char* line;
};

TEST_F(AdControllerTest, RewardDecidedOnClose) {
    const RewardCase cases[] = {
        {SandboxAdMediation::RewardTiming::BeforeClose,
         {"gaveRewardMethod", "GiveReward"},
         "-------- Gave Reward --------"},
        {SandboxAdMediation::RewardTiming::AfterClose,
         {"cancelRewardedAdMethod", "SetDelegateToNull_AtNoReward"},
         "-------- Reward Skipped --------"},
        {SandboxAdMediation::RewardTiming::Never,
         {"cancelRewardedAdMethod", "SetDelegateToNull_AtNoReward"},
         "-------- Reward Skipped --------"},
    };
    Start();
    // Subscribed once, outside the loop, since the three cases share one controller and a second
    // subscription could repeat the entries.
    AdController::gaveRewardMethod.Add(&probe, std::function<void()>([&] { trace.push_back("gaveRewardMethod"); }));
    AdController::cancelRewardedAdMethod.Add(&probe,
                                             std::function<void()>([&] { trace.push_back("cancelRewardedAdMethod"); }));
    for (const RewardCase& c : cases) {
        // Trace and log are emptied for each case; the two skip cases expect the same entries, so
        // leftovers from one could hide a failure in the other.
        trace.clear();
        ClearLog();
        sdk->options(AdFormat::Rewarded).reward = c.timing;
        StepSeconds(3); // past the rewarded spacing and the reload
        ads->ShowAd(AdType::REWARDED, "Rewarded_skip_intro");
        Step(2);
        ASSERT_TRUE(sdk->Close(AdFormat::Rewarded));
        Step(2);
        // The whole trace is compared, so a grant added on top of a skip would fail the AfterClose
        // case.
        EXPECT_EQ(trace, c.trace);
        EXPECT_TRUE(LogContains(c.line)) << c.line;
        EXPECT_FALSE(Application::isPaused());
        EXPECT_EQ(sdk->state(AdFormat::AppOpen).shows, 0); // the return from the video skipped it
    }
}

TEST_F(AdControllerTest, EachFormatsSwitchStopsItAndTheNoAdsChoiceStopsAllButRewarded) {
    using Check = bool (AdController::*)() const;
    struct Row {
        const char* format;
        // Points at the static switch itself, so the loop can turn a format off and on again.
        bool* on;
        // Two questions about one format: may it be loaded, and may it be shown.
        Check ready, available;
        // False for the rewarded format alone, which goes on after the player has chosen no ads.
        bool obeysNoAds;
    };
    const Row rows[] = {
        {"Interstitial", &AdConstants::showInterstitialAd, &AdController::IsInterstitialReadyToLoad,
         &AdController::IsInterstitialAdAvailable, true},
        {"Rewarded", &AdConstants::showRewardedAd, &AdController::IsRewardedAdReadyToLoad,
         &AdController::IsRewardedAdAvailable, false},
        {"Banner", &AdConstants::showBannerAd, &AdController::IsBannerAdReadyToLoad, &AdController::IsBannerAdAvailable,
         true},
        {"MRec", &AdConstants::showNativeBannerAd, &AdController::IsMRecBannerAdReadToLoad,
         &AdController::IsMRecBannerAdAvailable, true},
        {"AppOpen", &AdConstants::showMediationAppOpen, &AdController::IsAppOpenAdReadyToLoad,
         &AdController::IsAppOpenAdAvailable, true},
    };
    Start();
    // Time for the first loads to finish and the show delays to run out, so both checks start out
    // true.
    StepSeconds(3);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.format);
        // Without this baseline a later false could come from an advert that had not loaded, and
        // would prove nothing about the switch.
        for (Check check : {row.ready, row.available}) EXPECT_TRUE((ads->*check)());
        *row.on = false;
        for (Check check : {row.ready, row.available}) EXPECT_FALSE((ads->*check)()) << "switched off";
        *row.on = true;
        AdConstants::storeDisplayAds(false);
        // The expected value flips with the row: false for the four formats that obey the choice,
        // true for rewarded.
        for (Check check : {row.ready, row.available}) EXPECT_EQ((ads->*check)(), !row.obeysNoAds) << "no ads";
        // The choice is shared by all formats, so leaving it off would make the next row's
        // baseline fail.
        AdConstants::storeDisplayAds(true);
    }
}

// With a delay of 30 s the interstitial is free after 31 s. The granted reward then starts the
// wait over, so it is held back at once and free again 30.5 s later.
TEST_F(AdControllerTest, GrantedRewardRestartsTheInterstitialClock) {
    Start();
    ads->shouldResetIntersititialTimeOnReward = true;
    AdConstants::adDelay = 30;
    StepSeconds(31);
    EXPECT_TRUE(ads->IsInterstitialAdAvailable());
    ads->ShowAd(AdType::REWARDED, "Rewarded_nxt_lvl");
    Step(2);
    sdk->Close(AdFormat::Rewarded);
    Step(2);
    EXPECT_FALSE(ads->IsInterstitialAdAvailable());
    StepSeconds(30.5);
    EXPECT_TRUE(ads->IsInterstitialAdAvailable());
}

// At 0.5 s after the close the SDK has an advert ready but the controller holds it back, which
// shows that the spacing is a separate check from loading. At 2.1 s the 2 s have passed.
TEST_F(AdControllerTest, RewardedSpacedTwoSecondsAfterTheLastClose) {
    Start();
    StepSeconds(2);
    ads->ShowAd(AdType::REWARDED, "Rewarded_cash");
    Step(2);
    sdk->Close(AdFormat::Rewarded);
    StepSeconds(0.5); // reloaded by now
    EXPECT_TRUE(sdk->IsAdReady(AdFormat::Rewarded, "00000000000000a2"));
    EXPECT_FALSE(ads->IsRewardedAdAvailable());
    StepSeconds(1.6);
    EXPECT_TRUE(ads->IsRewardedAdAvailable());
}

TEST_F(AdControllerTest, AdRemovalStopsAllButRewarded) {
    // Stored before the start, so the blocked formats are never loaded at all, as the zero counts
    // show.
    AdActions::disableAds();
    Start();
    StepSeconds(1);
    EXPECT_EQ(Loads(AdFormat::Interstitial), 0);
    EXPECT_EQ(Loads(AdFormat::Banner), 0);
    EXPECT_EQ(Loads(AdFormat::AppOpen), 0);
    ads->ShowAd(AdType::INTERSTITIAL, "Inter_start");
    ads->ShowBannerAd(AdController::BannerAdTypes::BANNER);
    ads->ShowBannerAd(AdController::BannerAdTypes::NATIVE);
    // Set by hand, as if an advert had just been on screen. The first call below uses the flag up;
    // the second has no flag to stop it, so there it is the ad removal that keeps the app-open
    // away.
    AdConstants::IsAdWasShowing = true;
    ads->ShowMediationAppOpen();
    EXPECT_FALSE(AdConstants::IsAdWasShowing); // consumed all the same
    ads->ShowMediationAppOpen();
    StepSeconds(2);
    EXPECT_EQ(sdk->state(AdFormat::Interstitial).shows + sdk->state(AdFormat::AppOpen).shows, 0);
    EXPECT_FALSE(sdk->state(AdFormat::Banner).visible || sdk->state(AdFormat::MRec).visible);
    ads->ShowAd(AdType::REWARDED, "Rewarded_cash");
    Step(2);
    EXPECT_TRUE(sdk->state(AdFormat::Rewarded).showing);
}

TEST_F(AdControllerTest, DisableAdsHidesTheBannerAtOnce) {
    Start();
    ads->ShowBannerAd(AdController::BannerAdTypes::BANNER);
    StepSeconds(1);
    ASSERT_TRUE(sdk->state(AdFormat::Banner).visible);
    AdActions::disableAds();
    // No frame passes between the call and this check, so hiding happens inside disableAds and
    // does not wait for an update.
    EXPECT_FALSE(sdk->state(AdFormat::Banner).visible);
    EXPECT_TRUE(LogContains("-------- Hiding Banner ad --------"));
}

// The n-th consecutive failure waits 2^min(6, n) game seconds.
struct BackOffCase {
    AdFormat format;
    // Game seconds to watch, long enough for the listed gaps: the six waits add up to 126 of 200,
    // the banner's three to 14 of 16.
    double seconds;
    // The first gaps expected between loads; later ones are ignored.
    std::vector<double> gaps;
};

TEST_F(AdControllerTest, FailedLoadsBackOff) {
    const BackOffCase cases[] = {
        {AdFormat::Interstitial, 200, {2, 4, 8, 16, 32, 64}},
        {AdFormat::Rewarded, 200, {2, 4, 8, 16, 32, 64}},
        {AdFormat::Banner, 16, {2, 4, 8}},
        {AdFormat::AppOpen, 200, {2, 4, 8, 16, 32, 64}},
    };
    for (const BackOffCase& c : cases) {
        SCOPED_TRACE(AdFormatName(c.format));
        // Each format starts in a fresh engine, so no failure count or pending retry carries over
        // from the case before.
        RestartEngine();
        // The previous case's start has stored this value; removing it makes each case a first run
        // again.
        PlayerPrefs::DeleteKey("AppOpenSplash");
        SandboxAdMediation::Options o;
        // All the other formats fill, so the failures come from the format under test alone.
        for (AdFormat f : kAllAdFormats) o.formats[f].fill = f != c.format;
        // With no latency a load fails almost at once, and the gap between two loads is the wait
        // itself.
        o.formats[c.format].loadLatencySeconds = 0;
        NewSdk(o);
        Begin();
        ads->showBannerOnIntialization = true;
        auto at = LoadTimes(*sdk, c.format, c.seconds, [&] { Step(); });
        // N gaps need N + 1 loads. Passing this also means the resize below can only shorten the
        // list, not pad it with zeros.
        ASSERT_GE(at.size(), c.gaps.size() + 1);
        std::vector<double> gaps = Gaps(at);
        gaps.resize(c.gaps.size());
        EXPECT_EQ(gaps, c.gaps);
    }
}

// Follows the wait past its cap and then back to the start. The waits add up to 190 s and the
// window is 1 s longer, which catches the first load and seven retries.
TEST_F(AdControllerTest, InterstitialSeventhFailureWaits64AndASuccessResets) {
    sdk->options(AdFormat::Interstitial).fill = false;
    sdk->options(AdFormat::Interstitial).loadLatencySeconds = 0;
    Begin();
    auto at = LoadTimes(*sdk, AdFormat::Interstitial, 2 + 4 + 8 + 16 + 32 + 64 + 64 + 1, [&] { Step(); });
    std::vector<double> gaps = Gaps(at);
    EXPECT_EQ(gaps, (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
    // Eight failures: the first load and seven retries. The counter goes on rising although the
    // wait stays at 64 s.
    EXPECT_EQ(ads->interstitialRetryAttempt, 8);
    sdk->options(AdFormat::Interstitial).fill = true;
    // The pending retry is at most 64 s away, so 65 s is enough for it to run and succeed.
    StepSeconds(65);
    EXPECT_EQ(ads->interstitialRetryAttempt, 0);
    // Affects later loads only; the advert already loaded can still be shown.
    sdk->options(AdFormat::Interstitial).fill = false;
    ads->ShowAd(AdType::INTERSTITIAL, "Inter_start"); // shows the loaded one; the reload fails
    Step(2);
    sdk->Close(AdFormat::Interstitial);
    StepSeconds(1);
    EXPECT_EQ(ads->interstitialRetryAttempt, 1); // counted from zero again
    // The reload failed within the last second, so its 2 s retry falls inside this window, while
    // the next one, 4 s after that, falls outside.
    auto after = LoadTimes(*sdk, AdFormat::Interstitial, 2, [&] { Step(); });
    EXPECT_EQ(after.size(), 1u); // the first retry waits 2 s again
}

// Retry waits are counted in game time. Ten seconds at scale 0 do not move the pending 2 s retry;
// once time runs again it fires, and the following one is still 4 s off.
TEST_F(AdControllerTest, RetriesHoldWhileTimeIsStopped) {
    sdk->options(AdFormat::Interstitial).fill = false;
    Start();
    const int loads = Loads(AdFormat::Interstitial);
    Time::SetTimeScale(0);
    StepSeconds(10);
    EXPECT_EQ(Loads(AdFormat::Interstitial), loads);
    Time::SetTimeScale(1);
    StepSeconds(2.5);
    EXPECT_EQ(Loads(AdFormat::Interstitial), loads + 1);
}

// The failure is counted but starts no retry: still one load after 100 s, in which the other
// formats would have tried several times. A new ShowBannerAd is what asks again, and its success
// clears the counter.
TEST_F(AdControllerTest, MRecIsNeverRetried) {
    sdk->options(AdFormat::MRec).fill = false;
    Start();
    ads->ShowBannerAd(AdController::BannerAdTypes::NATIVE);
    StepSeconds(100);
    EXPECT_EQ(Loads(AdFormat::MRec), 1);
    EXPECT_EQ(ads->mRecRetryAttempt, 1);
    EXPECT_TRUE(LogContains("-------- MRec ad failed to load with error code: NoFill --------"));
    sdk->options(AdFormat::MRec).fill = true;
    ads->ShowBannerAd(AdController::BannerAdTypes::NATIVE);
    StepSeconds(1);
    EXPECT_EQ(ads->mRecRetryAttempt, 0);
    EXPECT_TRUE(sdk->state(AdFormat::MRec).visible);
}

TEST_F(AdControllerTest, AppOpenFailureCounterIsNeverReset) {
    sdk->options(AdFormat::AppOpen).fill = false;
    sdk->options(AdFormat::AppOpen).loadLatencySeconds = 0;
    Start();
    // Loads fail at about 0, 2 and 6 s, which makes three failures. The next retry waits 8 s, so
    // the 10 s below include the one that succeeds.
    StepSeconds(2 + 4 + 1);
    sdk->options(AdFormat::AppOpen).fill = true;
    StepSeconds(10);
    ASSERT_TRUE(LogContains("=============> Loaded App Open Ads <==============="));
    // Still 3 after a successful load, where the interstitial's counter goes back to 0. A later
    // failure therefore waits longer than 2 s.
    EXPECT_EQ(ads->StateJson()["appopen"]["retryAttempt"], 3);
}

TEST_F(AdControllerTest, EachFormatAnswersClicksAndRevenueWithItsOwnLines) {
    struct Row {
        AdFormat format;
        const char* clicked; // null: the format does not answer clicks
        const char* revenue;
    };
    const Row rows[] = {
        {AdFormat::Interstitial, nullptr, "-------- Interstitial revenue paid --------"},
        {AdFormat::Rewarded, "-------- Rewarded ad clicked --------", "-------- Rewarded ad revenue paid --------"},
        {AdFormat::Banner, "-------- Banner ad clicked --------", "-------- Banner ad revenue paid --------"},
        {AdFormat::MRec, "-------- MRec ad clicked --------", "-------- MRec ad revenue paid --------"},
        {AdFormat::AppOpen, nullptr, "=============> App Open Ads Renevue Paid <==============="},
    };
    Start();
    const AdInfo paid{"Mintegral", "unit", "FORMAT", 0.01};
    for (const Row& row : rows) {
        SCOPED_TRACE(AdFormatName(row.format));
        ClearLog();
        // Both events are raised by hand, so no advert has to be on screen.
        sdk->Events(row.format).OnAdClickedEvent.Invoke("unit", paid);
        sdk->Events(row.format).OnAdRevenuePaidEvent.Invoke("unit", paid);
        std::vector<std::string> lines;
        for (const LogLine& l : logLines()) lines.push_back(l.text);
        std::vector<std::string> expected;
        if (row.clicked) expected.push_back(row.clicked);
        expected.push_back(row.revenue);
        // The full log is compared, so an unexpected line fails as well: a click on a format
        // without a click line, or an answer from another format's handler.
        EXPECT_EQ(lines, expected);
    }
}

// A load the SDK leaves unanswered blocks further rewarded loads, until a watchdog lifts the block
// at about 60 s: still blocked at 58, free by 60.5. It just allows a new load; a caller has to ask
// for it.
TEST_F(AdControllerTest, WatchdogFreesAnUnansweredRewardedLoad) {
    sdk->options(AdFormat::Rewarded).loadLatencySeconds = 1000; // the SDK never answers in time
    Start();
    EXPECT_FALSE(ads->IsRewardedAdReadyToLoad());
    StepSeconds(58);
    EXPECT_FALSE(ads->IsRewardedAdReadyToLoad());
    StepSeconds(2.5);
    EXPECT_TRUE(ads->IsRewardedAdReadyToLoad());
    EXPECT_EQ(Loads(AdFormat::Rewarded), 1); // no new load is started by the watchdog
}

// A failed display is treated like a missing advert and a skipped reward together: the player gets
// the alert, and the effects asked for are dropped so the next video's reward cannot run them. The
// resume flag is cleared, as there is no advert to return from.
TEST_F(AdControllerTest, RewardedDisplayFailureAlertsAndDropsTheRewards) {
    sdk->options(AdFormat::Rewarded).displayFails = true;
    Start();
    StepSeconds(2);
    ads->ShowAd(AdType::REWARDED, "Rewarded_unlck_vehicle");
    Step(2);
    EXPECT_TRUE(LogContains("-------- Rewarded ad failed to display with error code: Unspecified --------"));
    EXPECT_EQ(alerts->openAlerts().size(), 1u);
    EXPECT_EQ(trace, (std::vector<std::string>{"SetDelegateToNull_AtNoReward"}));
    EXPECT_FALSE(AdConstants::resumeFromAds);
}

// ADAPTIVE shows the banner format and NATIVE the MREC, and both can be up together, while
// IDLE_NATIVE touches neither. Opening the rate menu takes the MREC down.
TEST_F(AdControllerTest, BannerAndMRecViews) {
    Start();
    ads->ShowBannerAd(AdController::BannerAdTypes::IDLE_NATIVE);
    ads->HideBannerAd(AdController::BannerAdTypes::IDLE_NATIVE);
    EXPECT_FALSE(sdk->state(AdFormat::Banner).visible || sdk->state(AdFormat::MRec).visible);
    ads->ShowBannerAd(AdController::BannerAdTypes::ADAPTIVE);
    ads->ShowBannerAd(AdController::BannerAdTypes::NATIVE);
    StepSeconds(1);
    EXPECT_TRUE(sdk->state(AdFormat::Banner).visible && sdk->state(AdFormat::MRec).visible);
    EXPECT_TRUE(LogContains("$$Tag: Showing MRec ", LogType::Warning));
    // Around a full-screen advert the banner hides and comes back; the MREC stays.
    ads->ShowAd(AdType::INTERSTITIAL, "Inter_pause_btn");
    // Checked without a step in between: the banner is hidden by ShowAd itself, before the
    // interstitial is on screen.
    EXPECT_FALSE(sdk->state(AdFormat::Banner).visible);
    EXPECT_TRUE(sdk->state(AdFormat::MRec).visible);
    Step(2);
    sdk->Close(AdFormat::Interstitial);
    Step(2);
    EXPECT_TRUE(sdk->state(AdFormat::Banner).visible);
    ads->PromptRateMenu(true);
    EXPECT_FALSE(sdk->state(AdFormat::MRec).visible);
}

// Follows the skip flag through two resumes. Closing the interstitial resumes the app, and that
// resume uses the flag up without showing anything. The second one, made by hand, finds no flag
// and shows the app-open.
TEST_F(AdControllerTest, ResumeAfterAnInterstitialSkipsOneAppOpen) {
    Start();
    ads->ShowAd(AdType::INTERSTITIAL, "Inter_start");
    Step(2);
    EXPECT_TRUE(Application::isPaused()); // the advert sent the app to the background
    sdk->Close(AdFormat::Interstitial);
    EXPECT_TRUE(Application::isPaused()); // until the SDK has told its close
    Step(2);
    EXPECT_FALSE(Application::isPaused());
    // The line shows that the resume did reach the app-open call and was stopped there by the
    // flag.
    EXPECT_TRUE(LogContains("=============> Calling App Open Ads <==============="));
    EXPECT_FALSE(AdConstants::IsAdWasShowing);
    Step(2);
    EXPECT_FALSE(sdk->state(AdFormat::AppOpen).showing);
    engine().application().SetPaused(true);
    engine().application().SetPaused(false);
    Step(2);
    EXPECT_TRUE(sdk->state(AdFormat::AppOpen).showing);
    // The app-open sets the flag for itself too, since closing it also brings the app back, and
    // without the flag that return could open another.
    EXPECT_TRUE(AdConstants::IsAdWasShowing);
    sdk->Close(AdFormat::AppOpen);
    Step(2);
    EXPECT_TRUE(LogContains("=============> Closed App Open Ads <==============="));
    // One entry for two closed adverts: the app-open's close does not run the effect meant for
    // interstitials.
    EXPECT_EQ(trace, (std::vector<std::string>{"AfterInterstial"}));
}

// The driver's view of the controller: each format's own showing flag, a view's loaded and
// on-screen flags apart, and set-up as the controller did it.
TEST_F(AdControllerTest, ItsStateTellsWhatIsSetUpAndOnScreen) {
    Start();
    // Takes a new snapshot at each call, because the JSON is a copy of the state at that moment.
    auto showing = [&](const char* f) { return ads->StateJson()[f]["showing"].get<bool>(); };
    nlohmann::json s = ads->StateJson();
    for (const char* f : {"interstitial", "rewarded", "banner", "mrec", "appopen"}) EXPECT_TRUE(s[f]["setUp"]) << f;
    EXPECT_FALSE(showing("banner"));
    ads->ShowBannerAd(AdController::BannerAdTypes::BANNER);
    EXPECT_TRUE(showing("banner"));
    // For a banner, showing means asked for and not hidden, so it can be true before anything has
    // loaded.
    EXPECT_FALSE(ads->StateJson()["banner"]["loaded"].get<bool>()); // asked on screen, still loading
    StepSeconds(1);
    EXPECT_TRUE(ads->StateJson()["banner"]["loaded"].get<bool>());
    ads->ShowAd(AdType::INTERSTITIAL, "Inter_start");
    Step(2);
    EXPECT_TRUE(showing("interstitial"));
    EXPECT_FALSE(showing("rewarded"));
    EXPECT_FALSE(showing("banner")); // hidden under the advert
    sdk->Close(AdFormat::Interstitial);
    Step(2);
    EXPECT_FALSE(showing("interstitial"));
    EXPECT_TRUE(showing("banner"));
    // The interstitial's return has used up the skip, so this pause and resume brings up the
    // app-open.
    engine().application().SetPaused(true);
    engine().application().SetPaused(false);
    Step(2);
    ASSERT_TRUE(sdk->state(AdFormat::AppOpen).showing);
    EXPECT_TRUE(showing("appopen"));
    EXPECT_FALSE(showing("interstitial"));
    sdk->Close(AdFormat::AppOpen);
    Step(2);
    EXPECT_FALSE(showing("appopen"));
}

// With the switch off the resume stops before the app-open call, as the missing log line shows, so
// it is not just a case of no advert being ready.
TEST_F(AdControllerTest, ResumeWithTheRemoteSwitchOffDoesNothing) {
    Start(false);
    engine().application().SetPaused(true);
    engine().application().SetPaused(false);
    Step(2);
    EXPECT_FALSE(LogContains("=============> Calling App Open Ads <==============="));
    EXPECT_FALSE(sdk->state(AdFormat::AppOpen).showing);
}

// The flag goes up when the show is asked for, before the SDK answers. If the failure left it up,
// the next resume would be skipped for an advert nobody saw.
TEST_F(AdControllerTest, FailedAppOpenDisplayClearsTheSkipFlag) {
    sdk->options(AdFormat::AppOpen).displayFails = true;
    Start();
    ads->ShowMediationAppOpen();
    EXPECT_TRUE(AdConstants::IsAdWasShowing);
    Step(2);
    EXPECT_TRUE(LogContains("=============> Display Failed App Open Ads <==============="));
    EXPECT_FALSE(AdConstants::IsAdWasShowing);
}

// App-open over the first scene of the build: only on a later run, only with the remote switch.
struct SplashCase {
    // Whether AppOpenSplash is already stored from an earlier run.
    bool laterRun;
    // The remote switch, handed to Start.
    bool appOpenSwitch;
    bool shown;
};

TEST_F(AdControllerTest, AppOpenOverTheSplash) {
    const SplashCase cases[] = {{false, true, false}, {true, true, true}, {true, false, false}};
    for (const SplashCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "later run " << c.laterRun << ", switch " << c.appOpenSwitch);
        // A build list with this one scene gives it build index 0, which the splash case depends
        // on.
        WriteAsset("Scenes", R"({"scenes": ["Splash"]})");
        WriteAsset("Scenes/Splash", R"({"objects": []})");
        RestartEngine();
        // Puts the AdConstants variables back to their defaults, so a case does not inherit a flag
        // left by the one before.
        AdConstants::ResetVariables();
        if (c.laterRun)
            PlayerPrefs::SetInt("AppOpenSplash", 1);
        else
            PlayerPrefs::DeleteKey("AppOpenSplash");
        NewSdk();
        ASSERT_TRUE(engine().scenes().LoadNow("Splash"));
        ASSERT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
        Start(c.appOpenSwitch);
        StepSeconds(1);
        EXPECT_EQ(sdk->state(AdFormat::AppOpen).shows, c.shown ? 1 : 0);
        if (c.shown) {
            // The flag is good for one show: it is down again once the app-open has been over the
            // splash.
            EXPECT_FALSE(ads->StateJson()["showAppOpenOnSplashSecondTime"].get<bool>());
        }
    }
}

// The advert takes 3 s to load and the first scene is not active when it arrives, so it is not
// shown then. The flag stays up, and the next resume shows the advert.
TEST_F(AdControllerTest, AppOpenLoadedAfterTheSplashWaitsForAResume) {
    PlayerPrefs::SetInt("AppOpenSplash", 1);
    sdk->options(AdFormat::AppOpen).loadLatencySeconds = 3;
    Start(); // the active scene is not the first of the build
    StepSeconds(4);
    EXPECT_EQ(sdk->state(AdFormat::AppOpen).shows, 0);
    EXPECT_TRUE(ads->StateJson()["showAppOpenOnSplashSecondTime"].get<bool>());
    engine().application().SetPaused(true);
    engine().application().SetPaused(false);
    EXPECT_EQ(sdk->state(AdFormat::AppOpen).shows, 1);
}

// A second start is turned down with a warning. Had it subscribed the SDK events again, each close
// would be handled twice, which the count of dismissed lines would reveal as 2.
TEST_F(AdControllerTest, SecondStartIsRefused) {
    Start();
    ads->StartAdController();
    StepSeconds(1);
    EXPECT_TRUE(LogContains("AdController: the SDK is already started", LogType::Warning));
    ads->ShowAd(AdType::INTERSTITIAL, "Inter_start");
    Step(2);
    sdk->Close(AdFormat::Interstitial);
    // Cleared after Close and before the steps, because the dismissed line is written once the
    // controller hears of the close.
    ClearLog();
    Step(2);
    int dismissed = 0;
    for (const auto& l : logLines()) dismissed += l.text == "-------- Interstitial dismissed --------";
    EXPECT_EQ(dismissed, 1);
}

TEST_F(AdControllerTest, RemoteValuesAreRelayed) {
    auto* c = MakeObjectWith<AdController>("AdController");
    std::size_t got = 0;
    AdController::onRemoteConfigSuccess.Add(
        &probe, std::function<void(const AdController::RemoteValues&)>([&](const auto& v) { got = v.size(); }));
    // Works on a controller that the test has not started: the fetched values are passed straight
    // on to the subscribers.
    c->OnRemoteConfigCompleteFetching({{"Banner", ConfigValue()}});
    EXPECT_EQ(got, 1u);
}

} // namespace
} // namespace wt
