// The ad test screen: its buttons through the ad controller, the log mirror, and the
// long-lived listener of the controller's notifications.
#include <gtest/gtest.h>

#include <algorithm>

#include "AdsWorld.h"
#include "config/AdConstants.h"
#include "ads/PluginCallbacksTest.h"
#include "ads/TestingAds.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "services/SandboxRemoteConfig.h"

namespace wt {
namespace {

// The three texts are the exact lines the listener logs for a granted, a cancelled and an
// unavailable reward. The tests match them as literals, so a changed separator in the listener has
// to be changed here too.
constexpr const char* kEarned = "========== Earned Reward =================";
constexpr const char* kCancelled = "========== Cancel Reward =================";
constexpr const char* kNoRewards = "=========================================================== No Rewards"
                                   "===========================================================";

// Presses the screen's buttons by method name and reads the outcome from the sandbox SDK's state
// and from the log. The console is made separately from the controller, so a test can leave the
// controller out by not calling Start.
class AdTestConsoleTest : public AdsWorld {
protected:
    // Press and the walk over the screen's methods both go through the registry, so the two types
    // must be registered before a console is used.
    AdTestConsoleTest() {
        Registry::Register<TestingAds>("TestingAds");
        Registry::Register<PluginCallbacksTest>("PluginCallbacksTest");
    }

    // The screen's label and buttons, and the listener, as the scene has them.
    void MakeConsole() {
        // The label comes first because the screen needs it when it wakes. Its 900 by 300
        // rectangle is the value textSize() is later expected to return.
        label = MakeObjectWith<Text>("DebugText");
        label->gameObject().AddComponent<RectTransform>()->sizeDelta = {900, 300};
        // Built detached so that debugText can be assigned before Attach brings the object into
        // the scene.
        std::shared_ptr<GameObject> screen = MakeDetached("AdTest");
        testing = screen->AddComponent<TestingAds>();
        testing->debugText = label; // authored: set before the screen wakes
        Attach(std::move(screen));
        callbacks = MakeObjectWith<PluginCallbacksTest>("PluginCallbacks");
    }
    // The name is looked up in the registry, so it must be spelled exactly as registered,
    // including names such as ShowInterstitilAd.
    void Press(const char* button) { Registry::Call(*testing, button, nullptr, nullptr); }

    Text* label = nullptr;
    TestingAds* testing = nullptr;
    PluginCallbacksTest* callbacks = nullptr;
};

// One press of a rewarded button: whether the SDK has an advert to give, when it grants the reward
// relative to the close, and which of the three log lines must result.
struct RewardedCase {
    const char* button;
    bool fill;
    SandboxAdMediation::RewardTiming timing;
    const char* line;
};

// A reward that arrives before the close logs as earned, one that arrives after it logs as
// cancelled, and a press without fill logs that there are no rewards. Both buttons are checked
// against the same rewarded unit.
TEST_F(AdTestConsoleTest, RewardedOutcomesAreLoggedByTheListener) {
    const RewardedCase cases[] = {
        {"ShowRewardedAd", true, SandboxAdMediation::RewardTiming::BeforeClose, kEarned},
        {"ShowRewardedInterstitialAd", true, SandboxAdMediation::RewardTiming::AfterClose, kCancelled},
        {"ShowRewardedAd", false, SandboxAdMediation::RewardTiming::BeforeClose, kNoRewards},
    };
    for (const RewardedCase& c : cases) {
        SCOPED_TRACE(c.line);
        RestartEngine();
        // The notification lists are static members of the controller, so they are emptied
        // explicitly between cases and do not depend on the restart to drop old listeners.
        ClearEvents();
        NewSdk();
        // Set after NewSdk, which replaces the SDK along with its options, and before Start, so
        // that the first loads already follow the case.
        sdk->options(AdFormat::Rewarded).fill = c.fill;
        sdk->options(AdFormat::Rewarded).reward = c.timing;
        // A negative value keeps the advert open until the test closes it, which lets the
        // placement be read while it is still up.
        sdk->options(AdFormat::Rewarded).closeAfterSeconds = -1;
        Start();
        MakeConsole();
        StepSeconds(3); // past the rewarded spacing
        ClearLog();
        Press(c.button);
        Step(2);
        // Without fill nothing was shown, so there is no placement to read and nothing to close.
        if (c.fill) {
            EXPECT_EQ(sdk->state(AdFormat::Rewarded).placement, "reward_test");
            ASSERT_TRUE(sdk->Close(AdFormat::Rewarded));
            Step(2);
        }
        // Checks that the expected line is there and that the other two are absent. The ==
        // compares pointers, which works because the case table and this list use the same three
        // constants.
        for (const char* line : {kEarned, kCancelled, kNoRewards}) EXPECT_EQ(LogContains(line), line == c.line) << line;
    }
}

// Two buttons lead to one ad unit and one placement. Each button gets its own engine and SDK, so
// the show count is exactly 1 in both passes.
TEST_F(AdTestConsoleTest, StaticAndInterstitialButtonsShowTheInterstitialUnit) {
    for (const char* button : {"ShowStaticAd", "ShowInterstitilAd"}) {
        SCOPED_TRACE(button);
        RestartEngine();
        NewSdk();
        sdk->options(AdFormat::Interstitial).closeAfterSeconds = -1;
        Start();
        MakeConsole();
        Press(button);
        Step(2);
        EXPECT_TRUE(sdk->state(AdFormat::Interstitial).showing);
        EXPECT_EQ(sdk->state(AdFormat::Interstitial).adUnitId, "00000000000000a1");
        EXPECT_EQ(sdk->state(AdFormat::Interstitial).placement, "interstitial_test");
        EXPECT_EQ(sdk->state(AdFormat::Interstitial).shows, 1);
    }
}

// The plain and adaptive buttons act on one banner view, and the native ones on the MREC view.
// Hiding or destroying one view must leave the other as it was.
TEST_F(AdTestConsoleTest, BannerButtonsShowAndHideTheTwoViews) {
    Start();
    MakeConsole();
    // The rows are one continuous sequence, so each expected pair (banner, MREC) depends on the
    // rows before it. DestroyAdaptiveBanner, for example, takes down the view that ShowBanner
    // raised, and HideIdleNativeBanner leaves up the MREC that ShowNativeBanner raised. Inserting
    // or reordering rows changes what later rows must expect.
    const std::pair<const char*, std::pair<bool, bool>> steps[] = {
        {"ShowBanner", {true, false}},          {"DestroyAdaptiveBanner", {false, false}},
        {"ShowAdaptiveBanner", {true, false}},  {"ShowNativeBanner", {true, true}},
        {"ShowIdleNativeBanner", {true, true}}, {"HideIdleNativeBanner", {true, true}},
        {"DestroyNativeBanner", {true, false}}, {"ShowNativeBanner", {true, true}},
        {"HideNativeBanner", {true, false}},    {"HideAdaptiveBanner", {false, false}},
        {"ShowBanner", {true, false}},          {"DestroyBanner", {false, false}},
        {"ShowBanner", {true, false}},          {"HideBanner", {false, false}},
    };
    for (const auto& [button, visible] : steps) {
        Press(button);
        // A second is well beyond the 0.2 s load latency set by the fixture, so a view that has to
        // load first is up by the time it is checked.
        StepSeconds(1);
        EXPECT_EQ(sdk->state(AdFormat::Banner).visible, visible.first) << button;
        EXPECT_EQ(sdk->state(AdFormat::MRec).visible, visible.second) << button;
    }
}

TEST_F(AdTestConsoleTest, RequestsLoadAndTheCheckOnlyLogs) {
    // Turned off before Start so that no rewarded advert is ready when the check button is first
    // pressed.
    sdk->options(AdFormat::Rewarded).fill = false;
    Start();
    MakeConsole();
    StepSeconds(2.5); // the first retry has failed; none is in flight
    Press("CheckAndShowRewardedAd");
    EXPECT_TRUE(LogContains("========== No Rewarded Ad Available =========="));
    sdk->options(AdFormat::Rewarded).fill = true;
    // The count is taken just before the press and compared without a step in between, so the
    // extra load can come only from the button and not from a timed retry.
    int loads = Loads(AdFormat::Rewarded);
    Press("RequestRewardedAd");
    EXPECT_EQ(Loads(AdFormat::Rewarded), loads + 1) << "none ready: requested";
    StepSeconds(1);
    ASSERT_TRUE(ads->IsRewardedAdAvailable());
    Press("CheckAndShowRewardedAd");
    EXPECT_TRUE(LogContains("========== Rewarded Ad Available =========="));
    loads = Loads(AdFormat::Rewarded);
    Press("RequestRewardedAd");
    EXPECT_EQ(Loads(AdFormat::Rewarded), loads) << "one is ready: nothing to request";
    // Unlike RequestRewardedAd, this button does not look at readiness first, so it adds a load
    // even though an advert is waiting.
    Press("RequestRewardedInterstitialAd");
    EXPECT_EQ(Loads(AdFormat::Rewarded), loads + 1) << "requested whatever is ready";
    for (const char* button : {"RequestInterstitilAd", "RequestStaticAd"}) {
        // Gives the previous request time to finish, so that the next press is not made while a
        // load is in flight.
        StepSeconds(1);
        const int interstitials = Loads(AdFormat::Interstitial);
        Press(button);
        EXPECT_EQ(Loads(AdFormat::Interstitial), interstitials + 1) << button;
    }
    // Requesting and checking must not put an advert on the screen in any format.
    for (AdFormat f : kAllAdFormats) EXPECT_FALSE(sdk->state(f).showing) << AdFormatName(f);
}

// Start is not called, so there is no AdController. Pressing each registered method shows that
// none of them depends on one being there.
TEST_F(AdTestConsoleTest, WithoutAControllerOnlyTheDebuggerOpens) {
    MakeConsole();
    for (const MethodInfo& m : Registry::Find("TestingAds")->methods) Press(m.name.c_str());
    Step(2);
    EXPECT_TRUE(sdk->debuggerShown());
    for (AdFormat f : kAllAdFormats) {
        // Both are counts, so a sum of 0 means that neither a load nor a show took place.
        EXPECT_EQ(sdk->state(f).loads + sdk->state(f).shows, 0) << AdFormatName(f);
        EXPECT_FALSE(sdk->state(f).visible) << AdFormatName(f);
    }
    // This text is also part of "No Rewarded Ad Available", so its absence rules out both answers
    // of the check button.
    EXPECT_FALSE(LogContains("Rewarded Ad Available"));
}

// A new line replaces the label's text and is not appended to it, whatever its severity: plain,
// warning and error lines are each used here.
TEST_F(AdTestConsoleTest, TheLabelMirrorsTheLatestLogLineWhileEnabled) {
    MakeConsole();
    Step();
    EXPECT_EQ(testing->textSize(), Vector2(900, 300));
    Debug::Log("first line");
    Debug::LogWarning("second line");
    EXPECT_EQ(label->text, "\n======================================\nsecond line");
    // Disabling must stop the mirroring, so the label keeps the second line. Enabling again must
    // resume it, as the third line shows.
    testing->SetEnabled(false);
    Debug::Log("not mirrored");
    EXPECT_EQ(label->text, "\n======================================\nsecond line");
    testing->SetEnabled(true);
    Debug::LogError("third line");
    EXPECT_EQ(label->text, "\n======================================\nthird line");
    // Both the screen and its label go, and the Step lets the destruction finish before the next
    // line is logged.
    Destroy(&testing->gameObject());
    Destroy(&label->gameObject());
    Step();
    Debug::Log("after the screen is gone"); // must not reach a destroyed label
    EXPECT_TRUE(LogContains("after the screen is gone"));
}

TEST_F(AdTestConsoleTest, OneListenerRegistersOnEnableAndLeavesOnDisable) {
    // Asking for the instance before one exists returns null and also logs an error. It does not
    // create a listener.
    EXPECT_EQ(PluginCallbacksTest::CheckedInstance(), nullptr);
    EXPECT_TRUE(LogContains("AdController instance is null. Make sure the instance is initialized before accessing it.",
                            LogType::Error));
    MakeConsole();
    // The duplicate must remove its own object and leave the first listener registered as the
    // instance.
    GameObject* second = MakeObject("SecondCallbacks");
    second->AddComponent<PluginCallbacksTest>();
    Step();
    EXPECT_EQ(PluginCallbacksTest::CheckedInstance(), callbacks);
    EXPECT_TRUE(second->destroyed());
    // Living in the persistent scene is what lets the listener outlast a change of the active
    // scene.
    EXPECT_EQ(callbacks->gameObject().scene(), &engine().scenes().dontDestroyOnLoad());
    ClearLog();
    AdController::gaveRewardMethod.Invoke();
    // Counts instead of just searching: a subscription left behind by the duplicate would log the
    // line a second time.
    EXPECT_EQ(std::count_if(logLines().begin(), logLines().end(), [](const LogLine& l) { return l.text == kEarned; }),
              1);

    // Disabling must take the listener out of these five static lists, since an entry left there
    // could still be called.
    callbacks->SetEnabled(false);
    for (std::size_t n : {AdController::gaveRewardMethod.size(), AdController::noRewardedVideoMethod.size(),
                          AdController::cancelRewardedAdMethod.size(), AdController::reviewDialogMethod.size(),
                          AdController::onRemoteConfigSuccess.size()})
        EXPECT_EQ(n, 0u);
    // Enabling once more must subscribe again, which is seen by two of the notifications reaching
    // the log.
    callbacks->SetEnabled(true);
    ClearLog();
    AdController::cancelRewardedAdMethod.Invoke();
    AdController::noRewardedVideoMethod.Invoke();
    EXPECT_TRUE(LogContains(kCancelled));
    EXPECT_TRUE(LogContains(kNoRewards));
}

// A stored RATE_KEY of 0 means already rated, so no dialog opens. With 1 the orientation picks
// which of the two dialogs is created.
struct RateCase {
    int rateKey;
    ScreenOrientation orientation;
    const char* dialog; // null: none opens
};

TEST_F(AdTestConsoleTest, RateUsOpensTheDialogForTheOrientationUntilRated) {
    // The assets stand in for the dialogs loaded by name, so these names, including the spelling
    // "Potrait", must agree with what the listener asks for.
    WriteAsset("NativeAndroidRateDialogMenu", R"({"name": "NativeAndroidRateDialogMenu"})");
    WriteAsset("PotraitNativeAndroidRateDialogMenu", R"({"name": "PotraitNativeAndroidRateDialogMenu"})");
    const RateCase cases[] = {
        {0, ScreenOrientation::LandscapeLeft, nullptr},
        {1, ScreenOrientation::LandscapeLeft, "NativeAndroidRateDialogMenu"},
        {1, ScreenOrientation::Portrait, "PotraitNativeAndroidRateDialogMenu"},
    };
    Start();
    MakeConsole();
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.rateKey);
        ClearLog();
        PlayerPrefs::SetInt("RATE_KEY", c.rateKey);
        Application::SetOrientation(c.orientation);
        // The MREC is raised first so that its disappearance can be observed: opening a dialog
        // hides it, and a press that opens none leaves it up.
        Press("ShowNativeBanner");
        StepSeconds(1);
        ASSERT_TRUE(sdk->state(AdFormat::MRec).visible);
        Press("ShowRateUs");
        Step();
        Scene& scene = engine().scenes().active();
        const bool landscape = scene.Find("NativeAndroidRateDialogMenu") != nullptr;
        const bool portrait = scene.Find("PotraitNativeAndroidRateDialogMenu") != nullptr;
        // The null test comes first because a std::string must not be built from a null pointer.
        EXPECT_EQ(landscape, c.dialog && std::string(c.dialog) == "NativeAndroidRateDialogMenu");
        EXPECT_EQ(portrait, c.dialog && std::string(c.dialog) == "PotraitNativeAndroidRateDialogMenu");
        EXPECT_EQ(LogContains("Rate event called"), c.dialog != nullptr);
        EXPECT_EQ(sdk->state(AdFormat::MRec).visible, c.dialog == nullptr);
        // The cases share one scene. Without this cleanup the landscape dialog of the second case
        // would still be found in the third, which expects only the portrait one.
        for (const auto& root : scene.roots())
            if (root->name().find("RateDialogMenu") != std::string::npos) Destroy(root.get());
        Step();
    }
}

// The service's values, the number that must end up in dummyDefaultRemoteValue, and the error text
// if the value cannot be used. An expected 3 means the default was kept.
struct RemoteCase {
    std::map<std::string, std::string> values;
    int expected;
    const char* error; // part of the logged error, or null
};

TEST_F(AdTestConsoleTest, RemoteFetchReadsTheServiceValuesThatMatchTheKey) {
    // "Test" and "Test_Value" both match the key "Test_Value_Key", while "Other" does not. The map
    // is ordered, so "Test_Value" comes after "Test" and its 12 wins over -7.5. Fractions are cut
    // toward zero: 41.9 gives 41 and -7.9 gives -7. A value of 1e12 does not fit an int and is
    // reported as an error.
    const RemoteCase cases[] = {
        {{{"Test_Value", "41.9"}, {"Banner", "false"}}, 41, nullptr},
        {{{"Test", "-7.5"}, {"Test_Value", "12"}}, 12, nullptr}, // both match: the last key wins
        {{{"Test", "-7.9"}}, -7, nullptr},
        {{{"Other", "5"}}, 3, nullptr},
        {{{"Test_Value", "lots"}}, 3, "Error Occur: "},
        {{{"Test_Value", "1e12"}}, 3, "Error Occur: 'Test_Value' is out of range"},
    };
    auto remote = std::make_shared<SandboxRemoteConfig>();
    Services::Install<RemoteConfigService>(remote);
    MakeConsole();
    callbacks->dummyRemoteKey = "Test_Value_Key";
    for (const RemoteCase& c : cases) {
        SCOPED_TRACE(c.expected);
        ClearLog();
        // Reset for each case, otherwise a result such as 41 would pass for the default in the
        // cases that must leave it alone.
        callbacks->dummyDefaultRemoteValue = 3;
        remote->SetServerValues(c.values);
        // The values are fetched, given time to arrive and then activated before the notification
        // is sent, because the listener reads them from the service.
        remote->FetchAsync(0);
        StepSeconds(1);
        remote->ActivateAsync();
        // The passed map is not what is read.
        AdController::onRemoteConfigSuccess.Invoke({{"Test_Value", ConfigValue("99", ConfigValue::Source::Remote)}});
        EXPECT_TRUE(LogContains("PluginCallbacksTest: remote data fetched on the user side"));
        EXPECT_EQ(callbacks->dummyDefaultRemoteValue, c.expected);
        // When no error is expected, the common prefix is searched for, so an error of either kind
        // fails the case.
        EXPECT_EQ(LogContains(c.error ? c.error : "Error Occur: ", LogType::Error), c.error != nullptr);
    }
}

} // namespace
} // namespace wt
