/*
 * Checks that the menu, garage, cutscene and loading screen ask for the right ads and send the
 * right events, each under its remote switch. A test starts the services with StartAllOn, sets
 * switches on remote, loads a scene and calls the hook a button would call. Results are read from
 * the fake SDK's state, the last placement name and the list of sent events. Rewarded videos pay
 * only after the ad is closed and updates have run, so those tests go through request, Close and
 * Step in that order.
 */
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../game/HookWorld.h"
#include "MenuContent.h"
#include "config/AdConstants.h"
#include "frontend/FrontendTypes.h"
#include "frontend/MenuManager.h"
#include "frontend/ModeSelectCutScene.h"
#include "frontend/Splash.h"
#include "game/GameData.h"

namespace wt {
namespace {

class FrontHooksTest : public HookWorld {
protected:
    FrontHooksTest() { RegisterFrontendTypes(); }

    // The test menu with the two billboards, set up by its first update.
    MenuManager& Menu() {
        // MenuContent returns an array with one root. Taking element 0 gives the menu object
        // itself, so the billboards and their two references can be added before it is dumped and
        // loaded.
        auto menu = nlohmann::json::parse(MenuContent())[0];
        menu["children"].push_back({{"name", "MainAd"}, {"active", false}});
        menu["children"].push_back({{"name", "ModeAd"}, {"active", false}});
        menu["components"][0]["mainMenuImmersiveAd"] = "Menu/MainAd";
        menu["components"][0]["modeSelectionImmersiveAd"] = "Menu/ModeAd";
        Load(menu.dump());
        Step();
        return *MenuManager::instance;
    }
    bool Shown(const std::string& path) { return engine().scenes().active().Find(path)->activeSelf(); }
};

// Member pointers let one loop flip the switch and call the hook that belongs to the same
// placement.
struct MenuInterstitialCase {
    const char* placement;
    bool RemoteConfig::*remoteSwitch;
    void (MenuManager::*hook)();
};

TEST_F(FrontHooksTest, EveryMenuInterstitialAsksWithItsNameOnlyWhenItsSwitchIsOn) {
    const MenuInterstitialCase cases[] = {
        {"Inter_start", &RemoteConfig::Inter_start, &MenuManager::PlayButton_AD},
        {"Inter_jeep_selection", &RemoteConfig::Inter_jeep_selection, &MenuManager::JeepSelect_AD},
        {"Inter_mod_slct", &RemoteConfig::Inter_mod_slct, &MenuManager::ModeSelect_AD},
        {"Inter_mod_bck", &RemoteConfig::Inter_mod_bck, &MenuManager::ModeSelectBack_AD},
        {"Inter_lvl_slct", &RemoteConfig::Inter_lvl_slct, &MenuManager::LevelSelect_AD},
        {"Inter_lvl_bck", &RemoteConfig::Inter_lvl_bck, &MenuManager::LevelSelectBack_AD},
        {"Inter_settings", &RemoteConfig::Inter_settings, &MenuManager::Setting_AD},
    };
    StartAllOn();
    MenuManager& menu = Menu();
    for (const MenuInterstitialCase& c : cases) {
        for (bool on : {false, true}) {
            SCOPED_TRACE(std::string(c.placement) + (on ? " on" : " off"));
            remote->*c.remoteSwitch = on;
            // Shows are counted afresh in each pass, so the expected difference is 0 with the
            // switch off and 1 with it on, whatever earlier cases added.
            const int before = InterstitialShows();
            (menu.*c.hook)();
            // Closes the ad so that the next pass does not begin with one still open.
            CloseInterstitial();
            EXPECT_EQ(InterstitialShows(), before + (on ? 1 : 0));
            if (on) {
                EXPECT_EQ(LastPlacement(AdFormat::Interstitial), c.placement);
            }
        }
    }
}

struct MenuSetUpCase {
    bool banner, mainBoard, modeBoard;
};

TEST_F(FrontHooksTest, MenuSetUpShowsTheBannerHidesTheMrecSendsMainMenuAndSetsTheBillboards) {
    // The second case inverts every switch, so a billboard wired to the other one's switch fails
    // in both cases.
    const MenuSetUpCase cases[] = {{true, true, false}, {false, false, true}};
    StartAllOn();
    std::vector<std::string> events;
    for (const MenuSetUpCase& c : cases) {
        SCOPED_TRACE(c.banner);
        remote->Banner = c.banner;
        remote->Im_mainmenu = c.mainBoard;
        remote->im_mod_slct = c.modeBoard;
        // The banner starts hidden and the MRec starts visible, so the menu's set-up has to change
        // both to pass the first case.
        ads->HideBannerAd(AdController::BannerAdTypes::BANNER);
        ads->ShowBannerAd(AdController::BannerAdTypes::NATIVE);
        StepSeconds(1);
        MenuManager& menu = Menu();
        StepSeconds(1);
        EXPECT_EQ(sdk->state(AdFormat::Banner).visible, c.banner);
        EXPECT_FALSE(sdk->state(AdFormat::MRec).visible);
        // The event list is never cleared between cases: after the second menu it must hold
        // MainMenu twice.
        events.push_back("MainMenu");
        EXPECT_EQ(Events(), events);
        EXPECT_EQ(Shown("Menu/MainAd"), c.mainBoard);
        EXPECT_EQ(Shown("Menu/ModeAd"), c.modeBoard);
        Destroy(&menu.gameObject());
        Step();
    }
}

TEST_F(FrontHooksTest, MenuActionsSendTheirEvents) {
    StartAllOn();
    // 5000 covers the second jeep's price of 1000, so the purchase in the table goes through.
    GameData::TotalCash(5000);
    MenuManager& menu = Menu();
    // The actions share one menu, so their order matters: SelectCar runs while the first jeep is
    // still showing. Level and jeep names count from one, so SelectLevel(2) gives Level_3_Play and
    // car 0 gives Jeep_1_Selected.
    const std::vector<std::pair<std::function<void()>, const char*>> cases = {
        {[&] { menu.SelectLevel(2); }, "Level_3_Play"},
        {[&] { menu.RateNow(); }, "Rate_Us_Clk"},
        {[&] { menu.SelectCar(); }, "Jeep_1_Selected"},
        {[&] {
             menu.NextCar();
             // Waits out the 0.5 s drive-in before buying.
             StepSeconds(0.6);
             menu.PurchaseCar();
         },
         "Car_1000_Coins_Unlocked"},
        {[&] { menu.CustomEvent("Free_Coins_clk"); }, "Free_Coins_clk"},
    };
    std::vector<std::string> expected{"MainMenu"};
    for (const auto& [action, event] : cases) {
        action();
        expected.push_back(event);
        // Comparing the whole list also catches an extra event, such as one sent by NextCar on the
        // way to the purchase.
        EXPECT_EQ(Events(), expected) << event;
    }
}

TEST_F(FrontHooksTest, CashVideoPaysTheWholeRemoteAmount) {
    StartAllOn();
    // The fraction is dropped before the sum: 100 + 500 = 600.
    remote->Rewarded_cash_Price = 500.7;
    GameData::TotalCash(100);
    MenuManager& menu = Menu();
    menu.WatchVideoToGetCash();
    Step(2);
    EXPECT_EQ(LastPlacement(AdFormat::Rewarded), "Rewarded_cash_Price");
    ASSERT_TRUE(sdk->Close(AdFormat::Rewarded));
    Step(2);
    EXPECT_EQ(GameData::TotalCash(), 600);
    EXPECT_TRUE(Shown("Menu/Garage/CoinsAdded"));
    // The reward handler must be gone after paying, or the next video would pay this reward again.
    EXPECT_TRUE(AdsManager::gaveRewardMethod.empty());
}

TEST_F(FrontHooksTest, UnlockVideoControlFollowsItsSwitchAndCountsAGrantedVideo) {
    StartAllOn();
    // With no cash the jeep at 1000 cannot be bought, so PurchaseCar comes down to whether the
    // video offer appears.
    GameData::TotalCash(0);
    MenuManager& menu = Menu();
    menu.NextCar();
    StepSeconds(0.6);
    for (bool on : {false, true}) {
        remote->Rewarded_unlck_vehicle = on;
        menu.PurchaseCar();
        EXPECT_EQ(Shown("Menu/Garage/Video"), on);
    }
    // While rewarded ads are off, the call must not leave a reward handler behind that a later
    // video could trigger.
    AdConstants::showRewardedAd = false;
    menu.WatchVideoToUnlockCar();
    EXPECT_TRUE(AdsManager::gaveRewardMethod.empty());
    AdConstants::showRewardedAd = true;
    menu.WatchVideoToUnlockCar();
    Step(2);
    EXPECT_EQ(LastPlacement(AdFormat::Rewarded), "Rewarded_unlck_vehicle");
    ASSERT_TRUE(sdk->Close(AdFormat::Rewarded));
    Step(2);
    // One video of the three this jeep needs: it is counted, not yet an unlock.
    EXPECT_EQ(GameData::TotalVideoForCarUnlock(), 1);
    EXPECT_TRUE(AdsManager::gaveRewardMethod.empty());
}

TEST_F(FrontHooksTest, ModeSelectSkipControlFollowsItsSwitchAndSkipsOnTheReward) {
    // The skip button starts inactive, so finding it active later proves that the cutscene turned
    // it on.
    const char* scene = R"({"name": "Director", "components": [{"type": "ModeSelectCutScene",
        "skipButton": "Director/Skip", "fadeInOut": "Director/Fade"}],
        "children": [{"name": "Skip", "active": false}, {"name": "Fade", "active": false}]})";
    StartAllOn();
    remote->Rewarded_skip_intro = false;
    GameObject* off = Load(scene);
    Step();
    EXPECT_FALSE(off->transform().GetChild(0)->gameObject().activeSelf());
    // Both directors have the same name and are found by the same paths, so the first has to go
    // before the second is loaded.
    Destroy(off);
    Step();
    remote->Rewarded_skip_intro = true;
    GameObject* director = Load(scene);
    Step();
    GameObject& skip = director->transform().GetChild(0)->gameObject();
    EXPECT_TRUE(skip.activeSelf());
    director->GetComponent<ModeSelectCutScene>()->WatchVideoToSkipIntro();
    Step(2);
    EXPECT_EQ(LastPlacement(AdFormat::Rewarded), "Rewarded_Skip_Intro");
    ASSERT_TRUE(sdk->Close(AdFormat::Rewarded));
    Step(2);
    EXPECT_FALSE(skip.activeSelf());
    EXPECT_EQ(Events(), std::vector<std::string>{"Custscene_Skip_clk"});
    EXPECT_TRUE(AdsManager::gaveRewardMethod.empty());
}

// The expected result is showMrec and the switch for the kind of screen: modeSwitch when
// isModeSelect is set, otherwise loadingSwitch. In the first four cases the two switches differ,
// so reading the wrong one flips the result. For example, true, false, true, false stays hidden
// because loadingSwitch is off.
struct LoadingMrecCase {
    bool showMrec, isModeSelect, modeSwitch, loadingSwitch, shown;
};

TEST_F(FrontHooksTest, LoadingScreenShowsTheMrecByItsOwnSwitch) {
    const LoadingMrecCase cases[] = {
        {true, true, true, false, true},   {true, true, false, true, false},  {true, false, false, true, true},
        {true, false, true, false, false}, {false, false, true, true, false},
    };
    StartAllOn();
    for (const LoadingMrecCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.showMrec) + std::to_string(c.isModeSelect) + std::to_string(c.modeSwitch) +
                     std::to_string(c.loadingSwitch));
        // Clears an MRec left by the previous case, so a visible one can only come from this
        // loading screen.
        ads->HideBannerAd(AdController::BannerAdTypes::NATIVE);
        remote->Mrec_mode_slct = c.modeSwitch;
        remote->Mrec_lvl_cpmlt_loading = c.loadingSwitch;
        GameObject* loading = MakeObject("Loading");
        // The object stays inactive while Splash gets its fields, so that they are in place when
        // activation starts it.
        loading->SetActive(false);
        auto* splash = loading->AddComponent<Splash>();
        splash->sceneName = "Nowhere";
        splash->showMrec = c.showMrec;
        splash->isModeSelect = c.isModeSelect;
        loading->SetActive(true);
        StepSeconds(1);
        EXPECT_EQ(sdk->state(AdFormat::MRec).visible, c.shown);
        Destroy(loading);
        Step();
    }
}

} // namespace
} // namespace wt
