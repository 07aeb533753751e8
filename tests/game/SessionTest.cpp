/*
 * Plays whole sessions of the gameplay scene, from the level build and the jeep's arrival to
 * engine start, drive toggle, restart and scene change. The fixture writes two scenes, five levels
 * and one jeep as assets; a test then opens the scene, steps time and checks the manager, the
 * canvas and the log. Where a test needs another level or car it stores the number in GameData
 * before Open, because the run builds what is stored there. The waits matter: the level is present
 * at 0.5 s and the jeep at 1.05 s, so checks on the jeep follow a step past that point.
 */
#include <string>

#include "GameContent.h"
#include "GameWorld.h"
#include "engine/Button.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/JeepController.h"
#include "game/UIManager.h"
#include "vehicle/ActiveVehicleRegistry.h"

namespace wt {
namespace {

class SessionTest : public GameWorld {
protected:
    // Levels 0 to 4 and Jeep_0 are the templates written here.
    // AMissingTemplateStopsTheRunWithALogLine relies on that, as it asks for car 7 and level 9.
    SessionTest() {
        WriteAsset("Scenes", R"({"scenes": ["Menu", "Gameplay"]})");
        WriteAsset("Scenes/Menu", R"({"objects": [{"name": "MenuRoot"}]})");
        WriteAsset("Scenes/Gameplay", content::kGameplay);
        // Two raw strings are joined round the number, so level 3 gets a root named Level_3 and a
        // test can tell by name which template was built.
        for (int level = 0; level < 5; ++level)
            WriteAsset("Levels/Level_" + std::to_string(level),
                       R"({"name": "Level_)" + std::to_string(level) + R"(", "children": [{"name": "Track"}]})");
        WriteAsset("Jeep/Jeep_0", content::kJeep);
        RestartEngine(); // reads the build list
    }
    // ASSERT_TRUE returns from Open alone: after a failed load the test is marked as failed, but
    // the caller's next lines still run.
    void Open() { ASSERT_TRUE(engine().scenes().LoadNow("Gameplay")); }
    // Looked up at each call, so after a scene reload it gives the new manager and not a pointer
    // kept from the old scene.
    GameManager& Game() { return *GameManager::instance; }
    GameObject* Ui(const std::string& path) { return Find("Canvas/" + path); }
    // Counts the parents too: a panel that is active under a hidden parent is not shown.
    bool Shown(const std::string& path) { return Ui(path)->activeInHierarchy(); }
    VehicleController* Vehicle() { return Game().playerVehicle(); }
};

TEST_F(SessionTest, ALevelStartBeforeTheJeepExistsStillStartsTheRun) {
    Open();
    StepSeconds(0.5);
    EXPECT_TRUE(Find("Level_0")) << "the level is built first";
    EXPECT_FALSE(Game().currentPlayer);
    EventManager::Raise(EventManager::onLevelStart); // an opening cutscene that closed early
    StepSeconds(0.55);

    ASSERT_TRUE(Game().currentPlayer);
    GameObject* jeep = Game().currentPlayer.get();
    EXPECT_EQ(JeepController::instance.get(), jeep->GetComponent<JeepController>());
    EXPECT_EQ(ActiveVehicleRegistry::activePlayerVehicle(), Vehicle());
    EXPECT_EQ(Find("Camera")->GetComponent<VehicleCamera>()->target.get(), Vehicle());
    EXPECT_TRUE(Find("Jeep/Driver")->activeSelf()) << "riders are shown once the level has started";

    // The button has to come up between 1.95 s and 2.15 s after the scene opened, though the start
    // event was raised at 0.5 s, before there was a jeep.
    StepSeconds(0.9);
    EXPECT_FALSE(Shown("StartEngine"));
    StepSeconds(0.2);
    ASSERT_TRUE(Shown("StartEngine"));
    EXPECT_FALSE(Vehicle()->canControl) << "the template's value until the engine runs";
    EXPECT_FALSE(Vehicle()->engineRunning);

    ASSERT_TRUE(Ui("StartEngine")->GetComponent<Button>()->Click());
    EXPECT_TRUE(Game().isEngineStarted);
    EXPECT_TRUE(Vehicle()->engineRunning);
    // The click starts the engine at once; control and the change of panels are checked one frame
    // later.
    Step();
    EXPECT_TRUE(Vehicle()->canControl);
    EXPECT_FALSE(Shown("StartEngine"));
    EXPECT_TRUE(Shown("HUD"));
    EXPECT_TRUE(LogContains("CurrentPlayer_0"));
}

TEST_F(SessionTest, TheJeepStandsOnTheSpawnPointOfTheStoredLevel) {
    GameData::CurrentLevelNo(1);
    Open();
    StepSeconds(1.05);
    ASSERT_TRUE(Find("Level_1"));
    GameObject* jeep = Game().currentPlayer.get();
    ASSERT_TRUE(jeep);
    EXPECT_NEAR(jeep->transform().position().x, 10, 0.01);
    EXPECT_NEAR(jeep->transform().eulerAngles().y, 90, 0.1);
}

TEST_F(SessionTest, TestModeStoresItsTestLevel) {
    Open();
    // Authored in the scene: the manager's first update reads it.
    Game().isTesting = true;
    // One frame has to be enough to store level 3, so that the level built later in the run is
    // Level_3.
    Step();
    EXPECT_EQ(GameData::CurrentLevelNo(), 3);
    StepSeconds(1.1);
    EXPECT_TRUE(Find("Level_3"));
}

TEST_F(SessionTest, TheDriveToggleTwiceReturnsToTwoWheelValues) {
    Open();
    EventManager::Raise(EventManager::onLevelStart);
    StepSeconds(1.1);
    VehicleController* v = Vehicle();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->maxEngineTorque, 200) << "the template's own tuning";

    Game().UpgradeJeepEngine();
    EXPECT_TRUE(Game().isEngineUpgrade);
    EXPECT_EQ(v->maxEngineTorque, 300);
    EXPECT_EQ(v->finalDriveRatio, 7);
    EXPECT_EQ(v->driveType, 2);
    EXPECT_TRUE(Ui("HUD/Upgrade4x")->activeSelf());
    EXPECT_FALSE(Ui("HUD/Upgrade2x")->activeSelf());

    // The second toggle writes the two-wheel values and does not bring back the template's tuning:
    // the torque goes 200, 300, 150.
    Game().UpgradeJeepEngine();
    EXPECT_FALSE(Game().isEngineUpgrade);
    EXPECT_EQ(v->maxEngineTorque, 150);
    EXPECT_EQ(v->finalDriveRatio, 5);
    EXPECT_EQ(v->driveType, 1);
    EXPECT_TRUE(Ui("HUD/Upgrade2x")->activeSelf());
    EXPECT_FALSE(Ui("HUD/Upgrade4x")->activeSelf());
}

TEST_F(SessionTest, NextLevelStoresTheNextIndexOrLeavesForTheMenuAfterTheLast) {
    // The level stored before the call, the index expected after it and the scene that follows.
    // Level 0 stores 1 and plays on; level 4 is the last, so 4 stays stored and the menu loads.
    struct Case {
        int level;
        int stored;
        const char* scene;
    };
    for (const Case& c : {Case{0, 1, "Gameplay"}, Case{3, 4, "Gameplay"}, Case{4, 4, "Menu"}}) {
        SCOPED_TRACE(c.level);
        GameData::CurrentLevelNo(c.level);
        Open();
        Step();
        Game().NextLevel();
        EXPECT_EQ(GameData::CurrentLevelNo(), c.stored);
        // The log names the level being left, not the one just stored: Level_0 in the first row,
        // where the index is already 1.
        EXPECT_TRUE(LogContains("Level_" + std::to_string(c.level)));
        Step(); // the loading screen switches at the end of the frame
        EXPECT_EQ(engine().scenes().active().name(), c.scene);
    }
}

TEST_F(SessionTest, ASecondWayOutWhileALoadingScreenIsUpIsIgnored) {
    // Two buttons pressed in one frame: the first loading screen decides, and a level is not skipped.
    struct Case {
        const char* presses;
        void (GameManager::*first)();
        void (GameManager::*second)();
        int stored;
        const char* scene;
    };
    // All rows begin at level 1, so the stored index shows how many advances counted: "next, next"
    // must give 2, and a second advance would give 3.
    for (const Case& c : {Case{"restart, menu", &GameManager::RestartGame, &GameManager::MainMenu, 1, "Gameplay"},
                          Case{"menu, restart", &GameManager::MainMenu, &GameManager::RestartGame, 1, "Menu"},
                          Case{"next, next", &GameManager::NextLevel, &GameManager::NextLevel, 2, "Gameplay"},
                          Case{"next, menu", &GameManager::NextLevel, &GameManager::MainMenu, 2, "Gameplay"}}) {
        SCOPED_TRACE(c.presses);
        GameData::CurrentLevelNo(1);
        Open();
        Step();
        (Game().*c.first)();
        (Game().*c.second)();
        EXPECT_EQ(GameData::CurrentLevelNo(), c.stored);
        // The two bools add up to the number of loading screens in view, so both at once fails as
        // well as none.
        EXPECT_EQ(Shown("LoadingMenu") + Shown("LoadingGameplay"), 1);
        Step();
        EXPECT_EQ(engine().scenes().active().name(), c.scene);
    }
}

TEST_F(SessionTest, RestartRunsTheSameLevelFromTheBeginning) {
    GameData::CurrentLevelNo(2);
    Open();
    EventManager::Raise(EventManager::onLevelStart);
    StepSeconds(2.1);
    Ui("StartEngine")->GetComponent<Button>()->Click();
    Step();
    // Whatever waits on scaled time stands still at 0, so the restart has to get through in the
    // next frame and set the scale back to 1.
    Time::SetTimeScale(0); // restarting from the pause panel
    Game().RestartGame();
    Step();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    ASSERT_TRUE(GameManager::instance);
    EXPECT_FALSE(Game().isLevelStarted);
    EXPECT_FALSE(Game().isEngineStarted);
    EXPECT_FALSE(Game().currentPlayer);
    EXPECT_EQ(GameData::CurrentLevelNo(), 2);
    StepSeconds(1.1);
    EXPECT_TRUE(Find("Level_2"));
    EXPECT_TRUE(Game().currentPlayer);
    EXPECT_FALSE(Shown("StartEngine")) << "waiting for the new opening cutscene";
}

TEST_F(SessionTest, AMissingTemplateStopsTheRunWithALogLine) {
    // The wait of 1.5 s is longer than the 1.05 s in which a jeep normally arrives, so an empty
    // currentPlayer is not just a jeep still to come.
    GameData::CurrentCarNo(7);
    Open();
    StepSeconds(1.5);
    EXPECT_FALSE(Game().currentPlayer);
    EXPECT_TRUE(LogContains("Jeep/Jeep_7", LogType::Error));
    // Back to the car that exists, so that in the second half the level alone is missing.
    GameData::CurrentCarNo(0);
    GameData::CurrentLevelNo(9);
    Open();
    StepSeconds(1.5);
    EXPECT_TRUE(LogContains("Levels/Level_9", LogType::Error));
    EXPECT_FALSE(Game().currentPlayer);
}

} // namespace
} // namespace wt
