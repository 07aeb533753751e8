/*
 * Drives the sandbox for adverts through initialising, loading, showing and closing, and checks
 * the events it raises and their order. A test sets the options of a format, makes a call, then
 * steps the world's clock, because results arrive in later frames. A Recorder turns the events
 * into short strings, so a whole sequence can be compared at once. The last tests cover reading
 * the options from JSON and the sandbox for native alerts.
 */
#include "services/SandboxAdMediation.h"

#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "engine/Button.h"
#include "services/SandboxNativeAlert.h"

namespace wt {
namespace {

using SandboxAdMediationTest = ServicesWorld;

// Collects the events of the formats it is attached to, in order of arrival. The handlers hold a
// pointer to this object, so it must stay in place and alive for as long as the sandbox can raise
// events.
struct Recorder {
    std::vector<std::string> events;
    // Subscribes to the events of one format, with this object as the listener. Events raised
    // before the call are not recorded, so tests attach late to leave out the loading step.
    void Attach(SandboxAdMediation& sdk, AdFormat f) {
        AdFormatEvents& e = sdk.Events(f);
        e.OnAdLoadedEvent.Add(this, std::function<void(const std::string&, const AdInfo&)>(
                                        [this](const std::string&, const AdInfo&) { events.push_back("loaded"); }));
        e.OnAdLoadFailedEvent.Add(this, std::function<void(const std::string&, const AdErrorInfo&)>(
                                            [this](const std::string&, const AdErrorInfo& err) {
                                                events.push_back("failed " + AdErrorCodeName(err.Code));
                                            }));
        e.OnAdDisplayFailedEvent.Add(this, std::function<void(const std::string&, const AdErrorInfo&, const AdInfo&)>(
                                               [this](const std::string&, const AdErrorInfo& err, const AdInfo&) {
                                                   events.push_back("displayFailed " + AdErrorCodeName(err.Code));
                                               }));
        e.OnAdDisplayedEvent.Add(this,
                                 std::function<void(const std::string&, const AdInfo&)>(
                                     [this](const std::string&, const AdInfo&) { events.push_back("displayed"); }));
        e.OnAdHiddenEvent.Add(this, std::function<void(const std::string&, const AdInfo&)>(
                                        [this](const std::string&, const AdInfo&) { events.push_back("hidden"); }));
        e.OnAdReceivedRewardEvent.Add(
            this, std::function<void(const std::string&, const AdReward&, const AdInfo&)>(
                      [this](const std::string&, const AdReward&, const AdInfo&) { events.push_back("reward"); }));
        e.OnAdRevenuePaidEvent.Add(
            this,
            std::function<void(const std::string&, const AdInfo& info)>([this](const std::string&, const AdInfo& info) {
                // The amount is cut to four characters, not rounded: 0.25 becomes "0.25", while
                // 0.002 and 0.004 both become "0.00".
                events.push_back("revenue " + info.AdFormat + " " + std::to_string(info.Revenue).substr(0, 4));
            }));
    }
};

// Returns while initialising is still under way. Callers step the clock by 0.5 seconds before they
// load or show anything.
std::shared_ptr<SandboxAdMediation> Initialised(TestWorld&) {
    auto sdk = std::make_shared<SandboxAdMediation>();
    sdk->InitializeSdk();
    return sdk;
}

TEST_F(SandboxAdMediationTest, InitialisesInALaterFrame) {
    auto sdk = Initialised(*this);
    bool told = false;
    // The listener is added after the start call and is still told, because the event comes in a
    // later frame.
    sdk->OnSdkInitializedEvent.Add(this, std::function<void()>([&] { told = true; }));
    Step();
    EXPECT_FALSE(told);
    StepSeconds(0.5);
    EXPECT_TRUE(told && sdk->IsInitialized());
}

TEST_F(SandboxAdMediationTest, FillAndNoFill) {
    // The error matters only when fill is false; the first row sets one and still loads.
    struct Case {
        bool fill;
        AdErrorCode error;
        std::string event;
        bool ready;
    } cases[] = {{true, AdErrorCode::NoFill, "loaded", true},
                 {false, AdErrorCode::NoFill, "failed NoFill", false},
                 {false, AdErrorCode::NetworkTimeout, "failed NetworkTimeout", false}};
    for (const Case& c : cases) {
        auto sdk = Initialised(*this);
        StepSeconds(0.5);
        Recorder r;
        r.Attach(*sdk, AdFormat::Interstitial);
        // The options are set before the load, so that they decide its outcome.
        sdk->options(AdFormat::Interstitial).fill = c.fill;
        sdk->options(AdFormat::Interstitial).loadError = c.error;
        sdk->LoadAd(AdFormat::Interstitial, "u1");
        // The checks at 0.4 and 0.6 seconds stand on either side of the default load latency.
        StepSeconds(0.4);
        EXPECT_TRUE(r.events.empty()); // the latency has not passed
        StepSeconds(0.2);
        EXPECT_EQ(r.events, std::vector<std::string>{c.event});
        EXPECT_EQ(sdk->IsAdReady(AdFormat::Interstitial, "u1"), c.ready);
        // Readiness belongs to an ad unit, so a load for "u1" doesn't make another unit ready.
        EXPECT_FALSE(sdk->IsAdReady(AdFormat::Interstitial, "other"));
    }
}

TEST_F(SandboxAdMediationTest, RewardEventTiming) {
    using T = SandboxAdMediation::RewardTiming;
    // Revenue follows the display in every row; only the place of the reward changes, and with
    // Never it doesn't come at all.
    const std::pair<T, std::vector<std::string>> cases[] = {
        {T::BeforeClose, {"displayed", "revenue REWARDED 0.25", "reward", "hidden"}},
        {T::AfterClose, {"displayed", "revenue REWARDED 0.25", "hidden", "reward"}},
        {T::Never, {"displayed", "revenue REWARDED 0.25", "hidden"}},
    };
    for (const auto& [timing, expected] : cases) {
        auto sdk = Initialised(*this);
        StepSeconds(0.5);
        sdk->options(AdFormat::Rewarded).reward = timing;
        sdk->options(AdFormat::Rewarded).revenue = 0.25;
        sdk->options(AdFormat::Rewarded).closeAfterSeconds = 3;
        sdk->LoadAd(AdFormat::Rewarded, "r");
        StepSeconds(1);
        Recorder r;
        // Attached after the load has finished, so "loaded" is missing from the expected lists.
        r.Attach(*sdk, AdFormat::Rewarded);
        sdk->ShowAd(AdFormat::Rewarded, "r", "Rewarded_cash");
        // At 2.5 seconds the advert is still open, as its close time is 3. The further second
        // below takes it to 3.5, past the close.
        StepSeconds(2.5);
        ASSERT_TRUE(sdk->state(AdFormat::Rewarded).showing);
        ASSERT_NE(sdk->screenObject(), nullptr); // the test advert covers the game
        StepSeconds(1);                          // headless it closes on its own
        EXPECT_EQ(r.events, expected);
        EXPECT_FALSE(sdk->state(AdFormat::Rewarded).showing);
    }
}

TEST_F(SandboxAdMediationTest, WaitsForThePlayerWhenNoCloseTime) {
    auto sdk = Initialised(*this);
    StepSeconds(0.5);
    // A negative time means that the advert doesn't close on its own, so it is still showing after
    // 600 seconds.
    sdk->options(AdFormat::Interstitial).closeAfterSeconds = -1;
    sdk->LoadAd(AdFormat::Interstitial, "u");
    StepSeconds(1);
    sdk->ShowAd(AdFormat::Interstitial, "u", "p");
    StepSeconds(600);
    EXPECT_TRUE(sdk->state(AdFormat::Interstitial).showing);
    // The overlay's close button is the player's way out.
    ASSERT_NE(sdk->screenObject(), nullptr);
    GameObject* close = sdk->screenObject()->FindChild("Close");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->GetComponent<Button>()->Click());
    // The state is checked after two frames, which gives the click time to close the advert and
    // remove its screen.
    Step(2);
    EXPECT_FALSE(sdk->state(AdFormat::Interstitial).showing);
    EXPECT_EQ(sdk->screenObject(), nullptr);
    // Close reports false when nothing of that format is showing.
    EXPECT_FALSE(sdk->Close(AdFormat::Interstitial));
}

// Banners and MRECs pay for every time they come on screen, what the tester set.
TEST_F(SandboxAdMediationTest, ViewsPayRevenueEachTimeTheyComeOnScreen) {
    auto sdk = Initialised(*this);
    StepSeconds(0.5);
    // One recorder for each format keeps the two event sequences apart, although both views share
    // the name "v".
    Recorder banner, mrec;
    banner.Attach(*sdk, AdFormat::Banner);
    mrec.Attach(*sdk, AdFormat::MRec);
    sdk->options(AdFormat::Banner).revenue = 0.002;
    sdk->options(AdFormat::MRec).revenue = 0.004;
    for (AdFormat f : {AdFormat::Banner, AdFormat::MRec}) sdk->CreateAdView(f, "v", AdViewPosition::BottomCenter);
    sdk->ShowAdView(AdFormat::Banner, "v");
    sdk->ShowAdView(AdFormat::MRec, "v");
    StepSeconds(1);
    sdk->ShowAdView(AdFormat::Banner, "v"); // already on screen: no second impression
    StepSeconds(0.1);
    // Hiding and showing again counts as a new time on screen, so this format is paid twice.
    sdk->HideAdView(AdFormat::MRec, "v");
    StepSeconds(0.1);
    sdk->ShowAdView(AdFormat::MRec, "v");
    StepSeconds(1);
    // Showing a view that is already visible adds no event, so the banner is paid once.
    EXPECT_EQ(banner.events, (std::vector<std::string>{"loaded", "revenue BANNER 0.00"}));
    // Shown again, it shows the advert it has while the next one loads.
    EXPECT_EQ(mrec.events, (std::vector<std::string>{"loaded", "revenue MREC 0.00", "revenue MREC 0.00", "loaded"}));
    // The show counts follow the same rule as the revenue: 1 for the banner, 2 for the view that
    // was hidden and shown again.
    EXPECT_EQ(sdk->state(AdFormat::Banner).shows, 1);
    EXPECT_EQ(sdk->state(AdFormat::MRec).shows, 2);
}

TEST_F(SandboxAdMediationTest, DisplayFailures) {
    struct Case {
        // Without a load the show fails because no advert is ready. With a load it fails because
        // the option says so, and the error code tells the two apart.
        bool load;
        bool displayFails;
        std::string event;
    } cases[] = {{false, false, "displayFailed FullscreenAdNotReady"}, {true, true, "displayFailed Unspecified"}};
    for (const Case& c : cases) {
        auto sdk = Initialised(*this);
        StepSeconds(0.5);
        if (c.load) sdk->LoadAd(AdFormat::AppOpen, "a");
        StepSeconds(1);
        // Set after the load and before the show, so the advert is ready and just its display
        // fails.
        sdk->options(AdFormat::AppOpen).displayFails = c.displayFails;
        Recorder r;
        r.Attach(*sdk, AdFormat::AppOpen);
        // Even a show that fails at once reports it through the event, and the test steps two
        // frames before looking.
        sdk->ShowAd(AdFormat::AppOpen, "a", "");
        Step(2);
        EXPECT_EQ(r.events, std::vector<std::string>{c.event});
        EXPECT_FALSE(sdk->state(AdFormat::AppOpen).showing);
    }
}

TEST_F(SandboxAdMediationTest, KnobsFromJsonAreAllOrNothing) {
    SandboxAdMediation::FormatOptions o;
    // The fill value is valid but the reward isn't, so the call throws and fill must keep its
    // default, true. Applying the values one by one would leave the options half changed.
    EXPECT_THROW(SandboxAdMediation::ApplyFormatJson(o, {{"fill", false}, {"reward", "sometimes"}}),
                 std::invalid_argument);
    EXPECT_TRUE(o.fill);
    EXPECT_THROW(SandboxAdMediation::ApplyFormatJson(o, {{"colour", 1}}), std::invalid_argument);
    EXPECT_THROW(SandboxAdMediation::ApplyFormatJson(o, {{"latencySeconds", -1}}), std::invalid_argument);
    // A null close time is the JSON way to say that the advert waits for the player; it is stored
    // as a negative number.
    SandboxAdMediation::ApplyFormatJson(o, {{"fill", false}, {"error", "NoNetwork"}, {"closeAfterSeconds", nullptr}});
    EXPECT_FALSE(o.fill);
    EXPECT_EQ(o.loadError, AdErrorCode::NoNetwork);
    EXPECT_LT(o.closeAfterSeconds, 0);
    // An unknown format name is refused, just as an unknown key inside a format is.
    EXPECT_THROW(SandboxAdMediation::OptionsFromJson({{"video", {}}}), std::invalid_argument);
    auto all = SandboxAdMediation::OptionsFromJson({{"initLatencySeconds", 0}, {"mrec", {{"fill", false}}}});
    EXPECT_FALSE(all.formats[AdFormat::MRec].fill);
}

TEST_F(SandboxAdMediationTest, AlertDismissedOnceByDriverOrTimer) {
    SandboxNativeAlert alerts;
    auto a = alerts.ShowAlert("Try Later", "Ad is Not Available right now.", "OK");
    int done = 0;
    a->onDismissed.Add(this, std::function<void()>([&] { ++done; }));
    StepSeconds(30);
    EXPECT_TRUE(a->isOpen()); // headless, it waits for the driver
    // The first call closes the one open alert and reports true; the second finds none left and
    // reports false.
    EXPECT_TRUE(alerts.DismissOldest());
    EXPECT_FALSE(alerts.DismissOldest());
    // Dismissing a closed alert again does nothing, so the count below stays at 1.
    a->Dismiss();
    EXPECT_EQ(done, 1);
    // From here alerts close by themselves after 2 seconds, so the next one is gone at 2.5 and is
    // also off the list of open alerts.
    alerts.SetDismissAfter(2);
    auto b = alerts.ShowAlert("T", "M", "OK");
    StepSeconds(2.5);
    EXPECT_FALSE(b->isOpen());
    EXPECT_TRUE(alerts.openAlerts().empty());
}

} // namespace
} // namespace wt
