#include <string>

#include "GameContent.h"
#include "GameWorld.h"
#include "engine/PlayerPrefs.h"
#include "game/FinishPoint.h"
#include "game/GameManager.h"
#include "game/JeepController.h"
#include "game/UIManager.h"
#include "physics/BoxCollider.h"

namespace wt {
namespace {

constexpr const char* kFinish = R"([
  {"name": "FinishPoint", "tag": "Finish", "components": [
      {"type": "BoxCollider", "isTrigger": true, "size": [6, 4, 2]},
      {"type": "FinishPoint", "finishPointObjects": "FinishObjects", "finishPointCamera": "FinishObjects/FinishCamera",
       "parkArea": "ParkArea"}]},
  {"name": "ParkArea"},
  {"name": "FinishObjects", "active": false, "children": [
      {"name": "FinishCamera", "components": [
          {"type": "CutSceneCameraEvent"},
          {"type": "Timeline", "events": [{"time": 5, "call": {"target": "FinishObjects/FinishCamera",
              "component": "CutSceneCameraEvent", "method": "OnCamera1_End"}}]}],
       "children": [{"name": "Banner"}, {"name": "Flag"}]}]}])";

constexpr const char* kDropOff = R"([
  {"name": "DropOffVolume", "tag": "DeAttach", "components": [{"type": "BoxCollider", "isTrigger": true}]},
  {"name": "DropOff", "components": [{"type": "DeAttachPoint", "FinishPoint": "LaterFinish", "girlJeep": "GirlJeep",
      "GirlAtStaArea": "Girl", "thankYou": "ThankYou", "checkPointsAfterStayArea": "NextCheckpoints"}]},
  {"name": "LaterFinish"}, {"name": "GirlJeep", "active": false}, {"name": "Girl", "active": false},
  {"name": "ThankYou", "active": false}, {"name": "NextCheckpoints", "active": false}])";

class FinishTest : public GameWorld {
protected:
    FinishTest() {
        WriteAsset("Scenes/Gameplay", content::kGameplay);
        WriteAsset("Levels/Level_0", R"({"name": "Level_0"})");
        WriteAsset("Jeep/Jeep_0", content::kJeep);
        EXPECT_TRUE(engine().scenes().LoadNow("Gameplay"));
        EventManager::Raise(EventManager::onLevelStart);
        StepSeconds(2.1);
        GameManager::instance->EngineStart();
        Step();
        jeep_ = JeepController::instance.get();
    }
    void Enter(const std::string& volume) { jeep_->OnTriggerEnter(*Find(volume)->GetComponent<BoxCollider>()); }
    bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }

    JeepController* jeep_ = nullptr;
};

TEST_F(FinishTest, TheFinishReachesTheLevelCompleteScreenThroughTwoFades) {
    Load(kFinish);
    Step(); // the finish point subscribes on its first update
    ASSERT_TRUE(Shown("Canvas/HUD"));
    Enter("FinishPoint");
    EXPECT_FALSE(jeep_->vehicleController->canControl);
    EXPECT_TRUE(Shown("Canvas/Fade"));

    StepSeconds(0.55); // the first fade's darkest point
    EXPECT_FALSE(Shown("Canvas/HUD"));
    EXPECT_FALSE(Shown("ParkArea"));
    EXPECT_FALSE(Find("Jeep/Driver")->activeSelf());
    EXPECT_TRUE(Shown("FinishObjects/FinishCamera"));
    EXPECT_TRUE(Shown("FinishObjects/FinishCamera/Banner"));
    StepSeconds(0.5);
    EXPECT_FALSE(Shown("Canvas/Fade")) << "the first fade is over";

    StepSeconds(2.5); // 3 s after the darkest point the camera's first child goes
    EXPECT_FALSE(Shown("FinishObjects/FinishCamera/Banner"));
    EXPECT_TRUE(Shown("FinishObjects/FinishCamera/Flag"));
    EXPECT_FALSE(Shown("Canvas/Fade"));

    StepSeconds(2.0); // the shot ends 5 s in: the second fade
    EXPECT_TRUE(Shown("Canvas/Fade"));
    EXPECT_FALSE(Shown("Canvas/LevelComplete"));
    StepSeconds(0.5);
    EXPECT_FALSE(Shown("Canvas/LevelComplete")) << "0.1 s after the second darkest point";
    StepSeconds(0.1);
    EXPECT_TRUE(Shown("Canvas/LevelComplete"));

    StepSeconds(1.5);
    EXPECT_FALSE(Find("FinishObjects/FinishCamera")->activeSelf());
    EXPECT_TRUE(EventManager::onCameraEnd.empty());
}

TEST_F(FinishTest, TheDropOffHidesTheHudFor15SecondsAndGivesControlBackASecondEarlier) {
    PlayerPrefs::SetInt("Help", 1);
    jeep_->tochainObject->SetActive(true);
    Load(kDropOff);
    Step();
    Enter("DropOffVolume");
    EXPECT_FALSE(jeep_->vehicleController->engineRunning);
    EXPECT_TRUE(jeep_->vehicleController->canControl);

    StepSeconds(0.55);
    EXPECT_FALSE(Shown("Canvas/HUD"));
    EXPECT_TRUE(Shown("ThankYou"));
    EXPECT_FALSE(jeep_->tochainObject->activeSelf());
    EXPECT_FLOAT_EQ(GameManager::instance->vehicleCamera->distance, 8);
    EXPECT_FALSE(Shown("LaterFinish"));
    EXPECT_TRUE(Shown("GirlJeep"));
    EXPECT_TRUE(Shown("Girl"));

    jeep_->vehicleController->SetCanControl(false);
    StepSeconds(13.9);
    EXPECT_FALSE(jeep_->vehicleController->canControl);
    StepSeconds(0.1);
    EXPECT_FALSE(Shown("ThankYou"));
    EXPECT_TRUE(jeep_->vehicleController->canControl);
    EXPECT_TRUE(jeep_->vehicleController->engineRunning);
    EXPECT_TRUE(Shown("NextCheckpoints"));
    EXPECT_FALSE(Shown("Canvas/HUD"));
    EXPECT_EQ(PlayerPrefs::GetInt("Help", -1), 1);

    StepSeconds(1.0);
    EXPECT_TRUE(Shown("Canvas/HUD"));
    EXPECT_EQ(PlayerPrefs::GetInt("Help", -1), 0);
    EXPECT_FALSE(Find("DropOff")->activeSelf());
}

} // namespace
} // namespace wt
