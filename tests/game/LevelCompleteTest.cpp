/*
 * Plays the level complete screen in a small scene and checks its labels, the coins it pays and
 * the level it unlocks. Activating the root starts the sequence: the panel opens after about half
 * a second, the numbers count up, then the coins are paid and the buttons appear. The screen works
 * from the level, cash and unlock values in GameData, so tests set those before they activate it.
 * The last test is separate and follows a chain of checkpoints.
 */
#include <string>

#include "GameWorld.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "game/EnableCheckpoint.h"
#include "game/GameData.h"
#include "game/LevelComplete.h"

namespace wt {
namespace {

// The root starts inactive so that a test can prepare GameData first. levelCoins is indexed from 0
// by the current level: level 3 gives 400 and level 2 gives 0.
constexpr const char* kScreen = R"([{"name": "LevelComplete", "active": false, "components": [
    {"type": "LevelComplete", "levelCoins": [250, 300, 0, 400, 500],
     "levelCoinsText": "LevelComplete/Panel/Level", "bonusCoinsText": "LevelComplete/Panel/Bonus",
     "totalCoinsText": "LevelComplete/Panel/Total", "completePanel": "LevelComplete/Panel",
     "completeButtons": "LevelComplete/Buttons"}],
  "children": [
    {"name": "Panel", "active": false, "children": [
        {"name": "Level", "components": [{"type": "Text"}]},
        {"name": "Bonus", "components": [{"type": "Text"}]},
        {"name": "Total", "components": [{"type": "Text"}]}]},
    {"name": "Buttons", "active": false}]}])";

class LevelCompleteTest : public GameWorld {
protected:
    // Loads the scene on first use and then returns the same object, so tests that loop switch it
    // off and on again instead of loading a second copy.
    GameObject* Screen() {
        if (!screen_) screen_ = Load(kScreen)[0];
        return screen_;
    }
    std::string Label(const char* name) {
        return Find(std::string("LevelComplete/Panel/") + name)->GetComponent<Text>()->text;
    }
    bool ButtonsShown() { return Find("LevelComplete/Buttons")->activeSelf(); }
    // Runs the screen to its end, watching that nothing is paid before the labels are final.
    void RunToPayout(int cashBefore) {
        // Gives up after 3600 frames. The cash is checked only in frames that end with the buttons
        // still hidden, because the payment may fall in the very frame that shows them.
        for (int frame = 0; frame < 60 * 60 && !ButtonsShown(); ++frame) {
            Step();
            if (!ButtonsShown()) {
                EXPECT_EQ(GameData::TotalCash(), cashBefore) << "paid before the count-up ended";
            }
        }
        // A fatal failure leaves this helper only; the calling test goes on with its own checks.
        ASSERT_TRUE(ButtonsShown());
    }

    GameObject* screen_ = nullptr;
};

TEST_F(LevelCompleteTest, CountUpEndsExactlyAtTheLevelTheBonusAndTheTotal) {
    // Whatever the random seed, the end must be the same: 400 for the level plus 200 bonus is 600,
    // and 1000 in cash becomes 1600.
    for (int seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        GameData::CurrentLevelNo(3);
        GameData::TotalCash(1000);
        Screen()->SetActive(true);
        RunToPayout(1000);
        EXPECT_EQ(Label("Level"), "400");
        EXPECT_EQ(Label("Bonus"), "200");
        EXPECT_EQ(Label("Total"), "600");
        EXPECT_EQ(GameData::TotalCash(), 1600);
        Screen()->SetActive(false);
        // Hiding the root doesn't clear the buttons' own active flag. Left on, it would make
        // RunToPayout return at once for the next seed.
        Find("LevelComplete/Buttons")->SetActive(false);
    }
}

TEST_F(LevelCompleteTest, ALevelWithoutCoinsShowsZeroAndPaysTheBonus) {
    GameData::CurrentLevelNo(2);
    Screen()->SetActive(true);
    // Stops just short of the panel: hidden at 0.45 seconds, shown at 0.5.
    StepSeconds(0.45);
    EXPECT_FALSE(Find("LevelComplete/Panel")->activeSelf()) << "the panel waits for the rate-us step";
    StepSeconds(0.05);
    EXPECT_TRUE(Find("LevelComplete/Panel")->activeSelf());
    EXPECT_EQ(Label("Level"), "0");
    RunToPayout(0);
    EXPECT_EQ(Label("Total"), "200");
    EXPECT_EQ(GameData::TotalCash(), 200);
}

TEST_F(LevelCompleteTest, LeavingBeforeTheEndPaysNothing) {
    GameData::CurrentLevelNo(0);
    Screen()->SetActive(true);
    // By now the panel is up but the count hasn't ended. The 20 seconds after hiding give a
    // payment that was still running every chance to show itself.
    StepSeconds(1.5);
    Screen()->SetActive(false);
    StepSeconds(20);
    EXPECT_EQ(GameData::TotalCash(), 0);
    EXPECT_FALSE(ButtonsShown());
}

TEST_F(LevelCompleteTest, CompletingALevelUnlocksOnlyTheNextNewOne) {
    struct Case {
        int unlockBefore, level, unlockAfter;
    };
    // Finishing a level below the unlocked one changes nothing. Otherwise the number grows by one
    // and stops at 4; it goes up from its old value, not to the level played, as 2 with level 4
    // gives 3.
    const Case cases[] = {
        {0, 0, 1},            // first completion on a fresh install
        {1, 0, 1},            // replaying an older level
        {3, 3, 4}, {4, 4, 4}, // nothing beyond the last level
        {2, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unlockBefore) + "/" + std::to_string(c.level));
        GameData::UnlockLevel(c.unlockBefore);
        GameData::CurrentLevelNo(c.level);
        Screen()->SetActive(true);
        // Enough for the unlock, which doesn't wait for the count-up or the payment.
        StepSeconds(0.6);
        EXPECT_EQ(GameData::UnlockLevel(), c.unlockAfter);
        Screen()->SetActive(false);
    }
}

TEST_F(LevelCompleteTest, AMissingCoinEntryIsLoggedAndStillEndsTheScreen) {
    // levelCoins has five entries, 0 to 4, so index 7 has none. The level then counts as 0 coins
    // and just the bonus of 200 is paid.
    GameData::CurrentLevelNo(7);
    Screen()->SetActive(true);
    RunToPayout(0);
    EXPECT_TRUE(LogContains("levelCoins has no entry for level 7", LogType::Error));
    EXPECT_EQ(GameData::TotalCash(), 200);
}

TEST_F(LevelCompleteTest, CollectingACheckpointShowsTheNextLink) {
    auto roots = Load(R"([
        {"name": "CP1", "components": [{"type": "EnableCheckpoint", "nextPoint": "CP2"}]},
        {"name": "CP2", "active": false, "components": [{"type": "EnableCheckpoint", "nextPoint": "CP3"}]},
        {"name": "CP3", "active": false, "components": [{"type": "EnableCheckpoint"}]}])");
    // Collecting one link hides it and shows the next, but goes no further: CP3 must stay hidden
    // until CP2 is collected.
    roots[0]->GetComponent<EnableCheckpoint>()->EnableCheckpointTrigger();
    EXPECT_FALSE(roots[0]->activeSelf());
    EXPECT_TRUE(roots[1]->activeSelf());
    EXPECT_FALSE(roots[2]->activeSelf());
    roots[1]->GetComponent<EnableCheckpoint>()->EnableCheckpointTrigger();
    roots[2]->GetComponent<EnableCheckpoint>()->EnableCheckpointTrigger(); // the last link
    for (auto* r : roots) EXPECT_FALSE(r->activeSelf()) << r->name();
}

} // namespace
} // namespace wt
