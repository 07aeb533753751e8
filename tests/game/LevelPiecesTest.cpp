#include <functional>
#include <string>

#include "GameContent.h"
#include "GameWorld.h"
#include "game/GameManager.h"
#include "game/ParticleEffect.h"

namespace wt {
namespace {

class LevelPiecesTest : public GameWorld {};

// A course's opening: one camera shot, then a fade whose darkest point starts the level.
constexpr const char* kOpening = R"({"name": "Level_0", "children": [
    {"name": "OpeningShot", "components": [{"type": "LevelOpeningShot"}], "children": [
        {"name": "Camera", "components": [{"type": "CutSceneCameraEvent"}, {"type": "Timeline", "events": [
            {"time": 2, "call": {"target": "Level_0/OpeningShot/Camera", "component": "CutSceneCameraEvent",
                                 "method": "OnCamera1_End"}}]}]}]}]})";

TEST_F(LevelPiecesTest, TheOpeningShotStartsTheLevelOnceThroughAFade) {
    WriteAsset("Scenes/Gameplay", content::kGameplay);
    WriteAsset("Levels/Level_0", kOpening);
    WriteAsset("Jeep/Jeep_0", content::kJeep);
    ASSERT_TRUE(engine().scenes().LoadNow("Gameplay"));
    int starts = 0;
    auto* counter = MakeObject("Counter");
    EventManager::onLevelStart.Add(counter, std::function<void()>([&starts] { ++starts; }));

    StepSeconds(2.05); // the shot ends 2 s after the level was built
    EXPECT_TRUE(Find("Canvas/Fade")->activeSelf());
    EXPECT_FALSE(GameManager::instance->isLevelStarted);
    StepSeconds(0.5);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(GameManager::instance->isLevelStarted);
    EXPECT_FALSE(Find("Level_0/OpeningShot")->activeSelf());
    StepSeconds(1.5);
    EXPECT_TRUE(Find("Canvas/StartEngine")->activeInHierarchy());
    EXPECT_EQ(starts, 1);
}

TEST_F(LevelPiecesTest, AParticleBurstShowsItsSparksForItsDurationAndPutsThemBack) {
    GameObject* burst = Load(R"([{"name": "Burst", "components": [{"type": "ParticleEffect", "duration": 0.5, "spread": 2}],
        "children": [{"name": "Spark", "position": [1, 0, 0]}]}])")[0];
    GameObject* spark = Find("Burst/Spark");
    EXPECT_FALSE(spark->activeSelf()) << "hidden until played";
    auto* effect = burst->GetComponent<ParticleEffect>();
    effect->Play();
    EXPECT_TRUE(spark->activeSelf());
    StepSeconds(0.25);
    EXPECT_GT(spark->transform().localPosition().x, 1.4f);
    EXPECT_LT(spark->transform().localScale().x, 0.6f);
    StepSeconds(0.3);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(spark->transform().localPosition().x, 1.0f);
    EXPECT_EQ(spark->transform().localScale().x, 1.0f);
}

} // namespace
} // namespace wt
