/*
 * Runs the small menu in a test engine and checks screens, level locks, the garage, purchases,
 * rewards and links. Stored values and remote settings go in first, then Menu loads the scene and
 * steps once, because set-up reads them on that first update. Tests then call MenuManager as its
 * buttons would and read labels, active objects and GameData. Tests that need several starting
 * states restart the engine between them, so each state gets a new menu.
 */
#include <climits>
#include <cmath>
#include <limits>

#include "FrontWorld.h"
#include "MenuContent.h"
#include "config/RemoteConfig.h"
#include "engine/Application.h"
#include "engine/AudioListener.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "frontend/MenuManager.h"
#include "frontend/StoreLinks.h"
#include "game/GameData.h"

namespace wt {
namespace {

class MenuTest : public FrontWorld {
protected:
    MenuManager& Menu(bool showAdScreen = false) {
        Load(MenuContent(showAdScreen));
        Step(); // the set-up runs on the first update
        return *MenuManager::instance;
    }
    std::string TextOf(const std::string& path) { return Find(path)->GetComponent<Text>()->text; }
    bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }
    // Returns the index of the one visible screen, -1 when there is none and -2 when there are
    // several. Comparing the result with an index thus also proves that the other eight are
    // hidden.
    int ShownScreen() {
        int shown = -1;
        for (int i = 0; i < 9; ++i)
            if (Shown("Menu/S" + std::to_string(i))) shown = shown == -1 ? i : -2;
        return shown;
    }
    static int Owned(int car) { return GameData::Jeep(car).UnlockCarNo(); }
    // Next, then wait for the drive-in to end.
    void Browse(MenuManager& menu, int times = 1) {
        for (int i = 0; i < times; ++i) {
            menu.NextCar();
            // The drive-in takes 0.5 s and the next button is inert until it ends, so 0.6 s leaves
            // the garage ready for the next call.
            StepSeconds(0.6);
        }
    }
};

TEST_F(MenuTest, CashLabelsShowTheBalanceOrZero) {
    // A negative balance is displayed as 0. Spelling out std::pair once is enough to fix the type
    // of the whole list.
    for (auto [cash, shown] : {std::pair{0, "0"}, {-40, "0"}, {1234, "1234"}}) {
        GameData::TotalCash(cash);
        MenuManager& menu = Menu();
        menu.UpdatCash();
        EXPECT_EQ(TextOf("Menu/S0/Cash"), shown);
        EXPECT_EQ(TextOf("Menu/S4/Cash"), shown);
        RestartEngine();
    }
}

TEST_F(MenuTest, SetUpAppliesVolumeEarnCaptionAndFirstJeepSpecs) {
    GameData::CurrentVolume(0.25f);
    MenuManager& menu = Menu();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
    EXPECT_EQ(TextOf("Menu/Garage/Earn"), "Earn 0"); // no remote values in this scene
    EXPECT_EQ(TextOf("Menu/Garage/Name"), "Jeep 0");
    // The bars fill over time, so they are read only after 1.1 s, when they have reached the first
    // jeep's 0.2 and 0.7.
    StepSeconds(1.1);
    EXPECT_NEAR(Find("Menu/Garage/Speed")->GetComponent<Image>()->fillAmount, 0.2, 1e-6);
    EXPECT_NEAR(Find("Menu/Garage/Brake")->GetComponent<Image>()->fillAmount, 0.7, 1e-6);
    EXPECT_EQ(menu.garage().currentCarIndex(), 0);
}

TEST_F(MenuTest, TheHandOverFlagOpensLevelSelectionExactlyOnce) {
    GameData::AfterOverView(1);
    Menu();
    Step();
    EXPECT_EQ(ShownScreen(), 3);
    EXPECT_EQ(GameData::AfterOverView(), 0);
    // The second menu starts with the flag already cleared and must open on its normal first
    // screen.
    RestartEngine();
    Menu();
    Step();
    EXPECT_EQ(ShownScreen(), 0);
}

TEST_F(MenuTest, TheAdvertScreenShowsForThreeSecondsBeforeTheRequestedOne) {
    MenuManager& menu = Menu(true);
    menu.CurrentScreen(2);
    // Screen 6 is the advert. 2.9 s is just inside its three seconds, and the further 0.2 s makes
    // 3.1 s, just past them.
    StepSeconds(2.9);
    EXPECT_TRUE(Shown("Menu/S6"));
    EXPECT_FALSE(Shown("Menu/S2"));
    StepSeconds(0.2);
    EXPECT_EQ(ShownScreen(), 2);
    EXPECT_FALSE(menu.showAdScreen);
    menu.CurrentScreen(5); // once used it stays clear
    Step();
    EXPECT_EQ(ShownScreen(), 5);
}

TEST_F(MenuTest, AScreenThatDoesNotExistKeepsTheCurrentOne) {
    MenuManager& menu = Menu();
    menu.CurrentScreen(42);
    Step();
    EXPECT_EQ(ShownScreen(), 0);
    EXPECT_TRUE(LogContains("there is no screen 42"));
}

// With level 0 unlocked only L0 is open, with level 1 both L0 and L1. The lock icon is shown
// exactly where the button is not interactable.
TEST_F(MenuTest, LevelButtonsOpenUpToTheUnlockedLevel) {
    for (int unlocked : {0, 1}) {
        GameData::UnlockLevel(unlocked);
        Menu();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const std::string button = "Menu/L" + std::to_string(i);
            EXPECT_EQ(Find(button)->GetComponent<Button>()->interactable, i <= unlocked);
            EXPECT_EQ(Shown(button + "/Lock"), i > unlocked);
        }
        RestartEngine();
    }
}

TEST_F(MenuTest, SelectingALevelStoresIt) {
    MenuManager& menu = Menu();
    menu.SelectLevel(2);
    EXPECT_EQ(GameData::CurrentLevelNo(), 2);
}

TEST_F(MenuTest, LinksOpenThePrivacyPageAndTheStorePage) {
    // The links are static fields, so they are set before the menu uses them. The store address is
    // the prefix directly followed by the identifier.
    StoreLinks::privacyPolicyLink = "https://example.com/privacy";
    StoreLinks::storeLinkPrefix = "https://store.example.com/details?id=";
    StoreLinks::applicationIdentifier = "com.example.game";
    MenuManager& menu = Menu();
    menu.OpenPrivacy();
    menu.RateNow();
    // The test application records links and the quit request, so both can be checked while the
    // test goes on running.
    const auto& links = engine().application().openedLinks();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0], "https://example.com/privacy");
    EXPECT_EQ(links[1], "https://store.example.com/details?id=com.example.game");
    menu.QuitGame();
    EXPECT_TRUE(engine().application().quitRequested());
}

TEST_F(MenuTest, BrowsingWrapsToTheFirstJeepWhichIsAlwaysOwned) {
    MenuManager& menu = Menu();
    Browse(menu);
    EXPECT_EQ(GameData::CurrentCarNo(), 1);
    EXPECT_EQ(TextOf("Menu/Garage/Price"), "1000");
    EXPECT_EQ(TextOf("Menu/Garage/VideoPrice"), "3");
    EXPECT_TRUE(Shown("Menu/Garage/Buy"));
    EXPECT_FALSE(Shown("Menu/Garage/Select"));
    EXPECT_FALSE(Shown("Menu/Garage/Jeep0")); // driven out and hidden
    // Two more steps go from jeep 1 to 2 and wrap to 0. PrevCar then wraps the other way, from 0
    // to 2.
    Browse(menu, 2);
    EXPECT_EQ(menu.garage().currentCarIndex(), 0);
    EXPECT_EQ(TextOf("Menu/Garage/Price"), "Purchased");
    EXPECT_TRUE(Shown("Menu/Garage/Select"));
    EXPECT_FALSE(Shown("Menu/Garage/Buy"));
    menu.PrevCar();
    StepSeconds(0.6);
    EXPECT_EQ(menu.garage().currentCarIndex(), 2);
    EXPECT_EQ(GameData::CurrentCarNo(), 2);
}

TEST_F(MenuTest, TheNextButtonIsInertUntilTheDriveInEnds) {
    Menu();
    Button* next = Find("Menu/Garage/Next")->GetComponent<Button>();
    ASSERT_TRUE(next->Click());
    // 0.3 s is within the 0.5 s drive-in, so this click is refused and the index stays at 1. After
    // 0.6 s in all, the same button works again.
    StepSeconds(0.3);
    EXPECT_FALSE(next->Click());
    EXPECT_EQ(MenuManager::instance->garage().currentCarIndex(), 1);
    StepSeconds(0.3);
    EXPECT_TRUE(next->Click());
    EXPECT_EQ(MenuManager::instance->garage().currentCarIndex(), 2);
}

TEST_F(MenuTest, BuyingWithExactlyThePriceLeavesZero) {
    // The price counts as affordable at equality: 1000 - 1000 leaves 0. The next test starts one
    // coin lower and must be refused.
    GameData::TotalCash(1000);
    MenuManager& menu = Menu();
    Browse(menu);
    menu.PurchaseCar();
    EXPECT_EQ(GameData::TotalCash(), 0);
    EXPECT_EQ(TextOf("Menu/S0/Cash"), "0");
    EXPECT_EQ(Owned(1), 1);
    EXPECT_EQ(TextOf("Menu/Garage/Price"), "Purchased");
    menu.PurchaseCar(); // owned already: nothing more is taken
    EXPECT_EQ(GameData::TotalCash(), 0);
    EXPECT_FALSE(Shown("Menu/Garage/NoCash"));
}

TEST_F(MenuTest, TooFewCoinsShowTheMessageAndBuyNothing) {
    GameData::TotalCash(999);
    MenuManager& menu = Menu();
    Browse(menu);
    menu.PurchaseCar();
    EXPECT_TRUE(Shown("Menu/Garage/NoCash"));
    EXPECT_EQ(GameData::TotalCash(), 999);
    EXPECT_EQ(Owned(1), 0);
}

TEST_F(MenuTest, TheThirdVideoUnlocksAJeepThatCostsThree) {
    MenuManager& menu = Menu();
    Browse(menu, 2);
    // The count is stored for the current jeep, so it is set after browsing to jeep 2. It was
    // written past the menu, so CheckPurchaseOrNot has to refresh the label. The next video makes
    // 2 + 1 = 3, the price in videos.
    GameData::TotalVideoForCarUnlock(2);
    menu.CheckPurchaseOrNot();
    EXPECT_EQ(TextOf("Menu/Garage/Watched"), "2");
    menu.OnWatchVideoComplete();
    EXPECT_EQ(Owned(2), 1);
    EXPECT_EQ(TextOf("Menu/Garage/Price"), "Purchased");
    EXPECT_TRUE(Shown("Menu/Garage/Select"));
    // Each jeep counts its own videos.
    Browse(menu, 2);
    // Two steps from jeep 2 wrap through 0 to jeep 1, which has no videos of its own.
    EXPECT_EQ(TextOf("Menu/Garage/Watched"), "0");
}

TEST_F(MenuTest, CashRewardsAddTheRemoteAmountAndNeverWrapTheBalance) {
    struct Case {
        double remote;
        int before, after;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A fraction is cut off, so 10 + 500.7 gives 510. Negative and NaN amounts add nothing. A
    // reward of 1e12, or 500 on top of INT_MAX - 100, stops at INT_MAX instead of overflowing into
    // a negative balance.
    for (Case c : {Case{500.7, 10, 510}, Case{-300, 10, 10}, Case{nan, 10, 10}, Case{1e12, 5, INT_MAX},
                   Case{500, INT_MAX - 100, INT_MAX}}) {
        SCOPED_TRACE(c.remote);
        auto* remote = MakeObjectWith<RemoteConfig>("Remote");
        remote->Rewarded_cash_Price = c.remote;
        GameData::TotalCash(c.before);
        MenuManager& menu = Menu();
        menu.OnCashVideoComplete();
        EXPECT_EQ(GameData::TotalCash(), c.after);
        // The message appears even when the amount added was zero.
        EXPECT_TRUE(Shown("Menu/Garage/CoinsAdded"));
        RestartEngine();
    }
}

TEST_F(MenuTest, TheCoinVideoAddsTwentyFiveHundred) {
    GameData::TotalCash(100);
    MenuManager& menu = Menu();
    menu.OnVideoCompleteCoins();
    // This reward is fixed and needs no remote settings: 100 + 2500 = 2600.
    EXPECT_EQ(GameData::TotalCash(), 2600);
    EXPECT_EQ(TextOf("Menu/S4/Cash"), "2600");
}

TEST_F(MenuTest, TheEarnCaptionShowsTheRemoteRewardAsShortText) {
    for (auto [remote, shown] : {std::pair{500.0, "Earn 500"}, {250.5, "Earn 250.5"}}) {
        // The remote value must exist before the menu loads, as the caption is written during
        // set-up.
        MakeObjectWith<RemoteConfig>("Remote")->Rewarded_cash_Price = remote;
        Menu();
        EXPECT_EQ(TextOf("Menu/Garage/Earn"), shown);
        RestartEngine();
    }
}

TEST_F(MenuTest, LeavingTheGarageKeepsTheLastSelectedOwnedJeep) {
    GameData::TotalCash(1000);
    MenuManager& menu = Menu();
    Browse(menu);
    menu.PurchaseCar();
    menu.SelectCar();
    EXPECT_TRUE(LogContains("Current_1"));
    // Browsing alone already stores jeep 2 as current, although it is not owned. Leaving the
    // garage has to undo that, going back to jeep 1 as the last accepted selection.
    Browse(menu); // jeep 2, not owned
    EXPECT_EQ(GameData::CurrentCarNo(), 2);
    menu.SelectCar(); // refused
    EXPECT_EQ(menu.garage().selectedCar(), 1);
    menu.CurrentScreen(0);
    EXPECT_EQ(GameData::CurrentCarNo(), 1);
    EXPECT_EQ(menu.garage().currentCarIndex(), 1);
    EXPECT_TRUE(Shown("Menu/Garage/Jeep1"));
    EXPECT_FALSE(Shown("Menu/Garage/Jeep2"));
}

TEST_F(MenuTest, AStoredJeepThatIsNotOwnedFallsBackToTheFirst) {
    GameData::CurrentCarNo(2);
    Menu();
    EXPECT_EQ(GameData::CurrentCarNo(), 0);
    RestartEngine();
    GameData::CurrentCarNo(2);
    // Ownership is written for the current jeep, so CurrentCarNo(2) must come first. With jeep 2
    // owned, the stored choice survives set-up.
    GameData::UnlockCarNo(1);
    Menu();
    EXPECT_EQ(GameData::CurrentCarNo(), 2);
}

} // namespace
} // namespace wt
