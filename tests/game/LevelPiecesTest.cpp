/*
 * Checks two scene helpers: a particle burst that moves and shrinks its child objects while it
 * plays, and a route that keeps its points in world space. Both hold state between frames, so the
 * tests look at whether it is put back or renewed in time.
 */
#include "GameWorld.h"
#include "game/AutopilotRoute.h"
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
    // Halfway through the 0.5 seconds the spark has moved outwards from x 1 and shrunk below 0.6.
    StepSeconds(0.25);
    EXPECT_GT(spark->transform().localPosition().x, 1.4f);
    EXPECT_LT(spark->transform().localScale().x, 0.6f);
    // Brings the total to 0.55 seconds, past the duration. The place and scale are then compared
    // exactly, so they must be back at their starting values and not merely near them.
    StepSeconds(0.3);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(spark->transform().localPosition().x, 1.0f);
    EXPECT_EQ(spark->transform().localScale().x, 1.0f);
}

// The route's world points are kept between frames: a move of its level, or new points,
// must show in the next read.
TEST_F(LevelPiecesTest, ARoutesKeptWorldPointsFollowItsLevelAndItsPoints) {
    GameObject* level = MakeObject("Level");
    auto* route = MakeObject("Route", level)->AddComponent<AutopilotRoute>();
    route->points = {{0, 0, 0}, {0, 0, 10}};
    level->transform().SetPosition({5, 0, 0});
    EXPECT_EQ(route->WorldPoints().back(), (Vector3{5, 0, 10}));
    // A quarter turn about the y axis swings the point 10 ahead round to the side, so its x
    // becomes 5 + 10 = 15.
    level->transform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(route->WorldPoints().back(), route->WorldPoint(1)) << "the level turned";
    EXPECT_NEAR(route->WorldPoints().back().x, 15, 1e-4f);
    // Changes a value but not the number of points, so comparing sizes wouldn't be enough to
    // notice it.
    route->points[1] = {0, 0, 20};
    EXPECT_EQ(route->WorldPoints().back(), route->WorldPoint(1)) << "a point moved in place";
    route->points.push_back({0, 0, 30});
    ASSERT_EQ(route->WorldPoints().size(), 3u) << "a point was added";
    EXPECT_EQ(route->WorldPoints()[2], route->WorldPoint(2));
}

} // namespace
} // namespace wt
