#include <functional>
#include <string>
#include <vector>

#include "HookWorld.h"
#include "config/AdConstants.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/HideObject.h"
#include "game/JeepController.h"
#include "game/LevelComplete.h"
#include "game/UIManager.h"
#include "physics/Rigidbody.h"
#include "vehicle/VehicleController.h"

namespace wt {
namespace {

using GameHooksTest = HookWorld;

// A level-complete screen, closed; opening it starts its wait and its coins.
constexpr const char* kCompleteScreen = R"({"name": "Complete", "active": false, "components": [
    {"type": "LevelComplete", "levelCoins": [10, 20, 30, 40, 50], "completePanel": "Complete/Panel"}],
    "children": [{"name": "Panel", "active": false}]})";

struct InterstitialCase {
    const char* placement;
    bool RemoteConfig::*remoteSwitch;
    std::function<void(GameObject&)> hook;
};

template <class T>
std::function<void(GameObject&)> On(void (T::*hook)()) {
    return [hook](GameObject& o) { (o.GetComponent<T>()->*hook)(); };
}

TEST_F(GameHooksTest, EveryInterstitialHookAsksWithItsNameOnlyWhenItsSwitchIsOn) {
    const InterstitialCase cases[] = {
        {"Inter_start_engine", &RemoteConfig::Inter_start_engine, On(&GameManager::EngineStart_AD)},
        {"Inter_cmplt_pnLhome_restart", &RemoteConfig::Inter_cmplt_pnLhome_restart,
         On(&GameManager::OnHome_Restart_AD)},
        {"Inter_redo_btn", &RemoteConfig::Inter_redo_btn, On(&GameManager::ResetCar)},
        {"Inter_pause_btn", &RemoteConfig::Inter_pause_btn, On(&UIManager::GamePause)},
        {"Inter_lvl_complt", &RemoteConfig::Inter_lvl_complt, On(&LevelComplete::LevelComplete_AD)},
    };
    StartAllOn();
    GameObject* screens = MakeObject("Screens");
    screens->AddComponent<GameManager>();
    screens->AddComponent<UIManager>();
    screens->AddComponent<LevelComplete>();
    Step();
    for (const InterstitialCase& c : cases) {
        for (bool on : {false, true}) {
            SCOPED_TRACE(std::string(c.placement) + (on ? " on" : " off"));
            remote->*c.remoteSwitch = on;
            const int before = InterstitialShows();
            c.hook(*screens);
            CloseInterstitial();
            Time::SetTimeScale(1); // the pause hook stops the game
            EXPECT_EQ(InterstitialShows(), before + (on ? 1 : 0));
            if (on) {
                EXPECT_EQ(LastPlacement(AdFormat::Interstitial), c.placement);
            }
        }
    }
}

TEST_F(GameHooksTest, RedoBadgeFollowsItsSwitchAtFirstUpdate) {
    StartAllOn();
    for (bool on : {true, false}) {
        remote->Inter_redo_btn = on;
        GameObject* ui = Load(R"({"name": "UI", "components": [{"type": "UIManager", "red_adIcon": "UI/AdIcon"}],
                                  "children": [{"name": "AdIcon", "active": )" +
                              std::string(on ? "false" : "true") + "}]}");
        Step();
        EXPECT_EQ(ui->transform().GetChild(0)->gameObject().activeSelf(), on);
        Destroy(ui);
        Step();
    }
}

TEST_F(GameHooksTest, RedoInsideThePacingWindowAsksNothingAndLeavesTheWindowAlone) {
    StartAllOn(10);
    auto* game = MakeObjectWith<GameManager>("Game");
    Step();
    placements->ShowInterStitial("Inter_start_engine");
    CloseInterstitial();
    const int shows = InterstitialShows();
    ClearLog();
    game->ResetCar();
    CloseInterstitial();
    EXPECT_EQ(InterstitialShows(), shows);
    EXPECT_FALSE(LogContains("==================== Ads Time not Meet  ====================="));
    StepSeconds(6.5); // the first request's window ends on time: not restarted by the redo
    EXPECT_TRUE(placements->Ads_Ready());
    remote->Inter_redo_btn = false;
    game->ResetCar();
    CloseInterstitial();
    EXPECT_EQ(InterstitialShows(), shows);
    EXPECT_TRUE(placements->Ads_Ready());
}

TEST_F(GameHooksTest, NextLevelAsksTheRewardedAdvertAndNamesTheLevelAboutToBePlayed) {
    StartAllOn();
    auto* game = MakeObjectWith<GameManager>("Game");
    Step();
    GameData::CurrentLevelNo(0);
    game->NextLevel();
    Step(2);
    EXPECT_EQ(LastPlacement(AdFormat::Rewarded), "Rewarded_Inter_next_level");
    EXPECT_TRUE(AdsManager::gaveRewardMethod.empty());
    EXPECT_EQ(Events(), std::vector<std::string>{"Level_2_Play"});
    sdk->Close(AdFormat::Rewarded);
    StepSeconds(3);

    // Leaving the last level goes to the menu: no event, no advert.
    const int shows = sdk->state(AdFormat::Rewarded).shows;
    GameData::CurrentLevelNo(GameManager::kLastLevel);
    game->NextLevel();
    Step(2);
    EXPECT_EQ(sdk->state(AdFormat::Rewarded).shows, shows);
    EXPECT_EQ(Events(), std::vector<std::string>{"Level_2_Play"});

    remote->Rewarded_nxt_lvl = false;
    GameData::CurrentLevelNo(2);
    game->NextLevel();
    Step(2);
    EXPECT_EQ(sdk->state(AdFormat::Rewarded).shows, shows);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Level_2_Play", "Level_4_Play"}));
}

TEST_F(GameHooksTest, ResetJeepPressedThreeTimesResetsOnceForEachAppOpenClose) {
    StartAllOn();
    GameObject* jeep = MakeObject("Jeep");
    auto* body = jeep->AddComponent<Rigidbody>();
    auto* vehicle = jeep->AddComponent<VehicleController>();
    jeep->AddComponent<JeepController>()->vehicleController = vehicle;
    auto* game = MakeObjectWith<GameManager>("Game");
    Step();
    for (int i = 0; i < 3; ++i) game->ResetJeep();
    StepSeconds(1);
    EXPECT_EQ(AdsManager::callAfterInterstitial.size(), 1u);

    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    ads->ShowMediationAppOpen();
    Step(2);
    ASSERT_TRUE(sdk->Close(AdFormat::AppOpen));
    Step();
    EXPECT_EQ(body->interpolation(), RigidbodyInterpolation::None); // a reset has begun
    EXPECT_EQ(AdsManager::callAfterInterstitial.size(), 1u);
}

TEST_F(GameHooksTest, ShownHideObjectDisappearsWhenAnAppOpenAdvertCloses) {
    StartAllOn();
    auto* hide = MakeObjectWith<HideObject>("Popup");
    hide->timeToHide = 30;
    hide->gameObject().SetActive(false);
    hide->gameObject().SetActive(true);
    Step();
    placements->AfterInterstial();
    EXPECT_FALSE(hide->gameObject().activeSelf());
    EXPECT_TRUE(AdsManager::callAfterInterstitial.empty());
}

TEST_F(GameHooksTest, PauseSendsItsEventWhenThePanelOpens) {
    StartAllOn();
    auto* ui = MakeObjectWith<UIManager>("UI");
    Step();
    ui->GamePause();
    EXPECT_TRUE(Events().empty());
    StepSeconds(0.2);
    EXPECT_TRUE(Events().empty()); // the pause button's interstitial has the app in the background
    ASSERT_TRUE(sdk->Close(AdFormat::Interstitial));
    StepSeconds(0.2);
    EXPECT_EQ(Events(), std::vector<std::string>{"Pause_clk"});
    EXPECT_EQ(Time::timeScale(), 0);
    Time::SetTimeScale(1);
}

// The rate-us wait: with the prompt it lasts until the dialog closes, else 0.5 s.
TEST_F(GameHooksTest, LevelCompleteWaitsForTheRateDialogOnlyWhileNotRated) {
    StartAllOn();
    remote->Inter_lvl_complt = false;
    GameObject* panel = MakeObject("RateUs");
    panel->SetActive(false);
    remote->rateUS = panel;
    GameData::CurrentLevelNo(1);
    for (int rateKey : {1, 0}) {
        SCOPED_TRACE(rateKey);
        PlayerPrefs::SetInt("RATE_KEY", rateKey);
        InstallRecord();
        GameObject* screen = Load(kCompleteScreen);
        GameObject* completePanel = &screen->transform().GetChild(0)->gameObject();
        screen->SetActive(true);
        StepSeconds(0.6);
        EXPECT_EQ(panel->activeSelf(), rateKey == 1);
        EXPECT_EQ(completePanel->activeSelf(), rateKey == 0);
        StepSeconds(5);
        EXPECT_EQ(completePanel->activeSelf(), rateKey == 0);
        if (rateKey == 1) { // the dialog closes
            remote->rateCanceled = true;
            panel->SetActive(false);
        }
        Step(2);
        EXPECT_TRUE(completePanel->activeSelf());
        EXPECT_EQ(Events(), std::vector<std::string>{"Level_2_Complete"});
        EXPECT_FALSE(remote->rateCanceled);
        Destroy(screen);
        Step();
    }
}

// The level-complete interstitial covers the game: its coins count up after it, in sight.
TEST_F(GameHooksTest, LevelCompleteCountsItsCoinsAfterItsInterstitialCloses) {
    StartAllOn();
    sdk->options(AdFormat::Interstitial).closeAfterSeconds = -1; // the player takes their time
    PlayerPrefs::SetInt("RATE_KEY", 0);
    GameObject* screen = Load(kCompleteScreen);
    GameObject* completePanel = &screen->transform().GetChild(0)->gameObject();
    screen->SetActive(true);
    StepSeconds(0.2);
    ASSERT_TRUE(sdk->state(AdFormat::Interstitial).showing);
    StepSeconds(8);
    EXPECT_FALSE(completePanel->activeSelf());
    ASSERT_TRUE(sdk->Close(AdFormat::Interstitial));
    StepSeconds(0.4);
    EXPECT_FALSE(completePanel->activeSelf()); // the rest of its half-second pause
    StepSeconds(0.2);
    EXPECT_TRUE(completePanel->activeSelf());
}

struct SkipCase {
    const char* type;
    const char* watch;
    const char* placement;
    const char* skipField;
};

// Every story skip control: nothing without an advert; with one, the effect is registered,
// the placement carries the prefix, and the granted effect removes itself and skips.
TEST_F(GameHooksTest, StorySkipControlsAskForTheirRewardedAdvertAndSkipOnTheReward) {
    const SkipCase cases[] = {
        {"Level1StartCutScene", "WatchVideoToSkipIntro", "Lvl_1Strt_skipIntro", "SkipButton"},
        {"HelpGirl", "WatchVideoToSkipIntro", "Lvl_1Tsk_skipIntro", "SkipButton"},
        {"Level2Start", "WatchVideoToSkipIntro", "Lvl_2Strt_skipIntro", "SkipButton"},
        {"Level3StartCutScene", "WatchVideoToSkipIntro", "Lvl_3Strt_skipIntro", "SkipButton"},
        {"Level4StartCutScene", "WatchVideoToSkipIntro", "Lvl_4Strt_skipIntro", "SkipButton"},
        {"Level5StartCutscene", "WatchVideoToSkipIntro", "Lvl_5Strt_skipIntro", "SkipButton"},
        {"Memories", "WatchVideoToSkipMemories", "Lvl_5Strt_skipIntro", "skipButton"},
    };
    StartAllOn();
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.type);
        GameObject* story = Load(std::string(R"({"name": "Story", "components": [{"type": ")") + c.type + R"(", ")" +
                                 c.skipField + R"(": "Story/Skip"}], "children": [{"name": "Skip"}]})");
        Step();
        GameObject* skip = &story->transform().GetChild(0)->gameObject();
        Component* screen = nullptr;
        for (const auto& comp : story->components())
            if (Registry::TypeNameOf(*comp) == c.type) screen = comp.get();
        ASSERT_NE(screen, nullptr);
        const TypeInfo* info = Registry::Find(c.type);
        auto watch = [&] {
            for (const auto& m : info->methods)
                if (m.name == c.watch) m.call(*screen, nlohmann::json(), nullptr);
        };

        AdConstants::showRewardedAd = false; // no rewarded advert available
        const int shows = sdk->state(AdFormat::Rewarded).shows;
        watch();
        Step(2);
        EXPECT_TRUE(AdsManager::gaveRewardMethod.empty());
        EXPECT_EQ(sdk->state(AdFormat::Rewarded).shows, shows);
        AdConstants::showRewardedAd = true;

        RewardProbe* after = MakeScreen("after");
        watch();
        ASSERT_EQ(AdsManager::gaveRewardMethod.size(), 1u);
        std::size_t seen = 0;
        AdsManager::gaveRewardMethod.Add(after,
                                         std::function<void()>([&] { seen = AdsManager::gaveRewardMethod.size(); }));
        Step(2);
        EXPECT_EQ(LastPlacement(AdFormat::Rewarded), std::string("Rewarded_") + c.placement);
        ASSERT_TRUE(sdk->Close(AdFormat::Rewarded));
        Step(2);
        EXPECT_EQ(seen, 1u) << "the effect did not remove itself";
        EXPECT_FALSE(skip->activeSelf());
        Destroy(story);
        Destroy(&after->gameObject());
        StepSeconds(3); // past the rewarded spacing and the reload
        EventManager::ClearAll();
    }
}

TEST_F(GameHooksTest, DisablingTheLevelTwoOpeningClearsTheRewardRegistry) {
    StartAllOn();
    GameObject* story = Load(R"({"name": "Story", "components": [{"type": "Level2Start"}]})");
    Step();
    RewardProbe* screen = MakeScreen("screen");
    AdsManager::gaveRewardMethod.Add(screen, &RewardProbe::Effect);
    story->SetActive(false);
    EXPECT_TRUE(AdsManager::gaveRewardMethod.empty());
}

} // namespace
} // namespace wt
