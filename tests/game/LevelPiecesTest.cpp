#include "GameWorld.h"
#include "game/ParticleEffect.h"

namespace wt {
namespace {

class LevelPiecesTest : public GameWorld {};

TEST_F(LevelPiecesTest, AParticleBurstShowsItsSparksForItsDurationAndPutsThemBack) {
    GameObject* burst =
        Load(R"([{"name": "Burst", "components": [{"type": "ParticleEffect", "duration": 0.5, "spread": 2}],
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
